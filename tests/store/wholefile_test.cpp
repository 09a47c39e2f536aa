// What a whole file is, one table per kind: every form a user's file can take passes, every damage
// fails, by the start's log check and by the checked copy and move that every road replaces a file by.
#include "platform/fs/lookup.h"
#include "platform/sys/picturesize.h"
#include "store/checkedcopy.h"
#include "store/items.h"
#include "store/logcheck.h"
#include "store/qslrec.h"
#include "store/settings.h"
#include "file_size_limit.h"
#include "rename_refusal.h"
#include "temp_drive.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <tuple>
#include <random>

using namespace plovane;

namespace {

// Record n with fixed contents; only the call and card number follow n, so each record in a log
// differs: for n = 7 the call is "JA1A7" and the card number "000007", arg(n, 6, 10, '0') padding
// n to six digits with zeros.
QslRec written(int n)
{
    QslRec r;
    r.CALL = QStringLiteral("JA1A%1").arg(n);
    r.NAME = QStringLiteral("Taro");
    r.CARDNO = QStringLiteral("%1").arg(n, 6, 10, QChar(u'0'));
    r.DATE = QStringLiteral("2024/05/03");
    r.TIME = QStringLiteral("12:34J");
    r.RST = QStringLiteral("59 59 ");
    r.MHZ = QStringLiteral(" 430");
    r.MODE = QStringLiteral("FM");
    r.POWER = QStringLiteral(" 50");
    r.FLAGS = QStringLiteral("XXCJPJ");
    r.PRESETS = QStringLiteral("31415161");
    r.DESIGN = QStringLiteral("A ");
    return r;
}

// Joins the encodings of records 1 to count in order; change, when given, edits each record with
// its number before it is encoded, and the default empty function leaves them as written(n) makes
// them. A count of 0 gives an empty array.
QByteArray records(int count, const std::function<void(QslRec&, int)>& change = {})
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        QslRec r = written(n);
        if (change) change(r, n);
        bytes += encodeQslRec(r);
    }
    return bytes;
}

// The bytes of record n's field set to fill (the original program's zero bytes).
QByteArray filled(QByteArray log, int record, QString QslRec::*member, char fill)
{
    // The field's place and width inside a record come from its member, so the damage lands on
    // exactly that field's bytes whatever the layout.
    const QslField& f = qslField(member);
    // Records are counted from 1: record 4 starts after 3 whole records of kQslRecLength bytes,
    // and the field's offset is added to that. The log is taken by value, so calls can be nested
    // and the caller's array stays unchanged.
    for (int k = 0; k < f.width; ++k) log[(record - 1) * kQslRecLength + f.offset + k] = fill;
    return log;
}

QByteArray randomBytes(qsizetype size, unsigned seed)
{
    // A fixed seed gives the same bytes on every run, so a failing case can be repeated.
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    // Only the low byte of each draw is kept.
    for (char& c : bytes) c = char(random() & 0xFF);
    return bytes;
}

QImage noise(int w, int h, unsigned seed)
{
    // Seeded like randomBytes, so each seed gives the same picture each run.
    std::mt19937 random(seed);
    QImage image(w, h, QImage::Format_RGB32);
    // Red is random per pixel, while green ramps across the width and blue down the height (x *
    // 255 / w runs from 0 up to just under 255). The random channel keeps the compressed files
    // from being trivially small.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(int(random() & 0xFF), x * 255 / w, y * 255 / h));
    return image;
}

// Encodes the image in memory through a QBuffer; quality -1 leaves the format's own default.
QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save is flagged in the calling test, but the bytes gathered so far are still
    // returned.
    EXPECT_TRUE(image.save(&buffer, format, quality));
    return bytes;
}

