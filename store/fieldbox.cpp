// Box lengths from the record's field declaration, and the one refusal of a value too long.
#include "store/fieldbox.h"

#include "platform/text/cp932.h"
#include "platform/text/narrow.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"
#include "store/plovane.h"

#include <algorithm>

namespace plovane {

// The limit counts bytes rather than characters, so a field 20 bytes wide holds ten double-width
// characters; markPlaces allows that many bytes beyond the field's width.
void holdField(ui::TextBox& box, QString QslRec::*member, int markPlaces) {
    box.setMaxLengthInBytes(true);
    box.setMaxLength(qslField(member).width + markPlaces);
}

// Measured in CP932 bytes: with a width of 8, five double-width characters (10 bytes) give 2. Text
// that fits gives 0, never a negative number.
int bytesOverField(const QString& text, QString QslRec::*member) {
    const int over = plat::text::cp932Width(text) - qslField(member).width;
    return over > 0 ? over : 0;
}

// width / 2 is how many two-byte characters fit, rounded down for an odd width.
QString tooLongText(const QString& box, int width, int used) {
    return QStringLiteral("%1 は %2 バイト（全角 %3 文字）までしか記録できません。今 %4 バイトあります。")
        .arg(box)
        .arg(width)
        .arg(width / 2)
        .arg(used);
}

void tellTooLong(Plovane& P, const QString& box, int width, int used) {
    P.MsgBox(tooLongText(box, width, used) + QStringLiteral("短くしてから保存してください。何も保存していません。"),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 保存できません"));
}

// The handler already on the box is wrapped, so each key is narrowed before that handler sees it.
void foldTypedWidth(ui::TextBox& box) {
    box.onKeyPress = [handler = std::move(box.onKeyPress)](int& keyAscii) {
        keyAscii = plat::text::NarrowAsciiKey(keyAscii);
        if (handler) handler(keyAscii);
    };
}

QString foldedText(ui::TextBox& box) {
    const QString folded = plat::text::NarrowAscii(box.Text());
    if (folded != box.Text()) box.setText(folded);
    return folded;
}

// Seven characters with no dash get one after the third ("1234567" becomes "123-4567"); any other
// text is returned unchanged.
QString dashedPostalCode(const QString& code) {
    if (code.size() != 7 || code.contains(u'-')) return code;
    return code.left(3) + u'-' + code.right(4);
}

// The dashed form is what gets measured, so a seven-digit code is counted with its dash. Returns
// an empty string when it fits.
QString postalCodeRefusal(const QString& code) {
    const int over = bytesOverField(dashedPostalCode(code), &QslRec::POSTAL);
    if (over == 0) return QString();
    const int width = qslField(&QslRec::POSTAL).width;
    return tooLongText(QStringLiteral("郵便番号"), width, width + over) + QStringLiteral("「123-4567」の形で入れ直してください。");
}

// A report passes only with at most three characters, each one byte wide. His is checked before
// My, and the first that fails is named.
QString reportRefusal(const QString& his, const QString& mine) {
    for (const auto& [name, report] : {std::pair{"His", his}, std::pair{"My", mine}}) {
        if (report.size() <= 3 && plat::text::cp932Width(report) == report.size()) continue;
        return QStringLiteral("RST %1 の「%2」は記録できません。レポートは半角の英数字 3 文字までで入れてください。")
            .arg(QLatin1String(name), report);
    }
    return QString();
}

bool deleteMarkFits(const QString& name) {
    return bytesOverField(QString(kDeleteMark) + plat::text::TrimWide(name), &QslRec::NAME) == 0;
}

void tellDeleteMarkDoesNotFit(Plovane& P, const QString& name) {
    const int width = qslField(&QslRec::NAME).width;
    P.MsgBox(QStringLiteral("削除印（＊）は名前の欄（%1 バイト）の先頭に記録されます。「%2」には印を置く余地がなく、"
                            "付けると名前の最後が記録から失われます。削除印は付けていません。")
                 .arg(width)
                 .arg(plat::text::TrimWide(name)),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 削除印（＊）"));
}

// A maximum length of 0 lifts the limit so the item is not cut when set. The limit then comes back
// no smaller than the item; a typed value of 0 or less leaves the box unlimited.
void showWhole(ui::TextBox& box, int typed, const QString& item)
{
    box.setMaxLength(0);
    box.setText(item);
    if (typed > 0) box.setMaxLength(std::max(typed, int(item.size())));
}

}  // namespace plovane
