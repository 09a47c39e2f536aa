// The JCC pass of the conversion: area block, QTH match and the write-back of a taken-up record.
#include "converter/jccpass.h"

#include "converter/loglist.h"
#include "store/jcclistformat.h"
#include "store/jcclistload.h"
#include "store/prefectures.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/qslrec.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <array>
#include <optional>

namespace brondaxel {

using namespace plat::text;

QString readCityList(const QString& path, std::span<QString> table)
{
    std::fill(table.begin(), table.end(), QString());
    if (!plat::fs::FileExists(path)) return QStringLiteral("JCC リスト %1 がありません。").arg(path);
    const QStringList lines = plovane::readJccListItems(path, plovane::jcc::kCityListLines);
    if (lines.isEmpty()) return QStringLiteral("JCC リスト %1 が空です。").arg(path);
    if (const QString fault = plovane::cityListFault(lines); !fault.isEmpty())
        return plovane::jccListNotWholeMessage(path, fault);
    for (qsizetype i = 0; i < lines.size() && size_t(i + 1) < table.size(); ++i) table[size_t(i + 1)] = lines[i];
    return {};
}

QString jccNotRecordedLine() { return QStringLiteral(" 　 JCC 記録なし"); }

JccEntry jccEntryOfLine(const QString& line)
{
    QString code = NumText(Val(Left(line, 7)));
    if (line.startsWith(u'0')) code.prepend(u'0');
    return {Trim(Right(line, plovane::jcc::kLongestName)), code};
}

int callAreaDigit(const QString& call)
{
    const int length = Len(call);
    const QString digit = (length == 7 || length == 8) ? Right(call, 1) : Mid(call, 3, 1);
    return digit.size() == 1 && digit[0] >= u'0' && digit[0] <= u'9' ? digit[0].unicode() - u'0' : 0;
}

std::vector<JccEntry> areaEntries(std::span<const QString> cityLines, int areaDigit)
{
    const auto area = plovane::jcc::callArea(QString::number(areaDigit));
    std::vector<JccEntry> entries;
    if (!area) return entries;
    for (int line = area->firstCityLine + 1; line <= area->lastCityLine && size_t(line) < cityLines.size(); ++line) {
        JccEntry entry = jccEntryOfLine(cityLines[size_t(line)]);
        if (!entry.name.isEmpty()) entries.push_back(entry);
    }
    return entries;
}

namespace {

// A city's code: two digits of the prefecture and two of the city; its wards add two more.
constexpr qsizetype kCityCodeLength = 4;

}  // namespace

QString matchJcc(const QString& qth, const QString& suffix, const std::vector<JccEntry>& entries)
{
    const int p = InStr(1, qth, suffix, vbTextCompare);
    if (p == 0) return {};
    // The characters a prefecture's name takes at the QTH's start: three, or four for the
    // prefectures whose names are that long (神奈川県), which are passed over whole.
    const int lead = Len(qth) >= 4 && plovane::prefectureNumber(Left(qth, 4)) > 0 ? 4 : 3;
    const bool passedOver = p >= lead + 2;
    // The place name with its suffix: after the prefecture's characters, or from the start.
    const QString wanted = passedOver ? Mid(qth, lead + 1, p - lead) : Left(qth, p);
    // Places of different prefectures share names (神崎郡 is in Shiga and in Hyogo): when the
    // characters passed over name the prefecture, only a place of that prefecture is meant.
    const int prefecture = passedOver ? plovane::prefectureNumber(Left(qth, lead)) : 0;
    // Wards of different cities share names ("北区" is in Kyoto, Osaka and Kobe): when the three
    // characters passed over name a city ("神戸市北区"), only a place of that city, whose code
    // begins with the city's, is the one meant. A city the area's block does not hold has none.
    QString cityCode;
    const bool insideCity = p >= 5 && Mid(qth, 3, 1) == u"市";
    if (insideCity) {
        const QString city = Left(qth, 2);
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const JccEntry& e) { return e.code.size() == kCityCodeLength && e.name == city; });
        if (it == entries.end()) return {};
        cityCode = it->code;
    }
    // wanted is a part of the QTH, so a key equal to it stands in the QTH too: the equality alone
    // decides, without going over the whole QTH for every entry.
    for (const JccEntry& entry : entries) {
        if (wanted != entry.name + suffix) continue;
        if (insideCity && (entry.code.size() <= cityCode.size() || !entry.code.startsWith(cityCode))) continue;
        if (prefecture > 0 && plovane::prefectureOfCode(entry.code) != prefecture) continue;
        return entry.code;
    }
    return {};
}

namespace {

// The shortest JCC (or JCG) code a record keeps: a record with one is passed over.
constexpr int kShortestCode = 4;

}  // namespace

