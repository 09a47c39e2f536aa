// Reading "LogList.csv" and composing a contact's record in the main program's format.
#include "converter/loglist.h"

#include "platform/fs/drives.h"
#include "platform/fs/textfiles.h"
#include "platform/text/cp932.h"
#include "platform/text/narrow.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

#include "store/fieldbox.h"
#include "store/logtables.h"

#include <QCryptographicHash>
#include <QDate>
#include <QRegularExpression>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace brondaxel {

using plat::text::Left;
using plat::text::Len;
using plat::text::Trim;

namespace {

// What the Shift-JIS reader makes of bytes that are no character of the code page.
constexpr QChar kUnreadable(0xFFFD);

// The file's bytes from its start, piece by piece (each piece full but the last) to take(bytes,
// n, offset), until take returns false; false when a read fails.
template <typename Take>
bool forEachPiece(QFile& file, QByteArray& piece, Take take)
{
    if (!file.seek(0)) return false;
    for (qsizetype offset = 0;; offset += piece.size()) {
        qsizetype n = 0;
        while (n < piece.size()) {
            const qint64 got = file.read(piece.data() + n, piece.size() - n);
            if (got < 0) return false;
            if (got == 0) break;
            n += qsizetype(got);
        }
        if (n > 0 && !take(piece.constData(), n, offset)) return true;
        if (n < piece.size()) return true;
    }
}

// A sum of the file's bytes as a reading finds them: the second reading of the export finds the
// bytes of the first, or another program wrote the file in between. (No fingerprint: the same
// pieces summed the same way, that is all it tells.)
struct ByteSum {
    quint64 sum = 0;
    qsizetype size = 0;

    void add(const char* bytes, qsizetype n)
    {
        qsizetype i = 0;
        for (quint64 word; i + 8 <= n; i += 8) {
            std::memcpy(&word, bytes + i, 8);
            sum = (sum << 7 | sum >> 57) + word;
        }
        for (; i < n; ++i) sum = (sum << 7 | sum >> 57) + static_cast<unsigned char>(bytes[i]);
        size += n;
    }
    bool operator==(const ByteSum&) const = default;
};

// The DOS end-of-file mark (Ctrl-Z), which some programs still write after a text file's last line.
constexpr char kEndOfFileMark = '\x1A';

bool endsTheText(char b)
{
    return b == '\r' || b == '\n' || b == kEndOfFileMark;
}

// What the first reading of the export learns before any contact is read: its fingerprint, its
// sum, where its text ends, its count of line ends, whether it reads as Shift-JIS. The text ends
// at the DOS end-of-file mark (Ctrl-Z) that only line ends and further marks follow; a mark before
// anything else stays in the text, where it is refused as the byte it is.
class ExportShape {
public:
    void take(const char* bytes, qsizetype n, qsizetype offset)
    {
        sha1_.addData(QByteArrayView(bytes, n));
        sum_.add(bytes, n);
        for (qsizetype i = 0; offset + i < qsizetype(sizeof head_) && i < n; ++i) head_[offset + i] = bytes[i];
        lineEnds_ += std::count(bytes, bytes + n, '\n');
        // The run of line ends and marks the bytes end with, and its first mark.
        qsizetype from = n;
        while (from > 0 && endsTheText(bytes[from - 1])) --from;
        if (from > 0) {
            mark_ = -1;
            lineEndsAfterMark_ = 0;
        }
        for (qsizetype i = from; i < n; ++i) {
            if (mark_ < 0 && bytes[i] == kEndOfFileMark) mark_ = offset + i;
            else if (mark_ >= 0 && bytes[i] == '\n') ++lineEndsAfterMark_;
        }
        // Bytes after the end are line ends and marks, which the code page reads as themselves: what
        // the whole file reads as, the text reads as.
        if (!shiftJis_.marked()) shiftJis_.check(bytes, int(n));
    }
    void finish(qsizetype size)
    {
        size_ = size;
        char16_t last;
        shiftJis_.finish(&last);
    }

