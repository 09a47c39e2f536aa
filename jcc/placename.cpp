// The full place name of a JCC/JCG code: prefecture, the bare name from the list, and the suffix.
#include "jcc/placename.h"

#include "store/prefectures.h"

#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

#include <array>

namespace plovane {

namespace {

using plat::text::Left;
using plat::text::Val;

constexpr int kCityDigits = 4;
constexpr int kCountyDigits = 5;
constexpr int kWardDigits = 6;

QString u8(const char* s) { return QString::fromUtf8(s); }

// The city that a ward code of a prefecture belongs to; "" where the ward stands alone.
QString wardPrefix(int prefecture, double value) {
    switch (prefecture) {
    case 1: return u8("北海道札幌市");
    case 6: return u8("宮城県");
    case 8: return u8("新潟市");
    case 10: return u8("東京都");
    case 11:
        if (value <= 110118) return u8("神奈川県横浜市");
        if (value <= 110307) return u8("神奈川県川崎市");
        return u8("神奈川県相模原市");
    case 12: return u8("千葉市");
    case 18: return u8("静岡市");
    case 20: return u8("愛知県名古屋市");
    case 22: return u8("京都市");
    case 25:
        if (value <= 250127) return u8("大阪市");
        if (value < 250201) return {};
        return u8("大阪府堺市");
    case 27: return u8("神戸市");
    case 31: return u8("岡山市");
    case 35: return u8("広島市");
    case 40: return u8("福岡県北九州市");
    case 43: return u8("熊本市");
    default: return {};
    }
}

}  // namespace

QString composePlaceName(const QString& code, const QString& name) {
    const int prefecture = prefectureOfCode(code);
    if (prefecture < 1 || prefecture > 47) return name;
    const double value = Val(code);
    const QString pref = QString::fromUtf16(kPrefectures[size_t(prefecture)]);
    switch (code.size()) {
    case kCityDigits:
        // Osaka's city numbers above 2536 are its counties.
        return pref + name + (prefecture == 25 && value > 2536 ? u8("群") : u8("市"));
    case kCountyDigits:
        return pref + name + u8("群");
    case kWardDigits: {
        const QString city = wardPrefix(prefecture, value);
        return city.isEmpty() ? name : city + name + u8("区");
    }
    default:
        return name;
    }
}

}  // namespace plovane