bool holdsJccCode(QByteArrayView bytes)
{
    const plovane::QslField& field = plovane::qslField(&plovane::QslRec::JCC);
    if (bytes.size() < field.offset + field.width) return false;
    const char* from = bytes.constData() + field.offset;
    const char* to = from + field.width;
    if (std::any_of(from, to, [](char b) { return static_cast<unsigned char>(b) >= 0x80; })) return false;
    while (from < to && *from == ' ') ++from;
    while (to > from && to[-1] == ' ') --to;
    return to - from >= kShortestCode;
}

namespace {

// One field of a record as decodeQslRec reads it (a short record as if padded with blanks).
QString fieldOf(QByteArrayView bytes, QString plovane::QslRec::*member)
{
    const plovane::QslField& field = plovane::qslField(member);
    QByteArray text(field.width, ' ');
    const qsizetype n = std::clamp<qsizetype>(bytes.size() - field.offset, 0, field.width);
    if (n > 0) std::copy_n(bytes.data() + field.offset, n, text.data());
    return plat::text::fromCp932(text);
}

// Every field trimmed and in its stored form; the whole name is kept.
plovane::QslRec writtenBack(const plovane::QslRec& read, const QString& code, const QString& power)
{
    plovane::QslRec rec;
    for (const plovane::QslField& field : plovane::kQslFields) rec.*field.member = Trim(read.*field.member);
    rec.CARDNO = QStringLiteral("THMDNo");
    rec.DESIGN = QStringLiteral("AA");
    rec.RST = plovane::rstField(plovane::rstHis(read), plovane::rstMine(read));
    rec.MHZ = alignedRight(Trim(read.MHZ), 4);
    rec.POWER = alignedRight(Trim(power), 3);
    if (!code.isEmpty()) rec.JCC = code;
    return rec;
}

// The pass over records one by one: each area's entries are taken from the list once, not once a
// contact.
class JccPass {
public:
    JccPass(std::span<const QString> cityLines, const QString& suffix, const QString& power)
        : cityLines_(cityLines), suffix_(suffix), power_(power)
    {
    }

    // The record written back with its code, or none when the pass leaves it as it is. qth is the
    // address as exported (the record's field keeps only its first 16 bytes); without it, the
    // record's own.
    std::optional<QByteArray> rewritten(QByteArrayView bytes, const QString* exportedQth)
    {
        // Most records have a code or no QTH: they are passed over without being read.
        if (holdsJccCode(bytes) || (exportedQth && Trim(*exportedQth).isEmpty())) return std::nullopt;
        const QString qth = exportedQth ? *exportedQth : fieldOf(bytes, &plovane::QslRec::QTH1);
        if (Len(Trim(fieldOf(bytes, &plovane::QslRec::JCC))) >= kShortestCode || Trim(qth).isEmpty()) return std::nullopt;
        const int area = callAreaDigit(Trim(fieldOf(bytes, &plovane::QslRec::CALL)));
        auto& entries = byArea_[size_t(area)];
        if (!entries) entries = areaEntries(cityLines_, area);
        const QString code = matchJcc(Trim(qth), suffix_, *entries);
        // A record no code is found for stays as it is: the converter wrote it in the stored form
        // the write-back gives, so that written back it would be the same bytes.
        if (code.isEmpty()) return std::nullopt;
        return plovane::encodeQslRec(writtenBack(plovane::decodeQslRec(bytes.toByteArray()), code, power_));
    }

private:
    std::span<const QString> cityLines_;
    const QString& suffix_;
    const QString& power_;
    std::array<std::optional<std::vector<JccEntry>>, 10> byArea_;
};

}  // namespace

void assignJccNumbers(std::vector<QByteArray>& records, std::span<const QString> qths, std::span<const QString> cityLines,
                      const QString& suffix, const QString& power)
{
    JccPass pass(cityLines, suffix, power);
    for (size_t n = 0; n < records.size(); ++n)
        if (auto bytes = pass.rewritten(records[n], n < qths.size() ? &qths[n] : nullptr)) records[n] = *bytes;
}

void assignJccNumbers(QByteArray& log, std::span<const QString> qths, std::span<const QString> cityLines, const QString& suffix,
                      const QString& power)
{
    JccPass pass(cityLines, suffix, power);
    const auto records = size_t(log.size() / plovane::kQslRecLength);
    for (size_t n = 0; n < records; ++n) {
        const qsizetype at = qsizetype(n) * plovane::kQslRecLength;
        const QByteArrayView record(log.constData() + at, plovane::kQslRecLength);
        if (auto bytes = pass.rewritten(record, n < qths.size() ? &qths[n] : nullptr))
            std::copy_n(bytes->constData(), plovane::kQslRecLength, log.data() + at);
    }
}

}  // namespace brondaxel