    QByteArray fingerprint() const { return sha1_.result(); }
    const ByteSum& sum() const { return sum_; }
    qsizetype end() const { return mark_ < 0 ? size_ : mark_; }
    qsizetype lineEnds() const { return lineEnds_ - lineEndsAfterMark_; }
    bool startsWith(QByteArrayView prefix) const
    {
        return prefix.size() <= std::min<qsizetype>(end(), sizeof head_) && QByteArrayView(head_, prefix.size()) == prefix;
    }
    bool shiftJis() const { return !shiftJis_.marked(); }

private:
    QCryptographicHash sha1_{QCryptographicHash::Sha1};
    ByteSum sum_;
    char head_[3] = {};
    qsizetype size_ = 0;
    qsizetype lineEnds_ = 0;
    qsizetype mark_ = -1;
    qsizetype lineEndsAfterMark_ = 0;
    plat::text::Cp932MarkedPieces shiftJis_;
};

// The text's bytes [from, end) of a piece at offset.
QByteArrayView textPart(const char* bytes, qsizetype n, qsizetype offset, qsizetype from, qsizetype end)
{
    const qsizetype first = std::clamp(from - offset, qsizetype(0), n);
    const qsizetype last = std::clamp(end - offset, first, n);
    return QByteArrayView(bytes + first, last - first);
}

// The export's text read as UTF-8 from byte from to its end, piece by piece, as a whole text is
// read; none when a read fails.
std::optional<bool> wholeUtf8(QFile& file, QByteArray& piece, qsizetype from, qsizetype end)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    std::vector<QChar> scratch;
    const auto decode = [&](QByteArrayView bytes) {
        scratch.resize(size_t(decoder.requiredSpace(bytes.size())));
        decoder.appendToBuffer(scratch.data(), bytes);
    };
    if (!forEachPiece(file, piece, [&](const char* bytes, qsizetype n, qsizetype offset) {
            decode(textPart(bytes, n, offset, from, end));
            return true;
        }))
        return std::nullopt;
    decode("\n");  // a character cut short at the end is no UTF-8
    return !decoder.hasError();
}

// True when the log's code page holds every character of the text (a character it lacks
// would be written as "?").
bool fitsCodePage(const QString& text)
{
    // Plain ASCII is the code page's own first half.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) return true;
    return plat::text::toCp932(text).count('?') == text.count(u'?');
}

// True when every character of the text takes one byte of the log's code page. The report field
// holds the two reports three characters each and the flags one letter each, and their readers
// count characters: a double-byte one would not fit its place, or would move the next.
bool singleByte(const QString& text)
{
    return plat::text::cp932Width(text) == text.size();
}

// The first control character of a text (below U+0020, or DEL); none when it has none. No box
// of the main program takes one, and the log's readers and lists would show it as it stands.
std::optional<QChar> controlCharacter(const QString& text)
{
    const auto it = std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    if (it == text.end()) return std::nullopt;
    return *it;
}

// The columns whose fields the log holds in ASCII (call, date, time, reports, band, mode, JCC,
// grid locator, the route's flag letters): full-width letters, digits and signs there are the
// half-width ones they stand for, as the main program's boxes take them, before a value is read
// or its width measured. Names, the QTH and the remarks keep their characters.
constexpr int kAsciiColumns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

ExportContact withAsciiFolded(const ExportContact& exported)
{
    ExportContact csv = exported;
    for (int column : kAsciiColumns) csv[size_t(column - 1)] = plat::text::NarrowAscii(csv[size_t(column - 1)]);
    // A tab inside an item is a blank, as the main program's boxes take a pasted one.
    for (QString& item : csv) item.replace(u'\t', u' ');
    // Calls in capitals, as the main program stores them: its lists search a call by its capitals.
    csv[0] = plat::text::UCase(csv[0]);
    return csv;
}

// The log keeps each report in three characters.
constexpr int kReportLength = 3;

QString atLine(int line)
{
    return QStringLiteral("LogList.csv の %1 行目").arg(line);
}

// The items of a line, their texts kept from line to line: an export holds hundreds of
// thousands of items, and a text refilled within its room is no new allocation.
struct LineItems {
    std::vector<QString> texts;
    qsizetype count = 0;

