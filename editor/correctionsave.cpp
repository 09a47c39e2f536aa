// "訂正保存": the contact shown in the editor written back over its record after two questions.
#include "editor/form15.h"
#include "lists/stats/form9.h"
#include "editor/colours.h"
#include "store/items.h"
#include "platform/ui/hourglass.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/modetags.h"

namespace plovane {

using namespace plat::text;
using namespace editor;

namespace {

// The questions name the record that is saved, also when a call search opened another record
// than the row last picked. The mark is named only when the save sets or clears it: a step such
// as the list bar's call heading leaves its own tag behind, and a record whose mark stays as
// stored is asked about as the correction it is.
QString firstTitle(const Module1& M, int recno, const QString& name, const QString& storedName) {
    const QString lead(10, QLatin1Char(' '));
    const QString& tag = M.sMODE;
    if (tag == tag::F15) return lead + QString::number(recno) + QStringLiteral("番 ") + name + QStringLiteral("様 ★ 訂 正 保 存 ？ ★");
    const bool markSwitched = name.startsWith(kDeleteMark) != TrimWide(storedName).startsWith(kDeleteMark);
    if (tag.isEmpty() || tag == tag::CK0 || tag == tag::CK1 || tag == tag::F0 || tag == tag::F15HK || tag == tag::UK || !markSwitched)
        return lead + name + QStringLiteral("様 ") + sixDigits(recno) + QStringLiteral("番  ★ 訂 正 保 存 ？ ★");
    return lead + QStringLiteral("訂正 ") + TrimWide(name) + QStringLiteral("様 ") + sixDigits(recno) +
           (name.startsWith(kDeleteMark) ? QStringLiteral("番 に印(*)を印字します？") : QStringLiteral("番 の印(*)を解除します？"));
}

void tell(Plovane& P, const QString& why) {
    P.MsgBox(why, ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 訂正保存"));
}

}  // namespace

void Form15::clearSaveResult() { Label23.setCaption(QString()); }

void Form15::Command1_Click() {
    P.Beep();
    ui::Hourglass busy(P);
    clearSaveResult();
    if (ui::Form* picker = P.loadedForm(QStringLiteral("Form4")); picker && picker->Visible()) P.Unload(*picker);
    Form8& lists = P.form<Form8>();
    Form10& bar = P.form<Form10>();
    const auto refuse = [&] {
        Check13.setValue(ui::vbUnchecked);
        Show();
        P.Beep();
    };
    // A list of a single row is saved like any other: the record is the one the editor loaded.
    M.sOWNCALL = TrimWide(M.sQSLI[kOwnCall]);
    rebuildStationFileNames(M);
    if (lists.MSHFlexGrid1.BackColorFixed() == kHeadingGrey) {
        // With its columns moved the list cannot take the saved row back. The moves outlive a page
        // step (a call search from this editor lists its hits in order); the heading at the first
        // place puts them back one by one, except while a page shows more than 20 rows, when only
        // the first page ("TOP") drops them.
        tell(P, QStringLiteral("一覧の列が入れ替わっているため保存しません。先頭の列見出しをクリックして列を元に戻してから保存してください（1頁に20行を超えて表示しているときは「TOP」で戻ります）。"));
        return refuse();
    }
    M.sKEYCALL = bar.Text1.Text();
    M.sKEYJCC = bar.Text2.Text();
    M.sKEYCARD = bar.Label9.Caption();
    M.sKEYMHZ = bar.Label10.Caption();
    M.sKEYMODE = bar.Label11.Caption();

    // Once the add dialog has stamped them, the boxes hold the contact being added (its new card
    // number, today's date and time), whichever record served as its model: no record to write
    // them over.
    if (boxesHoldAnAdd) {
        tell(P, QStringLiteral("追加する交信の入力中です。訂正保存はしません。「追加保存」で追加するか、一覧から記録を選び直してください。何も保存していません。"));
        return refuse();
    }
    // The record is the one the editor loaded, whatever a search or a list click did to the
    // picked-row state since; with none loaded (first-contact defaults, a delete) nothing is asked.
    M.iRECNO = loaded.recno;
    if (M.iRECNO == 0) {
        tell(P, QStringLiteral("訂正する記録がありません。一覧から記録を選んでから訂正保存してください。何も保存していません。"));
        return refuse();
    }
    const QString name = TrimWide(Text2.Text());
    const QString text = QStringLiteral("   ") + name + QStringLiteral(" 様 訂正保存します？ はい(Y) / いいえ(N)");
    const int style = ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground;
    if (P.MsgBox(text, style, firstTitle(M, M.iRECNO, name, loaded.row[QslCol::NAME])) != ui::vbYes) {
        P.Beep();
        lists.setHeading(kHeadingCyan, kBlack);
        P.Unload(*this);
        P.Beep();
        return;
    }
    P.Beep();
    const QString second = QString(10, QLatin1Char(' ')) + name + QStringLiteral("様 ") + sixDigits(M.iRECNO) +
                           QStringLiteral("番  ＞＞＞ ★ 再度確認 ★ ＜＜＜");
    if (P.MsgBox(text, style, second) != ui::vbYes) {
        P.Beep();
        M.sMODE = tag::F0;
        Show();
        P.Beep();
        return;
    }
    M.iRECNO = loaded.recno;
    if (M.iRECNO == 0) return refuse();
    // A correction is never an add: the add tag left by the call heading is not handed on.
    if (M.sMODE == tag::F15HK) M.sMODE = tag::F15;
    bar.PUTF15(M.iRECNO, M.iCARDNO);
    Form9::recountShown(P);
    M.sMODE = tag::F0;
    P.Beep();
    Show();
    P.Beep();
}

}  // namespace plovane
