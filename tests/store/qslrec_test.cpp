// Tests of the contact record codec: layout, writer forms, cutting at field ends, flags.
#include "store/qslrec.h"

#include "platform/text/cp932.h"
#include "qstring_print.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace plovane;

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

// A record as a writer leaves it: nineteen texts, each already exactly its field's width.
QByteArray rawRecord(const QStringList& fields)
{
    QByteArray bytes;
    for (int i = 0; i < kQslFieldCount; ++i) {
        // Converting to CP932 bytes means a kanji counts two bytes against the width and a
        // halfwidth character counts one.
        const QByteArray field = plat::text::toCp932(fields[i]);
        // A sample text of the wrong byte width would shift every later field, so it fails here
        // rather than in the decoding checks.
        EXPECT_EQ(field.size(), kQslFields[i].width) << "field " << i + 1;
        bytes += field;
    }
    return bytes;
}

// Most texts are shorter than their fields, as TIME at six of seven bytes or NAME's four kanji at
// eight of ten bytes, so encoding has to pad them.
QslRec sampleRecord()
{
    QslRec rec;
    rec.CALL = u8("JA1ABC");
    rec.NAME = u8("山田太郎");
    rec.CARDNO = u8("000123");
    rec.DATE = u8("2024/05/03");
    rec.TIME = u8("12:34J");
    rec.RST = u8("59 59");
    rec.MHZ = u8(" 430");
    rec.MODE = u8("FM");
    rec.POWER = u8("50");
    rec.JCC = u8("100110");
    rec.GL = u8("PM95");
    rec.FLAGS = u8("XXCJPJ");
    rec.PRESETS = u8("31415161");
    rec.DESIGN = u8("AA");
    rec.POSTAL = u8("123-4567");
    rec.QTH1 = u8("東京都千代田区");
    rec.QTH2 = u8("丸の内1");
    rec.MEMO1 = u8("メモ one");
    rec.MEMO2 = u8("memo two");
    return rec;
}

}  // namespace

TEST(qslrec, fieldTable_coversTheRecordWithoutGapsOrOverlap)
{
    // Each field must start where the previous one ended; with MEMO2 last at offset 163 and 40
    // bytes wide, the sum comes to 203.
    int next = 0;
    for (const QslField& field : kQslFields) {
        EXPECT_EQ(field.offset, next);
        next += field.width;
    }
    EXPECT_EQ(next, kQslRecLength);
}

TEST(qslrec, encodeThenDecode_givesTheSameFieldsPaddedToWidth)
{
    const QslRec rec = sampleRecord();
    const QByteArray bytes = encodeQslRec(rec);
    ASSERT_EQ(bytes.size(), kQslRecLength);
    const QslRec back = decodeQslRec(bytes);
    for (const QslField& field : kQslFields) {
        // Decoding pads each field to its width, so the texts are compared after trimming and the
        // width is checked separately.
        EXPECT_EQ(trimmedField(back.*field.member), trimmedField(rec.*field.member));
        EXPECT_EQ(plat::text::cp932Width(back.*field.member), field.width);
    }
    EXPECT_EQ(encodeQslRec(back), bytes);
}

TEST(qslrec, encode_putsEachFieldAtItsOffset)
{
    const QByteArray bytes = encodeQslRec(sampleRecord());
    EXPECT_EQ(bytes.mid(0, 10), QByteArray("JA1ABC    "));
    EXPECT_EQ(bytes.mid(20, 6), QByteArray("000123"));
    EXPECT_EQ(bytes.mid(36, 7), QByteArray("12:34J "));
    // MHZ keeps its leading space, because a text already at full width is stored as given.
    EXPECT_EQ(bytes.mid(49, 4), QByteArray(" 430"));
    EXPECT_EQ(bytes.mid(73, 6), QByteArray("XXCJPJ"));
    EXPECT_EQ(bytes.mid(87, 2), QByteArray("AA"));
    EXPECT_EQ(bytes.mid(163, 40), QByteArray("memo two").leftJustified(40, ' '));
}

