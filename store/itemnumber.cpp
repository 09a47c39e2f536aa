// Numbers kept as text in the settings items, read within the bounds their use allows.
#include "store/itemnumber.h"

#include "platform/text/vbnumber.h"

#include <algorithm>
#include <cmath>

namespace plovane {

// Val's result is clamped as a double first, so an item such as "1E30" never reaches CInt beyond
// an int; a NaN counts as 0 before that clamp. The second clamp holds CInt's rounding inside the
// bounds.
int itemNumber(QStringView item, int lowest, int highest)
{
    const double value = plat::text::Val(item);
    const double inside = std::isnan(value) ? 0.0 : std::clamp(value, double(lowest), double(highest));
    return std::clamp(plat::text::CInt(inside), lowest, highest);
}

int windowPlaceItem(const QString& item) { return itemNumber(item, -kWindowPlaceBound, kWindowPlaceBound); }

int recordNumberItem(const QString& item) { return itemNumber(item, 0, kMostRecordNumber); }

// A LASTCARD of 999999 or more is held at 999998, so this never exceeds 999999; cardNumberLeft
// tells that case apart.
int nextCardNumber(const QString& lastCard) { return itemNumber(lastCard, 0, kMostCardNumber - 1) + 1; }

bool cardNumberLeft(const QString& lastCard) { return itemNumber(lastCard, 0, kMostCardNumber) < kMostCardNumber; }

QString noCardNumberLeftForCorrectionText() {
    return QStringLiteral("カード番号が上限（999999）に達しています。この記録に新しいカード番号を付けられません。\n訂正は保存されていません。");
}

QString noCardNumberLeftText() {
    return QStringLiteral("カード番号が上限（999999）に達しています。新しいカード番号を付けられません。");
}

}  // namespace plovane
