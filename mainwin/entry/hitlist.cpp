// The hit list window and the hit stepper: a press on a line loads that earlier contact onto the
// main window for correction, the stepper moves through the lines, "CLS" puts the list away.
#include "platform/ui/design.h"
#include "mainwin/entry/form5.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "platform/ui/input.h"
#include "store/folders.h"
#include "store/logtables.h"
#include "store/modetags.h"

#include <algorithm>
#include <utility>

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {

// A hit line: "001-000123--04/11" (or "-yy/mm/dd" after the date part); hit and record number.
int hitOfLine(const QString& line) { return int(Val(Left(line, 3))); }
int recnoOfLine(const QString& line) { return int(Val(Mid(line, 5, 6))); }

}  // namespace

void Form5::wireCallSearch() {
    onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    Command1.onClick = [this] { Command1_Click(); };
    List1.onMouseDown = [this](int b, int s, double x, double y) { List1_MouseDown(b, s, x, y); };
    List1.onKeyUp = [this](int& k, int s) { List1_KeyUp(k, s); };
    // The stepper steps through this list's lines: whatever road puts the list away, it has
    // nothing left to step to.
    onUnload = [this](int&) {
        if (auto* main = static_cast<Form1*>(P.loadedForm(QString::fromUtf8(Form1::kName)))) main->HScroll1.setEnabled(false);
    };
}

void Form5::Form_MouseMove(int, int, double, double) { List1.SetFocus(); }

void Form5::Command1_Click() {
    // The card stays: the place the picker offered to replace comes back before the card is
    // compared with its record below.
    Form1& f = P.form<Form1>();
    f.hideJccPicker();
    Hide();
    if (M.sMODE != tag::HK && M.sMODE != tag::CR) return;
    // The card now only shows the contact the list had on it: no correction stays offered for it,
    // unless the user has changed it already (that correction is theirs to save or give up).
    if (f.recordBoxValues() == f.shownBoxValues) f.withdrawCorrection();
    // Until the list is unloaded it points the user to the cancel button instead.
    Command1.setVisible(false);
    Label4.setVisible(false);
    Label5.setCaption(QStringLiteral("取消コマンドへ？"));
    f.Label55.setVisible(false);
    f.Option2.setVisible(true);
    f.Option3.setVisible(true);
    f.Option3.setValue(true);
}

void Form5::List1_MouseDown(int, int, double, double) {
    P.Beep();
    rebuildStationFileNames(M);
    Form1& main = P.form<Form1>();
    const QString line = List1.Text();
    // A press that selects no line (below the last one) has no contact to load.
    if (line.isEmpty()) return;
    // A correction typed on the card is not dropped without a question; kept, the line of the
    // card's record stays highlighted.
    if (!main.mayLeaveCorrection(QStringLiteral("記録番号 %1 を表示しますか").arg(sixDigits(recnoOfLine(line))),
                                 QStringLiteral("訂正保存"))) {
        highlightRecord(main.shownRecord());
        return;
    }

    // A press on a line loads that line whatever the mode: after a correction saved from the list,
    // after a record jump or a browse, the line highlighted is the contact the card shows and the
    // record the next correction writes.
    if (M.sMODE == tag::SK) {
        paintStatus(main.Label21, kLightGreen);
        main.setStatus(QStringLiteral(" 訂正/保存 "));
        main.Label27.setBackColor(kSilver);
        const int hit = hitOfLine(line);
        const int recno = hit >= 1 && hit < int(M.sHITNO.size()) ? int(Val(M.sHITNO[hit])) : 0;
        if (recno >= 1 && recno <= M.iRECCNT) {
            M.iRECNO = recno;
            main.ABCGET(M.iRECNO, M.sOWNCALL);
            main.Label33.setCaption(Format(double(hit), QStringLiteral("00000#")));
            main.Text43.setText(sixDigits(recno));
        }
        main.setHitStepperRange(main.HScroll1.Value());
    } else if (M.sMODE == tag::HK) {
        loadHitLine(line);
    } else {
        main.Label55.setVisible(false);
        main.setStatus(QStringLiteral(" 訂正/保存 "));
        main.setHitStepperRange(main.HScroll1.Value());
        loadHitLine(line);
    }
    // The picked contact can be corrected, except during a new card, which is stored by its own
    // save.
    // While it is pending the detailed list and the browser stay off, as during the search: a
    // correction saved before gave them back.
    if (main.offerCorrection()) {
        main.Command28.setEnabled(false);
        main.HScroll2.setEnabled(false);
    }
    main.Command5.setEnabled(false);
}

// Up and Down move the selection: the line selected is loaded as a press on it loads it, so the
// line highlighted is always the card's record (or, answered No, the card's line is selected again).
void Form5::List1_KeyUp(int& KeyCode, int) {
    if (KeyCode != ui::vbKeyUp && KeyCode != ui::vbKeyDown) return;
    const QString line = List1.Text();
    if (line.isEmpty() || recnoOfLine(line) == P.form<Form1>().shownRecord()) return;
    List1_MouseDown(ui::vbLeftButton, 0, 0, 0);
}

// The line of the record the card shows is the one highlighted; none when the card shows a record
// the list does not hold. Moving the selection loads nothing.
void Form5::highlightRecord(int recno) {
    int at = -1;
    for (int i = 0; i < List1.ListCount() && at < 0; ++i)
        if (recnoOfLine(List1.List(i)) == recno) at = i;
    if (List1.ListIndex() != at) List1.setListIndex(at);
}

