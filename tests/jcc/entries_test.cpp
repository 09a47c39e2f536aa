// Reading the JCC list lines, the picker's entry text, the composed place names and the area
// digit each asking control reads from a call sign.
#include "jcc/cityentry.h"
#include "jcc/lookup.h"
#include "jcc/placename.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

// Shorthand for the UTF-8 literals the cases hold, most of them Japanese place names.
QString u(const char* s) { return QString::fromUtf8(s); }

// An entry line as the city list writes it: the number padded to six, the name right-aligned in
// the last thirteen characters.
QString entryLine(const char* number, const char* name)
{
    // For example, "0101" and "札幌" give "0101" plus two blanks, then eleven blanks and the
    // two-character name: 19 characters in all.
    return u(number).leftJustified(6, u' ') + u(name).rightJustified(13, u' ');
}

struct CodeCase {
    const char* number;
    const char* code;
};

TEST(jccCityEntry, numberField_givesItsValueWithALeadingZeroKept)
{
    // Codes of four, five and six digits, some with a leading zero. Each must come back as the
    // same text, not as a number that would drop the zero.
    const CodeCase cases[] = {{"0101", "0101"}, {"1001", "1001"}, {"01001", "01001"}, {"110118", "110118"},
                              {"010101", "010101"}};
    for (const CodeCase& c : cases) {
        const JccCityEntry entry = jccCityEntry(entryLine(c.number, "札幌"));
        EXPECT_EQ(entry.code, u(c.code)) << c.number;
        EXPECT_EQ(entry.name, u("札幌"));
    }
}

TEST(jccCityEntry, linesStartingWithAMark_areHeadingsWhateverFollows)
{
    // The mark alone is enough, as "■" shows; an entry line and an empty string are not headings.
    EXPECT_TRUE(isJccHeading(u("※ 0101 北海道")));
    EXPECT_TRUE(isJccHeading(u("■")));
    EXPECT_FALSE(isJccHeading(entryLine("0101", "札幌")));
    EXPECT_FALSE(isJccHeading(QString()));
}

struct PickerEntryCase {
    const char* code;
    const char* entry;
};

TEST(jccPickerEntry, blanksAfterTheCode_lineTheNamesUp)
{
    // After a leading blank, the blanks following the code fall by two for each further digit:
    // eight after four digits, none after eight. A three-digit code also gets eight.
    const PickerEntryCase cases[] = {
        {"0101", " 0101        札幌"}, {"01001", " 01001      札幌"}, {"100101", " 100101    札幌"},
        {"1234567", " 1234567  札幌"}, {"12345678", " 12345678札幌"}, {"101", " 101        札幌"}};
    for (const PickerEntryCase& c : cases) EXPECT_EQ(jccPickerEntry({u(c.code), u("札幌")}), u(c.entry)) << c.code;
}

TEST(jccBlockRange, lastTenCharacters_giveTheFirstAndLastLine)
{
    // The range is read from the line's last ten characters. The tail "  61-  95)" gives 61 and
    // 95, and "0001-0315 " gives 315. Text without numbers gives zero for both.
    EXPECT_EQ(jccBlockRange(u("埼玉県 市 (  61-  95)")).first, 61);
    EXPECT_EQ(jccBlockRange(u("埼玉県 市 (  61-  95)")).last, 95);
    EXPECT_EQ(jccBlockRange(u("北海道 0001-0315 ")).last, 315);
    const JccBlockRange none = jccBlockRange(u("no numbers here"));
    EXPECT_EQ(none.first, 0);
    EXPECT_EQ(none.last, 0);
}

struct PlaceCase {
    const char* code;
    const char* name;
    const char* place;
};

TEST(composePlaceName, prefectureLengthAndValue_chooseThePrefixAndSuffix)
{
    // Most rows add a prefecture prefix and a suffix chosen by the code's length. Where none
    // applies, as with prefecture 48, the seven-digit code or "140101" and "250128", the name
    // comes back unchanged.
    const PlaceCase cases[] = {
        {"0101", "札幌", "北海道札幌市"},
        {"13001", "北足立", "埼玉県北足立群"},
        {"140101", "水戸", "水戸"},  // a ward of prefecture 14 stands alone
        {"010101", "中央", "北海道札幌市中央区"},
        {"100101", "千代田", "東京都千代田区"},
        {"110118", "青葉", "神奈川県横浜市青葉区"},
        {"110119", "川崎", "神奈川県川崎市川崎区"},
        {"110307", "麻生", "神奈川県川崎市麻生区"},
        {"110308", "緑", "神奈川県相模原市緑区"},
        {"250127", "北", "大阪市北区"},
        {"250128", "何", "何"},
        {"250201", "堺", "大阪府堺市堺区"},
        {"2536", "大阪狭山", "大阪府大阪狭山市"},
        {"2537", "泉北", "大阪府泉北群"},
        {"4701", "那覇", "沖縄県那覇市"},
        {"4801", "外", "外"},       // prefecture number outside 1 to 47
        {"1234567", "長い", "長い"},  // a length that names no kind
    };
    for (const PlaceCase& c : cases) EXPECT_EQ(composePlaceName(u(c.code), u(c.name)), u(c.place)) << c.code;
}

struct DigitCase {
    const char* call;
    AreaDigitRule rule;
    const char* digit;
    bool empties;
};

TEST(areaDigitOf, eachRule_readsTheDigitWhereItsCallLengthSays)
{
    using R = AreaDigitRule;
    // The same call yields different digits under the three rules. For example, JA3ABC/P gives the
    // letter P and empties the JCC box under the first rule, but "0" under the other two. An empty
    // call gives an empty digit.
    const DigitCase cases[] = {
        {"JA3ABC", R::LastOfPortableCall, "3", false},
        {"JA3ABC/1", R::LastOfPortableCall, "1", true},
        {"JA3ABC/1", R::PortableOrNineLong, "1", false},
        {"JA3ABC/1", R::PortableAsNumber, "1", false},
        {"JA3ABC/P", R::LastOfPortableCall, "P", true},  // no area under the first rule
        {"JA3ABC/P", R::PortableOrNineLong, "0", false},
        {"JA3ABC/P", R::PortableAsNumber, "0", false},
        {"JA3ABCD/5", R::PortableOrNineLong, "5", true},
        {"JA3ABCD/5", R::LastOfPortableCall, "3", false},
        {"JA3ABCD/5", R::PortableAsNumber, "3", false},
        {"JA3ABCD/P", R::PortableOrNineLong, "3", false},
        {"", R::LastOfPortableCall, "", false},
    };
    for (const DigitCase& c : cases) {
        const AreaDigit d = areaDigitOf(u(c.call), c.rule);
        // The rule is printed as an integer, so a failure names which of the three rules produced
        // it.
        EXPECT_EQ(d.digit, u(c.digit)) << c.call << " rule " << int(c.rule);
        EXPECT_EQ(d.emptiesJccBox, c.empties) << c.call << " rule " << int(c.rule);
    }
}

}  // namespace
