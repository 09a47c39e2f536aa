// ABCSET: the main window turned into the own-station set-up screen (the title panel beside the
// green set-up panel), for the first run and for a set-up begun and never saved.
#include "mainwin/form1.h"

#include "store/fieldbox.h"
#include "store/items.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "store/itemnumber.h"

namespace plovane {

using namespace plat::text;

namespace {
constexpr ui::Color kDarkGrey = 0x404040;
constexpr ui::Color kWhite = 0xFFFFFF;
}  // namespace

void Form1::ABCSET(int& iNO) {
    if (M.sQSLI[kWindowTop].isEmpty()) Move(1000, 1000, 11900, 8300);
    else Move(windowPlaceItem(M.sQSLI[kWindowLeft]), windowPlaceItem(M.sQSLI[kWindowTop]), 11900, 8300);
    setBackColor(kDarkGrey);
    Show();
    M.sVER = Label49.Caption();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame1, &Frame4, &Frame7, &Line3, &Line6, &Picture2})
        c->setVisible(false);
    Option4.setEnabled(false);
    Option5.setEnabled(false);
    Command15.setEnabled(false);  // the start reads files that only the save makes

    // Both variants leave the panel ready for input: a set-up begun and never saved ("SETUP" in
    // the program settings) is one the user has to finish, and every start comes back to it.
    Frame2.setVisible(true);
    Frame2.setEnabled(true);
    Frame2.Move(5840, 1560);
    Frame3.setVisible(true);
    Frame3.setEnabled(true);
    const bool firstRun = M.sQSLSET[kPrefix].isEmpty();
    if (firstRun) {
        Label41.setCaption(M.sVER);
        Label95.setCaption(M.sVER);
    } else {
        // "SETUP" marks a station not set up yet; it is no call to offer for the save.
        const QString call = M.sOWNCALL == QStringView(kSetupPrefix) ? QString() : M.sOWNCALL;
        // The grid locator has no global of its own: it is the station table's item.
        const QString own[] = {M.sOWNNAME, call,      M.sOWNZIP, M.sOWNQTH, M.sOWNMAIL,
                               M.sOWNHP,   M.sOWNJCC, M.sQSLI[kOwnGridLocator]};
        ui::TextBox* boxes[] = {&Text20, &Text21, &Text22, &Text23, &Text24, &Text25, &Text26, &Text27};
        // Each item whole: the card face takes a longer JCC and grid locator than these boxes
        // type, and a save stores what the boxes hold.
        for (int i = 0; i < 8; ++i) showWhole(*boxes[i], boxes[i]->MaxLength(), own[i]);
        Label41.setCaption(M.sQSLSET[kSetVersion]);
        Label49.setCaption(M.sQSLSET[kSetVersion]);
    }
    Label70.setVisible(true);
    Label70.setCaption(QStringLiteral(" Mirelka 初期設定 "));
    showTitleCount(1);  // the new log's one record
    const QString today = FormatDate(P.services().clock->Date(), QStringLiteral("yyyy年m月dd日"));
    Label74.setCaption(today);
    Label75.setCaption(today);
    Label78.setCaption(QStringLiteral("0"));
    Text20.setAlignment(ui::vbLeftJustify);
    Text20.setBackColor(kWhite);
    // The save button, which would take the focus after a set-up begun before, is still disabled.
    Text20.SetFocus();
}

}  // namespace plovane
