// GETF15: fills the contact editor from one row of the log table and shows it.
#include "editor/form15.h"
#include "editor/items.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"

namespace plovane {

using namespace plat::text;
using namespace editor;

namespace {

// A call that starts with the received mark is shown trimmed on pink; any other call is shown
// trimmed behind two spaces on white, so the two kinds sit one column apart.
void showCall(Form15& e, const QString& cell) {
    const bool received = cell.startsWith(kReceivedMark);
    e.Text1.setText(received ? TrimWide(cell) : QStringLiteral("  ") + TrimWide(cell));
    e.Text1.setBackColor(received ? kPink : kWhite);
}

// A name that starts with the delete mark gets one leading space and pink; any other gets two
// spaces and white.
void showName(Form15& e, const QString& cell) {
    const QString name = TrimWide(cell);
    const bool deleted = name.startsWith(kDeleteMark);
    e.Text2.setText((deleted ? QStringLiteral(" ") : QStringLiteral("  ")) + name);
    e.Text2.setBackColor(deleted ? kPink : kWhite);
}

// The flag letters into the twelve boxes; only the zone boxes react to being set.
void showFlags(Form15& e, const QString& flags, const QString& card) {
    // letter(n) is the n-th flag character, counted from 1; each test below compares one position
    // to one letter.
    const auto letter = [&](int n) { return Mid(flags, n, 1); };
    const auto set = [](ui::CheckBox& c, bool on) { c.setValue(on ? ui::vbChecked : ui::vbUnchecked); };
    const auto bureauOnly = [&] {
        for (ui::CheckBox* c : {&e.Check8, &e.Check9, &e.Check10, &e.Check12}) set(*c, false);
        set(e.Check11, true);
    };
    // Whatever this branch and the next set among Check8 to Check12, the test of the second letter
    // below sets all five boxes again.
    if (card == QLatin1String("THMDNo")) {
        set(e.Check7, letter(1) == QLatin1String("U"));
        bureauOnly();
    }
    if (letter(1) == QLatin1String("U")) {
        set(e.Check7, true);
        bureauOnly();
    }
    // With a first letter that is neither U nor X, Check7 keeps its value unless the card test
    // above set it.
    if (letter(1) == QLatin1String("X")) set(e.Check7, false);
    // N in the second position checks Check8 alone; any other letter leaves only Check11 checked
    // among Check8 to Check12.
    if (letter(2) == QLatin1String("N")) {
        set(e.Check8, true);
        for (ui::CheckBox* c : {&e.Check9, &e.Check10, &e.Check11, &e.Check12}) set(*c, false);
    } else {
        bureauOnly();
    }
    // Each pair of boxes ends with exactly one checked: the tested letter checks the first box,
    // and anything else, an empty flag included, checks the second.
    const bool confirm = letter(3) == QLatin1String("C");
    if (confirm) { set(e.Check1, true); set(e.Check2, false); }
    else { set(e.Check2, true); set(e.Check1, false); }
    if (letter(4) == QLatin1String("J")) { set(e.Check3, true); set(e.Check4, false); }
    else { set(e.Check4, true); set(e.Check3, false); }
    if (letter(5) == QLatin1String("P")) { set(e.Check5, true); set(e.Check6, false); }
    else { set(e.Check6, true); set(e.Check5, false); }
    // The sixth letter can override the second-letter result: a match checks its box and clears
    // the other four. A letter matching none leaves them as they were. For example, flags "UXCJPD"
    // check Check7, Check1, Check3, Check5 and, through D, only Check10.
    const std::pair<const char*, ui::CheckBox*> routes[] = {
        {"I", &e.Check9}, {"D", &e.Check10}, {"J", &e.Check11}, {"T", &e.Check12}, {"N", &e.Check8}};
    for (const auto& [l, box] : routes) {
        if (letter(6) != QLatin1String(l)) continue;
        for (const auto& [other, otherBox] : routes) set(*otherBox, otherBox == box);
    }
}

}  // namespace

void Form10::GETF15(int& iNO) {
    Form15& e = P.form<Form15>();
    // With record number 0 the editor is shown with only its CardNo caption set, and no row is
    // loaded.
    if (iNO == 0) {
        e.Label3.setCaption(QStringLiteral("CardNo"));
        e.Show();
        return;
    }
    Form8& lists = P.form<Form8>();
    if (lists.Top() == 0) {
        e.Show();
        return;
    }
    ui::FlexGrid& log = lists.MSHFlexGrid2;
    // A number that is no record of the table loads nothing: the editor would otherwise show
    // (and a save write) the header row or the spare row.
    if (iNO < 1 || iNO > M.iRECCNT || iNO >= log.Rows()) {
        e.Show();
        return;
    }
    // Only an editor that is not yet shown is placed under the lists window and has Command3
    // disabled; a visible one keeps its place.
    if (!e.Visible()) {
        e.setTop(lists.Height() + 1710);
        e.setLeft(lists.Left() + 10);
        e.setHeight(3645);
        e.Command3.setEnabled(false);
    }
    for (ui::FlexGrid* t : {&lists.MSHFlexGrid2, &lists.MSHFlexGrid3}) {
        t->setRedraw(false);
        t->setRows(logTableRows(M.iRECCNT));
        t->setCols(kQslRowCells);
    }
    // Cells 1 to 21 are trimmed, except the call, which keeps its leading mark and spaces so
    // showCall can test them.
    for (int c = 1; c <= 21; ++c) M.sREC[c] = c == QslCol::CALL ? log.TextMatrix(iNO, c) : TrimWide(log.TextMatrix(iNO, c));
    const QslRow& row = M.sREC;
    // The editor's own record: a zone box re-shows the date and time of this row.
    e.loaded = {};
    e.loaded.row = tableRow(log, iNO);

    showCall(e, row[QslCol::CALL]);
    showName(e, row[QslCol::NAME]);
    // Val reads an empty or non-numeric card number as 0, so such a card shows on pink.
    e.Text3.setBackColor(Val(row[QslCol::CARDNO]) >= 1 ? kWhite : kPink);
    e.Label3.setCaption(QStringLiteral("CardNo"));
    e.Text3.setText(row[QslCol::CARDNO]);

    e.Frame1.setForeColor(kBlue);
    // The "00000#" format pads the record number to six digits, e.g. 42 gives "000042".
    e.Frame1.setCaption(QStringLiteral("交信局 入力 / 訂正     ") + QStringLiteral("RecdNo ") + Format(M.sCELL21, QStringLiteral("00000#")));

    const QString date = row[QslCol::DATE];
    // The first two date characters pick the caption: "20" reads as 20, which is above 19, and
    // gives "20' DATE". The caption goes both to the header row of MSHFlexGrid1 and to the editor.
    const QString century = Val(Left(date, 2)) > 19 ? QStringLiteral("20' DATE") : QStringLiteral("19' DATE");
    lists.MSHFlexGrid1.setTextMatrix(0, QslCol::DATE, century);
    e.Label4.setCaption(century);
    e.Text4.setText(Val(Left(date, 2)) > 19 ? Mid(date, 3, 8) : Trim(Mid(date, 3, 8)));
    e.Label5.setCaption(e.Check3.Value() == ui::vbChecked ? QStringLiteral(" Time J") : QStringLiteral(" Time U"));

    e.Text5.setText(row[QslCol::TIME]);
    e.Text6.setText(row[QslCol::HRS]);
    e.Text7.setText(row[QslCol::MRS]);
    e.Text8.setText(row[QslCol::MHZ]);
    e.Text9.setText(row[QslCol::MODE]);
    e.Text10.setText(row[QslCol::POWER]);
    e.Text11.setText(Left(row[QslCol::DESIGN], 1));
    e.Text12.setText(QLatin1Char(' ') + row[QslCol::JCC]);
    e.Text13.setText(row[QslCol::POSTAL]);
    e.Text14.setText(row[QslCol::QTH1]);
    e.Text15.setText(row[QslCol::QTH2]);
    e.Text16.setText(row[QslCol::GL]);
    e.Text17.setText(row[QslCol::MEMO1]);
    e.Text18.setText(row[QslCol::MEMO2]);

    // The three box pairs are reset to their first box before showFlags sets them from the flags.
    for (auto [box, on] : {std::pair{&e.Check1, true}, {&e.Check2, false}, {&e.Check3, true}, {&e.Check4, false},
                           {&e.Check5, true}, {&e.Check6, false}})
        box->setValue(on ? ui::vbChecked : ui::vbUnchecked);
    e.Label26.setCaption(QStringLiteral("全件数 ") + sixDigits(M.iRECCNT));
    showFlags(e, row[QslCol::FLAGS], TrimWide(log.TextMatrix(iNO, QslCol::CARDNO)));

    const QString presets = row[QslCol::PRESETS];
    // The presets cell holds four two-digit numbers, shown less 30, 40, 50 and 60: "31425363"
    // gives 1, 2, 3 and 3. An empty cell reads as 0 and shows as -30 and so on.
    M.iMROW = int(Val(Mid(presets, 1, 2)));
    M.iANTNO = int(Val(Mid(presets, 3, 2)));
    M.iRMK1NO = int(Val(Mid(presets, 5, 2)));
    M.iRMK2NO = int(Val(Mid(presets, 7, 2)));
    e.Text19.setText(QString::number(M.iMROW - 30));
    e.Text20.setText(QString::number(M.iANTNO - 40));
    e.Text21.setText(QString::number(M.iRMK1NO - 50));
    e.Text22.setText(QString::number(M.iRMK2NO - 60));

    if (e.Visible()) {
        // The pickers only move onto the record's band and mode: their change rules would
        // replace the contact's band, mode and presets just loaded.
        e.placePickers();
        e.Label3.setCaption(QStringLiteral("CardNo"));
    }
    e.rememberLoaded(iNO);
    e.Show();
}

}  // namespace plovane
