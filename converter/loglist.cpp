// Reading "LogList.csv" and composing a contact's record in the main program's format.
#include "converter/loglist.h"

#include "platform/fs/drives.h"
#include "platform/fs/textfiles.h"
#include "platform/text/cp932.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <climits>

namespace brondaxel {

using plat::text::Left;
using plat::text::Len;
using plat::text::Trim;

namespace {

bool hasNonAscii(const QByteArray& bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// The export's text by its encoding, or the reason it cannot be read.
std::optional<QString> exportText(const QByteArray& bytes, QString& unreadable)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        unreadable = QStringLiteral("LogList.csv は UTF-16 で保存されていて読めません。Shift-JIS か UTF-8 で書き出してください。");
        return std::nullopt;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        auto text = strictUtf8(bytes.mid(3));
        if (!text) unreadable = QStringLiteral("LogList.csv は UTF-8 の印で始まりますが、UTF-8 として読めないバイトがあります。");
        return text;
    }
    if (hasNonAscii(bytes))
        if (auto text = strictUtf8(bytes)) return text;
    return plat::text::fromCp932(bytes);
}

// True when the log's code page holds every character of the text (a character it lacks
// would be written as "?").
bool fitsCodePage(const QString& text)
{
    return plat::text::toCp932(text).count('?') == text.count(u'?');
}

}  // namespace

LogListRead readLogList(const QString& winPath)
{
    LogListRead read;
    QFile file(plat::fs::hostPath(winPath));
    if (!file.open(QIODevice::ReadOnly)) {
        read.unreadable = QStringLiteral("LogList.csv を開けません。");
        return read;
    }
    const auto text = exportText(file.readAll(), read.unreadable);
    if (!text) return read;
    QList<int> lineOfItem;
    const QStringList items = plat::fs::splitItems(*text, INT_MAX, &lineOfItem);
    const qsizetype whole = items.size() / kExportColumns * kExportColumns;
    for (qsizetype first = 0; first < whole; first += kExportColumns) {
        ExportContact contact;
        ExportLines lines;
        std::copy_n(items.begin() + first, kExportColumns, contact.begin());
        std::copy_n(lineOfItem.begin() + first, kExportColumns, lines.begin());
        read.contacts.push_back(contact);
        read.lines.push_back(lines);
    }
    const auto rest = items.mid(whole);
    if (std::any_of(rest.begin(), rest.end(), [](const QString& item) { return !Trim(item).isEmpty(); })) {
        read.cutShortItems = int(rest.size());
        read.cutShortLine = lineOfItem[whole];
    }
    return read;
}

QString alignedRight(const QString& text, int width)
{
    const int length = Len(text);
    if (length == 0 || length >= width) return text;
    return QString(width - length, u' ') + text;
}

QString routeFlags(const QString& route)
{
    const QString received = Len(route) >= 2 ? QStringLiteral("U") : QStringLiteral("X");
    const QString delivery = route.isEmpty() ? QStringLiteral(" ") : Left(route, 1);
    return received + QStringLiteral("XCJP") + delivery;
}

std::optional<QString> logDate(const QString& text)
{
    const auto date = plat::text::CDate(Trim(text));
    // A time alone reads as a time of the day before the calendar's first day (1899/12/30).
    if (!date || *date < 1.0) return std::nullopt;
    return plat::text::FormatDate(*date, QStringLiteral("yyyy/mm/dd"));
}

std::optional<QString> logTime(const QString& text)
{
    QString t = Trim(text);
    QString zone;
    if (!t.isEmpty() && (t.back() == u'J' || t.back() == u'U' || t.back() == u'j' || t.back() == u'u')) {
        zone = t.back().toUpper();
        t.chop(1);
    }
    const qsizetype colon = t.indexOf(u':');
    if (colon < 1 || colon > 2 || t.size() != colon + 3) return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (i != colon && (t[i] < u'0' || t[i] > u'9')) return std::nullopt;
    const int hour = t.left(colon).toInt(), minute = t.mid(colon + 1).toInt();
    if (hour > 23 || minute > 59) return std::nullopt;
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0')) + zone;
}

std::optional<QString> powerProblem(const QString& power)
{
    const QString t = Trim(power);
    if (plat::text::RoundHalfEven(plat::text::Val(t)) < 1)
        return QStringLiteral("出力「%1」が 1 以上の数ではありません。").arg(t);
    return std::nullopt;
}

ContactConversion convertContact(const ExportContact& csv, const QString& power)
{
    ContactConversion out;
    // The columns that reach the record, in column order, so the first bad one is named.
    for (int column : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        const QString& item = csv[size_t(column - 1)];
        if (column == 2 && !logDate(item)) {
            out.problem = {column, QStringLiteral("日付「%1」が日付として読めません").arg(item)};
            return out;
        }
        if (column == 3 && !logTime(item)) {
            out.problem = {column, QStringLiteral("時刻「%1」が時刻（hh:mm と J か U）として読めません").arg(item)};
            return out;
        }
        if (!fitsCodePage(item)) {
            out.problem = {column, QStringLiteral("「%1」に Shift-JIS で書けない文字があります").arg(item)};
            return out;
        }
    }
    plovane::QslRec rec;
    rec.CALL = Trim(csv[0]);
    rec.NAME = Trim(csv[10]);
    rec.CARDNO = QStringLiteral("THMDNo");
    rec.DATE = *logDate(csv[1]);
    rec.TIME = *logTime(csv[2]);
    rec.RST = plovane::rstField(Trim(csv[3]), Trim(csv[4]));
    rec.MHZ = alignedRight(Trim(csv[5]), 4);
    rec.MODE = Trim(csv[6]);
    rec.POWER = alignedRight(Trim(power), 3);
    rec.JCC = Trim(csv[7]);
    rec.GL = Trim(csv[8]);
    rec.FLAGS = routeFlags(csv[9]);
    // The zone the export gives its time in: a UTC contact stays UTC.
    if (rec.TIME.endsWith(u'U')) rec.FLAGS[3] = u'U';
    rec.PRESETS = QStringLiteral("31415161");
    rec.DESIGN = QStringLiteral("AA");
    rec.QTH1 = Trim(csv[11]);
    rec.MEMO1 = Trim(csv[12]);
    rec.MEMO2 = Trim(csv[13]);
    out.record = rec;
    return out;
}

}  // namespace brondaxel
