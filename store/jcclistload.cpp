// The JCC list load: both lists read whole, checked against the tables, and only then stored.
#include "store/jcclistload.h"

#include "store/jcclistformat.h"
#include "store/plovane.h"
#include "platform/fs/drives.h"
#include "platform/fs/lookup.h"
#include "platform/fs/textfiles.h"
#include "platform/text/cp932.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <span>

namespace plovane {
namespace {

// Each table has one element more than its capacity because element 0 stays unused; store writes
// item i to element i + 1, which these sizes keep in range.
static_assert(std::tuple_size_v<decltype(Module1::sJCCA)> == jcc::kCityListCapacity + 1);
static_assert(std::tuple_size_v<decltype(Module1::sJCCC)> == jcc::kBlockListCapacity + 1);

// Ties each file to its table's capacity and to the three results readList gives for it, so one
// readList serves both lists.
struct ListFile {
    const char16_t* name;
    int capacity;
    JccListLoad missing, empty, tooLong;
};

constexpr ListFile kCityList{jcc::kCityListFile, jcc::kCityListCapacity, JccListLoad::CityListMissing,
                             JccListLoad::CityListEmpty, JccListLoad::CityListTooLong};
constexpr ListFile kBlockList{jcc::kBlockListFile, jcc::kBlockListCapacity, JccListLoad::BlockListMissing,
                              JccListLoad::BlockListEmpty, JccListLoad::BlockListTooLong};

// Windows' sequential read of a text file ends at this mark (Ctrl-Z), which some editors still
// write at a file's end.
constexpr char16_t kEndOfFileMark = u'\x1A';

bool isBlankOrLineEnd(QChar c)
{
    // The ideographic space (U+3000) counts as a blank, as plain blanks and tabs do.
    return c == u' ' || c == u'\t' || c == u'\x3000' || c == u'\r' || c == u'\n';
}

// Where the list's last entry ends: after it, lines that are empty or hold only blanks (as many
// editors leave at the end of a file they saved) are no entries. The last entry keeps its line.
qsizetype endOfLastEntry(const QString& text)
{
    // Steps back over trailing blanks and line ends, then forward to the end of the line it
    // stopped in. "a\r\nb  \r\n \r\n" gives the end after "b  ", so the last entry keeps its
    // trailing blanks; a text of blanks only gives 0.
    qsizetype end = text.size();
    while (end > 0 && isBlankOrLineEnd(text[end - 1])) --end;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    return end;
}

// Reads one more item than the table holds, so that a list that does not fit is seen as such
// instead of being cut at the table's end.
JccListLoad readList(const QString& appDir, const ListFile& list, QStringList& items)
{
    const QString path = appDir + QString::fromUtf16(list.name);
    // A missing file is told apart from one that exists but cannot be opened or reads empty, which
    // both give the empty result.
    if (!plat::fs::FileExists(path))
        return list.missing;
    items = readJccListItems(path, list.capacity + 1);
    if (items.isEmpty())
        return list.empty;
    // More items than the capacity can only come from the one extra item read; the items stay
    // filled, but the caller stores nothing on this result.
    if (items.size() > list.capacity)
        return list.tooLong;
    return JccListLoad::Loaded;
}

// The block lines the call areas offer reach this far.
constexpr int blockLinesOffered()
{
    // The highest firstBlock + furtherBlocks over the areas: area "6" gives 56 + 10 = 66.
    int last = 0;
    for (const jcc::CallArea& area : jcc::kCallAreas) last = std::max(last, area.firstBlock + area.furtherBlocks);
    return last;
}

bool isHeading(QStringView line)
{
    return line.startsWith(jcc::kHeadingMark) || line.startsWith(jcc::kNoteMark);
}

// The number field: digits from character 1, then blanks to its end.
bool isEntry(QStringView line)
{
    // The line needs both fields' width, 19 characters; the number is one to six digits from the
    // start, then only blanks to character 6. "1234  " passes and "12 34 " fails; the name part is
    // not checked.
    if (line.size() < jcc::kNumberWidth + jcc::kNameWidth) return false;
    int digits = 0;
    while (digits < jcc::kNumberWidth && line[digits] >= u'0' && line[digits] <= u'9') ++digits;
    if (digits == 0) return false;
    for (int i = digits; i < jcc::kNumberWidth; ++i)
        if (line[i] != u' ') return false;
    return true;
}

// A line number of a block range: digits, blanks around them allowed; 0 when it is none.
int rangeNumber(QStringView field)
{
    const QStringView digits = field.trimmed();
    if (digits.isEmpty()) return 0;
    int value = 0;
    for (QChar c : digits) {
        // Any character other than a digit gives 0, which blockListFault refuses as a first line
        // below 1.
        if (c < u'0' || c > u'9') return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString tooFewLines(qsizetype lines, int needed)
{
    return QStringLiteral("%1 行しかありません。%2 行目まで要ります").arg(lines).arg(needed);
}

QString badLine(qsizetype index)
{
    return QStringLiteral("%1 行目が一覧の行の形になっていません").arg(index + 1);
}

void store(const QStringList& items, std::span<QString> table)
{
    // Elements beyond the last item keep the empty text the load filled them with.
    for (qsizetype i = 0; i < items.size(); ++i)
        table[size_t(i) + 1] = items[i];
}

}  // namespace

QStringList readJccListItems(const QString& path, int maxItems)
{
    QFile file(plat::fs::hostPath(path));
    // A path the host cannot give, or a file that does not open, reads as no items.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    QString text = plat::text::fromCp932(file.readAll());
    // The Ctrl-Z cut comes before the trailing-blank trim, so blanks just before the mark go too.
    if (const qsizetype mark = text.indexOf(QChar(kEndOfFileMark)); mark >= 0) text.truncate(mark);
    text.truncate(endOfLastEntry(text));
    return plat::fs::splitItems(text, maxItems);
}

QString cityListFault(const QStringList& lines)
{
    if (lines.size() < jcc::kCityListLines) return tooFewLines(lines.size(), jcc::kCityListLines);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!isHeading(lines[i]) && !isEntry(lines[i])) return badLine(i);
    return {};
}

QString blockListFault(const QStringList& lines, int cityLines)
{
    if (lines.size() < blockLinesOffered()) return tooFewLines(lines.size(), blockLinesOffered());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (line.size() < jcc::kBlockRangeWidth) return badLine(i);
        const QStringView range = line.right(jcc::kBlockRangeWidth);
        const int first = rangeNumber(range.mid(0, 4)), last = rangeNumber(range.mid(5, 4));
        // The block's last line may not go past the city list actually read, so every range points
        // at a stored city line.
        if (first < 1 || last < first || last > cityLines) return badLine(i);
    }
    return {};
}

QString jccListNotWholeMessage(const QString& path, const QString& fault)
{
    return QStringLiteral("JCC リスト %1 が途中で切れているか、壊れています（%2）。\r"
                          "このファイルの名前を変えてから、インストールセットを配置し直して下さい"
                          "（tools/run.sh または install/lay-out.sh が、無いファイルを入れ直します）。"
                          "入るのはインストールセットに付いている元のリストで、このファイルに加えた変更は入りません。")
        .arg(path, fault);
}

JccListLoad loadJccLists(Module1& M, QString* fault)
{
    // Element 1 of the city table is never empty once a load has stored both lists, so it marks a
    // done load. Both tables are emptied before reading and stored only after both lists pass, so
    // a failed load leaves both empty and the next call tries again.
    if (!M.sJCCA[1].isEmpty())
        return JccListLoad::AlreadyLoaded;
    M.sJCCA.fill(QString());
    M.sJCCC.fill(QString());
    QStringList cities, blocks;
    QString notWhole;
    if (const JccListLoad result = readList(M.sAPPDIR, kCityList, cities); result != JccListLoad::Loaded)
        return result;
    if (notWhole = cityListFault(cities); !notWhole.isEmpty()) {
        // The fault text is given only for the two not-whole results.
        if (fault) *fault = notWhole;
        return JccListLoad::CityListNotWhole;
    }
    if (const JccListLoad result = readList(M.sAPPDIR, kBlockList, blocks); result != JccListLoad::Loaded)
        return result;
    if (notWhole = blockListFault(blocks, int(cities.size())); !notWhole.isEmpty()) {
        if (fault) *fault = notWhole;
        return JccListLoad::BlockListNotWhole;
    }
    store(cities, M.sJCCA);
    store(blocks, M.sJCCC);
    return JccListLoad::Loaded;
}

QString loadJccListsOrSayWhy(Module1& M)
{
    QString fault;
    const JccListLoad result = loadJccLists(M, &fault);
    return jccListLoadMessage(result, M.sAPPDIR, fault);
}

bool loadJccListsOrTell(Plovane& P)
{
    const QString why = loadJccListsOrSayWhy(P.module1);
    // Loaded and AlreadyLoaded give no message, so both count as a success here.
    if (why.isEmpty()) return true;
    plat::sys::Pointer* pointer = P.services().pointer;
    // The hourglass is turned off while the message waits, and back on after it.
    if (pointer) pointer->setHourglass(false);
    P.MsgBox(why + QStringLiteral("\rJCC リストを読み込まずに続けます。JCC の選択にはブロックが出ません。"
                                  "ファイルは変更していません　Yes（OK) "),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QString::fromUtf16(kJccListsTitle));
    if (pointer) pointer->setHourglass(true);
    return false;
}

bool jccListLoadFailed(JccListLoad result)
{
    return result != JccListLoad::Loaded && result != JccListLoad::AlreadyLoaded;
}

QString jccListLoadMessage(JccListLoad result, const QString& appDir, const QString& fault)
{
    // The result decides which file's path the message names; a success result gives "".
    const bool city = result == JccListLoad::CityListMissing || result == JccListLoad::CityListEmpty
                   || result == JccListLoad::CityListTooLong || result == JccListLoad::CityListNotWhole;
    const ListFile& list = city ? kCityList : kBlockList;
    const QString path = appDir + QString::fromUtf16(list.name);
    switch (result) {
    case JccListLoad::CityListMissing:
    case JccListLoad::BlockListMissing:
        return QStringLiteral("JCC リスト %1 が見つかりません。").arg(path);
    case JccListLoad::CityListEmpty:
    case JccListLoad::BlockListEmpty:
        return QStringLiteral("JCC リスト %1 が空か、読めません。").arg(path);
    case JccListLoad::CityListTooLong:
    case JccListLoad::BlockListTooLong:
        return QStringLiteral("JCC リスト %1 の行数が多すぎます（%2 行まで）。").arg(path).arg(list.capacity);
    case JccListLoad::CityListNotWhole:
    case JccListLoad::BlockListNotWhole:
        return jccListNotWholeMessage(path, fault);
    case JccListLoad::Loaded:
    case JccListLoad::AlreadyLoaded:
        break;
    }
    return {};
}

}  // namespace plovane
