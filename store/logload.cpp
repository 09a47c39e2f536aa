// The whole log read into both log tables in one pass: each record decoded once, shared texts shared.
#include "store/logtables.h"

#include "platform/fs/drives.h"
#include "platform/fs/lookup.h"
#include "platform/text/cp932.h"
#include "platform/text/vbstring.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <cstring>
#include <utility>

namespace plovane {

namespace {

// What the row makes of a field, and so how much of it the decoder may leave out.
enum class RowUse {
    AsStored,  // taken as stored, or by its first or last characters
    TrimBoth,  // taken trimmed
    TrimTail,  // its first letter counts (the received flag), the rest trimmed
    FirstFive, // its first five characters only (the time)
    FirstOne,  // its first character only (the design letter)
};

RowUse rowUse(QString QslRec::*member)
{
    if (member == &QslRec::CARDNO || member == &QslRec::DATE || member == &QslRec::RST) return RowUse::AsStored;
    if (member == &QslRec::DESIGN) return RowUse::FirstOne;
    if (member == &QslRec::TIME) return RowUse::FirstFive;
    if (member == &QslRec::FLAGS) return RowUse::TrimTail;
    return RowUse::TrimBoth;
}

// Decodes the records of a whole log for their rows; the rows come out as rowFromRecord() makes
// them from decodeQslRec(). A field whose bytes are those of the record before (a day's date,
// the band, the flags) takes that record's text as it is. Fields of plain ASCII (calls, dates,
// numbers, flags) skip the code-page converter and lose what the row would cut off before a
// text is made of them, so no text is made twice. Other fields (names, addresses) repeat a
// great deal across a log: each distinct one is converted once and its text shared by every row
// that holds it; so is each distinct report field split once.
class RowDecoder {
public:
    QslRow row(const char* record, int recno)
    {
        for (int f = 0; f < kQslFieldCount; ++f) {
            const QslField& field = kQslFields[f];
            const char* bytes = record + field.offset;
            if (previous_ && std::memcmp(bytes, previous_ + field.offset, size_t(field.width)) == 0) continue;
            rec_.*field.member = text(f, bytes, field.width, rowUse(field.member));
        }
        previous_ = record;
        const auto& [his, mine] = reports(rec_);
        return rowFromRecord(rec_, recno, his, mine);
    }

private:
    static constexpr qsizetype kMaxShared = 8192;  // distinct texts kept per field

    QString text(int f, const char* bytes, int width, RowUse use)
    {
        for (int i = 0; i < width; ++i)
            if (static_cast<unsigned char>(bytes[i]) >= 0x80) return converted(f, bytes, width, use);
        int from = 0;
        if (use == RowUse::FirstFive) width = std::min(width, 5);
        if (use == RowUse::FirstOne) width = std::min(width, 1);
        if (use == RowUse::TrimBoth)
            while (from < width && bytes[from] == ' ') ++from;
        if (use == RowUse::TrimBoth || use == RowUse::TrimTail)
            while (width > from && bytes[width - 1] == ' ') --width;
        return QString::fromLatin1(bytes + from, width - from);
    }

    QString converted(int f, const char* bytes, int width, RowUse use)
    {
        QHash<QByteArray, QString>& known = shared_[f];
        const auto it = known.constFind(QByteArray::fromRawData(bytes, width));
        if (it != known.constEnd()) return it.value();
        if (known.size() >= kMaxShared) known.clear();
        const QByteArray key(bytes, width);
        const QString text = plat::text::fromCp932(key);
        return known.insert(key, use == RowUse::TrimBoth ? plat::text::TrimWide(text) : text).value();
    }

    const std::pair<QString, QString>& reports(const QslRec& rec)
    {
        const auto it = reports_.constFind(rec.RST);
        if (it != reports_.constEnd()) return it.value();
        if (reports_.size() >= kMaxShared) reports_.clear();
        return reports_.insert(rec.RST, {rstHis(rec), rstMine(rec)}).value();
    }

    std::array<QHash<QByteArray, QString>, kQslFieldCount> shared_;
    QHash<QString, std::pair<QString, QString>> reports_;
    QslRec rec_;                       // the fields of the record decoded last
    const char* previous_ = nullptr;  // its bytes
};

// The log file's bytes, mapped when the system allows it (no copy of a large file), else read.
class LogBytes {
public:
    explicit LogBytes(const QString& logPath)
    {
        if (!plat::fs::FileExists(logPath)) return;
        file_.setFileName(plat::fs::hostPath(logPath));
        if (!file_.open(QIODevice::ReadOnly) || file_.size() == 0) return;
        size_ = file_.size();
        data_ = reinterpret_cast<const char*>(file_.map(0, size_));
        if (!data_) {
            copy_ = file_.readAll();
            data_ = copy_.constData();
            size_ = copy_.size();
        }
    }

    // Whole records only: a cut-off tail is no record.
    int records() const { return int(size_ / kQslRecLength); }
    const char* record(int n) const { return data_ + qsizetype(n - 1) * kQslRecLength; }

private:
    QFile file_;
    QByteArray copy_;
    const char* data_ = nullptr;
    qint64 size_ = 0;
};

}  // namespace

int loadLogTables(const QString& logPath, ui::FlexGrid& log, ui::FlexGrid& copy)
{
    const LogBytes file(logPath);
    const int count = file.records();
    const bool logRedraw = log.Redraw();
    const bool copyRedraw = copy.Redraw();
    log.setRedraw(false);
    copy.setRedraw(false);
    prepareLogTable(log, count);
    // A table filled before (a restore) may hold text in what is now the empty row.
    log.setRowTexts(count + 1, {});
    RowDecoder decoder;
    // A cell equal to the one above keeps that one's text, so runs of equal values (a day's
    // date, the band, the flags) share their text.
    QStringList cells(kQslRowCells);
    for (int n = 1; n <= count; ++n) {
        QslRow row = decoder.row(file.record(n), n);
        for (int c = 0; c < kQslRowCells; ++c) {
            const QString& above = log.cell(n - 1, c);
            if (above == row[c]) cells[c] = above;
            else cells[c] = std::move(row[c]);
        }
        log.takeRowTexts(n, cells);
    }
    // The copy holds the same texts: shared with the log table until either of them changes.
    copy.copyTextsFrom(log);
    copy.setFixedRows(1);
    copy.setFixedCols(1);
    log.setRedraw(logRedraw);
    copy.setRedraw(copyRedraw);
    return count;
}

}  // namespace plovane