// Forms that different writers leave in one file, and what every reader takes from them.
struct WriterForm {
    const char* what;
    // Raw texts for TIME, RST, MHZ, POWER and DESIGN, each already at its field's width of 7, 6,
    // 4, 3 or 2 bytes.
    const char* time;
    const char* rst;
    const char* mhz;
    const char* power;
    const char* design;
    // What timeHhMm, rstHis, rstMine, trimmed MHZ, trimmed POWER and designLetter must give for
    // that record.
    const char* hhmm;
    const char* his;
    const char* mine;
    const char* band;
    const char* watts;
    const char* letter;
};

class qslrecWriterForms : public ::testing::TestWithParam<WriterForm> {};

TEST_P(qslrecWriterForms, decodeThenEncode_keepsTheBytesAndReadersAgree)
{
    const WriterForm& f = GetParam();
    // The nineteen texts follow kQslFields order; MODE is FM plus one space for its three bytes,
    // and both memos are forty spaces.
    const QByteArray raw = rawRecord({u8("JA1ABC    "), u8("山田太郎  "), u8("000001"), u8("2024/05/03"),
        u8(f.time), u8(f.rst), u8(f.mhz), u8("FM "), u8(f.power), u8("100110"), u8("PM95    "),
        u8("XXCJPJ"), u8("31415161"), u8(f.design), u8("123-4567"), u8("東京都千代田区  "),
        u8("丸の内1   "), QString(40, u' '), QString(40, u' ')});
    const QslRec rec = decodeQslRec(raw);
    // Decoding then encoding must give back the raw bytes, so each writer's spacing and leading
    // blanks survive a load and save.
    EXPECT_EQ(encodeQslRec(rec), raw) << f.what;
    // The time is its first five characters, without the J, U or X mark, or the blank where no
    // mark was written.
    EXPECT_EQ(timeHhMm(rec), u8(f.hhmm)) << f.what;
    EXPECT_EQ(rstHis(rec), u8(f.his)) << f.what;
    EXPECT_EQ(rstMine(rec), u8(f.mine)) << f.what;
    EXPECT_EQ(trimmedField(rec.MHZ), u8(f.band)) << f.what;
    EXPECT_EQ(trimmedField(rec.POWER), u8(f.watts)) << f.what;
    EXPECT_EQ(designLetter(rec), u8(f.letter)) << f.what;
    EXPECT_EQ(trimmedField(rec.NAME), u8("山田太郎")) << f.what;
}

// RST 599599 splits into 599 and 599, 59599 into 59 and 599, and 55959 into 559 and 59. The design
// letter is the first character of DESIGN, as B from B followed by a space.
INSTANTIATE_TEST_SUITE_P(store, qslrecWriterForms, ::testing::Values(
    WriterForm{"spaced pairs, JST", "12:34J ", "59 59 ", "   7", "50 ", "AA", "12:34", "59", "59", "7", "50", "A"},
    WriterForm{"joined triples, UTC", "03:34U ", "599599", " 430", "  5", "B ", "03:34", "599", "599", "430", "5", "B"},
    WriterForm{"two and three joined", "12:34  ", "59599 ", "1200", "5  ", "EE", "12:34", "59", "599", "1200", "5", "E"},
    WriterForm{"two spaced and three", "12:34J ", "59 599", "  28", "50 ", "AA", "12:34", "59", "599", "28", "50", "A"},
    WriterForm{"three and two joined by an earlier save", "12:34J ", "59959 ", "  28", "50 ", "AA", "12:34", "599", "59", "28", "50", "A"},
    WriterForm{"three and two spaced", "12:34U ", "599 59", "  28", "50 ", "AA", "12:34", "599", "59", "28", "50", "A"},
    WriterForm{"five joined that read only one way", "12:34J ", "55959 ", "  28", "50 ", "AA", "12:34", "559", "59", "28", "50", "A"},
    WriterForm{"time without mark", "12:34  ", "55 57 ", "  50", " 10", "C ", "12:34", "55", "57", "50", "10", "C"},
    WriterForm{"empty band", "00:00X ", "59 59 ", "    ", "100", "DD", "00:00", "59", "59", "", "100", "D"}));

