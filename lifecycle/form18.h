// The backup window beside the contact editor: pack the working files into the archive, restore
// them from it, or confirm the date-time sort.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form18 : public Window {
public:
    static constexpr const char* kName = "Form18";
    explicit Form18(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::OptionButton Option1{*this, "Option1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};

    // The backup set-up beside the editor (top, left, width of the editor); the window is
    // loaded afresh for each showing, so the rest is its design state.
    void setUpForBackup(int editorTop, int editorLeft, int editorWidth);
    // The sort set-up, for the editor's "DT/Sot" (top and left of the editor).
    void setUpForSort(int editorTop, int editorLeft);

    void Option1_Click();
    void Command1_Click();  // pack (lifecycle/backup_pack.cpp)
    void Command2_Click();  // unpack and restore (lifecycle/backup_restore.cpp)
    void Command3_Click();
    void Command4_Click();

private:
    bool packWorkingFiles();  // false when the pack did not make a new archive
    void restoreFromArchive();
    // False with a problem when the unpacked set cannot be put in place, with none when the
    // user chose to keep the working files. keptIn: the dated folder the replaced working files
    // went into (empty when none was there to replace).
    bool putUnpackedInPlace(QString& problem, QString& keptIn);
    bool unpackedLogTaken(const QString& station, const QString& log, QString& problem);
    void reloadRestoredData();
    void forgetOldLogsRecords();
    void resetListGrid();
    void showRestoredLog();
};

namespace lifecycle {

// The click of the contact editor's "圧縮/解凍BucUP": opens the backup window beside the editor
// (offering the archiver's install when it is missing) or closes it when it is shown; either
// way today's dated copy of the archive is made when there is an archive, the pack stage is
// removed and the sort state becomes "OFF".
void toggleBackupWindow(Plovane& P);

// The list window and the contact editor are disabled while a pack runs; only loaded windows
// are touched.
void enableListWindows(Plovane& P, bool enabled);

// Today's dated copy of the archive at the program-files root, when there is an archive; one that
// cannot be made is said, naming it. False then.
bool copyArchiveForToday(Plovane& P);

// The working trio copied over the between-run copies in the work folder, each checked first (a
// working file not whole replaces none); "" when all three were copied, else what was not and why.
QString refreshBetweenRunCopies(const Module1& M);

}  // namespace lifecycle

}  // namespace plovane
