// The contact record: nineteen fixed-width CP932 fields in 203 bytes, its flags and readers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <utility>

namespace plovane {

inline constexpr int kQslRecLength = 203;

// One record's fields as text. decode() keeps each field as stored (padding included), so a
// record read and written back is byte for byte the same; readers use the helpers below.
struct QslRec {
    QString CALL;
    QString NAME;
    QString CARDNO;
    QString DATE;
    QString TIME;
    QString RST;
    QString MHZ;
    QString MODE;
    QString POWER;
    QString JCC;
    QString GL;
    QString FLAGS;
    QString PRESETS;
    QString DESIGN;
    QString POSTAL;
    QString QTH1;
    QString QTH2;
    QString MEMO1;
    QString MEMO2;

    bool operator==(const QslRec&) const = default;
};

struct QslField {
    QString QslRec::*member;
    int offset;
    int width;
};

// The nineteen fields in record order with their byte offsets and widths.
inline constexpr int kQslFieldCount = 19;
extern const QslField kQslFields[kQslFieldCount];
// The field that member is, its place and width in the record.
const QslField& qslField(QString QslRec::*member);

// A text as the field stores it: trimmed and cut to the field's bytes. A band or mode item of an
// older settings file longer than its field is offered, shown and counted in this form.
QString storedForm(const QString& text, QString QslRec::*member);

// Each field cut to its width (never half a double-byte character) and padded with blanks.
QByteArray encodeQslRec(const QslRec& rec);
// The same written into out[0, kQslRecLength).
void encodeQslRecInto(const QslRec& rec, char* out);

// Each field decoded on its own, so a character cut at a field's end never spills into the
// next one. Shorter input is read as if padded with blanks.
QslRec decodeQslRec(const QByteArray& bytes);

// What readers take from a field. Trimming removes blanks and ideographic spaces at both ends.
QString trimmedField(const QString& field);
QString timeHhMm(const QslRec& rec);  // first five characters: "hh:mm" with or without a zone letter
// His report is the first three characters, mine the last three, each trimmed. Five characters
// without a blank are two reports joined: older files hold a two-character report joined to a
// three-character one ("59599": 59 and 599), split after two; a three-character report joined to
// a two-character one ("59959": 599 and 59) is split after three when only that reading gives
// two reports (a report's first digit, its readability, is 1 to 5).
QString rstHis(const QslRec& rec);
QString rstMine(const QslRec& rec);
// The same two reports as views into a report field.
std::pair<QStringView, QStringView> rstParts(QStringView field);

// The report field as every writer of ours composes it, one form for each pair that reads back
// as that pair alone: his report in the first three bytes, mine in the last three, each cut to
// three bytes (never half a character) and padded by the bytes it takes; mine stands at the right
// end when his fills all three, so the two never run together ("59 59 ", "599599", "59 599",
// "599 59", "5  59 ").
QString rstField(const QString& his, const QString& mine);

// A band or power as its field stores it: right-aligned in the field's width counted in CP932
// bytes, as the file counts them. Empty for an empty text and for one wider than the field, so
// a value that does not fit never stands for another one.
QString rightAlignedField(const QString& text, int width);
QString designLetter(const QslRec& rec);  // "AA" or "A " both give "A"

// A record rebuilt from a window keeps the stored form of every field whose meaning did not
// change (a design written "AA" or "A ", a report spaced or joined, a band or power aligned
// either way, a time with or without its zone letter), so saving an unedited record leaves its
// bytes as they were, whichever program wrote them.
QslRec keepStoredForms(const QslRec& stored, const QslRec& rebuilt);

// The placeholder record of an empty log is known by its call sign.
inline constexpr char16_t kPlaceholderCall[] = u"ZZ0DMY";
// True when the first six characters of the trimmed call are the placeholder's.
bool isPlaceholderCall(const QString& call);

// The six status letters of QslRec::FLAGS, in record order.
struct QslFlags {
    QChar RCVD = u'X';     // "U" card received / "X" not yet
    QChar NOCARD = u'X';   // "N" no card to send / "X" a card is sent
    QChar CONFIRM = u'C';  // "C" confirms our contact / "U" reception report
    QChar TZ = u'J';       // "J" JST / "U" UTC
    QChar PSETNX = u'P';   // "P" Pse QSL / "T" Tnx QSL
    QChar ROUTE = u'X';    // "I" internet, "D" mail, "J" bureau, "T" by hand, "X" none

    // Letters from the field; a letter missing from a short field is a blank.
    static QslFlags fromText(const QString& field);
    QString text() const;
    bool received() const { return RCVD == u'U'; }
};

}  // namespace plovane
