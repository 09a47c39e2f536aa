// Reading the JCC reference data (install/data/jcc, compiled into the generator) and checking it.
#include "install/jcclayout.h"

#include "store/jcclistformat.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace installset::jcclists {
namespace {

constexpr int kPrefectures = 47;

bool readTable(const QString& name, const QString& header, QList<QStringList>& rows, QString* error)
{
    QFile file(QStringLiteral(":/installset/data/jcc/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, name + QStringLiteral(" is not compiled in"));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.takeFirst().trimmed() != header)
        return fail(error, name + QStringLiteral(" does not start with the header ") + header);
    const int columns = int(header.count(u'\t')) + 1;
    for (const QString& line : lines) {
        const QStringList fields = line.trimmed().split(u'\t');
        if (fields.size() != columns)
            return fail(error, QStringLiteral("%1: not %2 columns: %3").arg(name).arg(columns).arg(line));
        rows.append(fields);
    }
    return true;
}

bool readPrefectures(QStringList& names, QString* error)
{
    QList<QStringList> rows;
    if (!readTable(QStringLiteral("prefectures.tsv"), QStringLiteral("number\tname"), rows, error))
        return false;
    names = QStringList(kPrefectures + 1);
    for (int n = 1; n <= kPrefectures; ++n) {
        if (rows.size() != kPrefectures || rows[n - 1][0].toInt() != n || rows[n - 1][1].isEmpty())
            return fail(error, QStringLiteral("prefectures.tsv does not number the 47 prefectures 1 to 47"));
        names[n] = rows[n - 1][1];
    }
    return true;
}

// A name has to survive both readers of the list: no blank (it is trimmed off the line), no
// comma or double quote (the program reads the list item by item), not longer than the
// converter reads.
bool fitsTheList(const QString& name)
{
    static const QRegularExpression unfit(QStringLiteral("[\\s,\"]"));
    return !name.isEmpty() && name.size() <= plovane::jcc::kLongestName && !name.contains(unfit);
}

bool readPlace(const QStringList& fields, Place& place, QString* error)
{
    // code, name, kind, deleted, prefecture: the kind follows from the number of digits, and
    // deleted numbers stay listed, as old contacts carry them.
    static const QRegularExpression digits(QStringLiteral("^\\d{4,6}$"));
    place = {fields[0], fields[1], fields[4].toInt()};
    if (!digits.match(place.code).hasMatch())
        return fail(error, QStringLiteral("jcc.tsv: a number is not 4 to 6 digits: ") + place.code);
    if (place.prefecture < 1 || place.prefecture > kPrefectures || place.code.left(2).toInt() != place.prefecture)
        return fail(error, QStringLiteral("jcc.tsv: the number does not begin with its prefecture: ") + place.code);
    if (!fitsTheList(place.name))
        return fail(error, QStringLiteral("jcc.tsv: the name of %1 does not fit the list").arg(place.code));
    return true;
}

}  // namespace

bool readReferenceData(ReferenceData& data, QString* error)
{
    if (!readPrefectures(data.prefectureNames, error))
        return false;
    QList<QStringList> rows;
    if (!readTable(QStringLiteral("jcc.tsv"), QStringLiteral("code\tname\tkind\tdeleted\tprefecture"), rows, error))
        return false;
    data.places.clear();
    QSet<QString> codes;
    for (const QStringList& fields : rows) {
        Place place;
        if (!readPlace(fields, place, error))
            return false;
        if (codes.contains(place.code))
            return fail(error, QStringLiteral("jcc.tsv: the number %1 is listed twice").arg(place.code));
        codes.insert(place.code);
        data.places.push_back(place);
    }
    return true;
}

}  // namespace installset::jcclists