// A field is cut at its width without halving a double-byte character.
struct CutCase {
    // Text put into NAME before encoding, and the trimmed NAME expected after decoding.
    const char* name;
    const char* stored;
};

class qslrecKanjiCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(qslrecKanjiCut, nameField_keepsWholeCharactersAndLeavesNextFieldAlone)
{
    QslRec rec = sampleRecord();
    // NAME holds ten bytes. Six kanji take twelve bytes and are cut to five. In ABCDEFGHI漢 the
    // kanji needs two bytes where one is left, so it is dropped whole. Eleven one-byte halfwidth
    // katakana are cut to ten.
    rec.NAME = u8(GetParam().name);
    const QslRec back = decodeQslRec(encodeQslRec(rec));
    EXPECT_EQ(trimmedField(back.NAME), u8(GetParam().stored));
    // CARDNO, the field after NAME, must be unchanged, so nothing of the cut text spills into it.
    EXPECT_EQ(back.CARDNO, u8("000123"));
}

INSTANTIATE_TEST_SUITE_P(store, qslrecKanjiCut, ::testing::Values(
    CutCase{"ABCDEFGHIJ", "ABCDEFGHIJ"},
    CutCase{"ABCDEFGHIJK", "ABCDEFGHIJ"},
    CutCase{"一二三四五", "一二三四五"},
    CutCase{"一二三四五六", "一二三四五"},
    CutCase{"ABCDEFGHI漢", "ABCDEFGHI"},
    CutCase{"ｱｲｳｴｵｶｷｸｹｺｻ", "ｱｲｳｴｵｶｷｸｹｺ"}));

TEST(qslrec, decode_fieldEndingInHalfACharacter_dropsItWithoutTouchingTheNextField)
{
    QByteArray bytes = encodeQslRec(sampleRecord());
    const QByteArray kanji = plat::text::toCp932(u8("漢"));
    // NAME's ten bytes end with only the kanji's lead byte, and the next replacement starts CARDNO
    // with its stray trail byte.
    bytes.replace(10, 10, QByteArray("ABCDEFGHI") + kanji.left(1));  // a writer that split the kanji
    bytes.replace(20, 6, QByteArray(1, kanji[1]) + "00001");
    const QslRec rec = decodeQslRec(bytes);
    EXPECT_EQ(rec.NAME, u8("ABCDEFGHI"));
    // DATE after CARDNO and CALL before NAME still decode as written, CALL with its padding.
    EXPECT_EQ(rec.DATE, u8("2024/05/03"));
    EXPECT_EQ(rec.CALL, u8("JA1ABC    "));
}

TEST(qslrec, placeholderCall_isKnownByTheFirstSixCharactersOfTheTrimmedCall)
{
    // Blanks around the call are trimmed first, and characters after ZZ0DMY still count. Five
    // characters, lowercase letters, ZZ0DMY away from the start, or empty text do not.
    const std::pair<const char*, bool> cases[] = {
        {"ZZ0DMY    ", true}, {"  ZZ0DMY", true}, {"ZZ0DMYX", true},
        {"ZZ0DM", false}, {"zz0dmy", false}, {"JA1ZZ0DMY", false}, {"", false},
    };
    for (const auto& [call, expected] : cases) EXPECT_EQ(isPlaceholderCall(u8(call)), expected) << call;
}

