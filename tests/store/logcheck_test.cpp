// The whole-log check: every record whose date, time, card number or flags are out of their form, or
// whose text is no CP932, is counted as not a contact; control bytes in free text leave it whole.
#include "store/logcheck.h"

#include "store/qslrec.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

using namespace plovane;

namespace {

class LogCheckTest : public TempDrive {};

QByteArray wholeRecord(int n)
{
    QslRec r;
    r.CALL = QStringLiteral("JA1A%1").arg(n);
    r.NAME = QStringLiteral("山田　太郎");
    r.CARDNO = QStringLiteral("%1").arg(n, 6, 10, QChar(u'0'));
    r.DATE = QStringLiteral("2024/05/01");
    r.TIME = QStringLiteral("21:05U");
    r.FLAGS = QStringLiteral("UXCUPD");
    r.QTH1 = QStringLiteral("東京都千代田区");
    r.MEMO1 = QStringLiteral("ｶﾞｲﾄﾞ～①");
    return encodeQslRec(r);
}

TEST_F(LogCheckTest, everyRecordOutOfForm_isCounted_controlBytesInTextAreNot)
{
    std::mt19937 random(12);
    QByteArray randomRecords(12 * kQslRecLength, Qt::Uninitialized);
    for (char& c : randomRecords) c = char(random() & 0xFF);
    QByteArray tabInTheMiddle = wholeRecord(2);
    tabInTheMiddle[qslField(&QslRec::MEMO2).offset + 3] = '\t';
    QByteArray unitSeparatorLast = wholeRecord(3);
    unitSeparatorLast[kQslRecLength - 1] = '\x1F';
    QByteArray undefinedByte = wholeRecord(2);
    undefinedByte[12] = '\xFD';
    // Past a run of ASCII that a check may pass over eight bytes at a time, and a Japanese
    // character after it.
    QslRec longMemo = decodeQslRec(wholeRecord(3));
    longMemo.MEMO1 = QStringLiteral("ABCDEFGHIJ山KLMNOPQRSTUVWXYZ");
    QByteArray undefinedAfterRuns = encodeQslRec(longMemo);
    undefinedAfterRuns[qslField(&QslRec::MEMO1).offset + 12 + 9] = '\xFD';
    QByteArray tabInFlags = wholeRecord(3);
    tabInFlags[qslField(&QslRec::FLAGS).offset + 1] = '\t';
    const struct Case {
        const char* what;
        QByteArray log;
        int unreadable, first;
    } cases[] = {
        {"twelve records of random bytes", randomRecords, 12, 1},
        {"whole records of Japanese text", wholeRecord(1) + wholeRecord(2) + wholeRecord(3), 0, 0},
        {"a tab inside the second record's memo", wholeRecord(1) + tabInTheMiddle + wholeRecord(3), 0, 0},
        {"a unit separator as the third record's last byte", wholeRecord(1) + wholeRecord(2) + unitSeparatorLast, 0, 0},
        {"a byte no code page defines in the second record's name", wholeRecord(1) + undefinedByte + wholeRecord(3), 1, 2},
        {"a tab among the third record's flags", wholeRecord(1) + wholeRecord(2) + tabInFlags, 1, 3},
        {"a long memo of ASCII and Japanese, whole", wholeRecord(1) + encodeQslRec(longMemo), 0, 0},
        {"a byte no code page defines after runs of ASCII in the third record's memo", wholeRecord(1) + wholeRecord(2) + undefinedAfterRuns, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeFile(QStringLiteral("log.dat"), c.log);
        const LogCheck log = checkLog(QStringLiteral("C:\\log.dat"));
        EXPECT_EQ(log.unreadable, c.unreadable);
        EXPECT_EQ(log.firstUnreadable, c.first);
    }
}

// A byte no code page defines, at each place of a record of single bytes and of one with Japanese
// text, makes the record unreadable and names the field that holds it.
TEST_F(LogCheckTest, anUndefinedByteAnywhere_namesTheFieldThatHoldsIt)
{
    QslRec ascii = decodeQslRec(wholeRecord(1));
    ascii.NAME = QStringLiteral("Taro");
    ascii.QTH1 = QStringLiteral("Tokyo");
    ascii.MEMO1 = QStringLiteral("Tnx QSO via bureau, 73 and good DX!");
    ascii.MEMO2 = QStringLiteral("0123456789012345678901234567890123456789");
    for (const QByteArray& whole : {encodeQslRec(ascii), wholeRecord(1)}) {
        ASSERT_EQ(recordFault(whole.constData()), -1);
        for (int at = 0; at < kQslRecLength; ++at) {
            const int field = int(std::find_if(std::begin(kQslFields), std::end(kQslFields),
                                               [at](const QslField& f) { return at < f.offset + f.width; })
                                  - std::begin(kQslFields));
            QByteArray record = whole;
            // In the Japanese record, a byte after a lead byte is its trail, and 0xFD none can be.
            record[at] = '\xFD';
            EXPECT_EQ(recordFault(record.constData()), field) << "byte " << at;
        }
    }
}

}  // namespace
