// JCC numbers for converted contacts that came without one, found from their QTH text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <span>
#include <vector>

namespace brondaxel {

// The JCC city list at path into table (element n = line n): its first 2,141 lines as the item
// reader gives them, checked as the main program's start checks the list. An empty text when it
// was read whole; else what is wrong with it, naming the file, and the table stays empty, so
// that no contact gets a code from a cut or garbled list.
QString readCityList(const QString& path, std::span<QString> table);

// The JCC status line when the pass did not run: no code was recorded.
QString jccNotRecordedLine();

// One line of the JCC city list as the converter reads it.
struct JccEntry {
    QString name;  // the line's last ten characters, trimmed
    QString code;  // the number at its head, keeping the list's leading zero
};
JccEntry jccEntryOfLine(const QString& line);

// The area digit of a call sign (trimmed): the last character of a call of seven or eight
// characters, else the third; a character that is no digit counts as 0.
int callAreaDigit(const QString& call);

// The entries the area's block offers, from the city list lines (element n = line n): the
// block's lines after its first one. Lines without a name are no entries.
std::vector<JccEntry> areaEntries(std::span<const QString> cityLines, int areaDigit);

// The code of the first entry whose name and suffix (区, 郡 or 市) stand at the place the suffix
// first takes in the QTH: at its very start, or right after three characters (a prefecture or a
// city such as "神戸市", whose own places alone are then taken) or a prefecture's name of four
// ("神奈川県"). "" when none does.
QString matchJcc(const QString& qth, const QString& suffix, const std::vector<JccEntry>& entries);

// True when the record's JCC field holds a code of four or more characters, which the pass
// leaves, known from its bytes without reading the record: a field of ASCII bytes reads as those
// bytes. False also when the bytes cannot tell (a double-byte character, a short record).
bool holdsJccCode(QByteArrayView record);

// The pass over the converted records (203 bytes each) and the QTH each was exported with (the
// whole text, which the record's field may cut): a record without a JCC of four or more
// characters and with a QTH gets the code that matches, and is written back in the main
// program's conventions with the window's power text; a record no code matches stays as it is.
void assignJccNumbers(std::vector<QByteArray>& records, std::span<const QString> qths, std::span<const QString> cityLines,
                      const QString& suffix, const QString& power);
// The same over a whole log: its records one after another, 203 bytes each.
void assignJccNumbers(QByteArray& log, std::span<const QString> qths, std::span<const QString> cityLines, const QString& suffix,
                      const QString& power);

}  // namespace brondaxel
