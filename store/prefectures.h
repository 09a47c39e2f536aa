// The prefectures in JARL numbering, by which every JCC and JCG code begins.
#pragma once

#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

#include <QString>
#include <QStringView>
#include <array>

namespace plovane {

// Prefectures 1 to 47 in JARL numbering; element 0 unused.
inline constexpr std::array<const char16_t*, 48> kPrefectures = {
    u"",         u"北海道", u"青森県", u"岩手県", u"秋田県", u"山形県",   u"宮城県", u"福島県", u"新潟県", u"長野県",
    u"東京都",   u"神奈川県", u"千葉県", u"埼玉県", u"茨城県", u"栃木県", u"群馬県", u"山梨県", u"静岡県", u"岐阜県",
    u"愛知県",   u"三重県", u"京都府", u"滋賀県", u"奈良県", u"大阪府",   u"和歌山県", u"兵庫県", u"富山県", u"福井県",
    u"石川県",   u"岡山県", u"島根県", u"山口県", u"鳥取県", u"広島県",   u"香川県", u"徳島県", u"愛媛県", u"高知県",
    u"福岡県",   u"佐賀県", u"長崎県", u"熊本県", u"大分県", u"宮崎県",   u"鹿児島県", u"沖縄県",
};

// The JARL number (1 to 47) of a prefecture by its name ("兵庫県"); 0 for any other text.
inline int prefectureNumber(QStringView name)
{
    for (size_t n = 1; n < kPrefectures.size(); ++n)
        if (name == QStringView(kPrefectures[n])) return int(n);
    return 0;
}

// The prefecture a JCC/JCG code lies in: the number of its first two digits.
inline int prefectureOfCode(const QString& code) { return int(plat::text::Val(plat::text::Left(code, 2))); }

}  // namespace plovane