bool Form5::holdsRecord(int recno) const {
    for (int i = 0; i < List1.ListCount(); ++i)
        if (recnoOfLine(List1.List(i)) == recno) return true;
    return false;
}

QString Form5::scanLine(int hit, int recno, const QString& dateCell) {
    return Format(double(hit), QStringLiteral("00#")) + u'-' + sixDigits(recno) + u'-' + Mid(TrimWide(dateCell), 3, 8);
}

QString Form5::callSearchLine(int hit, int recno, const QString& dateCell) {
    return Format(double(hit), QStringLiteral("00#")) + u'-' + sixDigits(recno) + QStringLiteral("--") +
           Mid(TrimWide(dateCell), 6, 5);
}

void Form5::restateRecord(int recno, const QString& dateCell) {
    for (int i = 0; i < List1.ListCount(); ++i) {
        const QString line = List1.List(i);
        if (recnoOfLine(line) != recno) continue;
        const bool callSearch = Mid(line, 12, 1) == u"-";
        List1.setList(i, (callSearch ? callSearchLine : scanLine)(hitOfLine(line), recno, dateCell));
    }
}

void Form5::loadHitLine(const QString& line) {
    Form1& main = P.form<Form1>();
    const int recno = recnoOfLine(line);
    if (recno < 1 || recno > M.iRECCNT) return;
    M.iRECNO = recno;
    main.ABCGET(M.iRECNO, M.sOWNCALL);
    Label2.setCaption(Left(M.sREC[QslCol::DATE], 4) + QStringLiteral("年"));
    main.Label33.setCaption(Format(double(hitOfLine(line)), QStringLiteral("00#")));
    main.Text43.setText(sixDigits(recno));
}

// Range 1 to the hit count; a count that cuts the value moves it, and that is a step. Lifting a
// stepper that was never moved (its design value 0) onto 1 is no step: it would select and load
// hit 1 in the middle of the pick of another line.
void Form1::setHitStepperRange(int value) {
    const ui::Form* list = P.loadedForm(QString::fromUtf8(Form5::kName));
    const int count = list ? int(Val(static_cast<const Form5*>(list)->Label4.Caption())) : 1;
    {
        const auto step = std::exchange(HScroll1.onChange, nullptr);
        HScroll1.setMin(1);
        HScroll1.onChange = step;
    }
    HScroll1.setMax(std::max(count, 1));
    HScroll1.setValue(value);
}

// A list just filled shows hit 1 on the card: the stepper stands there over this list's hits, so
// its next step is hit 2, not a place an earlier list left it at. No step runs: hit 1 is shown.
void Form1::standHitStepperOnFirstHit(int hits) {
    const auto step = std::exchange(HScroll1.onChange, nullptr);
    HScroll1.setMin(1);
    HScroll1.setMax(std::max(hits, 1));
    HScroll1.setValue(1);
    HScroll1.onChange = step;
}

void Form1::HScroll1_Change() {
    P.Beep();
    Form5& list = P.form<Form5>();
    const int step = HScroll1.Value();
    // A correction typed on the card is not dropped without a question; kept, the stepper goes
    // back to the line of the card's record.
    if (step >= 1 && step <= list.List1.ListCount()) {
        const int recno = recnoOfLine(list.List1.List(step - 1));
        if (!mayLeaveCorrection(QStringLiteral("記録番号 %1 を表示しますか").arg(sixDigits(recno)), QStringLiteral("訂正保存"))) {
            list.highlightRecord(shownRecord());
            const auto change = std::exchange(HScroll1.onChange, nullptr);
            HScroll1.setValue(list.List1.ListIndex() >= 0 ? list.List1.ListIndex() + 1 : HScroll1.Min());
            HScroll1.onChange = change;
            return;
        }
    }
    paintStatus(Label21, kLightGreen);
    setStatus(QStringLiteral(" 訂正/保存 "));
    // A value past the list's lines (a range left from an earlier search) keeps the line selected.
    // The list put aside (a JCC number entered) still holds the hits: the step shows its hit all the
    // same, the one the question above named.
    if (step >= 1 && step <= list.List1.ListCount()) list.List1.setListIndex(step - 1);
    if (list.Visible()) {
        setStatus(QStringLiteral(" QSL 一部訂正 "));
        list.List1.SetFocus();
    }
    const QString line = list.List1.Text();
    const int recno = recnoOfLine(line);
    // No line to step to, or a line of another log: the card stays as it is.
    if (recno < 1 || recno > M.iRECCNT) return;
    M.iRECNO = recno;
    ABCGET(M.iRECNO, M.sOWNCALL);
    list.Label2.setCaption(Left(M.sREC[QslCol::DATE], 4) + QStringLiteral("年"));
    Label33.setCaption(Format(double(hitOfLine(line)), QStringLiteral("00000#")));
    Text43.setText(sixDigits(recno));
    setHitStepperRange(hitOfLine(line));
    Label55.setCaption(sixDigits(recno));
    const QString card = TrimWide(Format(M.sREC[QslCol::CARDNO], QStringLiteral("00000#")));
    Text6.setText(card);
    Label112.setCaption(card);
    paintStatus(Label21, list.List1.BackColor());
    Show();
}

}  // namespace plovane