    // The next item of the line, empty.
    QString& next()
    {
        if (size_t(count) == texts.size()) texts.emplace_back();
        QString& text = texts[size_t(count++)];
        text.truncate(0);
        return text;
    }
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The items of one line into items, or what keeps the line from being read (naming the item).
QString splitExportLine(QStringView line, int number, LineItems& items)
{
    items.count = 0;
    qsizetype pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        const int item = int(items.count) + 1;
        if (pos < line.size() && line[pos] == u'"') {
            QString& text = items.next();
            ++pos;
            while (true) {
                const qsizetype quote = line.indexOf(u'"', pos);
                if (quote < 0)
                    return atLine(number) + QStringLiteral("の %1 項目目の引用符（\"）が行の終わりまでに閉じていません。").arg(item);
                text.append(line.sliced(pos, quote - pos));
                pos = quote;
                if (pos + 1 < line.size() && line[pos + 1] == u'"') {
                    text += u'"';
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            while (pos < line.size() && isBlank(line[pos])) ++pos;
            if (pos < line.size() && line[pos] != u',') {
                const qsizetype comma = line.indexOf(u',', pos);
                return atLine(number)
                       + QStringLiteral("の %1 項目目で、閉じた引用符（\"）のあとに「%2」があります"
                                        "（項目の中の引用符は \"\" と二つ重ねて書きます）。")
                             .arg(item)
                             .arg(shownValue(line.mid(pos, comma < 0 ? -1 : comma - pos).toString()));
            }
        } else {
            qsizetype end = line.indexOf(u',', pos);
            if (end < 0) end = line.size();
            qsizetype last = end;
            while (last > pos && isBlank(line[last - 1])) --last;
            items.next().append(line.sliced(pos, last - pos));
            pos = end;
        }
        if (pos >= line.size()) return {};
        ++pos;  // the comma
    }
}

// A line of blanks alone is an empty line, passed over.
bool blankLine(QStringView line)
{
    return std::all_of(line.begin(), line.end(), isBlank);
}

// A control character as the messages name it after a particle: " NUL 文字（0x00 のバイト）" (a
// blank before the Latin word, as the messages write it), "制御文字（0x1B のバイト）".
QString controlName(QChar c)
{
    if (c.unicode() == 0) return QStringLiteral(" NUL 文字（0x00 のバイト）");
    return QStringLiteral("制御文字（0x%1 のバイト）").arg(QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0'));
}

// Items of the export that make no whole contact: those left when a line of whole contacts or the
// end of the file comes. A control byte among them (NUL padding after the last contact, a stray
// byte between lines) is named as what it is; else the contact is cut short.
QString leftOver(const QStringList& items, const QList<int>& lines, int nextLine)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (const auto control = controlCharacter(items[i]))
            return atLine(lines[i]) + QStringLiteral("に%1があり、交信として読めません。").arg(controlName(*control));
    if (nextLine > 0)
        return atLine(lines.front())
               + QStringLiteral("から始まる交信が %1 行目の前で途中で切れています（15 項目のうち %2 項目）。")
                     .arg(nextLine)
                     .arg(items.size());
    return atLine(lines.front())
           + QStringLiteral("から始まる最後の交信が途中で切れています（15 項目のうち %1 項目）。").arg(items.size());
}

// The items no field of the log takes (the fifteenth of a contact, HAMLOG's sixteenth) hold no
// control byte either: NUL padding after a last line without its line end lands there.
QString setAsideControl(const QString& item, int line, qsizetype itemInLine)
{
    const auto control = controlCharacter(QString(item).replace(u'\t', u' '));
    if (!control) return {};
    return atLine(line) + QStringLiteral("の %1 項目目に%2があります（ログに記録しない項目ですが、ファイルの壊れた部分かもしれません）。")
                              .arg(itemInLine)
                              .arg(controlName(*control));
}

// How many items each contact of a line holds: HAMLOG's sixteen, or fifteen (also for each
// contact of a line of 30, 45 ... items and for a contact read over several lines).
struct ContactForm {
    int items = 0;
    int line = 0;       // where the contact begins
    bool spread = false;  // read over several lines
};

// How many contacts hold each count of items, and the first of each.
struct ContactForms {
    qsizetype sixteen = 0, fifteen = 0;
    std::optional<ContactForm> firstSixteen, firstFifteen;

    void add(const ContactForm& form)
    {
        const bool hamlog = form.items == kHamlogLineItems;
        ++(hamlog ? sixteen : fifteen);
        std::optional<ContactForm>& first = hamlog ? firstSixteen : firstFifteen;
        if (!first) first = form;
    }
};

// The contact whose count of items differs from the export's others, which an item that ran over
// into the next field leaves behind (an unquoted comma in a remark makes a line of 15 items one
// of 16): the count most contacts have is the export's. When they are even it is 15, since an
// item split in two, not one lost, is what makes a line longer.
QString formProblem(const ContactForms& forms)
{
    const int usual = forms.sixteen > forms.fifteen ? kHamlogLineItems : kExportColumns;
    const std::optional<ContactForm>& odd = usual == kHamlogLineItems ? forms.firstFifteen : forms.firstSixteen;
    if (!odd) return {};
    return atLine(odd->line)
           + QStringLiteral("%1交信は %2 項目で、ほかの行の交信の %3 項目と数が違います。項目がずれていないか確かめてください"
                            "（項目の中のコンマ（,）は、項目を引用符（\"）で囲まないと項目の区切りになります）。")
                 .arg(odd->spread ? QStringLiteral("から始まる") : QStringLiteral("の"))
                 .arg(odd->items)
                 .arg(usual);
}

}  // namespace

QByteArray fileFingerprint(const QString& winPath)
{
    QFile file(plat::fs::hostPath(winPath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // In pieces, as the conversion reads the file, not whole into memory.
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    if (!sha1.addData(&file)) return {};
    return sha1.result();
}

LogListRead readLogList(const QString& winPath, const std::function<void(qsizetype)>& onLines,
                        const std::function<void(const ExportContact&, const ExportLines&)>& onContact, qsizetype pieceBytes)
{
    LogListRead read;
    QFile file(plat::fs::hostPath(winPath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        read.problem = QStringLiteral("LogList.csv を開けません。");
        return read;
    }
    const QString cannotRead = QStringLiteral("LogList.csv を読めません。");
    // The file is read twice in pieces, never whole: first to learn what its text is, then for its
    // contacts, so that the memory the conversion takes is its records' and little more.
    QByteArray piece(std::max<qsizetype>(pieceBytes, 1), Qt::Uninitialized);
    ExportShape shape;
    qsizetype size = 0;
    if (!forEachPiece(file, piece, [&](const char* bytes, qsizetype n, qsizetype offset) {
            shape.take(bytes, n, offset);
            size = offset + n;
            return true;
        })) {
        read.problem = cannotRead;
        return read;
    }
    shape.finish(size);
    read.fingerprint = shape.fingerprint();
    // HAMLOG writes Shift-JIS, and many UTF-8 texts are also Shift-JIS byte for byte (half-width
    // kana above all), so a file is UTF-8 only when its mark says so, or when it is no Shift-JIS
    // text and is whole UTF-8.
    if (shape.startsWith("\xFF\xFE") || shape.startsWith("\xFE\xFF")) {
        read.problem = QStringLiteral("LogList.csv は UTF-16 で保存されていて読めません。Shift-JIS か UTF-8 で書き出してください。");
        return read;
    }
    const qsizetype end = shape.end();
    qsizetype from = 0;
    bool utf8 = false;
    if (shape.startsWith("\xEF\xBB\xBF")) {
        from = 3;
        const auto whole = wholeUtf8(file, piece, from, end);
        if (!whole) read.problem = cannotRead;
        else if (!*whole) read.problem = QStringLiteral("LogList.csv は UTF-8 の印で始まりますが、UTF-8 として読めないバイトがあります。");
        if (!read.problem.isEmpty()) return read;
        utf8 = true;
    } else if (!shape.shiftJis()) {
        const auto whole = wholeUtf8(file, piece, from, end);
        if (!whole) {
            read.problem = cannotRead;
            return read;
        }
        utf8 = *whole;
    }
    // Items of a contact spread over lines, and the line of each.
    QStringList pending;
    QList<int> pendingLines;
    ContactForms forms;
    LineItems line;
    // The contact handed on: its texts change places with the line's, so that both keep their room.
    ExportContact contact;
    const auto take = [&](QString* items, ExportLines at, ContactForm form) {
        for (size_t k = 0; k < size_t(kExportColumns); ++k) std::swap(contact[k], items[k]);
        forms.add(form);
        onContact(contact, at);
    };
    const auto sameLine = [](int number) {
        ExportLines at;
        at.fill(number);
        return at;
    };
    // One line of the text; false when it cannot be read (the problem in read).
    const auto readLine = [&](QStringView lineText, int number) -> bool {
        if (blankLine(lineText)) return true;
        if (read.problem = splitExportLine(lineText, number, line); !read.problem.isEmpty()) return false;
        const qsizetype count = line.count;
        if (count >= kExportColumns) {
            if (!pending.isEmpty()) {
                read.problem = leftOver(pending, pendingLines, number);
                return false;
            }
            if (count != kHamlogLineItems && count % kExportColumns != 0) {
                read.problem = atLine(number)
                               + QStringLiteral("に %1 項目あります。1 行の項目が 15 の倍数（15 項目で交信 1 件）か、"
                                                "HAMLOG の 16 項目でないと、交信に分けられません。")
                                     .arg(count);
                return false;
            }
            // HAMLOG's sixteenth item is set aside; every fifteen items of a longer line are a contact.
            const bool hamlog = count == kHamlogLineItems;
            for (qsizetype item = kExportColumns - 1; item < count; item += hamlog ? 1 : kExportColumns)
                if (read.problem = setAsideControl(line.texts[size_t(item)], number, item + 1); !read.problem.isEmpty()) return false;
            for (qsizetype c = 0; c < (hamlog ? 1 : count / kExportColumns); ++c)
                take(line.texts.data() + c * kExportColumns, sameLine(number), {hamlog ? kHamlogLineItems : kExportColumns, number, false});
            return true;
        }
        // A contact read over lines ends with a line's last item: a line whose items run past the
        // contact's fifteenth has an item split by a line end inside it (a name or a remark over
        // two lines), and every item after the split would land in the next field.
        if (!pending.isEmpty() && pending.size() + count > kExportColumns) {
            read.problem = atLine(pendingLines.front())
                           + QStringLiteral("から始まる交信は %1 行目の途中で 15 項目になり、%1 行目の残りの %2 項目が余ります。"
                                            "名前や備考などの項目の中に改行があると、そこで項目が分かれ、あとの項目が別の欄にずれます。")
                                 .arg(number)
                                 .arg(pending.size() + count - kExportColumns);
            return false;
        }
        for (qsizetype item = 0; item < count; ++item) pending.append(line.texts[size_t(item)]);
        pendingLines += QList<int>(count, number);
        if (pending.size() == kExportColumns) {
            if (read.problem = setAsideControl(pending.back(), number, count); !read.problem.isEmpty()) return false;
            ExportLines at;
            std::copy_n(pendingLines.begin(), kExportColumns, at.begin());
            take(pending.data(), at, {kExportColumns, pendingLines.front(), pendingLines.front() != number});
            pending.clear();
            pendingLines.clear();
        }
        return true;
    };
    // A HAMLOG export is one contact a line: room for that many, counted by the line ends.
    onLines(shape.lineEnds() + 1);
    // The text decoded piece by piece after what is left of the piece before: the start of a line
    // whose end has not come yet. Lines split at CRLF, LF or CR; a line end after the last line adds
    // no empty line.
    plat::text::Cp932MarkedPieces shiftJis;
    QStringDecoder utf8Decoder(QStringDecoder::Utf8);
    std::vector<char16_t> text(size_t(piece.size()) + 1);
    qsizetype kept = 0;      // text[0, kept) is what the pieces so far left to read
    qsizetype searched = 0;  // and holds no line end up to here
    int number = 0;
    // Reads the lines of the text that have ended (all of them after the last piece), keeps the rest.
    const auto readLines = [&](bool last) -> bool {
        const QStringView all(text.data(), kept);
        qsizetype pos = 0;
        while (pos < all.size()) {
            qsizetype lineEnd = std::max(pos, searched);
            while (lineEnd < all.size() && all[lineEnd] != u'\r' && all[lineEnd] != u'\n') ++lineEnd;
            // A CR at the end may be the first half of a CRLF.
            if (!last && (lineEnd == all.size() || (all[lineEnd] == u'\r' && lineEnd + 1 == all.size()))) {
                searched = lineEnd - pos;
                break;
            }
            const QStringView lineText = all.sliced(pos, lineEnd - pos);
            pos = lineEnd;
            if (pos < all.size() && all[pos] == u'\r') ++pos;
            if (pos < all.size() && all[pos] == u'\n') ++pos;
            searched = 0;
            if (!readLine(lineText, ++number)) return false;
        }
        std::copy(text.begin() + pos, text.begin() + kept, text.begin());
        kept -= pos;
        return true;
    };
    // Room after what is kept for n more units.
    const auto room = [&](qsizetype n) {
        if (size_t(kept + n) > text.size()) text.resize(size_t(kept + n));
        return text.data() + kept;
    };
    ByteSum again;
    bool readWhole = true;
    const bool read2 = forEachPiece(file, piece, [&](const char* bytes, qsizetype n, qsizetype offset) {
        again.add(bytes, n);
        const QByteArrayView part = textPart(bytes, n, offset, from, end);
        if (part.isEmpty()) return true;
        if (utf8) {
            auto* const at = reinterpret_cast<QChar*>(room(utf8Decoder.requiredSpace(part.size())));
            kept += utf8Decoder.appendToBuffer(at, part) - at;
        } else {
            kept += shiftJis.decode(part.data(), int(part.size()), room(part.size() + 1));
        }
        return readWhole = readLines(false);
    });
    if (!read2) {
        read.problem = cannotRead;
        return read;
    }
    if (!readWhole) return read;
    if (again != shape.sum()) {
        read.problem = QStringLiteral("LogList.csv が読んでいる間に書き換えられました。書き出しが終わってから、もう一度変換してください。");
        return read;
    }
    if (!utf8) kept += shiftJis.finish(room(1));
    if (!readLines(true)) return read;
    if (!pending.isEmpty()) read.problem = leftOver(pending, pendingLines, 0);
    else read.problem = formProblem(forms);
    return read;
}

QString alignedRight(const QString& text, int width)
{
    const int bytes = plat::text::cp932Width(text);
    if (bytes == 0 || bytes >= width) return text;
    return QString(width - bytes, u' ') + text;
}

QString routeFlags(const QString& route)
{
    // HAMLOG's QSL item is the route letter, the sent mark and the received mark ("J*" sent only,
    // "J**", "JHH" and "JEE" received): a card came only when the third character is set.
    const QString received = Len(route) >= 3 && route[2] != u' ' ? QStringLiteral("U") : QStringLiteral("X");
    const QString delivery = route.isEmpty() ? QStringLiteral(" ") : Left(route, 1);
    return received + QStringLiteral("XCJP") + delivery;
}

namespace {
// The last year the system's two-digit years name (they run from 1930 to 2029).
constexpr int kLastYearOfTwoDigits = 2029;

// A year written with one or two digits, in the hundred years that end with 2029 (or with this
// year once that is later).
int fullYear(int written, int thisYear)
{
    const int lastYear = std::max(thisYear, kLastYearOfTwoDigits);
    int year = written + lastYear - lastYear % 100;
    if (year > lastYear) year -= 100;
    return year;
}

std::optional<QString> dateText(int year, int month, int day)
{
    if (!QDate::isValid(year, month, day)) return std::nullopt;
    char text[11];
    const auto put = [&](int at, int value, int digits) {
        for (int k = digits - 1; k >= 0; --k, value /= 10) text[at + k] = char('0' + value % 10);
    };
    put(0, year, 4);
    text[4] = '/';
    put(5, month, 2);
    text[7] = '/';
    put(8, day, 2);
    return QString::fromLatin1(text, 10);
}

// The form HAMLOG writes, "yy/mm/dd" or "yyyy/mm/dd" (a year from 1900), read without the general
// date reader when it is a calendar day: the reader takes every such day, and reads its numbers
// as the pattern below does. Any other text, and a day that is none, goes the general way.
std::optional<QString> hamlogDate(const QString& t, int thisYear)
{
    const qsizetype yearDigits = t.size() - 6;
    if (yearDigits != 2 && yearDigits != 4) return std::nullopt;
    int number[3] = {0, 0, 0};
    int part = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (i == yearDigits || i == yearDigits + 3) {
            if (c != u'/') return std::nullopt;
            ++part;
        } else if (c >= u'0' && c <= u'9') {
            number[part] = number[part] * 10 + (c - u'0');
        } else {
            return std::nullopt;
        }
    }
    int year = number[0];
    if (yearDigits == 2) year = fullYear(year, thisYear);
    else if (year < 1900) return std::nullopt;
    return dateText(year, number[1], number[2]);
}
}  // namespace

std::optional<QString> logDate(const QString& text, int thisYear)
{
    const QString t = Trim(text);
    if (auto date = hamlogDate(t, thisYear)) return date;
    const auto date = plat::text::CDate(t);
    // A time alone reads as a time of the day before the calendar's first day (1899/12/30).
    if (!date || *date < 1.0) return std::nullopt;
    // The day as written. A two-digit year lies in the hundred years that end with 2029, as the
    // system reads it, or with this year once that is later: in 2030 "30/01/05" is no contact of
    // 1930. A clock set back never moves a contact a century back.
    static const QRegularExpression written(QStringLiteral("(?<![0-9:])([0-9]{1,4})[/-]([0-9]{1,2})[/-]([0-9]{1,2})(?![0-9])"));
    const QRegularExpressionMatch m = written.match(t);
    if (!m.hasMatch()) return std::nullopt;
    int year = m.captured(1).toInt();
    if (m.capturedLength(1) <= 2) year = fullYear(year, thisYear);
    else if (year < 100) return std::nullopt;  // "0099": no year of the log's dates, and no two-digit year either
    return dateText(year, m.captured(2).toInt(), m.captured(3).toInt());
}

std::optional<QString> logTime(const QString& text)
{
    QStringView t = plat::text::TrimView(text);
    // The zone letter says which clock the time is on; the record keeps it, and the flags follow it.
    if (t.isEmpty()) return std::nullopt;
    const char16_t zone = t.back().unicode();
    if (zone != u'J' && zone != u'U' && zone != u'j' && zone != u'u') return std::nullopt;
    t.chop(1);
    const qsizetype colon = t.indexOf(u':');
    if (colon < 1 || colon > 2 || t.size() != colon + 3) return std::nullopt;
    int hour = 0, minute = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i == colon) continue;
        if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
        int& part = i < colon ? hour : minute;
        part = part * 10 + (t[i].unicode() - u'0');
    }
    if (hour > 23 || minute > 59) return std::nullopt;
    const char stored[6] = {char('0' + hour / 10), char('0' + hour % 10), ':', char('0' + minute / 10), char('0' + minute % 10),
                            zone == u'J' || zone == u'j' ? 'J' : 'U'};
    return QString::fromLatin1(stored, 6);
}

std::optional<QString> powerProblem(const QString& power)
{
    const QString t = Trim(power);
    if (plat::text::RoundHalfEven(plat::text::Val(t)) < 1)
        return QStringLiteral("出力「%1」が 1 以上の数ではありません。").arg(t);
    const int width = plovane::qslField(&plovane::QslRec::POWER).width;
    if (plat::text::cp932Width(t) > width)
        return QStringLiteral("出力「%1」がログの出力欄（半角 %2 文字）に入りません。").arg(t).arg(width);
    // "5あ" reads as 5 but would be stored as it stands in every converted contact.
    if (std::any_of(t.begin(), t.end(), [](QChar c) { return c < u'!' || c > u'~'; }))
        return QStringLiteral("出力「%1」は半角の英数字で入れてください。").arg(t);
    return std::nullopt;
}

QString shownValue(const QString& value)
{
    constexpr qsizetype kShown = 40;
    if (value.size() <= kShown) return value;
    QString shown = value.left(kShown);
    if (shown.back().isHighSurrogate()) shown.chop(1);  // never half a character
    return shown + u'…';
}

QString columnName(int column)
{
    static const char16_t* const names[kExportColumns] = {
        u"コール", u"日付", u"時刻", u"送ったレポート", u"受けたレポート", u"周波数", u"モード", u"JCC",
        u"グリッドロケーター", u"QSL 経路", u"名前", u"QTH", u"備考 1", u"備考 2", u"15 項目目"};
    return column >= 1 && column <= kExportColumns ? QString::fromUtf16(names[column - 1]) : QString();
}

namespace {

// A band as a decimal number of MHz ("7", "14.074"): digits with at most one point inside.
bool decimalBand(const QString& band)
{
    const qsizetype point = band.indexOf(u'.');
    if (point == 0 || point == band.size() - 1 || band.count(u'.') > 1) return false;
    return std::all_of(band.begin(), band.end(), [](QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); });
}

// The amateur bands by their lowest and highest MHz, each named as the band boxes name it: in
// MHz as far as four characters hold them, the microwave bands above by their GHz and "G". The
// bands from 1200 up are also named by their GHz ("1.2G", "5.6G", "10G"), which is not always a
// frequency inside the band: named stands for that GHz, in MHz (0 for the bands below).
struct AmateurBand {
    double from, to;
    const char* name;
    double named;
};
constexpr AmateurBand kAmateurBands[] = {
    {0.1357, 0.1378, "0.13", 0},        {0.472, 0.479, "0.47", 0},          {1.8, 2.0, "1.9", 0},
    {3.5, 4.0, "3.5", 0},               {7.0, 7.3, "7", 0},                 {10.1, 10.15, "10", 0},
    {14.0, 14.35, "14", 0},             {18.068, 18.168, "18", 0},          {21.0, 21.45, "21", 0},
    {24.89, 24.99, "24", 0},            {28.0, 29.7, "28", 0},              {50.0, 54.0, "50", 0},
    {144.0, 148.0, "144", 0},           {430.0, 440.0, "430", 0},           {1240.0, 1300.0, "1200", 1200.0},
    {2300.0, 2450.0, "2400", 2400.0},   {5650.0, 5925.0, "5600", 5600.0},   {10000.0, 10500.0, "10G", 10000.0},
    {24000.0, 24250.0, "24G", 24000.0}, {47000.0, 47200.0, "47G", 47000.0}, {75500.0, 81000.0, "77G", 77000.0},
    {134000.0, 141000.0, "135G", 135000.0}, {241000.0, 250000.0, "248G", 248000.0},
};

// The bands' names for the message that refuses a frequency in none of them: "0.13、0.47、…".
QString amateurBandNames()
{
    QStringList names;
    for (const AmateurBand& b : kAmateurBands) names << QString::fromLatin1(b.name);
    return names.join(QStringLiteral("、"));
}

// A frequency written in GHz with its unit ("10.1G", "24G") as MHz; none for any other text.
std::optional<double> gigahertzBand(const QString& band)
{
    if (band.size() < 2 || (!band.endsWith(u'G') && !band.endsWith(u'g'))) return std::nullopt;
    const QString number = band.chopped(1);
    if (!decimalBand(number)) return std::nullopt;
    return number.toDouble() * 1000.0;
}

// A satellite's up- and down-link bands ("V/U"): two letters parted by "/".
bool satelliteBands(const QString& band)
{
    return band.size() == 3 && band[1] == u'/' && band[0].isLetter() && band[2].isLetter() && band[0].unicode() < 0x80
           && band[2].unicode() < 0x80;
}

// The band as the log keeps it, right-aligned in its field. A frequency that fits the field is
// kept as written; a longer one, as HAMLOG writes the frequency logged ("14.025", "430.1"), is
// stored as the amateur band it lies in, the value the band boxes, the list searches and the
// statistics know; so is one in GHz with its unit ("10.1G"). None for a text that is no frequency
// above 0 ("abc", "-7", "0") and for a long frequency in no amateur band; an empty one stays empty.
std::optional<QString> logBand(const QString& band)
{
    const int width = plovane::qslField(&plovane::QslRec::MHZ).width;
    if (band.isEmpty() || satelliteBands(band)) return alignedRight(band, width);
    if (const auto gigahertz = gigahertzBand(band)) {
        // A GHz text names a band also when it is exactly that band's GHz ("1.2G" for 1200, not
        // "1.2004G", which lies outside it as 1200.4 MHz does); the margin is only the number's
        // rounding.
        for (const AmateurBand& b : kAmateurBands)
            if ((*gigahertz >= b.from && *gigahertz <= b.to) || (b.named > 0 && std::abs(*gigahertz - b.named) < 1e-6))
                return alignedRight(QString::fromLatin1(b.name), width);
        return std::nullopt;
    }
    if (!decimalBand(band)) return std::nullopt;
    // A number that fits the field is too short to round to 0: it is above 0 when a digit is.
    if (plovane::bytesOverField(band, &plovane::QslRec::MHZ) == 0) {
        if (std::none_of(band.begin(), band.end(), [](QChar c) { return c >= u'1' && c <= u'9'; })) return std::nullopt;
        return alignedRight(band, width);
    }
    const double mhz = band.toDouble();
    if (mhz <= 0) return std::nullopt;
    for (const AmateurBand& b : kAmateurBands)
        if (mhz >= b.from && mhz <= b.to) return alignedRight(QString::fromLatin1(b.name), width);
    return std::nullopt;
}

}  // namespace