// A camera's JPEG: an EXIF segment holding a thumbnail JPEG (with its own end marker) before the
// picture; the offset where the segment ends.
QByteArray withThumbnail(const QByteArray& jpeg, qsizetype* segmentEnd)
{
    // The thumbnail is a complete JPEG of its own, end marker included, so a check that stops at
    // the first end marker would wrongly call the outer file whole.
    const QByteArray thumbnail = encoded(noise(48, 48, 7), "JPEG", 95);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + thumbnail;
    QByteArray segment("\xFF\xE1");
    // The segment length is big-endian and counts its own two bytes plus the payload, not the
    // marker: a 1000-byte payload gives 1002, written as 0x03 then 0xEA.
    segment += char((payload.size() + 2) >> 8);
    segment += char((payload.size() + 2) & 0xFF);
    segment += payload;
    *segmentEnd = 2 + segment.size();
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Everything a log check finds, to compare.
auto found(const LogCheck& l)
{
    // Gathering every finding into one tuple lets a single EXPECT_EQ compare a block-by-block
    // check with the whole-file check field by field.
    return std::tuple(l.bytes, l.whole, l.cutOffTail, l.unreadable, l.firstUnreadable, l.firstUnreadableField, l.allZero, l.converted);
}

// A one-pixel GIF as every writer makes it: header, colour table, one image, trailer.
const QByteArray kGif = QByteArray::fromHex("474946383961010001008000" "00FFFFFF0000002C000000000100010000020244010" "03B");

class WholeFiles : public TempDrive {};

// Each case pairs a log's bytes with the record count the start expects of it, and whether the
// start, a copy and a move must all take it.
TEST_F(WholeFiles, logs_wholeFormsPass_damagedOnesFail_atTheStartAndInEveryCopyAndMove)
{
    // Ten records cut by half a record, so the file ends inside its tenth record.
    const QByteArray ten = records(10);
    QByteArray tenCut = ten;
    tenCut.chop(kQslRecLength / 2);
    const struct Case {
        const char* what;
        QByteArray log;
        int counted;
        bool whole;
    } cases[] = {
        {"the program's own records", ten, 10, true},
        {"more records than counted (a save stopped before its count)", ten, 9, true},
        {"the placeholder of an empty log", records(1, [](QslRec& r, int) { r.CALL = QStringLiteral("ZZ0DMY"); r.CARDNO = QStringLiteral("CardNO"); }), 1, true},
        {"the original program's zero bytes in band and power", filled(filled(ten, 4, &QslRec::MHZ, 0), 4, &QslRec::POWER, 0), 10, true},
        {"zero bytes inside a name and a memo", filled(filled(ten, 2, &QslRec::NAME, 0), 7, &QslRec::MEMO2, 0), 10, true},
        {"full-width fields to their last byte",
         records(10, [](QslRec& r, int) {
             r.NAME = QStringLiteral("山田太郎様");
             r.QTH1 = QStringLiteral("東京都千代田区丸");
             r.MEMO1 = QStringLiteral("ｶﾞｲﾄﾞ～①ありがとうございました。");
         }),
         10, true},
        {"delete marks and received flags", records(10, [](QslRec& r, int n) { if (n % 2) r.NAME = u'*' + r.NAME; r.FLAGS[0] = u'U'; }), 10, true},
        {"a tab an earlier version stored from a pasted memo", records(10, [](QslRec& r, int) { r.MEMO1 = QStringLiteral("via\tbureau"); }), 10, true},
        {"a converted log, counted", records(30, [](QslRec& r, int) { r.CARDNO = QStringLiteral("THMDNo"); r.FLAGS = QStringLiteral("XXCJP "); }), 30, true},
        {"a blank-led card number and a one-digit hour", records(3, [](QslRec& r, int) { r.CARDNO = QStringLiteral("    12"); r.TIME = QStringLiteral(" 9:05U"); }), 3, true},
        // The original program's editors stored the boxes as typed, after the century and before the zone letter.
        {"a time typed without its leading zero, a date typed with its four-digit year",
         records(3, [](QslRec& r, int n) {
             r.TIME = QStringLiteral("9:05J");
             if (n == 2) r.DATE = QStringLiteral("202019/04/");
             if (n == 3) r.DATE = QStringLiteral("20R1/5/1");
         }),
         3, true},
        {"cut inside a record", tenCut, 10, false},
        {"a converted log cut at a record's end", records(20, [](QslRec& r, int) { r.CARDNO = QStringLiteral("THMDNo"); }), 30, false},
        {"cut at a record's end", ten.left(6 * kQslRecLength), 10, false},
        {"zero-filled", QByteArray(ten.size(), '\0'), 10, false},
        {"0xFF-filled, as erased flash reads", QByteArray(ten.size(), '\xFF'), 10, false},
        {"random bytes", randomBytes(ten.size(), 5), 10, false},
        {"one record of random bytes", ten.left(3 * kQslRecLength) + randomBytes(kQslRecLength, 9) + ten.mid(4 * kQslRecLength), 10, false},
        {"a record's tail zero-filled", ten.left(5 * kQslRecLength + 20) + QByteArray(5 * kQslRecLength - 20, '\0'), 10, false},
        {"another station's shorter log", records(4), 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeFile(QStringLiteral("log.dat"), c.log);
        const QString path = QStringLiteral("C:\\log.dat");
        const LogCheck log = checkLog(path);
        // The start takes a log only when it holds at least one whole record, has no cut-off tail,
        // and shows no damage against the expected count; "more records than counted" therefore
        // passes, and "another station's shorter log" (4 records against 10) fails.
        const bool startTakes = log.whole > 0 && !log.cutOffTail && logDamage(path, log, c.counted).isEmpty();
        EXPECT_EQ(startTakes, c.whole);
        // A copy checks the blocks it reads, whatever their size: it finds what the start finds.
        for (const qsizetype block : {1, 7, 203, 500}) {
            LogChecker checker;
            for (qsizetype at = 0; at < c.log.size(); at += block)
                checker.take(QByteArrayView(c.log).sliced(at, std::min(block, c.log.size() - at)));
            EXPECT_EQ(found(checker.result()), found(log)) << block << "-byte blocks";
        }
        // Both ways are checked, since a move consumes its source.
        for (const ReplaceWay way : {ReplaceWay::Copy, ReplaceWay::Move}) {
            // The source and a whole target are made again before each way, because the previous
            // way has moved or replaced them.
            makeFile(QStringLiteral("log.dat"), c.log);
            makeFile(QStringLiteral("good.dat"), records(10));
            // A log replacement carries the count it is checked against and no station call.
            const Replacement r{path, QStringLiteral("C:\\good.dat"), FileKind::Log, c.counted, {}};
            EXPECT_EQ(sourceProblems(r).isEmpty(), c.whole);
            const ReplaceOutcome outcome = replaceChecked({&r, 1}, way);
            EXPECT_EQ(outcome.done(), c.whole);
            // The target takes the source's bytes only when the source is whole; otherwise it
            // still holds the ten good records.
            EXPECT_EQ(contents(QStringLiteral("good.dat")), c.whole ? c.log : records(10));
        }
    }
}

// Copies made together (a settings file and its log into the work folder): both are put in place
// only when the log is whole and both were written whole; otherwise both copies stay as they were,
// and no temporary file is left.
TEST_F(WholeFiles, copiesMadeTogether_anUnfitLogOrACopyNotWritten_replaceNone)
{
    const QByteArray settings = "\"JA1ABC\"\r\n", oldSettings = "\"older\"\r\n";
    const QByteArray log = records(10), oldLog = records(3);
    // The settings copy is unchecked (its count is -1), so any failure here comes from the log or
    // from writing the copies.
    const Replacement copies[] = {
        {QStringLiteral("C:\\QSLSET.ini"), QStringLiteral("C:\\work\\QSLSET.bak"), FileKind::Unchecked, -1, {}},
        {QStringLiteral("C:\\log.dat"), QStringLiteral("C:\\work\\log.bak"), FileKind::Log, 10, {}},
    };
    const struct Case {
        const char* what;
        QByteArray log;
        // The "no room" case has a whole log, so the set fails on writing rather than on the log's
        // fitness.
        qint64 room;  // no file may grow past it (0: no limit)
        bool done;
    } cases[] = {
        {"a whole log", log, 0, true},
        {"a log cut short", log.chopped(100), 0, false},
        {"a garbled date", filled(log, 4, &QslRec::DATE, '\xFF'), 0, false},
        {"no room for the log's copy", log, 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeFile(QStringLiteral("QSLSET.ini"), settings);
        makeFile(QStringLiteral("log.dat"), c.log);
        makeFile(QStringLiteral("work/QSLSET.bak"), oldSettings);
        makeFile(QStringLiteral("work/log.bak"), oldLog);
        ReplaceOutcome outcome;
        {
            // The size limit exists only inside this block, so the checks below run with no limit
            // in force.
            std::optional<FileSizeLimit> full;
            // When no limit can be put in force, the room case is skipped rather than run without
            // its limit.
            if (c.room > 0 && !full.emplace(c.room).active()) continue;
            outcome = replaceChecked(copies, ReplaceWay::Copy);
        }
        EXPECT_EQ(outcome.done(), c.done);
        // Unfit stays empty when the set went in, and also in the room case, where the log itself
        // is fit and only its writing fails.
        EXPECT_EQ(outcome.unfit.isEmpty(), c.done || c.room > 0);
        // A failed write is reported only in the room case; an unfit log stops the set before
        // anything is written.
        EXPECT_EQ(outcome.failed.isEmpty(), c.room == 0);
        EXPECT_EQ(contents(QStringLiteral("work/QSLSET.bak")), c.done ? settings : oldSettings);
        EXPECT_EQ(contents(QStringLiteral("work/log.bak")), c.done ? c.log : oldLog);
        // Exactly the two targets remain, so no temporary file from a copy that did not go in is
        // left behind.
        EXPECT_EQ(entries(QStringLiteral("work")), QStringList({"QSLSET.bak", "log.bak"}));
    }
}

// Moves made together over older copies (the working files into the work folder): a move that
// fails puts the moved files back and the older copies too, byte for byte, and moves that all
// succeed leave the new files and nothing else.
TEST_F(WholeFiles, movesMadeTogether_aMoveThatFails_leavesEveryFileAsItWas)
{
    const QByteArray station = "\"JA1ABC\"\r\n", oldStation = "\"older\"\r\n";
    const QByteArray log = records(10), oldLog = records(3);
    const Replacement moves[] = {
        {QStringLiteral("C:\\station.ini"), QStringLiteral("C:\\work\\station.bak"), FileKind::Unchecked, -1, {}},
        {QStringLiteral("C:\\log.dat"), QStringLiteral("C:\\work\\log.bak"), FileKind::Log, 10, {}},
    };
    const struct Case {
        const char* what;
        // The refused move's rename fails while the refusal object below is alive.
        int refused;       // the move whose rename fails (-1: none)
        bool olderCopies;  // the targets are there before the moves
    } cases[] = {
        {"all moved over older copies", -1, true},
        {"all moved, no older copies", -1, false},
        {"the second fails over older copies", 1, true},
        {"the first fails over older copies", 0, true},
        {"the second fails, no older copies", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Targets left by the previous case are removed, so the cases without older copies start
        // without them.
        for (const QString& gone : {QStringLiteral("work/station.bak"), QStringLiteral("work/log.bak")})
            QFile::remove(host(gone));
        makeFile(QStringLiteral("station.ini"), station);
        makeFile(QStringLiteral("log.dat"), log);
        // An unrelated file in the work folder shows that the moves and their undoing touch
        // nothing else.
        makeFile(QStringLiteral("work/keep"), "");
        if (c.olderCopies) {
            makeFile(QStringLiteral("work/station.bak"), oldStation);
            makeFile(QStringLiteral("work/log.bak"), oldLog);
        }
        ReplaceOutcome outcome;
        {
            // Empty names refuse no rename; the refusal ends with this block, before the checks.
            const RenameRefusal refused(c.refused < 0 ? QString() : moves[c.refused].from,
                                        c.refused < 0 ? QString() : moves[c.refused].to);
            outcome = replaceChecked(moves, ReplaceWay::Move);
        }
        const bool done = c.refused < 0;
        EXPECT_EQ(outcome.done(), done);
        // Every moved file and every older copy was put back, so nothing is reported as not given
        // back.
        EXPECT_TRUE(outcome.notBack.isEmpty());
        // A done move leaves its source missing; a failed set leaves it with its original bytes.
        EXPECT_EQ(contents(QStringLiteral("station.ini")), done ? QByteArray("<missing>") : station);
        EXPECT_EQ(contents(QStringLiteral("log.dat")), done ? QByteArray("<missing>") : log);
        QStringList work{"keep"};
        // The older copies are there afterwards when every move succeeded, or when they existed
        // before and were given back.
        if (done || c.olderCopies) work = QStringList{"keep", "log.bak", "station.bak"};
        EXPECT_EQ(entries(QStringLiteral("work")), work);
        if (done || c.olderCopies) {
            EXPECT_EQ(contents(QStringLiteral("work/station.bak")), done ? station : oldStation);
            EXPECT_EQ(contents(QStringLiteral("work/log.bak")), done ? log : oldLog);
        }
    }
}

// Copies made together, written whole, of which one cannot be put in place (another program
// holds its target): the ones put in place before it get their older files back, the last first,
// and a target that had none is gone again. A give-back that fails stops the rest: those copies
// stay in place and are named, each older file whole under its aside name.
TEST_F(WholeFiles, copiesMadeTogether_oneThatCannotGoInPlace_givesTheEarlierOnesBack)
{
    const Replacement copies[] = {
        {QStringLiteral("C:\\a.ini"), QStringLiteral("C:\\work\\a.bak"), FileKind::Unchecked, -1, {}},
        {QStringLiteral("C:\\b.ini"), QStringLiteral("C:\\work\\b.bak"), FileKind::Unchecked, -1, {}},
        {QStringLiteral("C:\\c.ini"), QStringLiteral("C:\\work\\c.bak"), FileKind::Unchecked, -1, {}},
    };
    const struct Case {
        const char* what;
        bool olderA;         // a.bak is there before the copies
        bool giveBackBFails; // b.bak's older file cannot be renamed back
        QStringList work;    // the work folder afterwards
        QStringList notBack;
    } cases[] = {
        {"given back", true, false, {"a.bak", "b.bak", "c.bak"}, {}},
        {"given back, a.bak new", false, false, {"b.bak", "c.bak"}, {}},
        {"b's give-back fails", true, true, {"a.bak", "a.bak.replaced", "b.bak", "b.bak.replaced", "c.bak"},
         {"C:\\work\\a.bak", "C:\\work\\b.bak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"a", "b", "c"}) {
            makeFile(QStringLiteral("%1.ini").arg(name), QByteArray("new ") + name);
            makeFile(QStringLiteral("work/%1.bak").arg(name), QByteArray("old ") + name);
            QFile::remove(host(QStringLiteral("work/%1.bak.replaced").arg(name)));
        }
        if (!c.olderA) QFile::remove(host(QStringLiteral("work/a.bak")));
        // The third copy can never be put in place, so every case ends with the set undone.
        std::vector<RenameRefusal::Rename> refused{{copies[2].from, copies[2].to}};
        // In this case the rename that gives b.bak its older file back, from its .replaced name,
        // is refused too.
        if (c.giveBackBFails) refused.push_back({copies[1].to + QStringLiteral(".replaced"), copies[1].to});
        ReplaceOutcome outcome;
        {
            const RenameRefusal held(refused);
            outcome = replaceChecked(copies, ReplaceWay::Copy);
        }
        // The failure message names the copy that could not go in, the third.
        EXPECT_FALSE(outcome.done());
        EXPECT_EQ(outcome.failed, QStringLiteral("C:\\c.ini を C:\\work\\c.bak へ写せません"));
        EXPECT_EQ(outcome.notBack, c.notBack);
        // The count of copies left in place matches the targets named as not given back.
        EXPECT_EQ(outcome.replaced, int(c.notBack.size()));
        EXPECT_EQ(entries(QStringLiteral("work")), c.work);
        // Give-backs run from the last copy put in place to the first, and stop at b's failure, so
        // a.bak also keeps its new file.
        const bool aNew = c.giveBackBFails;
        if (c.olderA) EXPECT_EQ(contents(QStringLiteral("work/a.bak")), aNew ? "new a" : "old a");
        EXPECT_EQ(contents(QStringLiteral("work/b.bak")), c.giveBackBFails ? "new b" : "old b");
        // The third copy never went in, so c.bak keeps its older file in every case.
        EXPECT_EQ(contents(QStringLiteral("work/c.bak")), "old c");
        if (c.giveBackBFails) {
            // When give-backs stop, each older file stays whole under its .replaced name.
            EXPECT_EQ(contents(QStringLiteral("work/a.bak.replaced")), "old a");
            EXPECT_EQ(contents(QStringLiteral("work/b.bak.replaced")), "old b");
        }
    }
}

// A kill may come between any two steps of the set: at each copy's turn its target still holds
// the older file under its own name, and the older files kept aside go once all are in.
TEST_F(WholeFiles, copiesMadeTogether_eachTargetStandsWholeWhileTheSetGoesIn)
{
    const Replacement copies[] = {
        {QStringLiteral("C:\\a.ini"), QStringLiteral("C:\\work\\a.bak"), FileKind::Unchecked, -1, {}},
        {QStringLiteral("C:\\b.ini"), QStringLiteral("C:\\work\\b.bak"), FileKind::Unchecked, -1, {}},
    };
    for (const char* name : {"a", "b"}) {
        makeFile(QStringLiteral("%1.ini").arg(name), QByteArray("new ") + name);
        makeFile(QStringLiteral("work/%1.bak").arg(name), QByteArray("old ") + name);
    }
    QStringList seen;
    // For each rename whose source ends in .ini, the target's contents are recorded as they stand
    // at that moment; returning false lets each rename go ahead, as the done outcome below shows.
    plat::fs::refuseRenamesForTests([&](const QString& src, const QString& dst) {
        if (src.endsWith(QStringLiteral(".ini")))
            seen << dst + u'=' + (plat::fs::FileExists(dst) ? QString::fromLatin1(contents(QStringLiteral("work/") + dst.section(u'\\', -1))) : QStringLiteral("missing"));
        return false;
    });
    const ReplaceOutcome outcome = replaceChecked(copies, ReplaceWay::Copy);
    // The hook is cleared before the checks so later tests rename normally.
    plat::fs::refuseRenamesForTests({});
    EXPECT_TRUE(outcome.done());
    // At each rename the target still held its older file under its own name, one entry for each
    // copy in order.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("C:\\work\\a.bak=old a"), QStringLiteral("C:\\work\\b.bak=old b")}));
    // Only the two targets remain: the older files kept aside are gone once both copies are in.
    EXPECT_EQ(entries(QStringLiteral("work")), (QStringList{QStringLiteral("a.bak"), QStringLiteral("b.bak")}));
    EXPECT_EQ(contents(QStringLiteral("work/a.bak")), "new a");
    EXPECT_EQ(contents(QStringLiteral("work/b.bak")), "new b");
}

TEST_F(WholeFiles, aDamagedRecord_isNamedWithItsField)
{
    // Record 3's date is filled with 0xFF bytes, which no date field holds.
    makeFile(QStringLiteral("log.dat"), filled(records(5), 3, &QslRec::DATE, '\xFF'));
    const LogCheck log = checkLog(QStringLiteral("C:\\log.dat"));
    EXPECT_EQ(log.firstUnreadable, 3);
    const QString text = logDamage(QStringLiteral("C:\\log.dat"), log, 5).join(u'\n');
    // The message names the record by its number and the damaged field.
    EXPECT_TRUE(text.contains(QStringLiteral("3 件目の日付の欄"))) << text.toStdString();
}

TEST_F(WholeFiles, pictures_wholeFormsPass_damagedOnesFail)
{
    // A plain picture, a camera form of it with a thumbnail, and one small picture each as PNG and
    // BMP, all built from seeded noise.
    const QByteArray jpeg = encoded(noise(320, 240, 1), "JPEG", 90);
    qsizetype exifEnd = 0;
    const QByteArray camera = withThumbnail(jpeg, &exifEnd);
    const QByteArray png = encoded(noise(64, 48, 2), "PNG");
    const QByteArray bmp = encoded(noise(40, 30, 3), "BMP");
    const QByteArray phoneTail = QByteArray("\0\0\0\0MotionPhoto_Data", 22) + randomBytes(3000, 4);
    // The main picture must extend well past the thumbnail, so the cut at exifEnd + 1000 leaves at
    // least 4000 bytes of it missing.
    ASSERT_GT(camera.size(), exifEnd + 5000);
    struct Case {
        QString what;
        QByteArray bytes;
        bool whole;
    };
    std::vector<Case> cases = {
        {"a JPEG", jpeg, true},
        {"a camera's JPEG with an EXIF thumbnail", camera, true},
        {"a PNG", png, true},
        {"a GIF", kGif, true},
        {"a BMP", bmp, true},
        {"a JPEG with bytes after its end", camera + phoneTail, true},
        {"a PNG with bytes after its end", png + phoneTail, true},
        {"a GIF with bytes after its end", kGif + phoneTail, true},
        // The thumbnail's end marker lies within the last 4 KiB of this cut.
        {"a camera's JPEG cut just after its thumbnail", camera.left(exifEnd + 1000), false},
        {"a camera's JPEG cut inside its thumbnail", camera.left(exifEnd - 500), false},
        {"a JPEG's last bytes zero-filled", jpeg.left(jpeg.size() - 2000) + QByteArray(2000, '\0'), false},
        {"a PNG's tail zero-filled", png.left(png.size() - 300) + QByteArray(300, '\0'), false},
        {"a GIF without its trailer", kGif.chopped(1), false},
        {"0xFF-filled", QByteArray(jpeg.size(), '\xFF'), false},
        {"zero-filled", QByteArray(jpeg.size(), '\0'), false},
        {"random bytes", randomBytes(jpeg.size(), 8), false},
        {"a BMP cut short", bmp.chopped(100), false},
    };
    // Each of three pictures is cut at 10%, 50%, 90% and 99% of its length; qsizetype truncates,
    // so a 10000-byte picture cut at 0.99 keeps 9900 bytes.
    for (const QByteArray* whole : {&jpeg, &png, &camera})
        for (const double at : {0.1, 0.5, 0.9, 0.99})
            cases.push_back({QStringLiteral("cut at %1 of %2 bytes").arg(at).arg(whole->size()), whole->left(qsizetype(whole->size() * at)), false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        // The byte check and the checked copy must agree on every case.
        EXPECT_EQ(plat::sys::pictureWholeOfBytes(c.bytes), c.whole);
        makeFile(QStringLiteral("new.jpg"), c.bytes);
        // The target is made again each time, since a whole source replaces it.
        makeFile(QStringLiteral("design.jpg"), jpeg);
        const Replacement r{QStringLiteral("C:\\new.jpg"), QStringLiteral("C:\\design.jpg"), FileKind::Picture, -1, {}};
        EXPECT_EQ(replaceChecked({&r, 1}, ReplaceWay::Copy).done(), c.whole);
        // A picture that is not whole leaves the target as the original JPEG.
        EXPECT_EQ(contents(QStringLiteral("design.jpg")), c.whole ? c.bytes : jpeg);
    }
}

TEST_F(WholeFiles, settingsFiles_anotherStationsOrUnreadableCall_areRefused_andNamed)
{
    // The array has one slot more than the item count because items are numbered from 1.
    std::array<QString, kQslsetItems + 1> items;
    items[kPrefix] = QStringLiteral("JA1ABC");
    // The other items are filled with their own numbers, so the two files differ only in their
    // call.
    for (int k = 2; k <= kQslsetItems; ++k) items[size_t(k)] = QStringLiteral("%1").arg(k);
    ASSERT_TRUE(writeSettingsFile(QStringLiteral("C:\\mine.ini"), items, kQslsetItems));
    items[kPrefix] = QStringLiteral("JA2XYZ");
    ASSERT_TRUE(writeSettingsFile(QStringLiteral("C:\\other.ini"), items, kQslsetItems));
    // Random bytes give no readable call at all.
    makeFile(QStringLiteral("random.ini"), randomBytes(600, 3));
    const struct Case {
        const char* what;
        const char* file;
        bool whole;
    } cases[] = {
        {"the station's own", "mine.ini", true},
        {"another station's", "other.ini", false},
        {"random bytes", "random.ini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The replacement names the station it expects, so a file written for another call is
        // refused as well as one that cannot be read.
        const Replacement r{QStringLiteral("C:\\") + QLatin1String(c.file), QStringLiteral("C:\\QSLSET.bak"), FileKind::Settings, -1,
                            QStringLiteral("JA1ABC")};
        const QStringList problems = sourceProblems(r);
        EXPECT_EQ(problems.isEmpty(), c.whole);
        // The user is told which file, and never shown control bytes.
        for (const QString& line : problems) {
            EXPECT_TRUE(line.contains(r.from)) << line.toStdString();
            // No character below 0x20, so bytes from a garbled file never reach the message as
            // control characters.
            EXPECT_FALSE(std::any_of(line.begin(), line.end(), [](QChar ch) { return ch.unicode() < 0x20; })) << line.toStdString();
        }
    }
}

}  // namespace
