// The opening of the detailed list by "詳細 List": the list rebuilt under the main window, and the
// main window put into its card-issuing state on the way.
#pragma once

#include "store/plovane.h"

#include <QStringList>
#include <span>

namespace plovane {

class Form1;
class Form7;

namespace detail {

class Opening {
public:
    Opening(Form1& main, Plovane& program);
    void run();
    // A log of the placeholder alone, or of very few records, gets no list.
    static bool opens(const Module1& M) { return M.iRECCNT > 3; }

private:
    int count() const { return M.iRECCNT; }
    bool mode(const char16_t* tag) const { return M.sMODE == QStringView(tag); }

    // The opening's own steps (opening.cpp).
    void dockFirst();
    void clearCriteria();
    void layOutGrids();
    void provisionalWindow();
    void dockSecond();
    void windowSettingsReset();
    int finalRange(bool ownCallPassed);
    void fill(int from, int to);
    void labelsByMode();
    void rangeLabels();
    void answerList8(bool ask);
    void finish();
    void cardNamesCurrentRecord();

    // Placement by screen size (placement.cpp).
    void placeMainFirst();
    void placeMainSecond();
    void placeForList8();
    void dock();

    // The main window's blocks (mainstate.cpp).
    void prelude();
    void rereadStationSettings();
    void navigationHeading();
    void panelSwitch();
    void lookupWindow();
    void settingsReread();
    void buttonAndClockState();
    bool ownCallCheck();
    bool tableTestSkipsList();
    void cardFaceReset();
    void clockMode();
    void presets();
    void navigationReset();
    void writeStationFile();
    void writeSettings();
    void writeSettingsFileOf(const QString& path, std::span<const QString> items, int count);
    void tellUnwrittenFiles();

    Form1& f;
    Form7& d;
    Plovane& P;
    Module1& M;
    int iLEN = 0;  // the record label's number when the button was pressed
    QStringList unwritten;  // settings files whose write failed in this opening, each told once at its end
};

}  // namespace detail
}  // namespace plovane
