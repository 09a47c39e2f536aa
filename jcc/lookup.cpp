// The JCC lookup shared by the asking windows: area digit, placement, block list, first block.
#include "jcc/lookup.h"

#include "jcc/form4.h"
#include "store/jcclistformat.h"
#include "jcc/cityentry.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

namespace plovane {

using namespace plat::text;

namespace {
constexpr int kPickerWidth = 2560;
constexpr int kPickerHeight = 6760;

QString lastAsNumber(const QString& call) {
    const QString last = Right(call, 1);
    return last.size() == 1 && last.front().isDigit() ? last : QStringLiteral("0");
}

// A call sign that names no area offers the whole block list, so the user can still pick.
void listBlocks(Form4& picker, const Module1& M, const QString& digit) {
    picker.List2.Clear();
    int first = 1, last = jcc::kBlockListCapacity;
    if (const std::optional<jcc::CallArea> area = jcc::callArea(digit)) {
        first = area->firstBlock;
        last = area->firstBlock + area->furtherBlocks;
    }
    for (int line = first; line <= last; ++line)
        if (!M.sJCCC[size_t(line)].isEmpty()) picker.List2.AddItem(QLatin1Char(' ') + M.sJCCC[size_t(line)]);
}
// The offered block that holds the typed code's line: from the area's first line, the first line
// whose first two characters are the code's, then from there the first entry whose number has
// the code's value. A code the area does not hold leaves the first block.
int blockOfTypedCode(const Form4& picker, const Module1& M, const QString& typed) {
    if (picker.List2.ListCount() == 0) return 0;
    const QString prefix = Left(typed, 2);
    const double value = Val(typed);
    const int last = std::min(jcc::kCityListLines, int(M.sJCCA.size()) - 1);
    int line = std::max(jccBlockRange(picker.List2.List(0)).first, 1);
    while (line <= last && Left(M.sJCCA[size_t(line)], 2) != prefix) ++line;
    for (; line <= last; ++line) {
        const QString& text = M.sJCCA[size_t(line)];
        if (isJccHeading(text) || Val(jccCityEntry(text).code) != value) continue;
        for (int i = 0; i < picker.List2.ListCount(); ++i) {
            const JccBlockRange block = jccBlockRange(picker.List2.List(i));
            if (block.first <= line && line <= block.last) return i;
        }
        break;
    }
    return 0;
}
}  // namespace

AreaDigit areaDigitOf(const QString& call, AreaDigitRule rule) {
    const int length = Len(call);
    const bool portable = length == 7 || length == 8;
    const bool nineEndingInDigit = length == 9 && Right(call, 1).front().isDigit();
    switch (rule) {
    case AreaDigitRule::LastOfPortableCall:
        if (portable) return {Right(call, 1), true};
        break;
    case AreaDigitRule::PortableOrNineLong:
        if (portable) return {lastAsNumber(call), false};
        if (nineEndingInDigit) return {Right(call, 1), true};
        break;
    case AreaDigitRule::PortableAsNumber:
        if (portable) return {lastAsNumber(call), false};
        break;
    }
    return {Mid(call, 3, 1), false};
}

void openJccPicker(Plovane& P, const JccLookup& lookup, JccPickTarget asker) {
    Form4& picker = P.form<Form4>();
    picker.asker = asker;
    picker.Move(lookup.left, lookup.top, kPickerWidth, kPickerHeight);
    picker.Frame7.setVisible(true);
    picker.Label1.setCaption(lookup.note);
    picker.Label104.setCaption(lookup.callLabel);
    listBlocks(picker, P.module1, lookup.areaDigit);
    const QString typed = TrimWide(lookup.typedCode);
    picker.List2.setListIndex(typed.isEmpty() ? 0 : blockOfTypedCode(picker, P.module1, typed));
    picker.Show();
}

bool jccPickerShown(const Plovane& P) {
    const ui::Form* picker = P.loadedForm(QString::fromLatin1(Form4::kName));
    return picker && picker->Visible();
}

}  // namespace plovane
