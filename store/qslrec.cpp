// Encoding and decoding of the contact record, and the readers' rules for its fields.
#include "store/qslrec.h"

#include "platform/text/cp932.h"
#include "platform/text/vbstring.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace plovane {

const QslField kQslFields[kQslFieldCount] = {
    {&QslRec::CALL, 0, 10},     {&QslRec::NAME, 10, 10},    {&QslRec::CARDNO, 20, 6},
    {&QslRec::DATE, 26, 10},    {&QslRec::TIME, 36, 7},     {&QslRec::RST, 43, 6},
    {&QslRec::MHZ, 49, 4},      {&QslRec::MODE, 53, 3},     {&QslRec::POWER, 56, 3},
    {&QslRec::JCC, 59, 6},      {&QslRec::GL, 65, 8},       {&QslRec::FLAGS, 73, 6},
    {&QslRec::PRESETS, 79, 8},  {&QslRec::DESIGN, 87, 2},   {&QslRec::POSTAL, 89, 8},
    {&QslRec::QTH1, 97, 16},    {&QslRec::QTH2, 113, 10},   {&QslRec::MEMO1, 123, 40},
    {&QslRec::MEMO2, 163, 40},
};

const QslField& qslField(QString QslRec::*member)
{
    return *std::find_if(std::begin(kQslFields), std::end(kQslFields), [&](const QslField& f) { return f.member == member; });
}

QString storedForm(const QString& text, QString QslRec::*member)
{
    return plat::text::cutToCp932Width(plat::text::TrimWide(text), qslField(member).width);
}

QByteArray encodeQslRec(const QslRec& rec)
{
    QByteArray bytes(kQslRecLength, Qt::Uninitialized);
    encodeQslRecInto(rec, bytes.data());
    return bytes;
}

void encodeQslRecInto(const QslRec& rec, char* out)
{
    for (const QslField& field : kQslFields) plat::text::cp932FieldInto(rec.*field.member, field.width, out + field.offset);
}

QslRec decodeQslRec(const QByteArray& bytes)
{
    QByteArray padded = bytes.left(kQslRecLength);
    padded.append(kQslRecLength - padded.size(), ' ');
    QslRec rec;
    for (const QslField& field : kQslFields)
        rec.*field.member = plat::text::fromCp932(padded.mid(field.offset, field.width));
    return rec;
}

QString trimmedField(const QString& field)
{
    return plat::text::TrimWide(field);
}

QString timeHhMm(const QslRec& rec)
{
    return rec.TIME.left(5);
}

namespace {

// A report as a signal report reads: two or three digits, the first (readability) 1 to 5, the
// others 1 to 9.
bool plausibleReport(QStringView text)
{
    if (text.size() < 2 || text.size() > 3 || text[0] < u'1' || text[0] > u'5') return false;
    for (QChar c : text.mid(1))
        if (c < u'1' || c > u'9') return false;
    return true;
}

}  // namespace

// His and my report. Five characters without a blank are two reports joined (see rstHis);
// every other form splits by the first and last three characters.
std::pair<QStringView, QStringView> rstParts(QStringView field)
{
    using plat::text::TrimWideView;
    const QStringView text = TrimWideView(field);
    if (text.size() == 5 && !text.contains(u' ')) {
        const QStringView his2 = text.left(2), mine3 = text.right(3);
        const QStringView his3 = text.left(3), mine2 = text.right(2);
        if (!plausibleReport(mine3) && plausibleReport(his3) && plausibleReport(mine2)) return {his3, mine2};
        return {his2, mine3};
    }
    return {TrimWideView(field.left(3)), TrimWideView(field.right(3))};
}

QString rstHis(const QslRec& rec)
{
    return rstParts(rec.RST).first.toString();
}

QString rstMine(const QslRec& rec)
{
    return rstParts(rec.RST).second.toString();
}

QString rstField(const QString& his, const QString& mine)
{
    using plat::text::cp932Width, plat::text::cutToCp932Width;
    const QString first = cutToCp932Width(his, 3), second = cutToCp932Width(mine, 3);
    const QString firstPad(3 - cp932Width(first), u' '), secondPad(3 - cp932Width(second), u' ');
    if (firstPad.isEmpty()) return first + secondPad + second;
    return first + firstPad + second + secondPad;
}

QString rightAlignedField(const QString& text, int width)
{
    const int bytes = plat::text::cp932Width(text);
    if (bytes == 0 || bytes > width) return QString();
    return QString(width - bytes, u' ') + text;
}

QString designLetter(const QslRec& rec)
{
    return rec.DESIGN.left(1);
}

bool isPlaceholderCall(const QString& call)
{
    return trimmedField(call).left(6) == QStringView(kPlaceholderCall);
}

QslFlags QslFlags::fromText(const QString& field)
{
    const auto letter = [&field](int i) { return i < field.size() ? field[i] : QChar(u' '); };
    return QslFlags{letter(0), letter(1), letter(2), letter(3), letter(4), letter(5)};
}

QString QslFlags::text() const
{
    const QChar letters[] = {RCVD, NOCARD, CONFIRM, TZ, PSETNX, ROUTE};
    return QString(letters, 6);
}

namespace {

// The four preset numbers as the window shows them: an empty or zero number (or one, for the
// antenna and remark rows) stands for the row's first item.
QString presetMeaning(const QString& presets)
{
    QString out;
    for (int row = 0; row < 4; ++row) {
        const int base = 30 + 10 * row;
        const int n = presets.mid(2 * row, 2).trimmed().toInt();
        out += QString::number((n == 0 || (row > 0 && n == 1)) ? base + 1 : n);
    }
    return out;
}

// A design outside A to E is shown, and saved, as A.
QString designMeaning(const QslRec& r)
{
    const QString letter = designLetter(r);
    return letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'E' ? letter : QStringLiteral("A");
}

// A postal code with or without its dash ("123-4567", "1234567").
QString postalMeaning(const QString& postal)
{
    const QString t = trimmedField(postal);
    return t.size() == 8 && t[3] == u'-' ? t.left(3) + t.mid(4) : t;
}

bool sameMeaning(QString QslRec::*member, const QslRec& a, const QslRec& b)
{
    if (member == &QslRec::POSTAL) return postalMeaning(a.POSTAL) == postalMeaning(b.POSTAL);
    if (member == &QslRec::PRESETS) return presetMeaning(a.PRESETS) == presetMeaning(b.PRESETS);
    if (member == &QslRec::RST) return rstHis(a) == rstHis(b) && rstMine(a) == rstMine(b);
    if (member == &QslRec::DESIGN) return designMeaning(a) == designMeaning(b);
    if (member == &QslRec::TIME) {
        // A stored time without its zone letter means the same as the time with the letter.
        const QString zoneA = trimmedField(a.TIME.mid(5)), zoneB = trimmedField(b.TIME.mid(5));
        return timeHhMm(a) == timeHhMm(b) && (zoneA.isEmpty() || zoneA == zoneB);
    }
    return trimmedField(a.*member) == trimmedField(b.*member);
}

}  // namespace

QslRec keepStoredForms(const QslRec& stored, const QslRec& rebuilt)
{
    QslRec out = rebuilt;
    for (const QslField& f : kQslFields)
        if (sameMeaning(f.member, stored, rebuilt)) out.*(f.member) = stored.*(f.member);
    return out;
}

}  // namespace plovane
