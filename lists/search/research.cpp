// "再 検 索": the list rebuilt from the log tables by the five criteria, by one column, or as
// the plain or newest-first listing of the record window; then the result shown and counted.
#include "editor/form15.h"
#include "platform/ui/hourglass.h"
#include "store/stationset.h"
#include "lists/search/common.h"
#include "lists/search/form20.h"
#include "lists/search/sizing.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/fieldbox.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/modetags.h"
#include "store/settings.h"

namespace plovane {

using namespace listsearch;
using plat::text::Trim;
using plat::text::Val;

namespace {

int valueOf(const QString& text) { return plat::text::CInt(Val(text)); }

}  // namespace

void Form10::Command6_Click()
{
    P.Unload(QStringLiteral("Form21"));
    P.Beep();
    if (isShown(P, "Form14")) {
        // The text search's hit lines name rows of the list shown: the list is not built again
        // under them. The user hears why nothing happens and how to go on.
        P.MsgBox(QStringLiteral("表示内検索（S検索）の窓が開いているため、リストを作り直していません。\n"
                                "S検索の窓を「CLS」で閉じてから「再 検 索」を押して下さい。"),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral(" 検索エンジン "));
        searchShortEnding();
        return;
    }
    if (refuseUnsearchableColumn()) return;
    if (!listmode::editorMayClose(P)) return;
    ui::Hourglass busy(P);
    P.Unload(QStringLiteral("Form13"));
    P.Unload(QStringLiteral("Form15"));
    if (M.sOWNCALL.isEmpty()) rereadSettingsForSearch();

    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    const int C = M.iRECCNT;
    const BarCriteria typed = readBar(*this);
    keepCriteria(M, typed);
    M.sMODE = tag::F0;
    if (typed.anyInUse()) {
        P.Unload(QStringLiteral("Form15"));
        listmode::switchButton(Command1, false, QStringLiteral("OFF"));
        M.sSRCHST = QStringLiteral("NN");
        M.sMODE2 = tag::ListNo;
    } else {
        M.sSRCHST = QStringLiteral("XXXXX");
        M.sMODE2 = tag::RecdNo;
    }

    P.Unload(QStringLiteral("Form6"));
    window.Label4.setBackColor(kWhite);
    window.Command3.setEnabled(true);
    window.Command3.setCaption(QStringLiteral("TOP 修正"));
    window.Command5.setEnabled(true);
    window.Label13.setVisible(true);
    window.Label6.setVisible(true);  // the search writes its status there, also after "削印" hid it
    window.Label15.setForeColor(kBlue);
    list.setVisible(false);
    Command8.setBackColor(kPink);
    M.iMROW = 0;
    unloadIfShown(P, "Form17");
    if (headingIs(list, kHeadColumn)) {
        P.form<Form15>().Check13.setEnabled(false);
        list.setHeight(300);
    }
    if (headingIs(list, kHeadEditor))
        for (ui::Control* c : {static_cast<ui::Control*>(&window.Command2), static_cast<ui::Control*>(&window.Command6),
                               static_cast<ui::Control*>(&window.Label6)})
            c->setVisible(true);

    // The bar at its design width still shows its empty result frame: nothing to search yet.
    if (Width() >= 12200 && Text1.Text().isEmpty()) {
        searchCommonEnding();
        return;
    }

    // From here on the criteria count as the controls hold them.
    const bool criteria = Text1.Text() != kUnused || Text2.Text() != kUnused || Label9.Caption() != kUnused
                          || Label10.Caption() != kUnused || Label11.Caption() != kUnused;
    Text1.setForeColor(ui::vbWindowText);
    listmode::switchButton(Command1, true);
    Command2.setEnabled(true);
    Command11.setCaption(QStringLiteral("TOP"));
    Command12.setCaption(QStringLiteral("LAST"));
    Command8.setBackColor(kPink);
    showLogTotal(C);
    Show();

    const int N = scanSizeOf(Text3.Text());
    bool skipListState = false;
    if (criteria) {
        M.sSRCHST = QStringLiteral("NN");
        if (N > 500) enableSerialRewrite(P);
    } else {
        M.sSRCHST = QStringLiteral("XXXXX");
        if (!window.Visible()) {
            Check1.setBackColor(kBlue);
            listmode::switchButton(Command1, true);
            skipListState = true;
        } else {
            window.Label6.setForeColor(kBlue);
            window.Label6.setCaption(QStringLiteral("再検 OK"));
            window.setHeading(kHeadNormal, kBlack);
        }
    }
    if (!skipListState) {
        listmode::switchButton(window.Command3, true);
        window.Command10.setEnabled(true);
    }

    list.setCols(kQslRowCells);
    if (M.sSRCHST != u"NN") {
        Command6.setBackColor(kPaleCyan);
    } else {
        window.Label6.setForeColor(kBlue);
        window.Label6.setCaption(QStringLiteral("再検 OK"));
        const bool windowed = valueOf(M.sQSLSET[kListSize]) < C;
        listmode::setPageBack(window, windowed);
        listmode::setPageForward(window, false);
    }
    list.setColAlignmentFixed(0, ui::flexAlignRightCenter);
    Check1.setBackColor(kBlue);
    listmode::switchButton(Command1, true);

    if (M.sSRCHST != u"XXXXX") {
        window.setHeading(kHeadCriteria, kWhite);
    } else if (N != C && valueOf(M.sQSLSET[kListSize]) >= 500 && plat::text::IsNumeric(Text3.Text())) {
        // The record window becomes the lists' window from now on (kept when the settings are written).
        M.sQSLSET[kListSize] = Text3.Text();
        const QString from = plat::text::Str(C - Val(M.sQSLSET[kListSize])), to = plat::text::Str(C);
        for (int item : {kLoadFrom, kF7From, kPageOne, kF8From}) M.sQSLSET[size_t(item)] = from;
        for (int item : {kLoadTo, kF7To, kWinSize2, kF8To}) M.sQSLSET[size_t(item)] = to;
    }
    if (headingIs(list, kHeadColumn)) {
        // The column searched is the one the box was put under, never the one the pointer
        // happened to cross on its way to this button.
        M.iMROW = list.MouseRow();
        if (const auto* box = static_cast<const Form20*>(P.loadedForm(QString::fromUtf8(Form20::kName))); box && box->column >= 0)
            M.iMCOL = box->column;
    }
    M.iROWH = rowHeightOf(Label18.Caption(), M.iROWH);
    const QString headingWord = M.sMODE2;
    list.setTextMatrix(0, 0, headingWord);
    M.sMODE2 = M.sSRCHST == u"XXXXX" ? QString(tag::RecdNo) : QString(tag::ListNo);

    // The records scanned.
    const ScanRange range = scanRangeOf(C, N, M.sSORTST == u"SOT", Check1.Value() == ui::vbChecked);
    M.iLSTFROM = range.from;
    M.iLSTTO = range.to;
    M.iLSTROWS = 0;
    M.iWKD = 0;
    const ui::FlexGrid& copy = window.MSHFlexGrid3;
    const ui::FlexGrid& log = window.MSHFlexGrid2;

    if (Check1.Value() == ui::vbChecked) {
        if (!runColumnSearch(range)) return;
    } else if (window.Check1.Value() == ui::vbChecked && !criteria) {
        // The whole-list switch without criteria: the range newest first. Criteria in use are
        // applied below all the same: a search the status reports as run must have run.
        std::vector<int> records;
        for (int n = range.to; n >= range.from; --n) records.push_back(n);
        fillList(window, log, records, RowStyle::Listing, {.byRecord = true});
        M.iLSTROWS = int(records.size());
        M.iSRCHKIND = range.from;
        window.Label9.setCaption(sixDigits(C));
        window.Label5.setCaption(sixDigits(range.from));
        list.setRow(1);
    } else {
        const bool yearOption = window.Option2.Value();
        window.Label2.setEnabled(true);
        if (yearOption) window.VScroll1.setEnabled(true);
        else window.Label2.setCaption(Trim(M.sQSLI[kFirstYear]));
        const YearFilter year = yearFilterOf(yearOption, window.Label2.Caption());
        Criteria keys;
        keys.call = Trim(Text1.Text());
        keys.jcc = Trim(Text2.Text());
        const QString card = Trim(Label9.Caption());
        keys.card = card == u"↓" ? QStringLiteral("U") : card;
        keys.mhz = Trim(Label10.Caption());
        keys.mode = Trim(Label11.Caption());
        M.sKEYCALL = keys.call;
        M.sKEYJCC = keys.jcc;
        M.sKEYCARD = keys.card;
        M.sKEYMHZ = keys.mhz;
        M.sKEYMODE = keys.mode;
        if (!keys.anyInUse()) {
            M.sSRCHST = QStringLiteral("XXXXX");
            M.sMODE2 = tag::RecdNo;
        } else {
            window.setHeading(kHeadCriteria, kWhite);
            M.sMODE2 = tag::ListNo;
        }
        int passedOver = 0;
        std::vector<int> hits = criteriaHits(copy, range, keys, year, &passedOver);
        M.iWKD = passedOver;
        if (passedOver > 0) window.Label2.setBackColor(kRed);
        raiseLastCard(range.from == 1 ? highestCard(copy, range) : highestCard(copy, hits));
        const bool byRecord = list.TextMatrix(0, 0) == tag::RecdNo;
        const bool yearOnAllData = yearOption && Check2.Value() == ui::vbChecked;
        if (!yearOnAllData && hits.empty()) {
            showNoHit();
            return;
        }
        if (!yearOnAllData && M.sSRCHST == u"XXXXX") {
            // The plain listing: every record of the range, whatever the year filter said.
            hits.clear();
            for (int n = range.from; n <= range.to; ++n) hits.push_back(n);
            fillList(window, log, hits, RowStyle::Listing, {.byRecord = true});
        } else {
            fillList(window, log, hits, RowStyle::Hit, {.byRecord = byRecord});
        }
        M.iLSTROWS = int(hits.size());
    }
    showSearchResult();
}

// A single-column search over a column it cannot compare (the list number, the card number, the
// date, time, report, mode and postal-code columns, the flag, preset and record-number columns)
// is refused before the list is touched: a search that read nothing would report that no record
// holds the text. The list, its labels and the search box stay as they were, the switch stays on
// for another column to be clicked. A text typed before any cell was clicked names no column: it
// is refused the same way (without a text the search says itself that none was given).
bool Form10::refuseUnsearchableColumn()
{
    if (Check1.Value() != ui::vbChecked) return false;
    Form20& box = P.form<Form20>();
    if (box.column < 0) {
        const QString text = Trim(foldedText(box.Text1));
        if (text.isEmpty() || text == Form20::prompt()) return false;
        P.MsgBox(QStringLiteral("検索する列のセルをクリックしてから「再 検 索」を押して下さい。"),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral(" 検索エンジン "));
        return true;
    }
    if (columnRule(box.column) == ColumnRule::Compared) return false;
    P.MsgBox(QStringLiteral("この列は単列検索できません。\n検索する列のセルをクリックしてから「再 検 索」を押して下さい。"),
             ui::vbOKOnly + ui::vbExclamation, QStringLiteral(" 検索エンジン "));
    return true;
}

// The highest card number only ever rises: it is the number the next card continues from.
void Form10::raiseLastCard(int highest)
{
    if (Val(M.sQSLI[kLastCard]) < highest) M.sQSLI[kLastCard] = sixDigits(highest);
}

// The single-column test over the range. False when the search ended early (no text given, or
// a column that cannot be searched): the ending has run.
bool Form10::runColumnSearch(ScanRange range)
{
    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    list.setTextMatrix(0, 0, tag::ListNo);
    Form20& box = P.form<Form20>();
    const QString text = Trim(foldedText(box.Text1));
    M.sWKE = text;
    if (text == Form20::prompt() || text.isEmpty()) {
        Check1.setValue(ui::vbUnchecked);
        window.Label18.setCaption(QStringLiteral("検 索 文 字 入力 無"));
        // Nothing of an earlier fill stays behind the hidden list.
        fillList(window, window.MSHFlexGrid2, {}, RowStyle::Hit, {});
        M.iLSTROWS = 0;
        searchCommonEnding();
        return false;
    }
    ColumnSearch s;
    s.col = box.column;
    // The design column holds one letter: the text is compared as typed, not doubled to the
    // record's two-letter form, which no cell of the list could ever equal.
    s.text = text;
    s.exact = box.Option1.Value();
    s.any = box.Option1.Value() || box.Option2.Value();
    if (columnRule(s.col) != ColumnRule::Compared) {
        searchShortEnding();
        return false;
    }
    if (s.col != QslCol::CALL) {
        list.setFocusRect(ui::flexFocusNone);
        list.setHighLight(ui::flexHighlightAlways);
        list.setSelectionMode(ui::flexSelectionByRow);
    }
    const std::vector<int> hits = columnHits(window.MSHFlexGrid3, range, s);
    fillList(window, window.MSHFlexGrid2, hits, RowStyle::Hit, {});
    M.iLSTROWS = int(hits.size());
    return true;
}

// No record met the criteria: the list keeps its heading row only and says so.
void Form10::showNoHit()
{
    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    P.Unload(QStringLiteral("Form15"));
    Label8.setCaption(QStringLiteral("記録無"));
    Command6.setEnabled(true);
    Command6.SetFocus();
    window.Label6.setCaption(QStringLiteral(" 記録無"));
    window.Label18.setCaption(QStringLiteral(" 記 録 無 "));
    for (ui::CommandButton* b : {&window.Command2, &window.Command6, &window.Command7, &window.Command9})
        b->setEnabled(false);
    window.Label9.setCaption(QStringLiteral("000000"));
    window.Label5.setCaption(QStringLiteral("000000"));
    fillList(window, window.MSHFlexGrid2, {}, RowStyle::Hit, {});
    M.iLSTROWS = 0;
    list.setVisible(true);
    list.setEnabled(true);
    list.setHeight(300);
    window.setHeading(kHeadNormal, kBlack);
    searchCommonEnding();
}

// For a search that lost the own call, the station values taken again as the start-up takes them:
// from the settings items in memory, or, where memory holds no station, from the files.
void Form10::rereadSettingsForSearch()
{
    // A count is taken only when the log tables hold that many records.
    const int tableCount = P.form<Form8>().MSHFlexGrid2.Rows() - 2;
    const auto takeCount = [&](const QString& text) {
        const int n = valueOf(text);
        if (n >= 1 && n <= tableCount) M.iRECCNT = n;
    };
    if (readSettingsFileUnlessHeld(settingsFilePath(M), M.sQSLSET, kQslsetItems, kPrefix)) {
        M.sOWNCALL = M.sQSLSET[kPrefix];
        rebuildStationFileNames(M);
        M.sVER = M.sQSLSET[kSetVersion];
        takeCount(M.sQSLSET[kRecordTotal]);
    }
    if (readSettingsFileUnlessHeld(stationFilePath(M), M.sQSLI, kStationItems, kOwnCall)) {
        takeCount(M.sQSLI[kRecordCount]);
        M.sCOUNT = M.sQSLI[kRecordCount];
    }
    takeOwnStationItems(M);
    rebuildStationFileNames(M);
    const QString today = plat::text::FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd"));
    if (today >= u"2019-05-01") M.sQSLSET[kEraSetting] = M.sQSLI[kEraName] = QStringLiteral("令和");
}

}  // namespace plovane
