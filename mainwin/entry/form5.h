// The hit list window: the earlier contacts with one station, one line each, newest first.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form5 : public Window {
public:
    static constexpr const char* kName = "Form5";
    explicit Form5(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::ListBox List1{*this, "List1"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::CommandButton Command1{*this, "Command1"};

    // Picking a hit and closing the list (mainwin/entry/hitlist.cpp); the constructor wires them.
    void wireCallSearch();
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Command1_Click();  // "CLS"
    void List1_MouseDown(int Button, int Shift, double X, double Y);  // loads the selected hit
    void List1_KeyUp(int& KeyCode, int Shift);  // Up/Down moved the selection: its hit is loaded
    void loadHitLine(const QString& line);
    // The card shows record recno (transfer/abcget.cpp): its line highlighted, or none.
    void highlightRecord(int recno);
    bool holdsRecord(int recno) const;

    // A hit's line as the search-and-correct scan lists it, "001-000123-23/04/11" (the date with
    // its year), and as the call search does, "001-000123--04/11" (month and day).
    static QString scanLine(int hit, int recno, const QString& dateCell);
    static QString callSearchLine(int hit, int recno, const QString& dateCell);
    // Record recno was written again: its lines state the date it holds now, each in its own form.
    void restateRecord(int recno, const QString& dateCell);
};

}  // namespace plovane
