// The log the list search's tests share.
#include "search_log.h"

#include "store/logtables.h"

namespace search_testing {

using plovane::QslRec;

namespace {

// Builds one record in which only the card number, time, call, date, band, mode, JCC and received
// flag vary; every other field is the same on all rows, so a search can only tell rows apart by
// the columns the tests mean to hit.
QslRec record(int n, const char* call, const char* date, const char* mhz, const char* mode, const char* jcc,
              bool received)
{
    QslRec r;
    r.CALL = QString::fromUtf8(call);
    r.NAME = QStringLiteral("山田");
    r.CARDNO = plovane::sixDigits(n);
    r.DATE = QString::fromUtf8(date);
    // The minutes are n padded to two digits, so record 3 gets "10:03J" and record 7 gets
    // "10:07J".
    r.TIME = QStringLiteral("10:%1J").arg(n, 2, 10, QChar(u'0'));
    r.RST = QStringLiteral("599579");
    r.MHZ = QString::fromUtf8(mhz);
    r.MODE = QString::fromUtf8(mode);
    r.POWER = QStringLiteral("5");
    r.JCC = QString::fromUtf8(jcc);
    r.GL = QStringLiteral("PM95");
    // The two flag strings differ only in their first letter, which marks a card as received or
    // outstanding.
    r.FLAGS = received ? QStringLiteral("UXCJPJ") : QStringLiteral("XXCJPJ");
    r.PRESETS = QStringLiteral("31415161");
    r.DESIGN = QStringLiteral("AA");
    r.POSTAL = QStringLiteral("100-0001");
    r.QTH1 = QStringLiteral("東京都");
    return r;
}

}  // namespace

std::vector<QslRec> searchLog()
{
    // The order here is the record order: element n - 1 is record n, and its card number is
    // sixDigits(n).
    std::vector<QslRec> log = {
        record(1, "JA1AB", "2019/03/01", "7", "SSB", "100101", true),
        record(2, "JA1ABC", "2020/06/10", "144", "FM", "100102", false),
        record(3, "JA1ABC/1", "2021/01/15", "430", "FM", "100101", true),
        record(4, "JA1ABC", "2022/08/20", "144", "FM", "100101", true),
        record(5, "JH1XYZ", "2023/02/02", "7", "CW", "110101", false),
        record(6, "JA1AB", "2024/07/07", "430", "SSB", "100102", true),
        record(7, "7J1ABC", "2024/09/09", "1200", "FM", "100101", false),
    };
    // These overrides come after construction because record() fixes these fields for every row.
    // They put pattern characters into two addresses, the delete mark into one name, "AB" into
    // another address and a two-digit power into the last record.
    log[0].QTH1 = QStringLiteral("A*B 市");
    log[2].QTH1 = QStringLiteral("[1]?");
    log[3].NAME = QStringLiteral("*削除");
    log[5].QTH1 = QStringLiteral("AB");
    log[6].POWER = QStringLiteral("50");
    return log;
}

}  // namespace search_testing
