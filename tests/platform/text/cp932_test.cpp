// Tests of CP932 conversion, widths and cutting to a byte width.
#include "platform/text/cp932.h"

#include "tests/support/qstring_print.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <vector>

using namespace plat::text;

namespace {

QByteArray bytes(const char* b) { return QByteArray(b); }
QString q(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

TEST(Cp932, windowsBytes_roundTripUnchanged) {
    const char* cases[] = {
        "\x81\x60\x87\x40\xFB\xFC\x5C",  // ～①髙\ (tilde, circled one, IBM kanji, yen sign byte)
        "\x8A\xBF\x8E\x9A\x82\xA0\x83\x41",  // 漢字あア
        "\xB1\xB2\xDF ABC 123",  // half-width kana and ASCII
        "\x81\x7C\x81\x5C\x81\x61\x81\x91\x81\x92\x81\xCA",  // minus, dash, parallel, cent, pound, not
    };
    for (const char* c : cases) EXPECT_EQ(toCp932(fromCp932(bytes(c))), bytes(c)) << c;
}

TEST(Cp932, decode_readsCharactersAsWindowsDoes) {
    EXPECT_EQ(fromCp932(bytes("\x81\x60\x87\x40\xFB\xFC\x5C")), q(u"～①髙\\"));
    EXPECT_EQ(fromCp932(bytes("\xB1\xB2")), q(u"ｱｲ"));
}

TEST(Cp932, encode_usesWindowsBytesForLookalikes) {
    struct Case {
        const char16_t* text;
        const char* expected;
    } cases[] = {
        {u"¥", "\x5C"}, {u"〜", "\x81\x60"}, {u"～", "\x81\x60"}, {u"−", "\x81\x7C"}, {u"A1", "A1"},
    };
    for (const Case& c : cases) EXPECT_EQ(toCp932(QString::fromUtf16(c.text)), bytes(c.expected));
}

TEST(Cp932, encode_unmappableCharacterBecomesOneQuestionMark) {
    EXPECT_EQ(toCp932(q(u"a한b")), bytes("a?b"));
    EXPECT_EQ(toCp932(q(u"x😀y")), bytes("x?y"));  // a surrogate pair is one character
    EXPECT_EQ(toCp932(q(u"x") + QChar(0xD800) + q(u"y")), bytes("x?y"));  // broken surrogate
}

TEST(Cp932, decode_loneLeadByteAtEnd_isDropped) {
    EXPECT_EQ(fromCp932(bytes("AB\x82")), q(u"AB"));
    EXPECT_EQ(fromCp932(bytes("\x82\xA0\x82")), q(u"あ"));
}

TEST(Cp932, decode_undefinedByte_keepsTheRestOfTheText) {
    QString text = fromCp932(bytes("A\x80" "B\xFD" "C"));
    EXPECT_EQ(text, q(u"A・B・C"));
}

// The decoding into a buffer against the whole-text decoding: every byte and every pair of bytes,
// alone, after a double-byte character and before an ASCII or a lead byte.
TEST(Cp932, decodeIntoBuffer_givesWhatTheTextDecodingGives_forEveryPairOfBytes) {
    const auto into = [](const QByteArray& b) {
        char16_t out[8];
        return QString::fromUtf16(out, fromCp932Into(b.constData(), int(b.size()), out));
    };
    int differing = 0;
    for (int first = 0; first < 256; ++first) {
        for (int second = -1; second < 256; ++second) {
            QByteArray b(1, char(first));
            if (second >= 0) b.append(char(second));
            for (const QByteArray& text : {b, QByteArray("\x82\xA0") + b, b + 'A', b + '\x82'}) {
                if (into(text) != fromCp932(text) && ++differing <= 5)
                    ADD_FAILURE() << "bytes " << text.toHex().constData();
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// Text read in pieces against the whole text decoded at once: every byte and every pair of bytes
// in the same places, cut into two pieces at every place, and a longer text of every kind of
// character (ASCII, half-width kana, double-byte, undefined bytes, a lead byte before a line end
// and at the very end) in pieces of every size.
TEST(Cp932, decodeInPieces_givesWhatTheWholeTextDecodingGives) {
    const auto inPieces = [](const QByteArray& b, qsizetype piece) {
        Cp932MarkedPieces pieces;
        std::vector<char16_t> out(size_t(b.size()) + 1);
        int units = 0;
        for (qsizetype at = 0; at < b.size(); at += piece) {
            const qsizetype n = std::min(piece, b.size() - at);
            units += pieces.decode(b.constData() + at, int(n), out.data() + units);
        }
        units += pieces.finish(out.data() + units);
        const QString text = QString::fromUtf16(out.data(), units);
        EXPECT_EQ(pieces.marked(), text.contains(QChar(0xFFFD))) << b.toHex().constData();
        // Only looked at, the pieces tell the same.
        Cp932MarkedPieces looked;
        for (qsizetype at = 0; at < b.size(); at += piece) looked.check(b.constData() + at, int(std::min(piece, b.size() - at)));
        char16_t last;
        looked.finish(&last);
        EXPECT_EQ(looked.marked(), text.contains(QChar(0xFFFD))) << b.toHex().constData();
        return text;
    };
    int differing = 0;
    for (int first = 0; first < 256; ++first) {
        for (int second = -1; second < 256; ++second) {
            QByteArray b(1, char(first));
            if (second >= 0) b.append(char(second));
            for (const QByteArray& text : {b, QByteArray("\x82\xA0") + b, b + 'A', b + '\x82', "abcdefgh" + b + "ijklmnop"}) {
                for (qsizetype piece = 1; piece <= text.size(); ++piece)
                    if (inPieces(text, piece) != fromCp932Marked(text) && ++differing <= 5)
                        ADD_FAILURE() << "bytes " << text.toHex().constData() << " in pieces of " << piece;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    const QByteArray mixed = toCp932(q(u"JA1ABC,\"山田 \"\"太郎\"\"\",ｱｲｳ,東京都千代田区,59\r\n")) + "x\x80y\x85\x40z\x82\r\n"
                             + toCp932(q(u"コール,①髙～")) + "\x82";
    for (qsizetype piece = 1; piece <= mixed.size(); ++piece) EXPECT_EQ(inPieces(mixed, piece), fromCp932Marked(mixed)) << piece;
}

TEST(Cp932, width_countsDoubleByteCharactersTwice) {
    struct Case {
        const char16_t* text;
        int width;
    } cases[] = {{u"", 0}, {u"ABC", 3}, {u"漢字", 4}, {u"ｱｲ", 2}, {u"a漢ｱ¥", 5}, {u"😀", 1}};
    for (const Case& c : cases) EXPECT_EQ(cp932Width(QString::fromUtf16(c.text)), c.width);
}

TEST(Cp932, cut_neverHalvesADoubleByteCharacter) {
    struct Case {
        const char16_t* text;
        int maxBytes;
        const char16_t* expected;
    } cases[] = {
        {u"a漢字", 2, u"a"}, {u"a漢字", 3, u"a漢"}, {u"a漢字", 5, u"a漢字"}, {u"a漢字", 0, u""},
        {u"abc", 10, u"abc"}, {u"ｱ漢", 2, u"ｱ"}, {u"😀漢", 1, u"😀"}, {u"a漢", -1, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutToCp932Width(QString::fromUtf16(c.text), c.maxBytes), QString::fromUtf16(c.expected))
            << c.maxBytes;
}

TEST(Cp932, field_isCutThenPaddedWithBlanksToTheWidth) {
    EXPECT_EQ(cp932Field(q(u"a漢字"), 4), bytes("a\x8A\xBF "));
    EXPECT_EQ(cp932Field(q(u"ab"), 4), bytes("ab  "));
    EXPECT_EQ(cp932Field(q(u"漢字"), 4), bytes("\x8A\xBF\x8E\x9A"));
    EXPECT_EQ(cp932Field(q(u"ab"), 0), QByteArray());
    // Characters of no code page's: one "?" each, a surrogate pair or one alone; half-width kana
    // one byte; a double-byte character that does not fit whole leaves its bytes blank.
    EXPECT_EQ(cp932Field(q(u"ab😀c"), 4), bytes("ab?c"));
    EXPECT_EQ(cp932Field(q(u"a") + QChar(0xD800) + q(u"b"), 4), bytes("a?b "));
    EXPECT_EQ(cp932Field(q(u"a한b"), 3), bytes("a?b"));
    EXPECT_EQ(cp932Field(q(u"ｱ漢字"), 4), bytes("\xB1\x8A\xBF "));
    EXPECT_EQ(cp932Field(q(u"abc漢"), 4), bytes("abc "));
}

// Plain ASCII goes into a field without the converter: cut at the width, padded to it, control
// bytes as they stand.
TEST(Cp932, field_plainAsciiIsCutAtTheWidthLikeAnyText) {
    EXPECT_EQ(cp932Field(q(u"abcdef"), 4), bytes("abcd"));
    EXPECT_EQ(cp932Field(q(u"abcd"), 4), bytes("abcd"));
    EXPECT_EQ(cp932Field(q(u""), 3), bytes("   "));
    EXPECT_EQ(cp932Field(q(u"a\tb"), 5), bytes("a\tb  "));
    EXPECT_EQ(cp932Field(QString(QChar(0)) + u'x', 3), QByteArray("\0x ", 3));
    EXPECT_EQ(cp932Field(q(u"a\x7F"), 2), bytes("a\x7F"));
}

// The glibc converter on a whole text, as the encoder once took every text: the reference the
// character-by-character encoder must give byte for byte.
static QByteArray byTheConverter(const QString& text) {
    iconv_t cd = iconv_open("CP932", "UTF-16LE");
    QByteArray out(text.size() * 2, '\0');
    auto* in = reinterpret_cast<char*>(const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16())));
    size_t inLeft = size_t(text.size()) * 2, outLeft = size_t(out.size());
    char* o = out.data();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) != size_t(-1)) break;
        const auto* at = reinterpret_cast<const char16_t*>(in);
        const size_t skip = inLeft >= 4 && QChar::isHighSurrogate(at[0]) && QChar::isLowSurrogate(at[1]) ? 4 : 2;
        *o++ = '?';
        --outLeft;
        in += skip;
        inLeft -= skip;
    }
    iconv_close(cd);
    out.truncate(o - out.data());
    return out;
}

TEST(Cp932, encode_everyCharacterAndMixedTexts_asTheConverterEncodesThemWhole) {
    int differing = 0;
    QString all;
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c)) continue;
        const QString one = QChar(char16_t(c));
        all += one;
        if (toCp932(one) != byTheConverter(one) && ++differing <= 5) ADD_FAILURE() << "U+" << std::hex << unsigned(c);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(toCp932(all), byTheConverter(all));
    const char16_t loneHigh[] = {u'a', 0xD83D, u'b', 0}, loneLow[] = {u'漢', 0xDE00, 0}, highAtEnd[] = {u'字', 0xD83D, 0};
    for (const QString& text : {q(u"東京都千代田区 Taro ｱｲｳ ～－¥"), q(u"😀漢😀"), q(u"a😀"), q(loneHigh), q(loneLow), q(highAtEnd),
                                q(u"\u00A5\u203E\u2212\u301C\uFF5E\u2016\u00A6"), q(u"①Ⅰ㈱髙﨑")})
        EXPECT_EQ(toCp932(text), byTheConverter(text)) << text.toStdString();
}