ContactConversion convertContact(const ExportContact& exported, const QString& power, int thisYear)
{
    ContactConversion out;
    const ExportContact csv = withAsciiFolded(exported);
    // The date, time and band as the record stores them, each read once when its column is checked.
    std::optional<QString> date, time, band;
    // The columns that reach the record, in column order, so the first bad one is named.
    for (int column : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        const QString& item = csv[size_t(column - 1)];
        if (const auto control = controlCharacter(item)) {
            out.problem = {column, QStringLiteral("%1に%2があります").arg(columnName(column), controlName(*control))};
            return out;
        }
        // The main program stores no contact without its station's call.
        if (column == 1 && Trim(item).isEmpty()) {
            out.problem = {column, QStringLiteral("コールが空です（コールのない交信はログに記録できません）")};
            return out;
        }
        // The log reads a name that starts with "*" (blanks aside) as the mark of a deleted
        // contact, whatever stands before it in the field: stored, the contact would be listed as
        // deleted. Only the user can say what the name is.
        if (column == 11 && plat::text::TrimWide(item).startsWith(plovane::kDeleteMark)) {
            out.problem = {column, QStringLiteral("名前「%1」が「*」で始まっています（ログでは名前の先頭の「*」は削除した交信の印で、"
                                                  "このまま記録すると削除した交信になります）")
                                       .arg(shownValue(plat::text::TrimWide(item)))};
            return out;
        }
        if (item.contains(kUnreadable)) {
            out.problem = {column, QStringLiteral("%1「%2」に Shift-JIS の文字として読めないバイトがあります")
                                       .arg(columnName(column), shownValue(item))};
            return out;
        }
        if (column == 2 && !(date = logDate(item, thisYear))) {
            out.problem = {column, QStringLiteral("日付「%1」が日付として読めません").arg(shownValue(item))};
            return out;
        }
        if (column == 3 && !(time = logTime(item))) {
            out.problem = {column, QStringLiteral("時刻「%1」が時刻（hh:mm と J か U）として読めません").arg(shownValue(item))};
            return out;
        }
        if (!fitsCodePage(item)) {
            out.problem = {column, QStringLiteral("「%1」に Shift-JIS で書けない文字があります").arg(shownValue(item))};
            return out;
        }
        if ((column == 4 || column == 5) && !singleByte(Trim(item))) {
            out.problem = {column, QStringLiteral("%1「%2」に全角の文字があります（ログのレポート欄は半角 %3 文字ずつです）")
                                       .arg(columnName(column), shownValue(Trim(item)))
                                       .arg(kReportLength)};
            return out;
        }
        if (column == 10 && !singleByte(Left(item, 1))) {
            out.problem = {column, QStringLiteral("%1「%2」の 1 文字目が全角で、ログの経路の欄（半角 1 文字）に入りません")
                                       .arg(columnName(column), shownValue(item))};
            return out;
        }
        if (column == 6 && !(band = logBand(Trim(item)))) {
            out.problem = {column, QStringLiteral("周波数「%1」がバンドとして読めません（MHz の数か GHz の数と「G」か「V/U」で、"
                                                  "ログの周波数欄 %2 文字に入らないものは %3 のバンドの中の周波数だけを記録できます）")
                                       .arg(shownValue(Trim(item)))
                                       .arg(plovane::qslField(&plovane::QslRec::MHZ).width)
                                       .arg(amateurBandNames())};
            return out;
        }
    }
    plovane::QslRec rec;
    rec.CALL = Trim(csv[0]);
    rec.NAME = Trim(csv[10]);
    rec.CARDNO = QStringLiteral("THMDNo");
    rec.DATE = *date;
    rec.TIME = *time;
    rec.RST = plovane::rstField(Trim(csv[3]), Trim(csv[4]));
    rec.MHZ = *band;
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
    // Texts the log keeps shorter than exported, for the word at the conversion's end.
    for (int column : {4, 5}) {
        const QString report = Trim(csv[size_t(column - 1)]);
        if (Len(report) > kReportLength) out.cuts.push_back({column, report, Left(report, kReportLength)});
    }
    const std::pair<int, QString plovane::QslRec::*> texts[] = {
        {1, &plovane::QslRec::CALL},  {7, &plovane::QslRec::MODE},   {8, &plovane::QslRec::JCC},
        {9, &plovane::QslRec::GL},    {11, &plovane::QslRec::NAME},  {12, &plovane::QslRec::QTH1},
        {13, &plovane::QslRec::MEMO1}, {14, &plovane::QslRec::MEMO2},
    };
    for (const auto& [column, member] : texts)
        if (plovane::bytesOverField(rec.*member, member) > 0)
            out.cuts.push_back({column, rec.*member,
                                plat::text::cutToCp932Width(rec.*member, plovane::qslField(member).width)});
    out.record = rec;
    return out;
}

}  // namespace brondaxel
