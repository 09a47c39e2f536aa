// The main window's start-up, step by step: folders, the working files brought back, the checks,
// the settings and the log loaded, the title screen, and the re-entry from a list.
#pragma once

#include "mainwin/form1.h"
#include "lifecycle/messages.h"
#include "platform/ui/flexgrid.h"
#include "store/logtables.h"

namespace plovane {
struct StationFiles;
}

namespace plovane::lifecycle {

// Thrown where the start-up meets a failure (a file missing at a read, a move or copy that fails,
// a program that cannot be started): the start-up says what failed and ends the program, so that
// nothing after it (the exit above all) writes tables that were never read.
struct StartUpStopped {
    QString reason;  // Japanese, for the user
};
inline void require(bool ok, const QString& reason)
{
    if (!ok) throw StartUpStopped{reason};
}

class StartUp {
public:
    explicit StartUp(Form1& form);
    // The whole load handling, the hourglass shown meanwhile.
    void run();

private:
    void steps();
    void firstEntry();
    bool normalStart();  // false when the first-run set-up screen took over
    void startArchiverInstall(bool onlyWhenPresent);
    void checkScreen();
    void readTemplate();
    void openSetUp();
    void checkInstallMarker();
    void checkWorkMarker();
    void askAboutStationWithoutSettingsCopy();
    void askAboutLogsSetAside();
    void askAboutStationBesideUnsavedSetUp(const QString& setUpFile);
    QStringList describedStationFiles(const QStringList& found) const;
    bool leftByAnUnfinishedSetUp(const QStringList& found) const;
    // Checks the station's working files where they lie and brings those still in the work
    // folder into the install folder, all or none; settingsInPlace: "QSLSET.ini" is there.
    void bringWorkingFilesIn(bool settingsInPlace);
    void restorePictures();
    void askToStart();
    void checkJccLists();
    void checkRuntime();
    void archiverOffer();
    void closingSteps();
    void completeRecordedRestore();
    [[noreturn]] void endWith(const Message& m);
    [[noreturn]] void endProgram();

    // Loading the settings and the log (loadsettings.cpp, loadlog.cpp).
    bool loadSettings();  // false when the set-up screen took over
    void putStationCallBack();
    void loadLog();
    void confirmLogWhole(const StationFiles& at);
    void keepCutOffTail();
    void showCurrentRecord();
    void deriveFileNames();
    void storeCounts();

    // The title screen (titlescreen.cpp) and the re-entry (reentry.cpp).
    void titleWindow();
    void sideWindows();
    void titleTexts();
    void cardPicture();
    void dateLine();
    void showTitle();
    void reEntry();

    int count() const { return M.iRECCNT; }
    int itemNumber(int item) const;  // a window place item (top or left), within the twips range
    QString today() const;

    Form1& f;
    Plovane& P;
    Module1& M;
    int loaded_ = 0;  // whole records the log load found
    bool logConfirmed_ = false;  // the log was looked over (and any question answered) this start
};

// Reads the whole log of the own call into both log tables and the detailed list, and works out
// what the start-up keeps of it: the count (iRECCNT, sCOUNT, station item 10, program item 19),
// the deleted records, the highest card number and the years; the station file is written.
// loaded is the number of whole records read. What stopped it, naming the file (the log that
// cannot be opened, or the station file that cannot be written once the log was read); empty
// when it is done.
QString loadWholeLog(Plovane& P, int& loaded);


// The title's banner: "Mirelka" in red over the picture while the title panel is shown, on the
// start's title screen and on the one the own-station save leaves.
void showTitleBanner(Form1& f);

// The title's banner "Mirelka" ends with the start, whichever road leads to the card view; a
// notice the record shown put up in its place (no card, a deleted record) stays.
void endTitleBanner(Form1& f);

}  // namespace plovane::lifecycle
