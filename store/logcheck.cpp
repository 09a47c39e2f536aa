// The whole-log check of the start: one pass over the file's bytes, in blocks of whole records.
#include "store/logcheck.h"

#include "platform/fs/drives.h"
#include "store/qslrec.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace plovane {

namespace {

// Blocks of whole records, so that a record never straddles two reads.
constexpr qint64 kBlockRecords = 4096;

// The card number the converter gives every contact it writes.
constexpr char kConvertedCard[] = "THMDNo";

// A byte below the blank: a control character, which no field holds (text is CP932, whose
// second bytes are 0x40 and above, padded with blanks). Eight bytes at a time: a byte b < 0x20
// sets the top bit of (b - 0x20) & ~b.
bool holdsControlByte(const char* record)
{
    constexpr quint64 kBlanks = 0x2020202020202020ULL, kTops = 0x8080808080808080ULL;
    qint64 at = 0;
    for (; at + 8 <= kQslRecLength; at += 8) {
        quint64 word;
        std::memcpy(&word, record + at, 8);
        if ((word - kBlanks) & ~word & kTops) return true;
    }
    for (; at < kQslRecLength; ++at)
        if (uchar(record[at]) < 0x20) return true;
    return false;
}

bool allZeroBytes(const char* bytes, qint64 size)
{
    return std::all_of(bytes, bytes + size, [](char c) { return c == 0; });
}

}  // namespace

LogCheck checkLog(const QString& winPath)
{
    LogCheck log;
    QFile file(plat::fs::hostPath(winPath));
    if (!file.open(QIODevice::ReadOnly)) return log;
    log.bytes = file.size();
    log.whole = int(log.bytes / kQslRecLength);
    log.cutOffTail = log.bytes % kQslRecLength != 0;
    log.allZero = log.bytes > 0;
    log.converted = log.whole > 0;
    const QslField& card = qslField(&QslRec::CARDNO);
    QByteArray block(int(kBlockRecords * kQslRecLength), Qt::Uninitialized);
    for (qint64 first = 0; first < log.bytes; first += block.size()) {
        const qint64 read = file.read(block.data(), block.size());
        if (read <= 0) break;
        const char* bytes = block.constData();
        if (log.allZero) log.allZero = allZeroBytes(bytes, read);
        const qint64 wholeBytes = read - read % kQslRecLength;
        for (qint64 at = 0; log.converted && at < wholeBytes; at += kQslRecLength)
            log.converted = std::memcmp(bytes + at + card.offset, kConvertedCard, size_t(card.width)) == 0;
        for (qint64 at = 0; at < wholeBytes; at += kQslRecLength) {
            if (!holdsControlByte(bytes + at)) continue;
            if (log.unreadable++ == 0) log.firstUnreadable = int((first + at) / kQslRecLength) + 1;
        }
    }
    return log;
}

QStringList logDamage(const QString& winPath, const LogCheck& log, int counted)
{
    QStringList damage;
    if (log.allZero)
        damage << QStringLiteral("ログファイル %1 は %2 バイトがすべて 0 で、交信の記録として読めるものがありません。")
                      .arg(winPath)
                      .arg(log.bytes);
    else if (log.unreadable > 0)
        damage << QStringLiteral("ログファイル %1 の %2 件の記録のうち %3 件が、交信の記録として読めません"
                                 "（制御文字のバイトが入っています。最初は %4 件目）。")
                      .arg(winPath)
                      .arg(log.whole)
                      .arg(log.unreadable)
                      .arg(log.firstUnreadable);
    const int records = log.whole + (log.cutOffTail ? 1 : 0);
    if (log.whole > 0 && !log.converted && records < counted)
        damage << QStringLiteral("ログファイル %1 には %2 件の記録しかありません（%3 バイト）。設定では %4 件の交信があります。")
                      .arg(winPath)
                      .arg(log.whole)
                      .arg(log.bytes)
                      .arg(counted);
    return damage;
}

}  // namespace plovane
