// The JCC box of the two record editors: lookup call, lookup and what an event leaves behind.
#include "jcc/editor_jcc.h"

#include "platform/text/vbstring.h"
#include "store/logtables.h"
#include "store/modetags.h"

namespace plovane {

using namespace plat::text;

namespace {
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kLightCyan = 0xFFFFC0;
constexpr ui::Color kRed = 0x0000FF;

// The call of a record editor's call box as the lookup reads it: blanks at both ends removed,
// without its received mark, at most ten characters.
QString editorLookupCall(const ui::TextBox& callBox) {
    QString call = TrimWide(callBox.Text());
    if (call.startsWith(kReceivedMark)) call = Left(Mid(call, 2), 10);
    return call;
}

}  // namespace

JccLookup editorJccLookup(const ui::TextBox& callBox, int top, int left) {
    const QString call = editorLookupCall(callBox);
    return {top, left, QStringLiteral("地名は訂正が必要な箇所有り"), QLatin1Char(' ') + call + QLatin1Char(' '),
            areaDigitOf(call, AreaDigitRule::PortableAsNumber).digit, QString()};
}

// "F15" (a correction) enables the correction save and disables the add save; "F15HK" (an add)
// the other way.
void afterEditorJccEvent(Module1& M, const EditorJccBoxes& b) {
    b.Text12.setBackColor(kWhite);
    ui::TextBox& next = b.Text12.Text().isEmpty() ? b.Text12 : b.Text13;
    next.setBackColor(kLightCyan);
    next.SetFocus();
    const bool adding = M.sMODE2 == tag::F15HK;
    if (!adding) M.sMODE2 = tag::F15;
    else if (b.Label1.BackColor() == kRed) M.sMODE = tag::F15HK;
    if (b.correctionSave) b.correctionSave->setEnabled(!adding);
    if (b.addSave) b.addSave->setEnabled(adding);
}

}  // namespace plovane
