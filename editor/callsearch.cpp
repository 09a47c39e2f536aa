// Enter in the editor's call box: the log's contacts whose call contains the typed text, newest
// first, into the list grid; the newest loaded into the editor, or first-contact defaults.
#include "editor/editorfiles.h"
#include "editor/form11.h"
#include "editor/form15.h"
#include "editor/colours.h"
#include "platform/ui/hourglass.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "platform/text/cp932.h"
#include "store/fieldbox.h"
#include "store/folders.h"
#include "store/modetags.h"

namespace plovane {

using namespace plat::text;
using namespace editor;

namespace {

// A search needs five characters or more.
constexpr int kShortestKey = 5;

// The editor prepared for a first contact with the call.
void fillNoHistory(Form15& e, Plovane& P, const QString& key) {
    e.Text1.setText(QStringLiteral("  ") + key);
    e.Text1.setBackColor(kWhite);
    e.Text2.setText(QStringLiteral(" 交信無"));
    e.Text2.setBackColor(kPink);
    e.Text3.setText(QString());
    e.showDate(e.nowInZone());
    e.Text5.setText(QString());
    const std::pair<ui::TextBox*, const char*> defaults[] = {
        {&e.Text6, "59"}, {&e.Text7, "59"}, {&e.Text8, "430"}, {&e.Text9, "FM"}, {&e.Text10, "20"}, {&e.Text11, "A"}};
    for (const auto& [box, text] : defaults) box->setText(QString::fromLatin1(text));
    for (ui::TextBox* t : {&e.Text12, &e.Text13, &e.Text14, &e.Text15, &e.Text16, &e.Text17, &e.Text18}) t->setText(QString());
    e.Check8.setValue(ui::vbChecked);
    for (ui::CheckBox* c : {&e.Check9, &e.Check10, &e.Check11, &e.Check12}) c->setValue(ui::vbUnchecked);
    // A picker's first step goes from the band and mode shown, not from the record shown before.
    e.placePickers(e.Text8.Text(), e.Text9.Text());
    // No stored record stands behind these boxes: a correction save has nothing to write, and
    // neither the zone boxes nor the card boxes take anything from the record shown before. What
    // was put here is remembered: typing over it is asked for before a later load.
    e.loaded = {};
    e.rememberLoaded(0);
    e.Text2.setSelStart(int(e.Text2.Text().size()));
    e.Text2.SetFocus();
}

}  // namespace

void Form15::Text1_KeyPress(int& KeyAscii) {
    Form8& lists = P.form<Form8>();
    ui::FlexGrid& list = lists.MSHFlexGrid1;
    const auto closingReset = [&] {
        lists.setEnabled(true);
        list.setRedraw(true);
        list.setEnabled(true);
        list.setRowHeight(0, 300);
        list.setFocusRect(0);
        list.setHighLight(1);
        list.setSelectionMode(1);
        list.setVisible(true);
    };
    if (KeyAscii != ui::vbKeyReturn) return closingReset();

    P.Beep();
    ui::Hourglass busy(P);
    applyLayout(M, M.sBITS == QLatin1String("64") ? QStringLiteral("64") : QStringLiteral("32"));
    // A call longer than the record's call field can be neither searched nor stored whole: it is
    // refused as the save refuses it, before the box is rewritten or the editor prepared for it,
    // and stays in the box for the user to shorten.
    QString typed = TrimWide(Text1.Text());
    if (typed.startsWith(kReceivedMark)) typed = TrimWide(typed.mid(1));  // the mark is no part of the field
    if (const int used = cp932Width(typed); used > qslField(&QslRec::CALL).width) {
        tellTooLong(P, QStringLiteral("CALL"), qslField(&QslRec::CALL).width, used);
        Text1.SetFocus();
        return closingReset();
    }
    // Every outcome below (the newest contact loaded, first-contact defaults, the editor closed for
    // a short key) replaces the other boxes: typing in them is kept unless the user lets it go.
    if (!TrimWide(Text1.Text()).isEmpty() && !maySearchOverTyping(UCase(TrimWide(Text1.Text())))) {
        Text1.SetFocus();
        return closingReset();
    }
    // A key too short to search closes the editor, and the copy window with it: the values it
    // collected go only after the user's Yes. A search puts another contact (or a first contact's
    // defaults) into the boxes the values were collected for: they go only after the user's Yes
    // too, and the copy stays open for the contact then shown, holding nothing for the one before.
    // An add keeps its contact through the model a search brings, and its values with it.
    if (const qsizetype typedKey = TrimWide(Text1.Text()).size(); typedKey > 0) {
        const bool shortKey = typedKey < kShortestKey;
        if (shortKey && !mayDropCollected()) {
            Text1.SetFocus();
            return closingReset();
        }
        if (!shortKey && M.sMODE != tag::F15HK) {
            if (!mayDropCollected(QStringLiteral(" %1 を検索しますか").arg(UCase(TrimWide(Text1.Text()))))) {
                Text1.SetFocus();
                return closingReset();
            }
            if (auto* copy = static_cast<Form11*>(P.loadedForm(QString::fromUtf8(Form11::kName)))) copy->emptyBoxes();
        }
    }
    const bool adding = M.sMODE == tag::F15HK;
    if (!adding) M.sMODE = tag::F15;
    Command3.setEnabled(adding);
    Command1.setEnabled(!adding);
    const QString key = UCase(TrimWide(Text1.Text()));
    M.sKEYCALL = key;
    if (key.isEmpty()) {
        Text1.SetFocus();
        return closingReset();
    }
    Text1.setText(QStringLiteral("  ") + key);
    if (key.size() < kShortestKey) {
        Text1.setText(QString());
        M.sMODE = tag::F15;
        P.Unload(*this);
        P.form<Form10>().Command6.SetFocus();
        return closingReset();
    }

    // The hits are a list of their own, headed by the search's state: columns moved over the list
    // before go back to their places first, as with the first page, so that the heading, the move
    // counter and what the moves switched off tell the same about the list shown.
    lists.dropColumnMoves();
    // Newest first over the whole log, the received mark taking part like any character.
    M.iLSTROWS = 0;
    // The hits are drawn by the call search's own form.
    lists.rowCells = nullptr;
    list.setEnabled(true);
    list.setCols(kQslRowCells);
    list.setRows(logTableRows(M.iRECCNT));
    const ui::FlexGrid& log = lists.MSHFlexGrid2;
    // Each call compared as its record holds it: no cell made and kept for every row of the log.
    ui::CellBuffer buf;
    for (int r = M.iRECCNT; r >= 1; --r) {
        if (!TrimWideView(log.cellView(r, QslCol::CALL, buf)).contains(key, Qt::CaseInsensitive)) continue;
        QslRow hit = tableRow(log, r);
        hit[QslCol::LISTNO] = sixDigits(++M.iLSTROWS);
        hit[QslCol::DATE] = TrimWide(Mid(hit[QslCol::DATE], 3, 8));
        hit[QslCol::TIME] = TrimWide(Left(hit[QslCol::TIME], 5));
        hit[QslCol::RECNO] = TrimWide(hit[QslCol::RECNO]);
        setTableRow(list, M.iLSTROWS, hit);
    }
    const int hits = M.iLSTROWS;
    // The list holds the hits and nothing after them: rows of an earlier list left behind would
    // show again once the grid is drawn taller, rows no pick opens and no rewrite reaches.
    list.setRows(hits + 1);
    list.setRedraw(true);
    // A search without hits left the grid showing its heading row only: this one's hits show.
    if (hits > 0) showListedRows(P);
    lists.Show();
    lists.Label9.setCaption(QStringLiteral("1"));
    lists.Label5.setCaption(QString::number(hits));
    const auto loadNewest = [&] {
        M.iRECNO = recnoOfCell(list.cell(1, QslCol::RECNO));
        P.form<Form10>().GETF15(M.iRECNO);
        lists.Label9.setCaption(QStringLiteral("000001"));
        lists.Label5.setCaption(sixDigits(hits));
        list.setRows(hits + 1);
        list.setRow(1);
    };

    if (!adding) {
        M.iMROW = list.MouseRow();
        M.iMCOL = list.MouseCol();
        lists.setHeading(kHeadingCyan, kBlack);
        list.setHighLight(2);
        list.setFocusRect(2);
        list.setFixedRows(1);
        list.setFixedCols(1);
        list.setFocusRect(0);
        list.setTextMatrix(0, 0, QStringLiteral("ListNO"));
        Label3.setCaption(QStringLiteral("ListNo"));
        if (hits > 0) {
            list.setTextMatrix(0, 0, QStringLiteral("ListNo"));
            // The call box keeps the loaded contact's own call (with its mark).
            loadNewest();
        }
    } else {
        list.setVisible(true);
        list.setEnabled(true);
        lists.setHeading(kRed, list.ForeColorFixed());
        list.setTextMatrix(0, 0, QStringLiteral("ListNo"));
        setEnabled(true);
        Label3.setCaption(QStringLiteral("ListNo"));
        Label3.setBackColor(kRed);
        Command1.setEnabled(false);
        Command3.setBackColor(kPink);
        Command3.setEnabled(true);
        Text1.setBackColor(kWhite);
        Check8.setValue(ui::vbUnchecked);
        Check9.setValue(ui::vbChecked);
        if (hits > 0) {
            Label23.setEnabled(true);
            Label23.setCaption(Str(hits) + QStringLiteral(" 回　交 信 "));
            // The load heads the editor with the model's number.
            loadNewest();
            Command3.setEnabled(true);
            Command1.setEnabled(false);
            Text6.setSelStart(int(Text6.Text().size()));
            Text6.SetFocus();
            Show();
        }
    }
    if (hits == 0) {
        list.setHeight(300);
        lists.Label18.setCaption(kNoContacts);
        fillNoHistory(*this, P, key);
    }
    closingReset();
}

// A press in the call box gives the buttons and headings the correction look.
void Form15::Text1_MouseDown(int, int, double, double) {
    Command3.setEnabled(true);
    P.form<Form10>().setWidth(9060);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Label1, &Command1}) c->setBackColor(kLightCyan);
    Command3.setBackColor(kWhite);
    Label27.setCaption(QString());
}

}  // namespace plovane
