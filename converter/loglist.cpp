// Reading "LogList.csv" and composing a contact's record in the main program's format.
#include "converter/loglist.h"

#include "platform/fs/textfiles.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"

#include <algorithm>
#include <climits>

namespace brondaxel {

using plat::text::Left;
using plat::text::Len;
using plat::text::Trim;

LogListRead readLogList(const QString& winPath)
{
    const QStringList items = plat::fs::readItems(winPath, INT_MAX);
    LogListRead read;
    const qsizetype whole = items.size() / kExportColumns * kExportColumns;
    for (qsizetype first = 0; first < whole; first += kExportColumns) {
        ExportContact contact;
        std::copy_n(items.begin() + first, kExportColumns, contact.begin());
        read.contacts.push_back(contact);
    }
    const auto rest = items.mid(whole);
    if (std::any_of(rest.begin(), rest.end(), [](const QString& item) { return !Trim(item).isEmpty(); }))
        read.cutShortItems = int(rest.size());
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
    if (!date) return std::nullopt;
    return plat::text::FormatDate(*date, QStringLiteral("yyyy/mm/dd"));
}

std::optional<plovane::QslRec> contactRecord(const ExportContact& csv, const QString& power)
{
    const auto date = logDate(csv[1]);
    if (!date) return std::nullopt;
    plovane::QslRec rec;
    rec.CALL = Trim(csv[0]);
    rec.NAME = Trim(csv[10]);
    rec.CARDNO = QStringLiteral("THMDNo");
    rec.DATE = *date;
    rec.TIME = Left(csv[2], 6);
    rec.RST = Trim(csv[3]) + u' ' + Trim(csv[4]);
    rec.MHZ = alignedRight(Trim(csv[5]), 4);
    rec.MODE = Trim(csv[6]);
    rec.POWER = alignedRight(Trim(power), 3);
    rec.JCC = Trim(csv[7]);
    rec.GL = Trim(csv[8]);
    rec.FLAGS = routeFlags(csv[9]);
    rec.PRESETS = QStringLiteral("31415161");
    rec.DESIGN = QStringLiteral("AA");
    rec.QTH1 = Trim(csv[11]);
    rec.MEMO1 = Trim(csv[12]);
    rec.MEMO2 = Trim(csv[13]);
    return rec;
}

}  // namespace brondaxel