TEST(qslrec, flags_readAndWriteTheSixLettersInOrder)
{
    // received() follows the first letter: U gives true here and the leading X of XXCJPJ gives
    // false. The other five letters go to NOCARD, CONFIRM, TZ, PSETNX and ROUTE in that order.
    const QslFlags flags = QslFlags::fromText(u8("UNUUTD"));
    EXPECT_TRUE(flags.received());
    EXPECT_EQ(flags.NOCARD, u'N');
    EXPECT_EQ(flags.CONFIRM, u'U');
    EXPECT_EQ(flags.TZ, u'U');
    EXPECT_EQ(flags.PSETNX, u'T');
    EXPECT_EQ(flags.ROUTE, u'D');
    EXPECT_EQ(flags.text(), u8("UNUUTD"));
    EXPECT_FALSE(QslFlags::fromText(u8("XXCJPJ")).received());
    // text() pads a short flag string with spaces to six letters.
    EXPECT_EQ(QslFlags::fromText(u8("UX")).text(), u8("UX    "));
}

TEST(qslrec, keepStoredForms_keepsEveryWritersFormOfAnUnchangedMeaning_andTakesRealChanges)
{
    struct Case {
        QString QslRec::*member;
        const char* stored;
        const char* rebuilt;
        const char* kept;
    };
    // Where stored and rebuilt read the same, the stored text stays, as 430 with a trailing space
    // against a leading one, or a time with no zone letter. Where the meaning changes, rebuilt is
    // taken, as design AA to B, zone U to J, or mine 59 to 599.
    const Case cases[] = {
        {&QslRec::DESIGN, "AA", "A ", "AA"},
        {&QslRec::DESIGN, "Z ", "A ", "Z "},      // an unknown design is shown and saved as A
        {&QslRec::DESIGN, "AA", "B ", "B "},
        {&QslRec::RST, "599599", "599599", "599599"},
        {&QslRec::RST, "59 59 ", "59 599", "59 599"},
        {&QslRec::MHZ, "430 ", " 430", "430 "},
        {&QslRec::POWER, " 50", "50 ", " 50"},
        {&QslRec::TIME, "12:34", "12:34J", "12:34"},   // a time stored without its zone letter
        {&QslRec::TIME, "12:34U", "12:34J", "12:34J"},
        {&QslRec::PRESETS, "", "31415161", ""},
        {&QslRec::PRESETS, "31015161", "31415161", "31015161"},
        {&QslRec::PRESETS, "31415161", "32415161", "32415161"},
        {&QslRec::POSTAL, "1234567", "123-4567", "1234567"},
        {&QslRec::NAME, "Tanaka", "Tanaka", "Tanaka"},
        {&QslRec::NAME, "Tanaka", "*Tanaka", "*Tanaka"},
    };
    for (const Case& c : cases) {
        // Both records are otherwise default, so only the field under test can differ.
        QslRec stored, rebuilt;
        stored.*(c.member) = u8(c.stored);
        rebuilt.*(c.member) = u8(c.rebuilt);
        EXPECT_EQ(keepStoredForms(stored, rebuilt).*(c.member), u8(c.kept)) << c.stored << " / " << c.rebuilt;
    }
}

// Every pair of reports the writers compose reads back as that pair: no two reports run together.
TEST(qslrec, rstField_everyPairReadsBackAsItself)
{
    // The reports include empty, one-digit and letter forms; all 49 ordered pairs are written,
    // passed through encode and decode, and read back.
    const char* reports[] = {"", "5", "59", "599", "339", "5NN", "57"};
    for (const char* his : reports)
        for (const char* mine : reports) {
            QslRec rec;
            rec.RST = rstField(u8(his), u8(mine));
            const QslRec stored = decodeQslRec(encodeQslRec(rec));
            EXPECT_EQ(rstHis(stored), u8(his)) << his << " / " << mine << " as \"" << stored.RST.toStdString() << '"';
            EXPECT_EQ(rstMine(stored), u8(mine)) << his << " / " << mine << " as \"" << stored.RST.toStdString() << '"';
        }
    // A two-digit report takes a trailing space in its half, while two three-digit reports fill
    // the six bytes with no gap.
    EXPECT_EQ(rstField(u8("59"), u8("59")), u8("59 59 "));
    EXPECT_EQ(rstField(u8("599"), u8("599")), u8("599599"));
    EXPECT_EQ(rstField(u8("599"), u8("59")), u8("599 59"));
}
