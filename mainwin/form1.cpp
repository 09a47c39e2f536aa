// The main window's own design values; the controls' values are set panel by panel.
#include "mainwin/form1.h"
#include "store/fieldbox.h"

namespace plovane {

Form1::Form1(ui::Application& app) : Window(app, kName) {
    // No border and no caption bar: the window is dragged by its card face and title panel.
    BorderStyle = 0;
    ShowInTaskbar = false;
    Move(5115, 1260, 11880, 10020);
    setBackColor(0xFFFFFF);

    designTitlePanel();
    designSetupPanel();
    designCardFaceTop();
    designCardFaceBottom();
    designEntryPanel();
    designRecordBlock();
    designPictureAndWatch();
    designBottomRows();
    holdRecordFields();

    wireEntryPanel();
    wireBandMode();
    wireCallSearch();
    wireCardFace();
    wirePresetRows();
    wireFlagBoxes();
    wireCalendar();
    wireJccLookup();
    wireDateEntry();
    wireReports();
    wireContactFields();
    wireIssueSave();
    wireRecordNavigation();
    wireCallBoxSearch();
    wireSearchAndCorrect();
    wireCorrectionSave();
    wireTopReturn();
    wireTimeZone();
    wireEraToggle();
    wireHousekeeping();
    wireClearLabels();
    wirePictureHelp();
    wireLifecycle();
    wireDetailList();
    // The card number, power, JCC, grid locator and the entry panel's date and time take
    // full-width letters and digits as their half-width forms, as the call, band, report and
    // postal boxes do in their own handlers. The time box's typing help would empty a full-width
    // "１" at once, as an hour past 23.
    for (ui::TextBox* box : {&Text6, &Text8, &Text36, &Text37, &Text28, &Text29}) foldTypedWidth(*box);
}

}  // namespace plovane
