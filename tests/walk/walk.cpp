// The random walk and its six checks (see walk.h).
#include "walk.h"

#include "programs.h"
#include "drive_copy.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/input.h"
#include "store/qslrec.h"
#include "store/checkedcopy.h"
#include "store/folders.h"
#include "mainwin/card/designs.h"
#include "store/items.h"
#include "store/plovane.h"
#include "store/logtables.h"
#include "editor/form15.h"
#include "editor/form25.h"
#include "editor/form26.h"
#include "lists/detail/form7.h"
#include "lists/search/form14.h"
#include "lists/stats/form9.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "mainwin/entry/form12.h"
#include "mainwin/entry/form5.h"
#include "mainwin/form1.h"
#include "mainwin/card/form3.h"
#include "store/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <deque>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace walk {

namespace {

const QString kWinApp = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
const QString kWinWork = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
const QString kCall = QStringLiteral("JA1ABC");
const QString kClock = QStringLiteral("clock 2026-12-14 10:30:00");
const QString kArchive = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\QSLIDSBK.zip");

QString hostFile(const QString& winPath) { return plat::fs::hostPath(winPath); }

// HAMLOG's export the walk lays in the install folder: two contacts, or the same with a band the
// log cannot hold on its second line (the converter refuses the whole file then).
const QStringList kExportCalls = {QStringLiteral("JA1XYZ"), QStringLiteral("JR3ABC/3")};
QString exportText(int variant) {
    return QStringLiteral("JA1XYZ,24/05/03,12:34J,59,57,430,FM,,PM95RO,J,Taro,東京都千代田区,memo one,\"memo, two\",\r\n"
                          "JR3ABC/3,24/05/04,20:15U,599,579,%1,CW,2507,,,Hanako,大阪府堺市,,,\r\n")
        .arg(variant ? QStringLiteral("12000") : QStringLiteral("7"));
}

// A file's identity on its drive (device and inode): a file moved away and another put in its
// place has another. Empty for no file.
QByteArray fileId(const QString& winPath) {
    struct stat st {};
    if (::stat(QFile::encodeName(plat::fs::hostPath(winPath)).constData(), &st) != 0) return QByteArray();
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

QByteArray readAll(const QString& winPath) {
    QFile f(hostFile(winPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// While the program runs (or was stopped while running) its files lie in the install folder;
// between runs in the work folder.
bool filesInInstallFolder() { return plat::fs::FileExists(kWinApp + "QSLSET.ini"); }
QString logPath() { return filesInInstallFolder() ? kWinApp + kCall + "QSLD.dat" : kWinWork + kCall + "QSLD.bak"; }
QString stationPath() { return filesInInstallFolder() ? kWinApp + kCall + "QSLI.ini" : kWinWork + kCall + "QSLI.bak"; }
QString settingsPath() { return filesInInstallFolder() ? kWinApp + "QSLSET.ini" : kWinWork + "QSLSET.bak"; }

std::unique_ptr<testing_support::ScriptRunner> makeRunner(const QString& drive) {
    auto runner = std::make_unique<testing_support::ScriptRunner>(drive);
    testing_support::registerPrograms(*runner);
    return runner;
}

// The awkward contacts of the station: full-width names and places, a delete mark, a call in
// lower case, a JCC number beginning with 0, empty fields, fields filled to their width, dates of
// other eras; the rest ordinary.
QByteArray awkwardLog(int& count, QString& lastCard) {
    std::vector<plovane::QslRec> recs;
    auto usual = [](int n) {
        plovane::QslRec r;
        QString letters;
        for (int v = n + 26; v > 0; v /= 26) letters.prepend(QChar(u'A' + v % 26));
        r.CALL = QStringLiteral("JA%1%2").arg(n % 10).arg(letters);
        r.NAME = QStringLiteral("Taro");
        r.CARDNO = QStringLiteral("%1").arg(n, 6, 10, QChar(u'0'));
        r.DATE = QStringLiteral("2025/%1/%2").arg(1 + n % 12, 2, 10, QChar(u'0')).arg(1 + n % 28, 2, 10, QChar(u'0'));
        r.TIME = QStringLiteral("%1:%2J").arg(n % 24, 2, 10, QChar(u'0')).arg(n * 7 % 60, 2, 10, QChar(u'0'));
        r.RST = QStringLiteral("59 59 ");
        r.MHZ = QStringLiteral(" 430");
        r.MODE = QStringLiteral("FM");
        r.JCC = QStringLiteral("100101");
        r.FLAGS = n % 3 == 0 ? QStringLiteral("UXCJPI") : QStringLiteral("XXCJPI");
        r.DESIGN = QStringLiteral("AA");
        r.QTH1 = QStringLiteral("Tokyo");
        return r;
    };
    for (int n = 1; n <= 30; ++n) recs.push_back(usual(n));
    // Dated in order: the oldest first.
    recs[0].DATE = QStringLiteral("1988/12/31");  // the era before the last
    recs[1].DATE = QStringLiteral("2019/04/30");  // the era's last day
    recs[2].NAME = QStringLiteral("山田　花子");
    recs[2].QTH1 = QStringLiteral("東京都千代田区一");  // 16 bytes: the whole field
    recs[2].QTH2 = QStringLiteral("一ツ橋１");
    recs[3].NAME = QStringLiteral("*Jiro");  // delete mark
    recs[4].CALL = QStringLiteral("ja3xyz");  // stored in lower case
    recs[5].JCC = QStringLiteral("010101");    // begins with 0
    recs[6].NAME.clear();
    recs[6].QTH1.clear();
    recs[6].MEMO1.clear();
    recs[6].JCC.clear();
    recs[7].NAME = QStringLiteral("ＡＢＣＤＥ");  // 10 bytes, full width
    recs[7].MEMO1 = QString(20, QChar(u'メ'));   // 40 bytes
    recs[7].MEMO2 = QString(40, QChar(u'M'));
    recs[8].CALL = QStringLiteral("JA1ABC/100");  // 10 characters
    recs[9].NAME = QStringLiteral("ﾀﾛｳ");  // half-width katakana
    recs[9].QTH1 = QStringLiteral("大阪府　堺市");
    std::sort(recs.begin(), recs.end(), [](const auto& x, const auto& y) { return x.DATE < y.DATE; });
    QByteArray bytes;
    for (const auto& r : recs) bytes += plovane::encodeQslRec(r);
    count = int(recs.size());
    lastCard = QStringLiteral("000030");
    return bytes;
}

// The set-up typed on a fresh drive and its first exit.
const char* kSetUp = R"(install
clock 2026-12-14 10:30:00
start PLOVANE
type Form1.Text20 "山田 太郎"
key Form1.Text20 Enter
type Form1.Text21 "ja1abc"
key Form1.Text21 Enter
type Form1.Text22 "1000001"
key Form1.Text22 Enter
type Form1.Text26 "100101"
key Form1.Text26 Enter
type Form1.Text27 "pm95ro"
key Form1.Text27 Enter
type Form1.Text23 "東京都千代田区"
key Form1.Text23 Enter
type Form1.Text24 "ja1abc@example.jp"
key Form1.Text24 Enter
key Form1.Text25 Enter
answer Yes
click Form1.Command12
click Form1.Command17
expect ended)";

// The texts typed: of every width and kind the user's keyboard gives.
QString textOfKind(std::mt19937& rng, const ui::TextBox& box) {
    static const QStringList texts = {
        QStringLiteral("JA1XYZ"), QStringLiteral("ja2abc"), QStringLiteral("１２３４"), QStringLiteral("ＡＢＣ"),
        QStringLiteral("ｱｲｳｴｵ"), QStringLiteral("　"), QStringLiteral("*"), QStringLiteral(","), QStringLiteral("\""),
        QStringLiteral("2026/12/14"), QStringLiteral("26/12/14"), QStringLiteral("12:30"), QStringLiteral("1230"),
        QStringLiteral("59"), QStringLiteral("599"), QStringLiteral("430"), QStringLiteral("東京都港区"),
        QStringLiteral("010101"), QStringLiteral("1001"), QStringLiteral("A"), QStringLiteral("9"), QStringLiteral("ja3xyz"),
        QStringLiteral("Ｊａ１ＡＢＣ"), QStringLiteral("0"), QStringLiteral("-"),
        // Calls of the station's log, so that searches find them.
        QStringLiteral("JA1BB"), QStringLiteral("JA2BC"), QStringLiteral("JA1ABC/100"), QStringLiteral("JA5BF"), QStringLiteral("JA"),
    };
    const int pick = int(rng() % (texts.size() + 2));
    if (pick < texts.size()) return texts[pick];
    // One byte too long, its last character double-byte.
    const int limit = box.MaxLength() > 0 ? box.MaxLength() : 10;
    if (box.MaxLengthInBytes() || pick == texts.size()) return QString(qMax(0, limit - 1), QChar(u'A')) + QStringLiteral("亜");
    return QString(limit, QChar(u'B')) + QStringLiteral("亜");
}

const int kKeys[] = {ui::vbKeyReturn, ui::vbKeyEscape, ui::vbKeyTab, ui::vbKeyUp, ui::vbKeyDown, ui::vbKeyLeft,
                     ui::vbKeyRight, ui::vbKeyReturn, ui::vbKeyPageUp, ui::vbKeyPageDown, ui::vbKeyBack, ui::vbKeySpace};

QString keyName(int k) {
    switch (k) {
    case ui::vbKeyReturn: return QStringLiteral("Enter");
    case ui::vbKeyEscape: return QStringLiteral("Esc");
    case ui::vbKeyTab: return QStringLiteral("Tab");
    case ui::vbKeyUp: return QStringLiteral("Up");
    case ui::vbKeyDown: return QStringLiteral("Down");
    case ui::vbKeyLeft: return QStringLiteral("Left");
    case ui::vbKeyRight: return QStringLiteral("Right");
    case ui::vbKeyPageUp: return QStringLiteral("PageUp");
    case ui::vbKeyPageDown: return QStringLiteral("PageDown");
    case ui::vbKeyBack: return QStringLiteral("Back");
    case ui::vbKeySpace: return QStringLiteral("Space");
    }
    return QString::number(k);
}

QString quoted(const QString& t) {
    QString q = t;
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

const char* answerName(int a) {
    switch (a) {
    case ui::vbOK: return "OK";
    case ui::vbCancel: return "Cancel";
    case ui::vbYes: return "Yes";
    case ui::vbNo: return "No";
    case ui::vbAbort: return "Abort";
    case ui::vbRetry: return "Retry";
    case ui::vbIgnore: return "Ignore";
    }
    return "?";
}

std::vector<int> buttonsOf(int style) {
    switch (style & 7) {
    case ui::vbOKCancel: return {ui::vbOK, ui::vbCancel};
    case ui::vbAbortRetryIgnore: return {ui::vbAbort, ui::vbRetry, ui::vbIgnore};
    case ui::vbYesNoCancel: return {ui::vbYes, ui::vbNo, ui::vbCancel};
    case ui::vbYesNo: return {ui::vbYes, ui::vbNo};
    case ui::vbRetryCancel: return {ui::vbRetry, ui::vbCancel};
    }
    return {ui::vbOK};
}

// A field cut in the middle of a double-byte character.
bool cutCharacter(const QByteArray& rec, QString* which) {
    for (const plovane::QslField& f : plovane::kQslFields) {
        for (int i = 0; i < f.width;) {
            const auto b = uchar(rec[f.offset + i]);
            const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
            if (lead && i + 1 >= f.width) {
                *which = QStringLiteral("the field at byte %1 ends in half a character").arg(f.offset);
                return true;
            }
            i += lead ? 2 : 1;
        }
    }
    return false;
}

std::vector<QByteArray> records(const QByteArray& log) {
    std::vector<QByteArray> r;
    for (int i = 0; i + plovane::kQslRecLength <= log.size(); i += plovane::kQslRecLength) r.push_back(log.mid(i, plovane::kQslRecLength));
    return r;
}

// The fields in which two records differ, as "NAME \"a\" to \"b\"".
QString fieldsApart(const QByteArray& a, const QByteArray& b) {
    QStringList out;
    for (const plovane::QslField& f : plovane::kQslFields) {
        const QByteArray x = a.mid(f.offset, f.width), y = b.mid(f.offset, f.width);
        if (x != y)
            out << QStringLiteral("bytes %1-%2 \"%3\" to \"%4\"").arg(f.offset).arg(f.offset + f.width - 1)
                       .arg(plat::text::fromCp932(x), plat::text::fromCp932(y));
    }
    return out.join(QStringLiteral(", "));
}

QString callOf(const QByteArray& rec) { return plovane::trimmedField(plovane::decodeQslRec(rec).CALL); }

// A success told for a save of a contact, and a failure of the log's write.
bool tellsSuccess(const QString& t) {
    return t.contains(QStringLiteral("完了")) || t.contains(QStringLiteral("保存しました")) || t.contains(QStringLiteral("書き込みました"));
}
bool tellsLogFailure(const QString& t) {
    return t.contains(QStringLiteral("何も保存していません")) || t.contains(QStringLiteral("どの記録も書き換えていません"))
        || t.contains(QStringLiteral("保存されていません"))
        || (t.contains(QStringLiteral("ログファイル")) && t.contains(QStringLiteral("書き込め")) && !tellsSuccess(t));
}

// The texts a user sees on the windows shown, to find the record a save wrote among them.
QStringList shownTexts(ui::Application& app) {
    QStringList texts;
    for (ui::Form* f : app.loadedForms()) {
        if (!f->Visible()) continue;
        for (ui::Control* c : f->controls()) {
            if (!c->shownOnScreen()) continue;
            if (auto* t = dynamic_cast<ui::TextBox*>(c)) texts << t->Text();
            else if (auto* l = dynamic_cast<ui::Label*>(c)) texts << l->Caption();
            else if (auto* lc = dynamic_cast<ui::ListControl*>(c)) texts << lc->List(lc->ListIndex());
            else if (auto* g = dynamic_cast<ui::FlexGrid*>(c); g && g->Row() >= g->FixedRows() && g->Row() < g->Rows())
                for (int col = 0; col < g->Cols(); ++col) texts << g->TextMatrix(g->Row(), col);  // the line highlighted
        }
    }
    return texts;
}



// A text as the user reads it: without the blanks (half and full width) around it.
QString bareText(QString t) {
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(u'\u3000'); };
    while (!t.isEmpty() && blank(t.back())) t.chop(1);
    while (!t.isEmpty() && blank(t.front())) t.remove(0, 1);
    return t;
}
QString withoutMark(QString t, QChar mark) {
    t = bareText(t);
    while (!t.isEmpty() && (t[0] == mark || (mark == QLatin1Char('*') && t[0] == QChar(u'＊')))) t = bareText(t.mid(1));
    return t;
}

// What a list heading names: the field of the record its column shows (-1: none known).
int fieldOfHeading(const QString& heading) {
    static const std::pair<const char*, int> headings[] = {
        {"RecdNo", plovane::QslCol::RECNO}, {"↓ CALL", plovane::QslCol::CALL}, {"*Name", plovane::QslCol::NAME},
        {"Card #", plovane::QslCol::CARDNO}, {"20' DATE", plovane::QslCol::DATE}, {"Time", plovane::QslCol::TIME},
        {"Hrs", plovane::QslCol::HRS}, {"Mrs", plovane::QslCol::MRS}, {"MHz", plovane::QslCol::MHZ},
        {"Mod", plovane::QslCol::MODE}, {"Out", plovane::QslCol::POWER}, {"H", plovane::QslCol::DESIGN},
        {"JCC", plovane::QslCol::JCC}, {"〒", plovane::QslCol::POSTAL}, {"QTH1", plovane::QslCol::QTH1},
        {"QTH2", plovane::QslCol::QTH2}, {"G.L", plovane::QslCol::GL}, {"G:L", plovane::QslCol::GL},
        {"Memo1", plovane::QslCol::MEMO1}, {"Memo2", plovane::QslCol::MEMO2}};
    const QString h = bareText(heading);
    for (const auto& [text, field] : headings)
        if (h == QString::fromUtf8(text)) return field;
    return -1;
}

// The record's field col as the user would read it, to compare a drawn cell with.
QString fieldText(const plovane::QslRec& rec, int col) {
    using C = plovane::QslCol;
    switch (col) {
    case C::CALL: return bareText(rec.CALL);
    case C::NAME: return withoutMark(rec.NAME, QLatin1Char('*'));
    case C::CARDNO: return bareText(rec.CARDNO);
    case C::DATE: return bareText(rec.DATE);
    case C::TIME: return bareText(rec.TIME);
    case C::HRS: return bareText(plovane::rstHis(rec));
    case C::MRS: return bareText(plovane::rstMine(rec));
    case C::MHZ: return bareText(rec.MHZ);
    case C::MODE: return bareText(rec.MODE);
    case C::POWER: return bareText(rec.POWER);
    case C::DESIGN: return bareText(rec.DESIGN);
    case C::JCC: return bareText(rec.JCC);
    case C::POSTAL: return bareText(rec.POSTAL);
    case C::QTH1: return bareText(rec.QTH1);
    case C::QTH2: return bareText(rec.QTH2);
    case C::GL: return bareText(rec.GL);
    case C::MEMO1: return bareText(rec.MEMO1);
    case C::MEMO2: return bareText(rec.MEMO2);
    }
    return QString();
}

// A drawn cell shows the field: the same text, or the first part of it (a time without its
// zone, a cut report, the design letter), or for the date its last part ("yy/mm/dd"); an empty
// cell shows nothing wrong.
bool cellShows(const QString& cellText, const plovane::QslRec& rec, int col, int recno) {
    using C = plovane::QslCol;
    QString cell = col == C::CALL ? bareText(plovane::bareCall(cellText)) : col == C::NAME ? withoutMark(cellText, QLatin1Char('*')) : bareText(cellText);
    if (cell.isEmpty()) return true;
    if (col == C::RECNO) return plovane::recnoOfCell(cell) == recno;
    const QString field = fieldText(rec, col);
    if (col == C::CARDNO) {
        bool a = false, b = false;
        const int x = cell.toInt(&a), y = field.toInt(&b);
        if (a && b) return x == y;
    }
    if (col == C::DATE) return field.endsWith(cell);
    return field == cell || field.startsWith(cell);
}

struct GridCheck {
    int row = 0;
    QString what;
};

// The record a drawn row names: a number in the column headed "RecdNo" or in a column without a
// heading; of those, the one whose fields the row shows. 0 when the row names none.
int rowRecord(const ui::FlexGrid& g, int row, const std::vector<QByteArray>& recs, QString* mismatch) {
    std::vector<int> field(size_t(g.Cols()), -1), candidates;
    for (int c = 0; c < g.Cols(); ++c) {
        field[size_t(c)] = fieldOfHeading(g.TextMatrix(0, c));
        const bool numberColumn = field[size_t(c)] == plovane::QslCol::RECNO || bareText(g.TextMatrix(0, c)).isEmpty();
        if (!numberColumn) continue;
        const QString t = bareText(g.TextMatrix(row, c));
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok && n >= 1 && n <= int(recs.size()) && std::find(candidates.begin(), candidates.end(), n) == candidates.end()) candidates.push_back(n);
    }
    QString first;
    for (int n : candidates) {
        const plovane::QslRec rec = plovane::decodeQslRec(recs[size_t(n - 1)]);
        QString wrong;
        for (int c = 0; c < g.Cols() && wrong.isEmpty(); ++c) {
            // The number column names the row's record or its place in the list (the detailed
            // list numbers its hits under the same heading): it only offers the record.
            if (field[size_t(c)] < 0 || field[size_t(c)] == plovane::QslCol::RECNO || g.ColWidth(c) == 0) continue;
            if (!cellShows(g.TextMatrix(row, c), rec, field[size_t(c)], n))
                wrong = QStringLiteral("under \"%1\" it shows \"%2\", record %3 holds \"%4\"")
                            .arg(bareText(g.TextMatrix(0, c)), g.TextMatrix(row, c)).arg(n)
                            .arg(field[size_t(c)] == plovane::QslCol::RECNO ? QString::number(n) : fieldText(rec, field[size_t(c)]));
        }
        if (wrong.isEmpty()) return n;
        first += (first.isEmpty() ? QString() : QStringLiteral("; ")) + wrong;
    }
    if (mismatch) *mismatch = first;
    return 0;
}

// Every drawn row of a list shows, under each heading, the field of the record it names.
QString badRow(const ui::FlexGrid& g, const std::vector<QByteArray>& recs) {
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        QString wrong;
        if (rowRecord(g, r, recs, &wrong) == 0 && !wrong.isEmpty()) return QStringLiteral("row %1: %2").arg(r).arg(wrong);
    }
    return QString();
}

// The detailed list's number column numbers what its heading says: under "ListNo" the rows by
// their places among the hits, one after another; under "RecdNo" each row by its record.
QString badNumberCell(const ui::FlexGrid& g, const std::vector<QByteArray>& recs) {
    const int col = plovane::QslCol::LISTNO;
    const QString heading = bareText(g.TextMatrix(0, col));
    const bool byPlace = heading == u"ListNo";
    if (!byPlace && heading != u"RecdNo") return QString();
    int firstRow = -1, firstNumber = 0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString cell = bareText(g.TextMatrix(r, col));
        const int n = rowRecord(g, r, recs, nullptr);
        if (cell.isEmpty() || n == 0) continue;
        if (firstRow < 0) firstRow = r, firstNumber = cell.toInt();
        const int wanted = byPlace ? firstNumber + (r - firstRow) : n;
        if (cell.toInt() != wanted)
            return QStringLiteral("row %1, which shows record %2 (%3), is numbered \"%4\" under \"%5\", not %6")
                .arg(r).arg(n).arg(callOf(recs[size_t(n - 1)]), cell, heading).arg(wanted);
    }
    return QString();
}

// The records a list names, row by row from the top, each read as rules 4 and 5 read a row.
std::vector<int> listedRecords(const ui::FlexGrid& g, const std::vector<QByteArray>& recs) {
    std::vector<int> listed;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (const int n = rowRecord(g, r, recs, nullptr); n > 0) listed.push_back(n);
    return listed;
}

// The number a label shows in a caption of the form pattern (its one group), or -1.
int numberIn(const QString& caption, const QRegularExpression& pattern) {
    const auto m = pattern.match(caption);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The fewest columns moved to the front that leave the list drawn in the order it is: the places
// before the longest run at the end that keeps the columns' own order.
int fewestMoves(const ui::FlexGrid& g) {
    int start = g.Cols() - 1;
    while (start > 1 && g.columnAt(start - 1) < g.columnAt(start)) --start;
    return start - 1;
}

// A range label pair names the first and the last record listed, or their places in a list
// numbered by its own places; a list of none ends its range at 0.
bool rangeTells(int first, int last, const std::vector<int>& listed) {
    const int n = int(listed.size());
    if (n == 0) return last == 0 && first <= 1;
    return (first == listed.front() && last == listed.back()) || (first == 1 && last == n);
}
QString listedText(const std::vector<int>& listed) {
    return listed.empty() ? QStringLiteral("no record") : QStringLiteral("%1 records, %2 to %3").arg(listed.size()).arg(listed.front()).arg(listed.back());
}

// The counters and labels that describe a list, set apart from it, against what the list shows:
// the detailed list's hit count and range, the list window's range, its moved-column counter and
// the bar's hit count, last date and log total, the text search's count of its hit lines, the
// card's hit list count and its hit stepper against the hit list.
QString countersDisagree(ui::Application& a, const std::vector<QByteArray>& recs) {
    static const QRegularExpression six(QStringLiteral("^\\s*([0-9]{6})\\s*$")), count(QStringLiteral("^検索数 ([0-9]+) 件$")),
        moves(QStringLiteral("^[←→] ([0-9]+)$")), total(QStringLiteral("総件数 ([0-9]+)件")), plain(QStringLiteral("^\\s*([0-9]+)\\s*$")),
        date(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{2}$"));
    auto shown = [](const ui::Form* f, const ui::Control& c) { return f->Visible() && c.shownOnScreen(); };
    if (auto* detail = static_cast<plovane::Form7*>(a.loadedForm(QStringLiteral("Form7"))); detail && detail->Visible()) {
        const std::vector<int> listed = listedRecords(detail->MSHFlexGrid1, recs);
        const int n = int(listed.size());
        if (const int told = numberIn(detail->Label12.Caption(), count); told >= 0 && shown(detail, detail->Label12) && told != n)
            return QStringLiteral("the detailed list tells \"%1\" and lists %2").arg(detail->Label12.Caption()).arg(n);
        const int first = numberIn(detail->Label18.Caption(), six), last = numberIn(detail->Label11.Caption(), six);
        // A count told as not decided yet ("未定") leaves the range labels undecided with it.
        const bool undecided = detail->Label12.Caption().contains(QStringLiteral("未定"));
        if (!undecided && first >= 0 && last >= 0 && shown(detail, detail->Label18) && shown(detail, detail->Label11) && !rangeTells(first, last, listed))
            return QStringLiteral("the detailed list's range labels tell %1 to %2, it lists %3").arg(detail->Label18.Caption(), detail->Label11.Caption(), listedText(listed));
    }
    auto* list = static_cast<plovane::Form8*>(a.loadedForm(QStringLiteral("Form8")));
    if (list && list->Visible()) {
        const ui::FlexGrid& g = list->MSHFlexGrid1;
        const std::vector<int> listed = listedRecords(g, recs);
        const int first = numberIn(list->Label9.Caption(), six), last = numberIn(list->Label5.Caption(), six);
        // Both at 000000: no window of records is set (the whole log or a search to come).
        if (first >= 0 && last >= 0 && (first > 0 || last > 0) && shown(list, list->Label9) && shown(list, list->Label5) && !rangeTells(first, last, listed))
            return QStringLiteral("the list window's range labels tell %1 to %2, it lists %3").arg(list->Label9.Caption(), list->Label5.Caption(), listedText(listed));
        // The counter beside "移動数" counts the columns moved to the front, at least as many as
        // the order drawn needs; no counter while the columns stand in their own order.
        if (shown(list, list->Label4) && shown(list, list->Label12)) {
            const int told = numberIn(list->Label4.Caption(), moves), needed = fewestMoves(g);
            const bool counting = list->Label12.Caption() == QStringLiteral("移動数");
            if (counting && told >= 0 && told < needed)
                return QStringLiteral("the list window's counter tells \"%1\" moves, its columns are drawn after %2").arg(list->Label4.Caption()).arg(needed);
            if (!counting && needed > 0)
                return QStringLiteral("the list window's columns are drawn after %1 moves and its heading is \"%2\", \"%3\"")
                    .arg(needed).arg(list->Label12.Caption(), list->Label4.Caption());
        }
    }
    if (auto* bar = static_cast<plovane::Form10*>(a.loadedForm(QStringLiteral("Form10"))); bar && bar->Visible()) {
        if (const int told = numberIn(bar->Frame1.Caption(), total); told >= 0 && shown(bar, bar->Frame1) && told != int(recs.size()))
            return QStringLiteral("the bar's title \"%1\" and the log holds %2 contacts").arg(bar->Frame1.Caption().simplified()).arg(recs.size());
        // The result block counts the list window's rows and dates its last one, when the bar is
        // wide enough to show it.
        if (list && list->Visible() && bar->Frame3.Left() < bar->Width()) {
            const std::vector<int> listed = listedRecords(list->MSHFlexGrid1, recs);
            if (const int told = numberIn(bar->Label7.Caption(), plain); told >= 0 && shown(bar, bar->Label7) && told != int(listed.size()))
                return QStringLiteral("the bar tells %1 hits and the list window lists %2").arg(told).arg(listed.size());
            const QString last = bareText(bar->Label8.Caption());
            if (date.match(last).hasMatch() && shown(bar, bar->Label8) && !listed.empty()) {
                const QString stored = fieldText(plovane::decodeQslRec(recs[size_t(listed.back() - 1)]), plovane::QslCol::DATE);
                if (!stored.endsWith(last))
                    return QStringLiteral("the bar tells the last hit on %1, the list window's last record %2 is dated %3").arg(last).arg(listed.back()).arg(stored);
            }
        }
    }
    // The contact editor's header and its total label count the log too, where they tell a total.
    if (auto* editor = static_cast<plovane::Form15*>(a.loadedForm(QStringLiteral("Form15"))); editor && editor->Visible()) {
        static const QRegularExpression all(QStringLiteral("全件数 ([0-9]+)"));
        for (auto [caption, c] : {std::pair<QString, const ui::Control*>{editor->Frame1.Caption(), &editor->Frame1}, {editor->Label26.Caption(), &editor->Label26}}) {
            const int told = std::max(numberIn(caption, total), numberIn(caption, all));
            if (told >= 0 && shown(editor, *c) && told != int(recs.size()))
                return QStringLiteral("the contact editor tells \"%1\" and the log holds %2 contacts").arg(caption.simplified()).arg(recs.size());
        }
    }
    // The list window's text search counts the hit lines it holds.
    if (auto* search = static_cast<plovane::Form14*>(a.loadedForm(QStringLiteral("Form14"))); search && search->Visible()) {
        static const QRegularExpression lines(QStringLiteral("^検文数\\s+([0-9]+) 件$"));
        if (const int told = numberIn(search->Label1.Caption(), lines); told >= 0 && shown(search, search->Label1) && told != search->List1.ListCount())
            return QStringLiteral("the text search tells \"%1\" and holds %2 hit lines").arg(search->Label1.Caption()).arg(search->List1.ListCount());
    }
    // The card's hit stepper reaches as far as the hit list holds lines, and its count tells them.
    auto* main = static_cast<plovane::Form1*>(a.loadedForm(QStringLiteral("Form1")));
    // The delete marks told beside the lists: how many contacts carry the mark and, on the list
    // window, the numbers of the first of them.
    {
        static const QRegularExpression told(QStringLiteral("^削除\\(\\*\\)\\s*([0-9]*)\\s*件(?:>\\s*([0-9/]*))?"));
        std::vector<int> marked;
        for (size_t i = 0; i < recs.size(); ++i) {
            const QString name = plovane::decodeQslRec(recs[i]).NAME;
            qsizetype at = 0;
            while (at < name.size() && name[at] == QLatin1Char(' ')) ++at;
            if (at < name.size() && name[at] == QLatin1Char('*')) marked.push_back(int(i) + 1);
        }
        auto* detailNow = static_cast<plovane::Form7*>(a.loadedForm(QStringLiteral("Form7")));
        for (auto [f, label] : {std::pair<ui::Form*, ui::Label*>{list, list ? &list->Label15 : nullptr}, {detailNow, detailNow ? &detailNow->Label9 : nullptr}}) {
            if (!f || !label || !shown(f, *label)) continue;
            const auto m = told.match(label->Caption());
            if (!m.hasMatch()) continue;
            if (m.captured(1).toInt() != int(marked.size()))
                return QStringLiteral("\"%1\" is told and the log holds %2 contacts marked for deletion").arg(label->Caption()).arg(marked.size());
            const QStringList numbers = m.captured(2).split(QLatin1Char('/'), Qt::SkipEmptyParts);
            for (qsizetype k = 0; k < numbers.size(); ++k)
                if (numbers[k].size() == 6 && (k >= qsizetype(marked.size()) || numbers[k].toInt() != marked[size_t(k)]))
                    return QStringLiteral("\"%1\" is told and the contacts marked for deletion are records %2").arg(label->Caption(), listedText(marked));
        }
    }
    // The main window's record block, and its title panel before "スタート", count the contacts of the log.
    for (const ui::Label* count : {main ? &main->Label27 : nullptr, main ? &main->Label73 : nullptr})
        if (count && shown(main, *count))
            if (const int told = numberIn(count->Caption(), plain); told >= 0 && told != int(recs.size()))
                return QStringLiteral("the main window's %1 counts %2 contacts and the log holds %3").arg(count->name()).arg(told).arg(recs.size());
    auto* hits = static_cast<plovane::Form5*>(a.loadedForm(QStringLiteral("Form5")));
    if (hits && hits->Visible()) {
        const int lines = hits->List1.ListCount();
        if (const int told = numberIn(hits->Label4.Caption(), plain); told >= 0 && shown(hits, hits->Label4) && told != lines)
            return QStringLiteral("the hit list tells %1 hits and holds %2 lines").arg(told).arg(lines);
        // A stepper switched off steps nothing: its range tells nothing either.
        if (main && main->Visible() && main->HScroll1.takesInput() && main->HScroll1.Max() != lines)
            return QStringLiteral("the card's hit stepper reaches %1, the hit list holds %2 lines").arg(main->HScroll1.Max()).arg(lines);
    }
    return QString();
}

bool gridActive(const ui::Form* f, const ui::FlexGrid* g) {
    return f && g && f->Visible() && f->Enabled() && g->takesInput() && g->HighLight() != ui::flexHighlightNever;
}

// The editors' boxes and the record's fields they show.
struct BoxField {
    const char* box;
    int col;
};
const BoxField kEditorBoxes[] = {
    {"Text1", plovane::QslCol::CALL},  {"Text2", plovane::QslCol::NAME},  {"Text4", plovane::QslCol::DATE},
    {"Text5", plovane::QslCol::TIME},  {"Text6", plovane::QslCol::HRS},   {"Text7", plovane::QslCol::MRS},
    {"Text8", plovane::QslCol::MHZ},   {"Text9", plovane::QslCol::MODE},  {"Text10", plovane::QslCol::POWER},
    {"Text11", plovane::QslCol::DESIGN}, {"Text12", plovane::QslCol::JCC}, {"Text13", plovane::QslCol::POSTAL},
    {"Text14", plovane::QslCol::QTH1}, {"Text15", plovane::QslCol::QTH2}, {"Text16", plovane::QslCol::GL},
    {"Text17", plovane::QslCol::MEMO1}, {"Text18", plovane::QslCol::MEMO2}};
const BoxField kCardBoxes[] = {
    {"Text12", plovane::QslCol::CALL}, {"Text40", plovane::QslCol::NAME}, {"Text30", plovane::QslCol::HRS},
    {"Text31", plovane::QslCol::MRS},  {"Text32", plovane::QslCol::POSTAL}, {"Text33", plovane::QslCol::QTH1},
    {"Text34", plovane::QslCol::QTH2}, {"Text36", plovane::QslCol::JCC}, {"Text37", plovane::QslCol::GL},
    {"Text38", plovane::QslCol::MEMO1}, {"Text39", plovane::QslCol::MEMO2}, {"Text28", plovane::QslCol::DATE},
    {"Text29", plovane::QslCol::TIME}};

// A box's text as the user reads the value: without the received arrow, the delete mark and
// the blanks around it.
QString boxValue(const QString& boxText, int col) {
    using C = plovane::QslCol;
    return col == C::CALL ? withoutMark(QString(boxText).remove(QChar(u'↓')), QLatin1Char(' '))
         : col == C::NAME ? withoutMark(boxText, QLatin1Char('*')) : bareText(boxText);
}

// A time as the 12-hour clock shows it ("11:41 PM") in the 24 hours the record keeps ("23:41");
// any other text as it is.
QString in24Hours(const QString& t) {
    static const QRegularExpression twelve(QStringLiteral("^([0-9]{1,2}):([0-9]{2}) ?([AP]M)$"));
    const auto m = twelve.match(t);
    if (!m.hasMatch()) return t;
    const int h = m.captured(1).toInt() % 12 + (m.captured(3) == QLatin1String("PM") ? 12 : 0);
    return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m.captured(2));
}

// A box shows the field: the same text, the date's last part, the time's first.
bool boxShows(const QString& boxText, const plovane::QslRec& rec, int col) {
    using C = plovane::QslCol;
    const QString box = boxValue(boxText, col);
    const QString field = fieldText(rec, col);
    if (col == C::DATE) return box.isEmpty() || field.endsWith(box);
    if (col == C::TIME || col == C::DESIGN) return box.isEmpty() || field.startsWith(in24Hours(box));
    return field == box;
}

// The bytes the record gives the value a box shows: the field's width, less the delete mark's
// place before a name (-1: a box that shows only part of its field).
int roomFor(const plovane::QslRec& rec, int col) {
    using C = plovane::QslCol;
    using R = plovane::QslRec;
    switch (col) {
    case C::CALL: return plovane::qslField(&R::CALL).width;
    case C::NAME:
        return plovane::qslField(&R::NAME).width - int(plat::text::toCp932(bareText(rec.NAME)).size())
             + int(plat::text::toCp932(withoutMark(rec.NAME, QLatin1Char('*'))).size());
    case C::HRS:
    case C::MRS: return 3;
    case C::MHZ: return plovane::qslField(&R::MHZ).width;
    case C::MODE: return plovane::qslField(&R::MODE).width;
    case C::POWER: return plovane::qslField(&R::POWER).width;
    case C::JCC: return plovane::qslField(&R::JCC).width;
    case C::POSTAL: return plovane::qslField(&R::POSTAL).width;
    case C::QTH1: return plovane::qslField(&R::QTH1).width;
    case C::QTH2: return plovane::qslField(&R::QTH2).width;
    case C::GL: return plovane::qslField(&R::GL).width;
    case C::MEMO1: return plovane::qslField(&R::MEMO1).width;
    case C::MEMO2: return plovane::qslField(&R::MEMO2).width;
    }
    return -1;
}

// Full-width letters, digits and signs as their narrow forms.
QString narrowed(QString t) {
    for (QChar& c : t)
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) c = QChar(c.unicode() - 0xFEE0);
        else if (c == QChar(u'\u3000')) c = QLatin1Char(' ');
    return t;
}

// A value shown and stored otherwise than shown: cut (to its field's width or shorter), or its
// full-width characters stored narrow. "" when the record holds it as shown (or when it differs otherwise).
QString storedAltered(const QString& boxText, const plovane::QslRec& rec, int col) {
    const int room = roomFor(rec, col);
    const QString shown = boxValue(boxText, col), stored = fieldText(rec, col);
    if (room < 0 || shown == stored) return QString();
    const int bytes = int(plat::text::toCp932(shown).size());
    if (bytes > room) return QStringLiteral("showed \"%1\" (%2 bytes), the record holds \"%3\", cut to its %4").arg(shown).arg(bytes).arg(stored).arg(room);
    if (!stored.isEmpty() && shown.startsWith(stored)) return QStringLiteral("showed \"%1\", the record holds it cut, \"%2\"").arg(shown, stored);
    if (narrowed(shown) == stored) return QStringLiteral("showed \"%1\", the record holds it narrowed, \"%2\"").arg(shown, stored);
    return QString();
}

using Boxes = std::map<QString, QString>;
// The first box of a window whose text the record does not hold: "" when all agree.
QString boxesDiffer(const plovane::QslRec& rec, const Boxes& boxes, const BoxField* table, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const auto it = boxes.find(QString::fromUtf8(table[i].box));
        if (it == boxes.end()) continue;
        if (!boxShows(it->second, rec, table[i].col))
            return QStringLiteral("%1 showed \"%2\", the record holds \"%3\"").arg(QString::fromUtf8(table[i].box), it->second, fieldText(rec, table[i].col));
    }
    return QString();
}

// The first box of a window whose value the record holds cut or narrowed: "" when none.
QString boxesAltered(const plovane::QslRec& rec, const Boxes& boxes, const BoxField* table, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const auto it = boxes.find(QString::fromUtf8(table[i].box));
        if (it == boxes.end()) continue;
        if (const QString how = storedAltered(it->second, rec, table[i].col); !how.isEmpty()) return QString::fromUtf8(table[i].box) + QLatin1Char(' ') + how;
    }
    return QString();
}

// A text sized to the record field the box stores (editors and card): one byte over it with its
// last character double-byte, full-width characters filling it, half-width kana one over it, or
// half-width kana and full-width characters mixed one byte over it. Boxes of no field get a text
// of any kind.
QString textOfWidth(std::mt19937& rng, const QString& form, const QString& box, const ui::TextBox& t) {
    const bool editor = form == QLatin1String("Form15") || form == QLatin1String("Form26");
    const BoxField* table = editor ? kEditorBoxes : form == QLatin1String("Form1") ? kCardBoxes : nullptr;
    const size_t n = editor ? std::size(kEditorBoxes) : std::size(kCardBoxes);
    int width = -1;
    for (size_t i = 0; table && i < n; ++i)
        if (box == QLatin1String(table[i].box)) width = roomFor(plovane::QslRec{}, table[i].col);
    if (width < 2) return textOfKind(rng, t);
    switch (rng() % 4) {
    case 0: return QString(width - 1, QChar(u'A')) + QStringLiteral("亜");
    case 1: return QString(width % 2, QChar(u'A')) + QString(width / 2, QChar(u'ア'));
    case 2: return QString(width + 1, QChar(u'ｱ'));
    default: {
        QString mixed;
        for (int bytes = 0, i = 0; bytes <= width; ++i) {
            mixed += i % 2 ? QChar(u'ｶ') : QChar(u'カ');
            bytes += i % 2 ? 1 : 2;
        }
        return mixed;
    }
    }
}

// The station's card pictures as the picture buttons copy them: the marker without the call
// (the save's only) and the twelve with the own call in front.
QStringList pictureNames(const QString& call, bool withMarker) {
    QStringList names;
    if (withMarker) names << QStringLiteral("kousin.jpg");
    for (const char* base : {"kousin.jpg", "qsl352st1.jpg", "qsl352y1.jpg", "qsl352y2.jpg", "qsl352y3.jpg", "qsl352y4.jpg", "qsl352y5.jpg",
                             "QSL522T1.JPG", "QSL522T2.JPG", "QSL522T3.JPG", "QSL522T4.JPG", "QSL522T5.JPG"})
        names << call + QString::fromLatin1(base);
    return names;
}
// The pictures of both folders by their Windows paths, "<missing>" for one not there.
using Pictures = std::map<QString, QByteArray>;
Pictures picturesOf(const QString& call) {
    Pictures p;
    for (const QString& folder : {kWinApp, kWinWork})
        for (const QString& name : pictureNames(call, true)) p[folder + name] = readAll(folder + name);
    return p;
}
bool pictureButton(const Step& s) {
    return s.form == QLatin1String("Form1") && (s.control == QLatin1String("Command21") || s.control == QLatin1String("Command22"));
}

Boxes boxesOf(ui::Application* app, const char* form) {
    Boxes b;
    ui::Form* f = app && !app->ended() ? app->loadedForm(QString::fromUtf8(form)) : nullptr;
    if (!f || !f->Visible()) return b;
    for (ui::Control* c : f->controls())
        if (auto* t = dynamic_cast<ui::TextBox*>(c)) b[c->name()] = t->Text();
    return b;
}

// The card's four preset rows: the line showing one of the station's preset texts, the picker
// naming its item, the label numbering it and the caption that empties the line.
struct PresetRowControls {
    const char* name;
    const char* line;
    const char* picker;
    const char* index;
    const char* clear;
};
const PresetRowControls kPresetRows[] = {
    {"Rig", "Text7", "VScroll1", "Label59", "Label10"}, {"Ant", "Text9", "VScroll2", "Label60", "Label11"},
    {"Rmks1", "Text10", "VScroll3", "Label61", "Label9"}, {"Rmks2", "Text11", "VScroll4", "Label67", "Label105"}};
// The card face's own-station block: each box stores its item at its Enter; the caption beside
// some empties it. An emptied box is typing only where its Enter stores the empty item (the JCC
// number and the grid locator); elsewhere Enter shows the item again.
struct OwnBox {
    const char* box;
    const char* clear;
    bool emptyStored;
};
const OwnBox kOwnBoxes[] = {{"Text14", "", false}, {"Text15", "", false}, {"Text16", "", false}, {"Text17", "", false},
                            {"Text18", "Label32", false}, {"Text19", "Label36", false}, {"Text44", "Label29", true}, {"Text45", "Label30", true}};
ui::TextBox& presetLine(plovane::Form1& f, int row) {
    return *static_cast<ui::TextBox*>(f.control(QString::fromUtf8(kPresetRows[row].line)));
}
// The preset the row's picker names, as the station's items hold it.
QString presetNamed(ui::Application& a, plovane::Form1& f, int row) {
    const auto& items = static_cast<plovane::Plovane&>(a).module1.sQSLI;
    const int item = static_cast<ui::ScrollBar*>(f.control(QString::fromUtf8(kPresetRows[row].picker)))->Value();
    return item >= 1 && item < int(items.size()) ? items[size_t(item)] : QString();
}

}  // namespace

// The install folder's card picture of a design, small (large false) or large.
QString cardPicture(int design, bool large) {
    return plovane::stationPath(kWinApp, kCall, large ? plovane::cardLargeName(design) : plovane::cardSmallName(design));
}

QString describe(const Step& s) {
    if (s.agree) {
        Step plain = s;
        plain.agree = false;
        return describe(plain) + QStringLiteral("   # its boxes answered Yes or OK");
    }
    const QString target = s.control.isEmpty() ? s.form : s.form + QLatin1Char('.') + s.control;
    switch (s.kind) {
    case Step::Click: return QStringLiteral("click ") + target;
    case Step::DblClick: return QStringLiteral("dblclick ") + target;
    case Step::RightClick: return QStringLiteral("press ") + target + QStringLiteral(" right");
    case Step::MiddleClick: return QStringLiteral("press ") + target + QStringLiteral(" middle");
    case Step::Paste: return QStringLiteral("paste %1 %2   # the clipboard holding it").arg(target, quoted(s.text));
    case Step::RightCell: return QStringLiteral("cell %1 %2 %3 right").arg(target).arg(s.a).arg(s.b);
    case Step::Type:
        return QStringLiteral("type %1 %2").arg(target, quoted(s.text)) + (s.b == 1 ? QStringLiteral("\n    key %1 Enter").arg(target) : QString());
    case Step::Clear: return QStringLiteral("clear %1   # its text selected and deleted").arg(target);
    case Step::Key: return QStringLiteral("key %1 %2").arg(target, keyName(s.a));
    case Step::Pick: return QStringLiteral("pick %1 %2").arg(target).arg(s.a);
    case Step::Cell: return QStringLiteral("cell %1 %2 %3").arg(target).arg(s.a).arg(s.b);
    case Step::DblCell: return QStringLiteral("dblcell %1 %2 %3").arg(target).arg(s.a).arg(s.b);
    case Step::Scroll: return QStringLiteral("scroll %1 %2").arg(target).arg(s.a);
    case Step::ScrollGrid: return QStringLiteral("scroll grid %1 to row %2").arg(target).arg(s.a);
    case Step::Day: return QStringLiteral("day %1 (+%2 days)").arg(target).arg(s.a);
    case Step::Close: return QStringLiteral("close %1   # its close box").arg(target);
    case Step::Tick: return QStringLiteral("tick ") + target;
    case Step::Restart: return QStringLiteral("start PLOVANE   # the running program stopped, started again");
    case Step::DiskFull: return QStringLiteral("disk full %1").arg(s.a);
    case Step::PictureGone: return QStringLiteral("write gone \"%1\"   # a card picture removed by the user").arg(cardPicture(s.a, s.b));
    case Step::DiskFree: return QStringLiteral("disk free");
    case Step::Export:
        return QStringLiteral("write text \"%1LogList.csv\" %2   # HAMLOG's export%3")
            .arg(kWinApp, quoted(exportText(s.a)).replace(QLatin1String("\r"), QLatin1String("\\r")).replace(QLatin1String("\n"), QLatin1String("\\n")), s.a ? QStringLiteral(", one line not convertible") : QString());
    case Step::Converter: {
        static const char* ends[] = {"click Form1.Command1   # 開  始\n    click Form1.Command2   # MirelkaOn\n    start PLOVANE   # as MirelkaOn starts it",
                                     "click Form1.Command1   # 開  始\n    click Form1.Command3   # 終 了\n    start PLOVANE",
                                     "click Form1.Command2   # MirelkaOn\n    start PLOVANE   # as MirelkaOn starts it"};
        return QStringLiteral("start Brondaxel   # as the hand-off starts it\n    ") + QString::fromUtf8(ends[qBound(0, s.a, 2)]);
    }
    }
    return QString();
}

namespace {
Step st(Step::Kind k, const char* form, const char* control = "", const QString& text = QString(), int a = 0, int b = 0) {
    Step s{k, QString::fromUtf8(form), QString::fromUtf8(control), text, a, b};
    s.agree = true;
    return s;
}
}  // namespace

// The known roads. Each begins where its first step can be taken; a step whose control does not
// take input at its turn does nothing, and the walk goes on from wherever the road left it.
std::vector<Step> road(const QString& name, std::mt19937& rng) {
    auto row = [&] { return 1 + int(rng() % 12); };
    static const QStringList calls = {QStringLiteral("ja2xyz"), QStringLiteral("JA1BB"), QStringLiteral("JA2BC"), QStringLiteral("ja3xyz"), QStringLiteral("JA5BF")};
    static const QStringList memos = {QStringLiteral("via bureau"), QStringLiteral("ＱＳＬ　ＴＮＸ"), QStringLiteral("ﾒﾓ"), QStringLiteral("新しい局"), QStringLiteral("x")};
    const QString call = calls[int(rng() % calls.size())], memo = memos[int(rng() % memos.size())];
    using S = Step;
    const std::vector<Step> listMode = {st(S::Click, "Form1", "Command15"), st(S::Click, "Form1", "Command28"), st(S::Click, "Form7", "Command7")};
    auto then = [](std::vector<Step> a, const std::vector<Step>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const int r = row();
    // The roads in the list mode begin with the way into it; the steps already behind the user
    // are passed over when the road begins.
    const std::vector<Step> onRow = then(listMode, {st(S::Cell, "Form8", "MSHFlexGrid1", {}, r, 1)});
    static const char* editorBoxes[] = {"Text2", "Text10", "Text14", "Text15", "Text17", "Text18", "Text9", "Text8", "Text5"};
    const char* box = editorBoxes[rng() % std::size(editorBoxes)];
    if (name == u"list mode") return listMode;
    if (name == u"converter hand-off")
        return {st(S::Export, "", "", {}, int(rng() % 3 == 0)), st(S::Click, "Form1", "Command15"), st(S::Click, "Form1", "Command27"),
                st(S::Click, "Form1", "Command31"), st(S::Converter, "", "", {}, int(rng() % 3))};
    if (name == u"editor on a row") return onRow;
    if (name == u"editor correction")
        return then(onRow, {st(S::Type, "Form15", box, memo), st(S::Click, "Form15", "Command1")});
    if (name == u"pop-up editor")
        return then(onRow, {st(S::DblCell, "Form8", "MSHFlexGrid1", {}, r, 1), st(S::Type, "Form26", box, memo),
                            st(S::Click, "Form26", rng() % 2 ? "Command2" : "Command1")});
    if (name == u"add dialog")
        return then(onRow, {st(S::Click, "Form15", "Command11"), st(S::Type, "Form6", "Text1", call, 0, 1), st(S::Key, "Form15", "Text1", {}, ui::vbKeyReturn),
                st(S::Type, "Form15", "Text2", QStringLiteral("Jiro")), st(S::Click, "Form15", "Command3"), st(S::Click, "Form25", "Command1")});
    if (name == u"calendar") return then(onRow, {st(S::Click, "Form15", "Label4"), st(S::Day, "Form16", "MonthView1", {}, int(rng() % 20) - 10)});
    if (name == u"column moved") {
        std::vector<Step> steps = listMode;
        for (int k = 1 + int(rng() % 6); k > 0; --k) steps.push_back(st(S::Cell, "Form8", "MSHFlexGrid1", {}, 0, 2 + int(rng() % 20)));
        return steps;
    }
    if (name == u"cell copy")
        return then(onRow, {st(S::Click, "Form15", "Check13"), st(S::Cell, "Form8", "MSHFlexGrid1", {}, row(), 1 + int(rng() % 18)),
                            st(S::Click, "Form11", rng() % 2 ? "Option2" : "Option1"), st(S::Click, "Form11", "Command2")});
    if (name == u"backup window") return then(onRow, {st(S::Click, "Form15", "Command8")});
    if (name == u"backup pack") return then(onRow, {st(S::Click, "Form15", "Command8"), st(S::Click, "Form18", rng() % 3 ? "Command1" : "Command2")});
    if (name == u"single-column search")
        return then(listMode, {st(S::Click, "Form10", "Check1"), st(S::Cell, "Form8", "MSHFlexGrid1", {}, row(), 1 + int(rng() % 4)),
                st(S::Type, "Form20", "Text1", rng() % 2 ? QStringLiteral("ＪＡ") : QStringLiteral("JA1"), 0, 1)});
    if (name == u"text search")
        return then(listMode, {st(S::Click, "Form8", "Command10"), st(S::Type, "Form14", "Text1", rng() % 2 ? QStringLiteral("ＪＡ１") : QStringLiteral("JA1")),
                st(S::Click, "Form14", rng() % 2 ? "Command1" : "Command3")});
    if (name == u"detailed list paged") {
        std::vector<Step> steps = {st(S::Click, "Form1", "Command15"), st(S::Click, "Form1", "Command28"), st(S::Cell, "Form7", "MSHFlexGrid1", {}, row(), 1)};
        for (int k = 1 + int(rng() % 3); k > 0; --k) steps.push_back(st(S::Click, "Form7", rng() % 2 ? "Command2" : "Command8"));
        return steps;
    }
    static const QStringList stored = {QStringLiteral("JA1BB"), QStringLiteral("ja3xyz"), QStringLiteral("JA1ABC/100"), QStringLiteral("JA2BC")};
    const QString storedCall = stored[int(rng() % stored.size())];
    const Step start = st(S::Click, "Form1", "Command15");  // "スタート" from the title
    if (name == u"card correction")
        return {start, st(S::Click, "Form1", "Command11"), st(S::Type, "Form6", "Text1", storedCall, 0, 1), st(S::Pick, "Form5", "List1", {}, int(rng() % 2)),
                st(S::Type, "Form1", rng() % 2 ? "Text38" : "Text33", memo), st(S::Click, "Form1", "Command14")};
    if (name == u"new card")
        return {start, st(S::Click, "Form1", "Command5"), st(S::Type, "Form6", "Text1", call, 0, 1), st(S::Key, "Form1", "Text12", {}, ui::vbKeyReturn),
                st(S::Type, "Form1", "Text38", memo, 0, 1), st(S::Click, "Form1", "Command2"), st(S::Click, "Form22", "Command1")};
    if (name == u"hit list")
        return {start, st(S::Click, "Form1", "Command11"), st(S::Type, "Form6", "Text1", storedCall, 0, 1), st(S::Pick, "Form5", "List1", {}, int(rng() % 3)),
                st(S::Type, "Form1", "Text38", memo)};
    if (name == u"preset line typed") {
        // A preset line typed over without its Enter, then a way to another record or window.
        static const char* lines[] = {"Text7", "Text9", "Text10", "Text11"};
        static const QStringList typed = {QStringLiteral("IC-705 5W"), QStringLiteral("ＧＰ　アンテナ"), QStringLiteral("ﾃｽﾄ ｱﾝﾃﾅ"), QStringLiteral("TNX QSO 73")};
        std::vector<Step> steps = {start, st(S::Type, "Form1", lines[rng() % std::size(lines)], typed[int(rng() % typed.size())])};
        switch (rng() % 6) {
        case 0: return then(steps, {st(S::Click, "Form1", "Command28"), st(S::Cell, "Form7", "MSHFlexGrid1", {}, row(), 1)});
        case 1: return then(steps, {st(S::Click, "Form1", "Command11"), st(S::Type, "Form6", "Text1", storedCall, 0, 1), st(S::Pick, "Form5", "List1", {}, int(rng() % 2))});
        case 2: return then(steps, {st(S::Scroll, "Form1", "HScroll2", {}, 1 + int(rng() % 30))});
        case 3: return then(steps, {st(S::Click, "Form1", "Command5"), st(S::Type, "Form6", "Text1", call, 0, 1)});
        case 4: return then(steps, {st(S::Click, "Form1", "Command28"), st(S::Click, "Form7", "Command7")});
        default: return then(steps, {st(S::Type, "Form1", "Text43", QStringLiteral("%1").arg(row(), 6, 10, QChar(u'0')), 0, 1)});
        }
    }
    if (name == u"detailed list") return {start, st(S::Click, "Form1", "Command28"), st(S::Cell, "Form7", "MSHFlexGrid1", {}, row(), 1)};
    if (name == u"bulk rewrite")
        return then(onRow, {st(S::Type, "Form15", rng() % 2 ? "Text10" : "Text9", rng() % 2 ? QStringLiteral("50") : QStringLiteral("CW")),
                            st(S::Click, "Form15", std::array{"Command12", "Command13", "Command14", "Command15"}[rng() % 4])});
    if (name == u"sort") return then(onRow, {st(S::Click, "Form15", "Command16"), st(S::Click, "Form18", "Command4")});
    if (name == u"delete") return then(onRow, {st(S::Click, "Form15", "Command7")});
    if (name == u"delete mark")
        return then(listMode, {st(S::Click, "Form10", "Command8"), st(S::Cell, "Form8", "MSHFlexGrid1", {}, row(), 1), st(S::Click, "Form10", "Command8")});
    if (name == u"detailed delete mark")
        return {st(S::Click, "Form1", "Command15"), st(S::Click, "Form1", "Command28"), st(S::Cell, "Form7", "MSHFlexGrid1", {}, row(), 1), st(S::Click, "Form7", "Command6")};
    if (name == u"print") return then(listMode, {st(S::Click, "Form8", "Command4"), st(S::Click, "Form21", "Command1")});
    if (name == u"statistics") return then(listMode, {st(S::Click, "Form10", "Command3")});
    if (name == u"whole list") return then(listMode, {st(S::Click, "Form10", "Command1"), st(S::Click, "Form10", "Command6")});
    if (name == u"lists window")
        return {start, st(S::Click, "Form1", rng() % 2 ? "Label5" : "Label16"), st(S::Type, "Form12", rng() % 2 ? "Text2" : "Text12", rng() % 2 ? QStringLiteral("1200") : QStringLiteral("RTTY")),
                st(S::Click, "Form12", rng() % 2 ? "Command1" : "Command2")};
    if (name == u"address window") {
        // The address line, or a postal code or a name the window hands the card at Enter.
        static const std::pair<const char*, const char*> typed[] = {{"Text1", "東京都港区"}, {"Text9", "1050011"}, {"Text9", "１０５－００１１"}, {"Text11", "佐藤　一郎"}};
        const auto& [box, text] = typed[rng() % std::size(typed)];
        return {start, st(S::Click, "Form1", "Picture5"), st(S::Type, "Form3", box, QString::fromUtf8(text))};
    }
    if (name == u"detailed list search")
        return {start, st(S::Click, "Form1", "Command28"), st(S::Click, "Form7", "Text1"), st(S::Type, "Form7", "Text1", storedCall),
                st(S::Click, "Form7", "Command1"), st(S::Cell, "Form7", "MSHFlexGrid1", {}, 1 + int(rng() % 3), 1),
                st(S::Type, "Form1", "Text38", memo, 0, 1), st(S::Click, "Form1", "Command14")};
    if (name == u"card taken and given back") {
        // Stored without a card, then given one again by the no-card box or a route.
        static const char* given[] = {"Check8", "Check9", "Check10", "Check11"};
        const char* again = given[rng() % std::size(given)];
        if (rng() % 2)
            return then(onRow, {st(S::Click, "Form15", "Check8"), st(S::Click, "Form15", "Command1"), onRow.back(), st(S::Click, "Form15", again),
                                st(S::Click, "Form15", "Command1")});
        return then(onRow, {st(S::DblCell, "Form8", "MSHFlexGrid1", {}, r, 1), st(S::Click, "Form26", "Check8"), st(S::Click, "Form26", "Command2"),
                            st(S::DblCell, "Form8", "MSHFlexGrid1", {}, r, 1), st(S::Click, "Form26", again), st(S::Click, "Form26", "Command2")});
    }
    if (name == u"restore")
        return then(onRow, {st(S::Click, "Form15", "Command8"), st(S::Click, "Form18", "Command1"), st(S::Click, "Form15", "Command8"),
                            st(S::Click, "Form18", "Command2")});
    if (name == u"jcc pick") {
        const Step picks[] = {st(S::Pick, "Form4", "List2", {}, int(rng() % 4)), st(S::Pick, "Form4", "List1", {}, int(rng() % 6))};
        if (rng() % 2) return {start, st(S::Clear, "Form1", "Text36"), st(S::Key, "Form1", "Text36", {}, ui::vbKeyReturn), picks[0], picks[1]};
        // Between the opening and the pick, another control of the list mode is used: the list
        // bar's scan size halved or stepped, the editor's cell-copy box.
        const Step betweens[] = {st(S::Click, "Form10", "Label17"), st(S::Key, "Form10", "VScroll3", {}, rng() % 2 ? ui::vbKeyUp : ui::vbKeyDown),
                                 st(S::Click, "Form15", "Check13")};
        const Step between = betweens[rng() % std::size(betweens)];
        return then(onRow, {st(S::Click, "Form15", "Label12"), between, picks[0], picks[1]});
    }
    if (name == u"design without its picture") {
        // A design button pressed whose picture the user removed, then the card's correction.
        static const char* buttons[] = {"Command7", "Command8", "Command9", "Command10", "Command16"};
        const int design = 1 + int(rng() % 5);
        return {start, st(S::PictureGone, "", "", {}, design, 0), st(S::Click, "Form1", buttons[design - 1]), st(S::Type, "Form1", "Text38", memo, 0, 1),
                st(S::Click, "Form1", "Command14")};
    }
    if (name == u"picture save") return {start, st(S::Click, "Form1", "Command21")};
    if (name == u"picture restore") return {start, st(S::Click, "Form1", "Command22")};
    if (name == u"paste") {
        static const char* targets[][2] = {{"Form15", "Text17"}, {"Form15", "Text2"}, {"Form1", "Text38"}, {"Form26", "Text17"}, {"Form1", "Text40"}};
        const auto* t = targets[rng() % std::size(targets)];
        return {st(S::Paste, t[0], t[1], rng() % 2 ? QStringLiteral("via\tbureau") : QStringLiteral("line1\r\nline2"))};
    }
    return {};
}

namespace {
// The steps after which the main program runs afresh: what was typed went with the one before.
bool startsAgain(const Step& s) { return s.kind == Step::Restart || s.kind == Step::Converter; }

const QStringList kRoads = {
    QStringLiteral("list mode"), QStringLiteral("editor on a row"), QStringLiteral("editor correction"), QStringLiteral("pop-up editor"),
    QStringLiteral("add dialog"), QStringLiteral("calendar"), QStringLiteral("column moved"), QStringLiteral("cell copy"),
    QStringLiteral("backup window"), QStringLiteral("single-column search"), QStringLiteral("text search"),
    QStringLiteral("detailed list paged"), QStringLiteral("card correction"), QStringLiteral("new card"), QStringLiteral("hit list"),
    QStringLiteral("bulk rewrite"), QStringLiteral("sort"), QStringLiteral("delete"), QStringLiteral("delete mark"),
    QStringLiteral("detailed delete mark"), QStringLiteral("detailed list"), QStringLiteral("print"), QStringLiteral("statistics"), QStringLiteral("whole list"),
    QStringLiteral("paste"), QStringLiteral("picture save"), QStringLiteral("picture restore"),
    QStringLiteral("lists window"), QStringLiteral("address window"), QStringLiteral("backup pack"),
    QStringLiteral("converter hand-off"), QStringLiteral("preset line typed"), QStringLiteral("detailed list search"),
    QStringLiteral("card taken and given back"), QStringLiteral("restore"), QStringLiteral("jcc pick"), QStringLiteral("design without its picture"),
};

// The buttons whose job is to save, delete, rewrite, sort or convert: the only presses at which
// the log may change. The name is the reach line's.
// The pop-up editor's "削 除" and "開 始" stand there disabled and do nothing: they are not
// listed, so a press on them that changed the log would be told.
struct ButtonJob {
    const char* form;
    const char* control;
    const char* name;
    bool changesLog;  // false: a copy or a print, counted for the reach only
};
const ButtonJob kButtons[] = {
    {"Form1", "Command14", "card 訂正/保存", true},
    {"Form22", "Command1", "card 保存", true},
    {"Form15", "Command1", "editor 訂正保存", true},
    {"Form15", "Command3", "editor 追加保存", true},
    {"Form15", "Command7", "editor 削 除", true},
    {"Form15", "Command14", "editor ST (power)", true},
    {"Form15", "Command15", "editor ST (mode)", true},
    {"Form15", "Command12", "editor 開 始", true},
    {"Form15", "Command13", "editor 開 始 (連続)", true},
    {"Form15", "Command16", "DT/Sot", true},
    {"Form26", "Command1", "pop-up 新規保存", true},
    {"Form26", "Command2", "pop-up 訂正保存", true},
    {"Form25", "Command1", "add dialog 保 存", true},
    {"Form17", "Command1", "sort notice", true},
    {"Form18", "Command2", "QSL解凍 (restore)", true},
    {"Form18", "Command4", "SOT OK", true},
    {"Form18", "Command1", "Data圧縮", false},
    {"Form7", "Command6", "detailed 削印On/Off", true},
    {"Form7", "Command3", "detailed QSL On/Off", true},
    {"Form10", "Command8", "list 削印", true},
    {"Form15", "Check13", "SCopy", false},
    {"Form11", "Command2", "cell copy 転 送", false},
    {"Form8", "Command4", "ListPrin", false},
    {"Form21", "Command1", "List 印刷", false},
    {"Form1", "Command4", "文面印刷", false},
    {"Form1", "Command21", "画保存", false},
    {"Form1", "Command22", "画戻し", false},
};
const ButtonJob* buttonJob(const QString& form, const QString& control) {
    for (const ButtonJob& b : kButtons)
        if (form == QLatin1String(b.form) && control == QLatin1String(b.control)) return &b;
    return nullptr;
}
}  // namespace

// The windows no operation of the program shows (the sort notice, kept for its unload only):
// out of every walk's reach, so neither counted nor named as not reached.
const QStringList kShownByNone = {QStringLiteral("Form17")};

QString reachLine(const Reach& r) {
    QStringList notPressed;
    int pressed = 0, buttons = 0;
    for (const ButtonJob& b : kButtons) {
        if (kShownByNone.contains(QString::fromUtf8(b.form))) continue;
        ++buttons;
        const auto it = r.pressed.find(QString::fromUtf8(b.name));
        if (it != r.pressed.end() && it->second > 0) ++pressed;
        else notPressed << QString::fromUtf8(b.name);
    }
    QStringList notShown;
    int windows = 0, reached = 0;
    for (const QString& w : r.windowsAll) {
        if (kShownByNone.contains(w)) continue;
        ++windows;
        if (r.windows.contains(w)) ++reached;
        else notShown << w;
    }
    return QStringLiteral("reach: windows %1 of %2%3; buttons pressed %4 of %5%6; log changes %7 per 1,000 steps (%8 in %9)")
        .arg(reached).arg(windows)
        .arg(notShown.isEmpty() ? QString() : QStringLiteral(" (not: ") + notShown.join(QStringLiteral(", ")) + QLatin1Char(')'))
        .arg(pressed).arg(buttons)
        .arg(notPressed.isEmpty() ? QString() : QStringLiteral(" (not: ") + notPressed.join(QStringLiteral(", ")) + QLatin1Char(')'))
        .arg(r.steps ? 1000.0 * r.logChanges / r.steps : 0.0, 0, 'f', 1).arg(r.logChanges).arg(r.steps);
}

bool prepareStation(const QString& dir, QString* error) {
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    {
        auto runner = makeRunner(dir);
        runner->services().dialogs.autoAnswerOk = true;
        // The archiver in place, as on the user's machine.
        QDir().mkpath(dir + QStringLiteral("/Program Files (x86)/7-Zip"));
        QFile exe(dir + QStringLiteral("/Program Files (x86)/7-Zip/7z.exe"));
        if (!exe.open(QIODevice::WriteOnly)) return false;
        exe.close();
        if (!runner->run(QString::fromUtf8(kSetUp))) {
            *error = runner->output().join(u'\n');
            return false;
        }
        int count = 0;
        QString last;
        const QByteArray log = awkwardLog(count, last);
        const QString script = QStringLiteral("write line \"%1%2QSLI.bak\" 10 \"\\\" %3\\\"\"\n"
                                              "write line \"%1%2QSLI.bak\" 123 \"\\\"%4\\\"\"\n"
                                              "write line \"%1QSLSET.bak\" 19 \"\\\"%4\\\"\"")
                                   .arg(kWinWork, kCall).arg(count).arg(last);
        if (!plat::fs::writeFileAtomic(kWinWork + kCall + "QSLD.bak", log) || !runner->run(script)) {
            *error = QStringLiteral("the log could not be written: ") + runner->output().join(u'\n');
            return false;
        }
    }
    return true;
}

struct Walker::Impl {
    QString station, drive;
    Options opt;
    std::unique_ptr<testing_support::ScriptRunner> runner;
    std::unique_ptr<ui::UserInput> input;
    ui::Application* inputApp = nullptr;
    std::mt19937 boxRng;
    std::vector<testing_support::MsgBoxRecord> boxes;  // raised by the step running
    size_t shownBefore = 0;
    int stepNo = 0;
    bool diskFull = false;
    Counts counts;
    // Checks' memory.
    QByteArray log;  // the log before the step
    std::map<QString, int> shownSince, disabledSince;
    std::set<QString> everEnabled;  // windows seen shown and enabled (a notice never is)

    ui::Application* app() { return runner ? runner->program() : nullptr; }

    ui::UserInput& in() {
        if (inputApp != app() || !input) {
            input = std::make_unique<ui::UserInput>(*app());
            inputApp = app();
        }
        return *input;
    }

    void answerBoxesBy(quint32 seed) { boxRng.seed(seed); }
    bool agreeing = false;  // the step running answers every box Yes or OK
    QString clipboard;      // what a paste step pastes
    bool counting = false;  // a walk, not a replay: its windows and presses count for the reach
    const std::set<QString>* known = nullptr;  // the faults already told
    int repeats = 0;
    Reach reach;

    bool begin() {
        input.reset();
        inputApp = nullptr;
        runner.reset();  // and a full disk with it
        testing_support::copyDriveTree(station, drive);
        runner = makeRunner(drive);
        auto& dialogs = runner->services().dialogs;
        dialogs.chooseAnswer = [this](const testing_support::MsgBoxRecord& r) {
            const auto b = buttonsOf(r.style);
            if (agreeing)
                for (int yes : {ui::vbYes, ui::vbOK, ui::vbRetry})
                    if (std::find(b.begin(), b.end(), yes) != b.end()) return yes;
            return b[boxRng() % b.size()];
        };
        dialogs.chooseInput = [this](const testing_support::MsgBoxRecord&) {
            static const QStringList inputs = {QStringLiteral("JA1XYZ"), QString(), QStringLiteral("１２"), QStringLiteral("ｱｲｳ"), QStringLiteral("*")};
            return agreeing ? inputs[0] : inputs[int(boxRng() % inputs.size())];
        };
        // The pack batch makes the archive as the archiver does, each pack's its own (7-Zip's
        // fatal error when it cannot be written); at every fourth step it ends well and writes
        // nothing, as a batch edited by the user may. The unpack batch lays in the work folder
        // the files the last pack found (none before a pack). The other batches are recorded,
        // not run.
        packed = {};
        runner->services().shell.onRun = [this](const testing_support::StartedProgram& p) {
            if (p.path.contains(QLatin1String("QSLDIFF")) && !packed[2].isEmpty() && stepNo % 4 != 3) {
                const char16_t* unpacked[] = {plovane::kQslsetBak, plovane::kStageStation, plovane::kStageLog};
                for (size_t k = 0; k < packed.size(); ++k)
                    if (!plat::fs::writeFileAtomic(kWinWork + QString::fromUtf16(unpacked[k]), packed[k])) return 2;
                return 0;
            }
            if (!p.path.contains(QLatin1String("QSLDIBK")) || stepNo % 4 == 3) return 0;
            const std::array<QByteArray, 3> now = {readAll(settingsPath()), readAll(stationPath()), readAll(logPath())};
            packed = std::find(now.begin(), now.end(), QByteArray("<missing>")) == now.end() ? now : std::array<QByteArray, 3>{};
            const QByteArray comment = QStringLiteral("packed at step %1").arg(stepNo + 1).toUtf8();
            QByteArray bytes("PK\x05\x06", 4);
            bytes.append(16, '\0');
            bytes.append(char(comment.size() & 0xFF)).append(char((comment.size() >> 8) & 0xFF));
            return plat::fs::writeFileAtomic(kArchive, bytes + comment) ? 0 : 2;
        };
        answerBoxesBy(1);
        shownSince.clear();
        disabledSince.clear();
        everEnabled.clear();
        diskFull = false;
        countToldBehind = false;
        stepNo = 0;
        cardTypedFor = editorTypedFor = popupTypedFor = 0;
        cardTypedBox.clear();
        cardTypedFrom.clear();
        listsTyped.clear();
        presetTyped.clear();
        ownTyped.clear();
        runner->run(kClock + QStringLiteral("\nanswer Yes\nstart PLOVANE"));
        log = readAll(logPath());
        noteWindows();
        return app() != nullptr;
    }

    // The main program ended by the hand-off, which started the converter.
    bool handedOff() {
        const auto& started = runner->services().shell.started;
        return (!app() || app()->ended()) && !started.empty() && !started.back().waited
            && started.back().path.endsWith(QLatin1String("\\Brondaxel.exe"));
    }
    QByteArray exportBefore;  // the export in the install folder before a converter step
    bool countToldBehind = false;  // the station file's count told not written by a card save

    // The folder a conversion or a restore told it kept the replaced log in, and that log's count
    // of records.
    static std::optional<std::pair<QString, int>> keptFolderTold(const std::vector<testing_support::MsgBoxRecord>& raised) {
        static const QRegularExpression converted(QStringLiteral("変換前のログ（([0-9]+) 件の記録）は (.+) に残してあります")),
            restored(QStringLiteral("それまでの DATA（ログ ([0-9]+) 件）は次のフォルダへ移してあります：\r([^\r]+)\r"));
        for (const auto& b : raised)
            for (const QRegularExpression* told : {&converted, &restored})
                if (const auto m = told->match(b.prompt); m.hasMatch()) return std::pair{m.captured(2), m.captured(1).toInt()};
        return std::nullopt;
    }
    QByteArray logIdBefore;  // the log file's identity before a step in the backup window
    QString pickedEntry;     // the JCC picker's entry a step picks
    // The working files as the last pack found them (settings, station, log): what the archive
    // holds, and what the unpack program lays in the work folder when a restore runs it.
    std::array<QByteArray, 3> packed;

    // When each window was shown and disabled, for the check that none is left disabled.
    void noteWindows() {
        if (!app()) return;
        std::set<QString> seen;
        for (ui::Form* f : app()->loadedForms()) {
            seen.insert(f->name());
            if (f->Visible() && !shownSince.contains(f->name())) shownSince[f->name()] = stepNo;
            if (!f->Visible()) shownSince.erase(f->name());
            if (f->Visible() && !f->Enabled() && !disabledSince.contains(f->name())) disabledSince[f->name()] = stepNo;
            if (f->Enabled()) disabledSince.erase(f->name());
            if (f->Visible() && f->Enabled()) everEnabled.insert(f->name());
        }
        std::erase_if(shownSince, [&](const auto& e) { return !seen.contains(e.first); });
        std::erase_if(disabledSince, [&](const auto& e) { return !seen.contains(e.first); });
    }

    // The things the user can do now, as steps.
    std::vector<Step> choices(std::mt19937& rng) {
        std::vector<Step> out;
        ui::Application* a = app();
        auto add = [&](Step s, int weight = 1) {
            s.boxSeed = rng();
            for (int i = 0; i < weight; ++i) out.push_back(s);
        };
        if (!a || a->ended()) {
            add({Step::Restart});
            // The converter the hand-off started, on the screen in the main program's place.
            if (handedOff()) {
                Step c{Step::Converter};
                c.a = int(rng() % 3);
                c.agree = true;
                add(c, 3);
            }
            return out;
        }
        // A window first, each shown alike, then what to do in it, so that the windows with few
        // controls are reached as often as the main window with its many.
        std::vector<ui::Form*> windows;
        for (ui::Form* f : a->loadedForms())
            if (f->Visible() && f->Enabled()) windows.push_back(f);
        if (!windows.empty()) {
            ui::Form* f = windows[rng() % windows.size()];
            if (f->ControlBox && f->BorderStyle != 0) add({Step::Close, f->name()});
            if (f->onClick) add({Step::Click, f->name()});
            for (ui::Control* c : f->controls()) {
                if (!c->takesInput()) continue;
                Step s{Step::Click, f->name(), c->name()};
                if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
                    s.kind = Step::Type;
                    s.text = rng() % 3 == 0 ? textOfWidth(rng, f->name(), c->name(), *t) : textOfKind(rng, *t);
                    add(s, 2);
                    s.b = 1;  // then Enter, as a user ends a box
                    add(s, 2);
                    s.b = 0;
                    s.kind = Step::Clear;
                    add(s);
                    s.kind = Step::Key;
                    s.a = kKeys[rng() % std::size(kKeys)];
                    add(s, 2);
                    // A paste of text holding a tab or a line end, as copied from another program,
                    // or of one wider than any field.
                    s.kind = Step::Paste;
                    static const QStringList pasted = {QStringLiteral("via\tbureau"), QStringLiteral("ab\r\ncd"), QString(25, QChar(u'亜'))};
                    s.text = pasted[int(rng() % pasted.size())];
                    add(s);
                    if (c->onClick || c->onMouseDown) add({Step::Click, f->name(), c->name()});
                    if (c->onMouseDown || c->onMouseUp) add({rng() % 2 ? Step::RightClick : Step::MiddleClick, f->name(), c->name()});
                    if (c->onDblClick) add({Step::DblClick, f->name(), c->name()});
                } else if (auto* g = dynamic_cast<ui::FlexGrid*>(c)) {
                    if (g->Rows() > 0 && g->Cols() > 0) {
                        s.kind = Step::Cell;
                        s.a = int(rng() % g->Rows());
                        s.b = int(rng() % g->Cols());
                        add(s, 3);
                        s.a = 0;  // a heading
                        add(s);
                        s.kind = Step::DblCell;
                        s.a = int(rng() % g->Rows());
                        add(s);
                        s.kind = Step::ScrollGrid;
                        s.a = int(rng() % g->Rows());
                        add(s);
                        s.kind = Step::RightCell;
                        s.a = int(rng() % g->Rows());
                        add(s);
                    }
                    s.kind = Step::Key;
                    s.a = kKeys[rng() % std::size(kKeys)];
                    add(s);
                } else if (auto* l = dynamic_cast<ui::ListControl*>(c)) {
                    if (l->ListCount() > 0) {
                        s.kind = Step::Pick;
                        s.a = int(rng() % l->ListCount());
                        add(s, 2);
                    }
                    if (c->onDblClick) add({Step::DblClick, f->name(), c->name()});
                    s.kind = Step::Key;
                    s.a = kKeys[rng() % std::size(kKeys)];
                    add(s);
                } else if (auto* sb = dynamic_cast<ui::ScrollBar*>(c)) {
                    s.kind = Step::Scroll;
                    s.a = sb->Min() + int(rng() % uint(qMax(1, sb->Max() - sb->Min() + 1)));
                    add(s);
                } else if (dynamic_cast<ui::MonthView*>(c)) {
                    s.kind = Step::Day;
                    s.a = int(rng() % 60) - 30;
                    add(s);
                } else if (auto* t = dynamic_cast<ui::Timer*>(c)) {
                    if (t->Enabled() && t->Interval() > 0) add({Step::Tick, f->name(), c->name()});
                } else if (dynamic_cast<ui::CommandButton*>(c)) {
                    add(s, 5);
                    add({rng() % 2 ? Step::RightClick : Step::MiddleClick, f->name(), c->name()});
                } else if (dynamic_cast<ui::CheckBox*>(c) || dynamic_cast<ui::OptionButton*>(c)) {
                    add(s, 2);
                    add({rng() % 2 ? Step::RightClick : Step::MiddleClick, f->name(), c->name()});
                } else if (c->onClick || c->onMouseDown || c->onMouseUp) {
                    add(s);
                    if (c->onDblClick) add({Step::DblClick, f->name(), c->name()});
                    if (c->onMouseDown || c->onMouseUp) add({rng() % 2 ? Step::RightClick : Step::MiddleClick, f->name(), c->name()});
                }
            }
        }
        if (opt.restartSteps && rng() % 40 == 0) add({Step::Restart}, int(out.size()) + 1);
        if (opt.restartSteps && rng() % 60 == 0) {
            Step e{Step::Export};
            e.a = int(rng() % 3 == 0);
            add(e, int(out.size()) + 1);
        }
        if (opt.diskSteps && rng() % 40 == 0) {
            Step s{Step::DiskFull};
            s.a = log.size() + int(rng() % 600);
            add(s, int(out.size()) + 1);
        }
        if (opt.diskSteps && diskFull && rng() % 4 == 0) add({Step::DiskFree}, int(out.size()) + 1);
        if (opt.diskSteps && rng() % 80 == 0) {
            Step g{Step::PictureGone};
            g.a = 1 + int(rng() % 5), g.b = int(rng() % 2);
            add(g, int(out.size()) + 1);
        }
        return out;
    }

    // Runs a step through the user-input entry points; false when it could not be done now.
    bool run(const Step& s) {
        answerBoxesBy(s.boxSeed);
        agreeing = s.agree;
        if (s.kind == Step::DiskFull) diskFull = true;
        if (s.kind == Step::DiskFree) diskFull = false;
        if (s.kind == Step::Restart) {
            runner->services().pointer.busy = false;  // a new process, the pointer as the system gives it
            runner->run(QStringLiteral("start PLOVANE"));
            return true;
        }
        if (s.kind == Step::Export) return plat::fs::writeFileAtomic(kWinApp + QStringLiteral("LogList.csv"), plat::text::toCp932(exportText(s.a)));
        if (s.kind == Step::Converter) {
            if (!handedOff()) return false;
            runner->services().pointer.busy = false;
            runner->run(QStringLiteral("start Brondaxel"));
            auto press = [&](const char* name) {
                ui::Application* b = app();
                ui::Form* f = b && !b->ended() ? b->loadedForm(QStringLiteral("Form1")) : nullptr;
                ui::Control* c = f ? f->control(QString::fromUtf8(name)) : nullptr;
                if (c && c->takesInput()) in().click(*c);
            };
            if (s.a != 2) press("Command1");
            press(s.a == 1 ? "Command3" : "Command2");
            runner->services().pointer.busy = false;
            runner->run(QStringLiteral("start PLOVANE"));
            return true;
        }
        if (s.kind == Step::PictureGone) return QFile::remove(hostFile(cardPicture(s.a, s.b)));
        if (s.kind == Step::DiskFull || s.kind == Step::DiskFree) {
            runner->run(s.kind == Step::DiskFree ? QStringLiteral("disk free") : QStringLiteral("disk full %1").arg(s.a));
            return true;
        }
        ui::Application* a = app();
        if (!a || a->ended()) return false;
        ui::Form* f = a->loadedForm(s.form);
        if (!f) return false;
        if (s.control.isEmpty()) return s.kind == Step::Close ? in().closeForm(*f) : in().clickForm(*f);
        ui::Control* c = f->control(s.control);
        if (!c || !c->takesInput()) return false;
        switch (s.kind) {
        case Step::Click: return in().click(*c);
        case Step::DblClick: return in().dblClick(*c);
        case Step::RightClick: return in().click(*c, ui::vbRightButton);
        case Step::MiddleClick: return in().click(*c, ui::vbMiddleButton);
        case Step::Paste: {
            clipboard = s.text;
            in().readClipboard = [this] { return clipboard; };
            return dynamic_cast<ui::TextBox*>(c) && in().paste(*c);
        }
        case Step::RightCell: {
            auto* g = dynamic_cast<ui::FlexGrid*>(c);
            if (!g || s.a >= g->Rows() || s.b >= g->Cols()) return false;
            if (!in().mouseDownCell(*g, s.a, s.b, ui::vbRightButton)) return false;
            in().release(*c, ui::vbRightButton);
            return true;
        }
        case Step::Type:
            if (!in().typeText(*c, s.text)) return false;
            if (s.b == 1 && c->takesInput()) in().key(*c, ui::vbKeyReturn);
            return true;
        case Step::Clear: {
            auto* t = dynamic_cast<ui::TextBox*>(c);
            if (!t || !in().mouseDown(*c)) return false;
            in().release(*c);
            if (!t->takesInput()) return true;
            in().select(*c, 0, int(t->Text().size()));
            return in().deleteSelection(*c);
        }
        case Step::Key: return in().key(*c, s.a);
        case Step::Pick: return in().pick(*c, s.a);
        case Step::Cell:
        case Step::DblCell: {
            auto* g = dynamic_cast<ui::FlexGrid*>(c);
            if (!g || s.a >= g->Rows() || s.b >= g->Cols()) return false;
            return s.kind == Step::Cell ? in().clickCell(*g, s.a, s.b) : in().dblClickCell(*g, s.a, s.b);
        }
        case Step::ScrollGrid: {
            auto* g = dynamic_cast<ui::FlexGrid*>(c);
            return g && s.a < g->Rows() && in().scrollGrid(*g, s.a);
        }
        case Step::Scroll: {
            auto* sb = dynamic_cast<ui::ScrollBar*>(c);
            return sb && in().scroll(*sb, qBound(sb->Min(), s.a, sb->Max()));
        }
        case Step::Day: {
            auto* m = dynamic_cast<ui::MonthView*>(c);
            return m && in().clickDay(*m, m->Value() + s.a);
        }
        case Step::Tick: {
            auto* t = dynamic_cast<ui::Timer*>(c);
            if (!t) return false;
            in().tick(*t);
            return true;
        }
        default: return false;
        }
    }

    // What the windows showed before the step, for the checks after it.
    Boxes editorBefore, popupBefore, cardBefore;
    QString dialogCallBefore;
    QString editorStatusBefore;                          // the contact editor's status line
    int editorRecBefore = 0, popupRecBefore = 0, cardRecBefore = 0;
    bool editorPending = false, popupPending = false;  // typed and not saved
    int cardTypedFor = 0;                                // the card's record typed into, not saved
    bool freshTypedBefore = false;                       // a new contact on the card typed over, not saved
    bool newCardCancelBefore = false;                    // the card's "新規発行" stood as "新規取消"
    int editorTypedFor = 0, popupTypedFor = 0;           // the same for the two editors
    QString cardTypedBox;
    Boxes cardTypedFrom;                                 // each card box typed into: what it showed before
    std::set<int> listsTyped;                            // the lists window's boxes the user typed into or emptied
    std::map<int, QString> presetTyped;                  // the card's preset lines typed over and not stored: row, text
    std::array<QString, 4> presetBefore;                 // what the preset lines showed before the step
    std::map<QString, std::pair<QString, QString>> ownTyped;  // own-station boxes typed over, not stored: box, (shown before, typed)
    std::map<QString, QString> ownBefore;                // the own-station boxes before the step
    bool addressPendingBefore = false;                   // the address window held typing not handed to the card
    int addressCardBefore = -1;                          // the card the address window served
    QStringList addressBoxesBefore;                      // its postal code and name boxes
    std::set<int> listedBefore;                          // the records the list window listed
    Pictures picturesBefore;                             // before a press of a picture button
    QByteArray archiveBefore;                            // before a step in the backup window
    QString pictureCall;                                 // the own call the pictures are named by

    static bool pendingIn(const ui::Form* f, const plovane::Form15::Loaded& loaded, const Boxes& boxes) {
        if (!f || !f->Visible() || loaded.recno <= 0) return false;
        for (int i = 1; i <= 18; ++i) {
            const auto it = boxes.find(QStringLiteral("Text%1").arg(i));
            if (it != boxes.end() && it->second != loaded.shown[size_t(i)]) return true;
        }
        return false;
    }

    void noteBefore() {
        ui::Application* a = app() && !app()->ended() ? app() : nullptr;
        editorBefore = boxesOf(a, "Form15");
        popupBefore = boxesOf(a, "Form26");
        cardBefore = boxesOf(a, "Form1");
        auto* editor = a ? static_cast<plovane::Form15*>(a->loadedForm(QStringLiteral("Form15"))) : nullptr;
        auto* popup = a ? static_cast<plovane::Form26*>(a->loadedForm(QStringLiteral("Form26"))) : nullptr;
        auto* main = a ? static_cast<plovane::Form1*>(a->loadedForm(QStringLiteral("Form1"))) : nullptr;
        auto* dialog = a ? static_cast<plovane::Form25*>(a->loadedForm(QStringLiteral("Form25"))) : nullptr;
        auto* list = a ? static_cast<plovane::Form8*>(a->loadedForm(QStringLiteral("Form8"))) : nullptr;
        editorRecBefore = editor && editor->Visible() && !editor->addMarkOn() ? editor->loaded.recno : 0;
        popupRecBefore = popup && popup->Visible() ? popup->loaded.recno : 0;
        cardRecBefore = main && main->Visible() ? main->shownRecord() : 0;
        freshTypedBefore = main && main->Visible() && main->freshCardHeld && main->correctableRecord() == 0 && main->typingPending();
        newCardCancelBefore = main && main->Command5.Caption() == QStringLiteral("新規取消");
        // Pending: the user typed into the record now shown, and the boxes differ from its load.
        editorPending = editor && !editor->addMarkOn() && editorTypedFor > 0 && editorTypedFor == editorRecBefore && pendingIn(editor, editor->loaded, editorBefore);
        popupPending = popup && popupTypedFor > 0 && popupTypedFor == popupRecBefore && pendingIn(popup, popup->loaded, popupBefore);
        dialogCallBefore = dialog && dialog->Visible() ? dialog->Label13.Caption() : QString();
        editorStatusBefore = editor ? editor->Label23.Caption() : QString();
        auto* address = a ? static_cast<plovane::Form3*>(a->loadedForm(QStringLiteral("Form3"))) : nullptr;
        addressPendingBefore = address && address->typingPending();
        addressCardBefore = address ? address->cardRecord : -1;
        addressBoxesBefore = address ? QStringList{address->Text9.Text(), address->Text11.Text()} : QStringList();
        ownBefore.clear();
        if (main && main->Visible())
            for (const OwnBox& b : kOwnBoxes) ownBefore[QString::fromUtf8(b.box)] = static_cast<ui::TextBox*>(main->control(QString::fromUtf8(b.box)))->Text();
        for (size_t row = 0; row < presetBefore.size(); ++row)
            presetBefore[row] = main && main->Visible() ? presetLine(*main, int(row)).Text() : QString();
        listedBefore.clear();
        if (list && list->Visible()) {
            const auto recs = records(log);
            for (int r = list->MSHFlexGrid1.FixedRows(); r < list->MSHFlexGrid1.Rows(); ++r)
                if (const int n = rowRecord(list->MSHFlexGrid1, r, recs, nullptr)) listedBefore.insert(n);
        }
    }

    Fault check(const Step& s, bool ran, const QStringList& textsBefore) {
        (void)textsBefore;
        const QByteArray now = readAll(logPath());
        const auto& shown = runner->services().dialogs.shown();
        std::vector<testing_support::MsgBoxRecord> raised(shown.begin() + qsizetype(shownBefore), shown.end());
        // A fault already told is counted and the other checks go on.
        auto fault = [&](int rule, const QString& what) {
            Fault f{rule, what, stepNo};
            if (known && known->contains(signature(f))) {
                ++repeats;
                return Fault{};
            }
            return f;
        };
        // 1. The log whole, every field whole, the settings whole.
        if (now != "<missing>") {
            if (now.size() % plovane::kQslRecLength != 0)
                if (Fault f_ = fault(1, QStringLiteral("the log is %1 bytes, not a whole number of records").arg(now.size())); f_.rule) return f_;
            const auto recs = records(now);
            for (size_t i = 0; i < recs.size(); ++i) {
                QString which;
                if (cutCharacter(recs[i], &which)) if (Fault f_ = fault(1, QStringLiteral("record %1: %2").arg(i + 1).arg(which)); f_.rule) return f_;
            }
            std::array<QString, plovane::kStationItems + 1> own;
            if (plovane::wholeSettingsLines(stationPath(), plovane::kStationItems) != plovane::kStationItems)
                if (Fault f_ = fault(1, QStringLiteral("the station file is not whole")); f_.rule) return f_;
            if (plovane::wholeSettingsLines(settingsPath(), plovane::kQslsetItems) != plovane::kQslsetItems)
                if (Fault f_ = fault(1, QStringLiteral("the program settings file is not whole")); f_.rule) return f_;
            plovane::readSettingsFile(stationPath(), own, plovane::kStationItems);
            const int counted = own[10].trimmed().remove(QLatin1Char('"')).trimmed().toInt();
            // A card stored whose count the station file could not take is told so by the save;
            // the next start counts the log itself. The count may lag until it is written again.
            // The editors' saves tell it among the files they could not write after the log.
            for (const auto& b : raised)
                if (b.prompt.startsWith(QStringLiteral("設定ファイルに書き込めませんでした。カードは保存されています。"))
                    || (b.prompt.contains(QStringLiteral("はログに保存しました。")) && b.prompt.contains(QStringLiteral("次のファイルは書き込めませんでした"))
                        && b.prompt.contains(kCall + QStringLiteral("QSLI.ini"))))
                    countToldBehind = true;
            if (counted == int(recs.size())) countToldBehind = false;
            if (counted != int(recs.size()) && !countToldBehind)
                if (Fault f_ = fault(1, QStringLiteral("the station file counts %1 contacts, the log holds %2").arg(counted).arg(recs.size())); f_.rule) return f_;
        } else if (log != "<missing>") {
            if (Fault f_ = fault(1, QStringLiteral("the log is gone")); f_.rule) return f_;
        }
        // 1. (continued) Every log the program wrote passes the program's own whole-file check,
        // the one the exit and the copies use.
        if (now != log && now != "<missing>") {
            plovane::Replacement r{logPath(), QString(), plovane::FileKind::Log, plovane::countedContacts(stationPath()), QString()};
            const QStringList problems = plovane::sourceProblems(r);
            if (!problems.isEmpty()) if (Fault f_ = fault(1, QStringLiteral("the program's own check refuses the log it wrote: ") + problems.join(u' ')); f_.rule) return f_;
        }
        // 9. A conversion replaces the log only with the export's contacts, only an export it
        // converts whole, and keeps the log it replaced, whole, where it says.
        if (s.kind == Step::Converter && ran && now != log && log != "<missing>" && now != "<missing>") {
            QStringList calls;
            for (const QByteArray& r : records(now)) calls << plat::text::Trim(plovane::decodeQslRec(r).CALL);
            const auto kept = keptFolderTold(raised);
            const QString keptLog = kept ? kept->first + kCall + QStringLiteral("QSLD.bak") : QString();
            QString wrong;
            if (exportBefore.contains("12000")) wrong = QStringLiteral("a conversion of an export it refuses changed the log");
            else if (calls != kExportCalls)
                wrong = QStringLiteral("the log after the conversion holds \"%1\", not the export's \"%2\"").arg(calls.join(u' '), kExportCalls.join(u' '));
            else if (!kept) wrong = QStringLiteral("the conversion replaced a log of %1 contacts without saying where it is kept").arg(records(log).size());
            else if (readAll(keptLog) != log)
                wrong = QStringLiteral("the log the conversion replaced (%1 contacts) is not kept whole in \"%2\" as it said").arg(records(log).size()).arg(keptLog);
            else if (kept->second != int(records(log).size()))
                wrong = QStringLiteral("the conversion told %1 records kept of the %2 it replaced").arg(kept->second).arg(records(log).size());
            if (!wrong.isEmpty()) if (Fault f_ = fault(9, wrong); f_.rule) return f_;
        }
        // A restore that put the archive's log in place of the working one (a file of its own, of
        // the same bytes or not) tells where the replaced log went, and it lies there whole. The
        // log it puts in place is the archive's, not a change of the contacts one by one.
        const bool logRestored = s.form == QLatin1String("Form18") && s.control == QLatin1String("Command2") && ran && log != "<missing>"
                                 && now != "<missing>" && !logIdBefore.isEmpty() && fileId(logPath()) != logIdBefore;
        if (logRestored) {
            const auto kept = keptFolderTold(raised);
            const QString keptLog = kept ? kept->first + logPath().mid(logPath().lastIndexOf(u'\\') + 1) : QString();
            QString wrong;
            if (!kept) wrong = QStringLiteral("the restore replaced a log of %1 contacts without saying where it is kept").arg(records(log).size());
            else if (readAll(keptLog) != log)
                wrong = QStringLiteral("the log the restore replaced (%1 contacts) is not kept whole in \"%2\" as it said").arg(records(log).size()).arg(keptLog);
            else if (kept->second != int(records(log).size()))
                wrong = QStringLiteral("the restore told %1 records kept of the %2 it replaced").arg(kept->second).arg(records(log).size());
            if (!wrong.isEmpty()) if (Fault f_ = fault(9, wrong); f_.rule) return f_;
        }
        // 7. (a dead control) A JCC picker's entry picked lands in the JCC box of a window that
        // asks for one, or a box says why not.
        if (ran && raised.empty() && app() && !app()->ended()) {
            static const QRegularExpression coded(QStringLiteral("^\\s*([0-9A-Za-z]+)"));
            if (const auto m = coded.match(pickedEntry); m.hasMatch()) {
                bool landed = false;
                for (auto [form, box] : {std::pair{"Form1", "Text36"}, {"Form15", "Text12"}, {"Form26", "Text12"}}) {
                    ui::Form* f = app()->loadedForm(QString::fromUtf8(form));
                    auto* t = f && f->Visible() ? dynamic_cast<ui::TextBox*>(f->control(QString::fromUtf8(box))) : nullptr;
                    landed = landed || (t && bareText(t->Text()) == m.captured(1));
                }
                if (!landed)
                    if (Fault f_ = fault(7, QStringLiteral("the JCC picker's entry \"%1\" picked went into no window's JCC box, and nothing told why").arg(pickedEntry.simplified())); f_.rule)
                        return f_;
            }
        }
        const bool confirmedByBox = std::any_of(raised.begin(), raised.end(), [](const auto& b) {
            const int style = b.style & 7;
            return !b.inputBox && style != ui::vbOKOnly && (b.answer == ui::vbYes || b.answer == ui::vbOK || b.answer == ui::vbRetry);
        });
        const bool askedAnything = std::any_of(raised.begin(), raised.end(), [](const auto& b) { return b.inputBox || (b.style & 7) != ui::vbOKOnly; });
        QStringList prompts;
        for (const auto& b : raised) prompts << b.prompt;
        const bool pressedJob = [&] {
            const ButtonJob* job = buttonJob(s.form, s.control);
            return ran && job && job->changesLog && (s.kind == Step::Click || (s.kind == Step::Key && (s.a == ui::vbKeyReturn || s.a == ui::vbKeySpace)));
        }();
        if (counting && ran)
            if (const ButtonJob* job = buttonJob(s.form, s.control); job && (s.kind == Step::Click || s.kind == Step::Key)) ++reach.pressed[QString::fromUtf8(job->name)];
        if (now != log && !startsAgain(s) && !logRestored && log != "<missing>" && now != "<missing>") {
            const auto before = records(log), after = records(now);
            QString shape;
            int changedAt = -1;     // the record written (changed or added), in the log after
            int removedAt = -1;     // the record removed, in the log before
            bool many = false;
            if (before.size() == after.size()) {
                std::vector<int> diff;
                for (size_t i = 0; i < before.size(); ++i)
                    if (before[i] != after[i]) diff.push_back(int(i));
                auto sb = before, sa = after;
                std::sort(sb.begin(), sb.end());
                std::sort(sa.begin(), sa.end());
                std::vector<QByteArray> gone, come;
                std::set_difference(sb.begin(), sb.end(), sa.begin(), sa.end(), std::back_inserter(gone));
                std::set_difference(sa.begin(), sa.end(), sb.begin(), sb.end(), std::back_inserter(come));
                if (diff.size() == 1) changedAt = diff[0], shape = QStringLiteral("record %1 changed").arg(diff[0] + 1);
                else if (gone.empty()) shape = QStringLiteral("records reordered");
                else if (gone.size() == 1) {
                    // One record changed and moved in time.
                    changedAt = int(std::find(after.begin(), after.end(), come[0]) - after.begin());
                    removedAt = int(std::find(before.begin(), before.end(), gone[0]) - before.begin());
                    shape = QStringLiteral("record %1 changed and moved to %2").arg(removedAt + 1).arg(changedAt + 1);
                } else many = true, shape = QStringLiteral("%1 records changed").arg(gone.size());
            } else if (after.size() == before.size() + 1 || after.size() + 1 == before.size()) {
                const auto& longer = after.size() > before.size() ? after : before;
                const auto& shorter = after.size() > before.size() ? before : after;
                size_t i = 0;
                while (i < shorter.size() && shorter[i] == longer[i]) ++i;
                const bool oneApart = std::equal(shorter.begin() + qsizetype(i), shorter.end(), longer.begin() + qsizetype(i) + 1);
                // The saves put the log in date order: one that adds or deletes a contact also moves
                // the records that stood out of order, every record otherwise as it was.
                auto sl = longer, ss = shorter;
                std::sort(sl.begin(), sl.end());
                std::sort(ss.begin(), ss.end());
                std::vector<QByteArray> extra;
                std::set_difference(sl.begin(), sl.end(), ss.begin(), ss.end(), std::back_inserter(extra));
                const bool oneMoreReordered = !oneApart && extra.size() == 1 && std::includes(sl.begin(), sl.end(), ss.begin(), ss.end());
                if (oneApart && after.size() > before.size()) changedAt = int(i), shape = QStringLiteral("contact %1 added").arg(i + 1);
                else if (oneApart) removedAt = int(i), shape = QStringLiteral("contact %1 deleted").arg(i + 1);
                else if (oneMoreReordered && after.size() > before.size()) {
                    changedAt = int(std::find(after.begin(), after.end(), extra[0]) - after.begin());
                    shape = QStringLiteral("contact %1 added, records out of order put in order").arg(changedAt + 1);
                } else if (oneMoreReordered) {
                    removedAt = int(std::find(before.begin(), before.end(), extra[0]) - before.begin());
                    shape = QStringLiteral("contact %1 deleted, records out of order put in order").arg(removedAt + 1);
                } else {
                    size_t j = i + 1;
                    while (j < shorter.size() && shorter[j] == longer[j + 1]) ++j;
                    many = true;
                    shape = QStringLiteral("the log went from %1 to %2 contacts at record %3 (%4), with record %5 changed (%6 to %7)")
                                .arg(before.size()).arg(after.size()).arg(i + 1).arg(callOf(longer[i])).arg(j + 1)
                                .arg(j < shorter.size() ? callOf(shorter[j]) : QString(), j + 1 < longer.size() ? callOf(longer[j + 1]) : QString());
                    if (j < shorter.size() && j + 1 < longer.size()) shape += QStringLiteral(": ") + fieldsApart(shorter[j], longer[j + 1]);
                }
            } else {
                many = true, shape = QStringLiteral("the log went from %1 to %2 contacts").arg(before.size()).arg(after.size());
            }
            // A contact stored with a card to send carries that card's number, whichever window
            // gave it the card, or the converter's mark of a contact it made ("THMDNo"; a
            // conversion stores what the export held).
            if (s.kind != Step::Converter) {
                auto sb = before;
                std::sort(sb.begin(), sb.end());
                for (size_t i = 0; i < after.size(); ++i) {
                    if (std::binary_search(sb.begin(), sb.end(), after[i])) continue;
                    const plovane::QslRec rec = plovane::decodeQslRec(after[i]);
                    const QString card = bareText(rec.CARDNO);
                    if (plovane::QslFlags::fromText(rec.FLAGS).NOCARD == u'X' && !plovane::isPlaceholderCall(rec.CALL) && !plovane::isCardNumber(card)
                        && card != u"THMDNo")
                        if (Fault f_ = fault(3, QStringLiteral("%1: record %2 (%3) is stored with a card to send (\"%4\") and the card number \"%5\"")
                                                    .arg(shape).arg(i + 1).arg(bareText(rec.CALL), rec.FLAGS, card));
                            f_.rule)
                            return f_;
                }
            }
            // 2. Only a button whose job is to save, delete, rewrite, sort or convert changes the
            // log; a row pressed in the delete-mark mode marks its contact once asked.
            const bool markedByRow = (s.form == QLatin1String("Form8") || s.form == QLatin1String("Form7")) && (s.kind == Step::Cell || s.kind == Step::DblCell) && confirmedByBox && changedAt >= 0 && removedAt < 0;
            if (!pressedJob && !markedByRow)
                if (Fault f_ = fault(2, QStringLiteral("the log changed at a step that is no save, delete, rewrite or sort: ") + shape); f_.rule) return f_;
            // 3. A change of many only after a question, and only of the records listed.
            if (many && !confirmedByBox) if (Fault f_ = fault(3, QStringLiteral("a save changed more than the record shown, unasked: ") + shape); f_.rule) return f_;
            // The bulk rewrites change the listed records that do not hold the value yet: one, many
            // or none, each listed.
            const bool bulk = (s.form == QLatin1String("Form15") || s.form == QLatin1String("Form26"))
                && (s.control == QLatin1String("Command12") || s.control == QLatin1String("Command13") || s.control == QLatin1String("Command14") || s.control == QLatin1String("Command15"));
            if (bulk && !confirmedByBox)
                if (Fault f_ = fault(3, QStringLiteral("a rewrite of the listed contacts, unasked: ") + shape); f_.rule) return f_;
            if ((many || bulk) && before.size() == after.size() && !listedBefore.empty() && (s.form == QLatin1String("Form15") || s.form == QLatin1String("Form26"))) {
                for (size_t i = 0; i < before.size(); ++i)
                    if (before[i] != after[i] && !listedBefore.contains(int(i) + 1) && callOf(before[i]) == callOf(after[i])) {
                        auto sb = before;
                        std::sort(sb.begin(), sb.end());
                        if (!std::binary_search(sb.begin(), sb.end(), after[i]))  // not merely moved by a sort
                            if (Fault f_ = fault(3, QStringLiteral("%1: record %2 (%3) was not listed").arg(shape).arg(i + 1).arg(callOf(after[i]))); f_.rule) return f_;
                    }
            }
            // A delete removes the contact its question named.
            if (removedAt >= 0 && changedAt < 0) {
                const QString call = callOf(before[size_t(removedAt)]);
                if (!call.isEmpty() && !std::any_of(prompts.begin(), prompts.end(), [&](const QString& p) { return p.contains(call, Qt::CaseInsensitive); }))
                    if (Fault f_ = fault(3, QStringLiteral("%1 (%2): no question named it (%3)").arg(shape, call, prompts.join(QStringLiteral(" / ")).simplified())); f_.rule) return f_;
            }
            // A question names the contact the step then acts on: a record number a question
            // answered Yes gave is the number the changed or deleted record had before the step.
            if ((changedAt >= 0 || removedAt >= 0) && !many && !bulk && after.size() <= before.size()) {
                const int acted = removedAt >= 0 ? removedAt + 1 : changedAt + 1;
                static const QRegularExpression named(QStringLiteral("Reco?dNo\\s*([0-9]{6})|([0-9]{6})\\s*番"));
                for (const auto& b : raised) {
                    if (b.inputBox || (b.style & 7) == ui::vbOKOnly || (b.answer != ui::vbYes && b.answer != ui::vbOK && b.answer != ui::vbRetry)) continue;
                    const QString text = b.title + QLatin1Char(' ') + b.prompt;
                    for (auto m = named.globalMatch(text); m.hasNext();) {
                        const auto hit = m.next();
                        const int n = (hit.captured(1).isEmpty() ? hit.captured(2) : hit.captured(1)).toInt();
                        if (n != acted)
                            if (Fault f_ = fault(3, QStringLiteral("%1 (%2): the question answered Yes named record %3 (\"%4\")").arg(shape, callOf((removedAt >= 0 ? before : after)[size_t(removedAt >= 0 ? removedAt : changedAt)])).arg(n).arg(text.simplified())); f_.rule)
                                return f_;
                    }
                }
            }
            // The editor's status line, telling a save done at this step, names the record saved
            // under its number after the save, and an add only for a contact added.
            if (auto* editor = static_cast<plovane::Form15*>(app() && !app()->ended() ? app()->loadedForm(QStringLiteral("Form15")) : nullptr);
                editor && editor->Visible() && editor->Label23.Caption() != editorStatusBefore) {
                const QString status = editor->Label23.Caption();
                static const QRegularExpression corrected(QStringLiteral("^[ \\x{3000}]*([0-9]+)[ \\x{3000}]*番[ \\x{3000}]*訂[ \\x{3000}]*正[ \\x{3000}]*完[ \\x{3000}]*了"));
                const auto m = corrected.match(status);
                QString wrong;
                if (m.hasMatch() && !many && changedAt >= 0 && m.captured(1).toInt() != changedAt + 1)
                    wrong = QStringLiteral("names record %1").arg(m.captured(1));
                if (status.contains(QStringLiteral("追加完了")) && after.size() != before.size() + 1)
                    wrong = QStringLiteral("tells an add");
                if (!wrong.isEmpty())
                    if (Fault f_ = fault(8, QStringLiteral("%1: the editor's status line \"%2\" %3").arg(shape, status, wrong)); f_.rule) return f_;
            }
            // A save writes the record shown, with the values its window showed.
            if (changedAt >= 0 && !markedByRow && !bulk) {
                const plovane::QslRec rec = plovane::decodeQslRec(after[size_t(changedAt)]);
                const bool added = after.size() > before.size();
                const bool moved = removedAt >= 0;
                const int written = moved ? removedAt + 1 : changedAt + 1;  // the record's number before the save
                QString wrong;
                auto againstBoxes = [&](const Boxes& beforeStep, const Boxes& afterStep, const BoxField* table, size_t n, int shownRec, const char* window) {
                    if (beforeStep.empty()) return;
                    if (!added && shownRec > 0 && written != shownRec) {
                        wrong = QStringLiteral("%1 showed record %2, the save wrote record %3").arg(QString::fromUtf8(window)).arg(shownRec).arg(written);
                        return;
                    }
                    // A value is stored as shown or refused: one cut or narrowed is a fault even
                    // when the window, reloaded by the save, shows the stored value since.
                    if (const QString altered = boxesAltered(rec, beforeStep, table, n); !altered.isEmpty()) {
                        wrong = QStringLiteral("%1: %2").arg(QString::fromUtf8(window), altered);
                        return;
                    }
                    const QString differs = boxesDiffer(rec, beforeStep, table, n);
                    if (!differs.isEmpty() && !boxesDiffer(rec, afterStep, table, n).isEmpty())
                        wrong = QStringLiteral("%1: %2").arg(QString::fromUtf8(window), differs);
                };
                if (s.form == QLatin1String("Form15"))
                    againstBoxes(editorBefore, boxesOf(app(), "Form15"), kEditorBoxes, std::size(kEditorBoxes), editorRecBefore, "the contact editor");
                else if (s.form == QLatin1String("Form26"))
                    againstBoxes(popupBefore, boxesOf(app(), "Form26"), kEditorBoxes, std::size(kEditorBoxes), s.control == QLatin1String("Command1") ? 0 : popupRecBefore, "the pop-up editor");
                else if (s.form == QLatin1String("Form1") || s.form == QLatin1String("Form22"))
                    againstBoxes(cardBefore, boxesOf(app(), "Form1"), kCardBoxes, std::size(kCardBoxes), s.form == QLatin1String("Form1") ? cardRecBefore : 0, "the card");
                else if (s.form == QLatin1String("Form25") && !dialogCallBefore.isEmpty()) {
                    if (!added) wrong = QStringLiteral("the add dialog's save changed record %1 and added none").arg(written);
                    else if (bareText(rec.CALL).compare(bareText(dialogCallBefore), Qt::CaseInsensitive) != 0)
                        wrong = QStringLiteral("the add dialog showed \"%1\", the contact added is \"%2\"").arg(dialogCallBefore, bareText(rec.CALL));
                }
                if (!wrong.isEmpty()) if (Fault f_ = fault(3, shape + QStringLiteral(": ") + wrong); f_.rule) return f_;
            }
        }
        // 4. Every list shown and taking input highlights the record the card or editor shows,
        // when it lists it.
        if (ui::Application* a = app(); a && !a->ended()) {
            const auto recs = records(now);
            auto* editor = static_cast<plovane::Form15*>(a->loadedForm(QStringLiteral("Form15")));
            auto* main = static_cast<plovane::Form1*>(a->loadedForm(QStringLiteral("Form1")));
            auto* list = static_cast<plovane::Form8*>(a->loadedForm(QStringLiteral("Form8")));
            auto* detail = static_cast<plovane::Form7*>(a->loadedForm(QStringLiteral("Form7")));
            auto* hits = static_cast<plovane::Form5*>(a->loadedForm(QStringLiteral("Form5")));
            const int editorRec = editor && editor->Visible() && !editor->addMarkOn() ? editor->loaded.recno : 0;
            const int cardRec = main && main->Visible() ? main->shownRecord() : 0;
            auto gridHighlight = [&](ui::Form* f, ui::FlexGrid& g, int shownRec, const char* what) -> QString {
                if (shownRec <= 0 || !gridActive(f, &g) || g.Row() < g.FixedRows() || g.Row() >= g.Rows()) return QString();
                int at = -1;
                for (int r = g.FixedRows(); r < g.Rows() && at < 0; ++r)
                    if (rowRecord(g, r, recs, nullptr) == shownRec) at = r;
                if (at < 0) return QString();  // the record is not listed
                const int highlighted = rowRecord(g, g.Row(), recs, nullptr);
                if (highlighted == shownRec || highlighted == 0) return QString();
                return QStringLiteral("%1 highlights row %2 (record %3), the %4 shows record %5").arg(QString::fromUtf8(what)).arg(g.Row()).arg(highlighted)
                    .arg(f == detail ? QStringLiteral("card") : QStringLiteral("editor")).arg(shownRec);
            };
            // The explicit cancels (" 入 力   取 消", the new card's "新規取消" and the Esc of its
            // prompt, the save window's "取消") drop the entry's typing: that is what they are for.
            const bool newCardCancel = newCardCancelBefore &&
                                       ((s.form == QLatin1String("Form1") && s.control == QLatin1String("Command5")) ||
                                        (s.form == QLatin1String("Form6") && s.kind == Step::Key && s.a == ui::vbKeyEscape));
            const bool cancel = ran && ((s.form == QLatin1String("Form1") && s.control == QLatin1String("Command24")) || newCardCancel ||
                                        (s.form == QLatin1String("Form22") && s.control == QLatin1String("Command2")));
            // 6. Typed values are not dropped by a step that loads another record unasked.
            // A restart stops the program: what was typed goes with it, as the user knows.
            if (!askedAnything && now == log && !startsAgain(s)) {
                auto dropped = [&](plovane::Form15::Loaded* loaded, ui::Form* f, int recBefore, bool pending, const char* what) -> QString {
                    if (!pending || !f || !f->Visible() || !loaded || recBefore <= 0 || loaded->recno <= 0 || loaded->recno == recBefore) return QString();
                    return QStringLiteral("what was typed into %1 for record %2 is gone: it shows record %3, unasked").arg(QString::fromUtf8(what)).arg(recBefore).arg(loaded->recno);
                };
                auto* popup = static_cast<plovane::Form26*>(a->loadedForm(QStringLiteral("Form26")));
                QString wrong = dropped(editor ? &editor->loaded : nullptr, editor, editorRecBefore, editorPending, "the contact editor");
                if (wrong.isEmpty()) wrong = dropped(popup ? &popup->loaded : nullptr, popup, popupRecBefore, popupPending, "the pop-up editor");
                if (wrong.isEmpty() && !cancel && cardTypedFor > 0 && cardRec > 0 && cardRec != cardTypedFor)
                    wrong = QStringLiteral("what was typed into the card for record %1 (%2) is gone: it shows record %3, unasked").arg(cardTypedFor).arg(cardTypedBox).arg(cardRec);
                // A new contact typed over and not saved: a step that is no typing on the card and
                // no explicit cancel does not leave it with nothing of it pending.
                // The captions that erase their box beside them ("Memo1", " 〒" and the like, the
                // reports' "Hi RST My", the time's heading) are the user's own erasing, as a box
                // emptied by hand is.
                static const QStringList kClearLabels = {QStringLiteral("Label14"), QStringLiteral("Label102"), QStringLiteral("Label19"),
                                                         QStringLiteral("Label92"), QStringLiteral("Label18"), QStringLiteral("Label20"),
                                                         QStringLiteral("Label25"), QStringLiteral("Label24")};
                // A press on a card box that empties it for new typing (the time, the card number)
                // is that erasing too, and a design button or a flag box the user's own choice on
                // the card, one that may take back the choice made before.
                static const QStringList kDesignButtons = {QStringLiteral("Command7"), QStringLiteral("Command8"), QStringLiteral("Command9"),
                                                           QStringLiteral("Command10"), QStringLiteral("Command16")};
                const bool onCard = s.form == QLatin1String("Form1") && (kDesignButtons.contains(s.control) ||
                                    ((s.control.startsWith(QLatin1String("Text")) &&
                                      (s.kind == Step::Type || s.kind == Step::Paste || s.kind == Step::Clear || s.kind == Step::Key ||
                                       s.kind == Step::Click || s.kind == Step::RightClick || s.kind == Step::MiddleClick || s.kind == Step::DblClick)) ||
                                     kClearLabels.contains(s.control) ||
                                     // a tick of the card's own flag boxes taken back by the user
                                     (s.control.startsWith(QLatin1String("Check")) && s.kind == Step::Click)));
                // "QSL保存" stamps the card with the day and time of the issue, over what the boxes
                // held, and opens the save window, where they may be typed again before the save.
                auto* saveWindow = a->loadedForm(QStringLiteral("Form22"));
                const bool stamped = s.form == QLatin1String("Form1") && s.control == QLatin1String("Command2") && saveWindow && saveWindow->Visible();
                if (wrong.isEmpty() && freshTypedBefore && !onCard && !cancel && !stamped && main && !main->typingPending())
                    wrong = QStringLiteral("what was typed into the new contact on the card is gone, unasked (the card shows %1)").arg(cardRec > 0 ? QStringLiteral("record %1").arg(cardRec) : QStringLiteral("no stored record"));
                if (!wrong.isEmpty()) if (Fault f_ = fault(6, wrong); f_.rule) return f_;
            }
            // A preset line of the card typed over is stored only by its Enter: a step that puts
            // another text there, or takes the card away, without a question naming the line drops
            // what was typed. The row's own picker and number are the user's choice of another preset,
            // its caption the user's own erasing, and the explicit cancels drop the card's typing.
            if (startsAgain(s) || cancel) presetTyped.clear();
            auto namesRow = [&](int row) {
                return std::any_of(prompts.begin(), prompts.end(), [&](const QString& p) { return p.contains(QString::fromUtf8(kPresetRows[row].name)); });
            };
            for (auto it = presetTyped.begin(); it != presetTyped.end();) {
                const int row = it->first;
                const QString typed = it->second;
                const PresetRowControls& c = kPresetRows[row];
                const bool own = s.form == QLatin1String("Form1") && (s.control == QLatin1String(c.picker) || s.control == QLatin1String(c.index) ||
                                                                      s.control == QLatin1String(c.clear) || s.control == QLatin1String(c.line));
                if (namesRow(row) || (own && s.control != QLatin1String(c.line))) {
                    it = presetTyped.erase(it);
                    continue;
                }
                QString gone;
                if (!main) gone = QStringLiteral("the main window was closed");
                else if (main->Visible() && main->presetLineHeld(row) && !own && presetLine(*main, row).Text() != typed)
                    gone = QStringLiteral("it shows \"%1\"").arg(presetLine(*main, row).Text());
                if (gone.isEmpty()) {
                    ++it;
                    continue;
                }
                presetTyped.erase(it);
                if (Fault f_ = fault(6, QStringLiteral("what was typed into the card's %1 line (\"%2\") is gone, not stored and unasked: %3").arg(QString::fromUtf8(c.name), typed, gone)); f_.rule)
                    return f_;
                it = presetTyped.begin();
            }
            // The card face's own-station block typed over and not stored by its Enter: a step that
            // puts another text there, or takes the card away, without a question about the own
            // station's data drops what was typed.
            if (startsAgain(s) || cancel || std::any_of(prompts.begin(), prompts.end(), [](const QString& p) { return p.contains(QStringLiteral("自局")); }))
                ownTyped.clear();
            for (auto it = ownTyped.begin(); it != ownTyped.end();) {
                const auto& [box, typing] = *it;
                const auto* own = std::find_if(std::begin(kOwnBoxes), std::end(kOwnBoxes), [&](const OwnBox& b) { return box == QLatin1String(b.box); });
                const bool onBox = s.form == QLatin1String("Form1") && (s.control == box || (*own->clear && s.control == QLatin1String(own->clear)));
                auto* t = main ? static_cast<ui::TextBox*>(main->control(box)) : nullptr;
                QString gone;
                if (!main) gone = QStringLiteral("the main window was closed");
                else if (!onBox && main->Visible() && t->shownOnScreen() && t->Text() != typing.second) gone = QStringLiteral("it shows \"%1\"").arg(t->Text());
                if (gone.isEmpty()) {
                    ++it;
                    continue;
                }
                const QString typed = typing.second;
                ownTyped.erase(it);
                if (Fault f_ = fault(6, QStringLiteral("what was typed into the card's own-station box %1 (\"%2\") is gone, not stored and unasked: %3").arg(box, typed, gone)); f_.rule)
                    return f_;
                it = ownTyped.begin();
            }
            if (main && main->Visible() && s.form == QLatin1String("Form1"))
                for (const OwnBox& b : kOwnBoxes) {
                    const QString box = QString::fromUtf8(b.box);
                    if (s.control != box && !(*b.clear && s.control == QLatin1String(b.clear))) continue;
                    const QString text = static_cast<ui::TextBox*>(main->control(box))->Text();
                    // Its Enter stores the box, as does a box typed back as it was shown.
                    const bool entered = (s.kind == Step::Type && s.b == 1) || (s.kind == Step::Key && s.a == ui::vbKeyReturn);
                    const QString shownBefore = ownTyped.contains(box) ? ownTyped[box].first : ownBefore.count(box) ? ownBefore[box] : text;
                    if (entered || text == shownBefore || (text.isEmpty() && !b.emptyStored)) ownTyped.erase(box);
                    else if (s.control == box && (s.kind == Step::Type || s.kind == Step::Paste || s.kind == Step::Key)) ownTyped[box] = {shownBefore, text};
                    else ownTyped.erase(box);  // emptied by its caption or by the press that empties the JCC and GL boxes: the user's own erasing
                }
            // A postal code or a name typed into the address window and not handed to the card by
            // Enter goes with the window, or with the card it serves, only after a question; the
            // window's own buttons and the press on the card's postal frame that opened it close it
            // by the user's own hand.
            const bool ownClose = s.form == QLatin1String("Form3") || (s.form == QLatin1String("Form1") && s.control == QLatin1String("Picture5"));
            if (addressPendingBefore && !startsAgain(s) && !cancel && !ownClose) {
                auto* address = static_cast<plovane::Form3*>(a->loadedForm(QStringLiteral("Form3")));
                const bool asked = std::any_of(prompts.begin(), prompts.end(), [](const QString& p) { return p.contains(QStringLiteral("郵便番号入力の窓")); });
                QString gone;
                if (!address || !address->Visible()) gone = QStringLiteral("the window is closed");
                else if (address->cardRecord != addressCardBefore) gone = QStringLiteral("it serves card %1 now, not %2").arg(address->cardRecord).arg(addressCardBefore);
                else if (QStringList{address->Text9.Text(), address->Text11.Text()} != addressBoxesBefore)
                    gone = QStringLiteral("its boxes show \"%1\" and \"%2\"").arg(address->Text9.Text(), address->Text11.Text());
                if (!asked && !gone.isEmpty())
                    if (Fault f_ = fault(6, QStringLiteral("what was typed into the address window (\"%1\", \"%2\") and not handed to the card is gone, unasked: %3")
                                                .arg(addressBoxesBefore.value(0), addressBoxesBefore.value(1), gone));
                        f_.rule)
                        return f_;
            }
            if (main && main->Visible() && s.form == QLatin1String("Form1") &&
                (s.kind == Step::Type || s.kind == Step::Paste || s.kind == Step::Clear || s.kind == Step::Key))
                for (int row = 0; row < int(std::size(kPresetRows)); ++row) {
                    if (s.control != QLatin1String(kPresetRows[row].line) || !main->presetLineHeld(row)) continue;
                    const QString text = presetLine(*main, row).Text();
                    if (namesRow(row) || text == presetNamed(*a, *main, row)) presetTyped.erase(row);
                    else if (text != presetBefore[size_t(row)]) presetTyped[row] = text;
                }
            QString wrong;
            // The cell copy takes the cells clicked, not a record: its highlight is the cell's.
            const bool copying = editor && editor->Check13.Value() == ui::vbChecked;
            if (list && editor && editor->Visible() && !copying) wrong = gridHighlight(list, list->MSHFlexGrid1, editorRec, "the list window");
            if (wrong.isEmpty() && detail) wrong = gridHighlight(detail, detail->MSHFlexGrid1, cardRec, "the detailed list");
            if (wrong.isEmpty() && hits && hits->Visible() && hits->Enabled() && hits->List1.takesInput() && cardRec > 0 && hits->holdsRecord(cardRec)
                && hits->List1.ListIndex() >= 0) {
                const int line = hits->List1.List(hits->List1.ListIndex()).mid(4, 6).toInt();
                if (line != cardRec) wrong = QStringLiteral("the hit list highlights record %1, the card shows record %2").arg(line).arg(cardRec);
            }
            if (!wrong.isEmpty()) if (Fault f_ = fault(4, wrong); f_.rule) return f_;
            // A correcting editor's caption numbers the record in its hands, and that record is the
            // contact it loaded: a save writes to the number the user reads there.
            auto captionWrong = [&](ui::Form* f, const QString& caption, const plovane::Form15::Loaded& loaded, const char* what) -> QString {
                static const QRegularExpression numbered(QStringLiteral("訂正.*RecdNo\\s*([0-9]+)"));
                const auto m = numbered.match(caption);
                if (!f || !f->Visible() || !m.hasMatch()) return QString();
                const int n = m.captured(1).toInt();
                // Boxes the program filled without a record (a call without contacts) are no record
                // to number: a save there writes nothing.
                if (loaded.recno <= 0 && loaded.held)
                    return QStringLiteral("%1's caption \"%2\" names record %3, it holds no record").arg(QString::fromUtf8(what), caption.simplified()).arg(n);
                if (loaded.recno <= 0) return QString();
                if (n != loaded.recno)
                    return QStringLiteral("%1's caption \"%2\" names record %3, it holds record %4").arg(QString::fromUtf8(what), caption.simplified()).arg(n).arg(loaded.recno);
                if (n > int(recs.size())) return QStringLiteral("%1's caption \"%2\" names record %3 of a log of %4").arg(QString::fromUtf8(what), caption.simplified()).arg(n).arg(recs.size());
                const plovane::QslRec rec = plovane::decodeQslRec(recs[size_t(n - 1)]);
                if (!boxShows(loaded.shown[1], rec, plovane::QslCol::CALL))
                    return QStringLiteral("%1's caption \"%2\" names record %3, %4 in the log, the window loaded %5")
                        .arg(QString::fromUtf8(what), caption.simplified()).arg(n).arg(bareText(rec.CALL), bareText(loaded.shown[1]));
                return QString();
            };
            auto* popup = static_cast<plovane::Form26*>(a->loadedForm(QStringLiteral("Form26")));
            if (editor && !editor->addMarkOn()) wrong = captionWrong(editor, editor->Frame1.Caption(), editor->loaded, "the contact editor");
            if (wrong.isEmpty() && popup) wrong = captionWrong(popup, popup->Frame1.Caption(), popup->loaded, "the pop-up editor");
            // The card showing a stored record, nothing typed over it, shows that record's name (its
            // call box is also where a search is typed).
            if (wrong.isEmpty() && main && cardRec > 0 && cardRec <= int(recs.size()) && !main->shown.startedAfresh && !main->typingPending()) {
                const plovane::QslRec rec = plovane::decodeQslRec(recs[size_t(cardRec - 1)]);
                if (!boxShows(main->Text40.Text(), rec, plovane::QslCol::NAME))
                    wrong = QStringLiteral("the card shows the name \"%1\" for record %2 (%3), which holds \"%4\"")
                                .arg(bareText(main->Text40.Text())).arg(cardRec).arg(bareText(rec.CALL), bareText(rec.NAME));
            }
            // The card's design letter names the design its picture shows: the letter is what a
            // save stores.
            if (wrong.isEmpty() && main && main->Visible() && main->Picture2.Visible()) {
                const QString picture = main->Picture2.Picture();
                const int letter = plovane::card::designOfLetter(bareText(main->Label35.Caption()));
                for (int d = 1; d <= 5 && letter > 0; ++d)
                    if (d != letter && (picture.endsWith(plovane::cardSmallName(d), Qt::CaseInsensitive) || picture.endsWith(plovane::cardLargeName(d), Qt::CaseInsensitive)))
                        wrong = QStringLiteral("the card's design letter is \"%1\" and its picture shows design \"%2\" (%3)")
                                    .arg(bareText(main->Label35.Caption()), plovane::card::designLetter(d), picture);
            }
            if (!wrong.isEmpty()) if (Fault f_ = fault(4, wrong); f_.rule) return f_;
            // 5. Every row drawn shows, under each heading, the field of the record it names.
            for (auto [f, what] : {std::pair<ui::Form*, const char*>{list, "the list window"}, {detail, "the detailed list"}}) {
                if (!f || !f->Visible()) continue;
                auto& g = f == list ? list->MSHFlexGrid1 : detail->MSHFlexGrid1;
                QString bad = badRow(g, recs);
                if (bad.isEmpty() && f == detail) bad = badNumberCell(g, recs);
                if (!bad.isEmpty()) if (Fault f_ = fault(5, QStringLiteral("%1, %2").arg(QString::fromUtf8(what), bad)); f_.rule) return f_;
            }
            // The hit list's lines: "001-000123-23/04/11" (or "--04/11") names a record by its date.
            if (hits && hits->Visible()) {
                for (int i = 0; i < hits->List1.ListCount(); ++i) {
                    const QString line = hits->List1.List(i);
                    const int n = line.mid(4, 6).toInt();
                    const QString shown = line.mid(11).startsWith(u'-') ? line.mid(12) : line.mid(11);
                    if (n < 1 || n > int(recs.size()) || shown.isEmpty()) continue;
                    const QString date = fieldText(plovane::decodeQslRec(recs[size_t(n - 1)]), plovane::QslCol::DATE);
                    if (!date.endsWith(shown))
                        if (Fault f_ = fault(5, QStringLiteral("the hit list's line \"%1\" names record %2, dated %3").arg(line).arg(n).arg(date)); f_.rule) return f_;
                }
            }
            // The statistics table on screen counts the log as it stands: each cell shown under a
            // band and a mode the received cards of that band and mode, and its total the sum of them.
            if (auto* table = static_cast<plovane::Form9*>(a->loadedForm(QStringLiteral("Form9"))); table && table->Visible()) {
                // Only the headings that name an item of the station's lists: without a band list the
                // table keeps the headings it is drawn with.
                const auto& items = static_cast<plovane::Plovane*>(a)->module1.sQSLI;
                QString wrong;
                for (int b = 1; b <= plovane::Form9::kBands && wrong.isEmpty(); ++b) {
                    const QString band = bareText(table->bandHeading(b).Caption());
                    if (!table->bandHeading(b).shownOnScreen() || band.isEmpty() || band != bareText(items[size_t(plovane::kBandFirst + b - 1)])) continue;
                    for (int k = 1; k <= plovane::Form9::kModes && wrong.isEmpty(); ++k) {
                        const QString mode = bareText(table->modeHeading(k).Caption());
                        ui::Label& cell = table->cell(k, b);
                        if (!table->modeHeading(k).shownOnScreen() || !cell.shownOnScreen() || mode.isEmpty() || mode != bareText(items[size_t(plovane::kModeFirst + k - 1)])) continue;
                        int received = 0;
                        for (const QByteArray& r : recs) {
                            const plovane::QslRec rec = plovane::decodeQslRec(r);
                            received += plovane::QslFlags::fromText(rec.FLAGS).received() && bareText(rec.MHZ) == band && bareText(rec.MODE) == mode;
                        }
                        if (cell.Caption() != QString::number(received))
                            wrong = QStringLiteral("the statistics table counts %1 received cards of %2 %3, the log holds %4").arg(cell.Caption(), band, mode).arg(received);
                    }
                }
                if (!wrong.isEmpty()) if (Fault f_ = fault(5, wrong); f_.rule) return f_;
            }
            // The band and mode lists window shows the station's lists, but in the boxes the user
            // typed into or emptied. A box stays the user's while the window shows: Enter keeps
            // its text in the item, and a "保存" that cannot write puts the item back as the
            // window found it, the typing still in the box to be asked about.
            if (auto* lists = dynamic_cast<plovane::Form12*>(a->loadedForm(QStringLiteral("Form12"))); lists && lists->Visible()) {
                if (s.form == QLatin1String("Form12") && s.control.startsWith(QLatin1String("Text")))
                    listsTyped.insert(s.control.mid(4).toInt());
                for (int n = 1; n <= 17; ++n) {
                    if (lists->boxHoldsTyping(n) && !listsTyped.count(n))
                        if (Fault f_ = fault(5, QStringLiteral("the lists window's box %1 shows \"%2\", not the station's list, and nobody typed there")
                                                    .arg(n).arg(lists->itemBox(n).Text()));
                            f_.rule)
                            return f_;
                }
            } else {
                listsTyped.clear();
            }
            // 10. Every counter or label that describes a list agrees with what the list shows.
            if (const QString wrong = countersDisagree(*a, recs); !wrong.isEmpty())
                if (Fault f_ = fault(10, wrong); f_.rule) return f_;
            // The card's typing: pending from a step that changed a card box, until a save, a question
            // or a restart (which stops the program, and the typing with it).
            const bool restarted = startsAgain(s);
            if (now != log || askedAnything || restarted || cancel || (cardRec > 0 && cardRec != cardTypedFor)) cardTypedFor = 0;
            if (cardTypedFor == 0) cardTypedFrom.clear();
            const Boxes cardAfter = boxesOf(a, "Form1");
            if (s.form == QLatin1String("Form1") && (s.kind == Step::Type || s.kind == Step::Paste || s.kind == Step::Clear) && now == log && !askedAnything && cardRec > 0) {
                for (const BoxField& b : kCardBoxes)
                    if (s.control == QLatin1String(b.box) && b.col != plovane::QslCol::CALL && cardBefore.contains(s.control) && cardAfter.contains(s.control)
                        && cardBefore.at(s.control) != cardAfter.at(s.control)) {
                        cardTypedFor = cardRec, cardTypedBox = s.control;
                        cardTypedFrom.try_emplace(s.control, cardBefore.at(s.control));
                    }
            }
            // Typing the user undid on the card (a box emptied by its clear label back to the empty
            // field it showed, or typed back as it was) leaves nothing to ask about. A step elsewhere
            // that puts the stored values back is no undoing: the typing stays owed its question.
            if (cardTypedFor > 0 && s.form == QLatin1String("Form1") && std::all_of(cardTypedFrom.begin(), cardTypedFrom.end(), [&](const auto& typed) {
                    return cardAfter.contains(typed.first) && cardAfter.at(typed.first) == typed.second;
                }))
                cardTypedFor = 0;
            auto* popupNow = static_cast<plovane::Form26*>(a->loadedForm(QStringLiteral("Form26")));
            auto noteTyped = [&](const char* form, int& typedFor, int rec, const Boxes& boxesBefore) {
                if (now != log || askedAnything || restarted || rec != typedFor) typedFor = 0;
                if (s.form != QLatin1String(form) || rec <= 0 || now != log || askedAnything) return;
                if (s.kind != Step::Type && s.kind != Step::Paste && s.kind != Step::Clear && s.kind != Step::Key) return;
                const Boxes boxesAfter = boxesOf(a, form);
                if (boxesBefore.contains(s.control) && boxesAfter.contains(s.control) && boxesBefore.at(s.control) != boxesAfter.at(s.control)) typedFor = rec;
            };
            noteTyped("Form15", editorTypedFor, editorRec, editorBefore);
            noteTyped("Form26", popupTypedFor, popupNow && popupNow->Visible() ? popupNow->loaded.recno : 0, popupBefore);
        }
        // 7. No dead state.
        if (ui::Application* a = app(); a && !a->ended()) {
            bool anyShown = false, anyWay = false;
            for (ui::Form* f : a->loadedForms()) {
                if (!f->Visible()) continue;
                anyShown = true;
                if (!f->Enabled()) {
                    if (!everEnabled.contains(f->name())) continue;  // a notice that takes no input
                    // While a contact is being added the list waits for the editor, its way on.
                    if (f->name() == QLatin1String("Form8"))
                        if (auto* e = static_cast<plovane::Form15*>(a->loadedForm(QStringLiteral("Form15"))); e && e->Visible() && e->Enabled() && e->addMarkOn())
                            continue;
                    const auto since = disabledSince.find(f->name());
                    const int from = since == disabledSince.end() ? stepNo : since->second;
                    bool over = false;
                    for (ui::Form* g : a->loadedForms())
                        if (g != f && g->Visible() && g->Enabled() && shownSince.contains(g->name()) && shownSince[g->name()] >= from) over = true;
                    if (!over) if (Fault f_ = fault(7, QStringLiteral("%1 \"%2\" is left disabled with no window over it").arg(f->name(), f->Caption())); f_.rule) return f_;
                    continue;
                }
                if (f->ControlBox && f->BorderStyle != 0) anyWay = true;
                for (ui::Control* c : f->controls())
                    if (c->takesInput() && c->focusable()) anyWay = true;
            }
            if (!anyShown) if (Fault f_ = fault(7, QStringLiteral("the program runs with no window shown")); f_.rule) return f_;
            // Between steps no handler runs: a pointer left as the hourglass tells the user to wait
            // for a window that is waiting for him.
            if (runner->services().pointer.busy)
                if (Fault f_ = fault(7, QStringLiteral("the mouse pointer is left as the hourglass")); f_.rule) return f_;
            if (!anyWay) if (Fault f_ = fault(7, QStringLiteral("no window shown has a control that takes input")); f_.rule) return f_;
        }
        // 8. No success told for a save that changed nothing, no failure for one that stored.
        for (const auto& b : raised) {
            if (b.inputBox) continue;
            const QString text = b.title + QLatin1Char(' ') + b.prompt;
            if (tellsSuccess(text) && now == log && !tellsLogFailure(text) && !editorSaveHeld(b.prompt, now))
                if (Fault f_ = fault(8, QStringLiteral("\"%1\" told, and the log did not change").arg(b.prompt.simplified())); f_.rule) return f_;
            if (tellsLogFailure(text) && now != log && !startsAgain(s))
                if (Fault f_ = fault(8, QStringLiteral("\"%1\" told, and the log changed").arg(b.prompt.simplified())); f_.rule) return f_;
        }
        // The editor's status line, telling a save done at this step: the record it names holds what
        // the editor shows, an add told only with a contact added.
        if (auto* editor = static_cast<plovane::Form15*>(app() && !app()->ended() ? app()->loadedForm(QStringLiteral("Form15")) : nullptr);
            editor && editor->Visible() && editor->Label23.Caption() != editorStatusBefore) {
            const QString status = editor->Label23.Caption();
            static const QRegularExpression corrected(QStringLiteral("^[ \\x{3000}]*([0-9]+)[ \\x{3000}]*番[ \\x{3000}]*訂[ \\x{3000}]*正[ \\x{3000}]*完[ \\x{3000}]*了"));
            const auto recs = records(now);
            QString wrong;
            if (const auto m = corrected.match(status); m.hasMatch()) {
                const int n = m.captured(1).toInt();
                if (n < 1 || n > int(recs.size())) wrong = QStringLiteral("names no record of the %1").arg(recs.size());
                else if (const QString differs = boxesDiffer(plovane::decodeQslRec(recs[size_t(n - 1)]), boxesOf(app(), "Form15"), kEditorBoxes, std::size(kEditorBoxes)); !differs.isEmpty())
                    wrong = QStringLiteral("and record %1 does not hold what the editor shows: %2").arg(n).arg(differs);
            } else if (status.contains(QStringLiteral("追加完了")) && recs.size() != records(log).size() + 1) {
                wrong = QStringLiteral("and the log holds %1 contacts, as many as before").arg(recs.size());
            }
            if (!wrong.isEmpty()) if (Fault f_ = fault(8, QStringLiteral("the editor's status line \"%1\" told, %2").arg(status, wrong)); f_.rule) return f_;
        }
        // The backup window's pack told ready only with an archive made at the step.
        if (!archiveBefore.isEmpty() && readAll(kArchive) == archiveBefore)
            for (const auto& b : raised)
                if (b.title.contains(QStringLiteral("準備OK")))
                    if (Fault f_ = fault(8, QStringLiteral("\"%1\" told, and the archive is %2").arg(b.title.simplified(), archiveBefore == "<missing>" ? QStringLiteral("missing") : QStringLiteral("the one before the pack"))); f_.rule) return f_;
        // The picture buttons' banner: "転 送 完 了" only with every picture of the set copied whole, a
        // cancel or a missing start picture only with none copied; the pictures copied from never changed.
        if (ran && !picturesBefore.empty() && app() && !app()->ended()) {
            const QString banner = static_cast<plovane::Form1*>(app()->loadedForm(QStringLiteral("Form1")))->Label65.Caption();
            const bool save = s.control == QLatin1String("Command21");
            const QString from = save ? kWinApp : kWinWork, to = save ? kWinWork : kWinApp;
            const Pictures after = picturesOf(pictureCall);
            QString wrong;
            for (const QString& name : pictureNames(pictureCall, save)) {
                if (!wrong.isEmpty()) break;
                if (after.at(from + name) != picturesBefore.at(from + name)) wrong = QStringLiteral("%1 in %2, copied from, changed").arg(name, from);
                else if (banner == QStringLiteral("転 送 完 了") && (after.at(from + name) == "<missing>" || after.at(to + name) != after.at(from + name)))
                    wrong = QStringLiteral("%1 in %2 is not the copy of the one in %3").arg(name, to, from);
                else if ((banner.contains(QStringLiteral("キャンセル")) || banner.contains(QStringLiteral("無し"))) && after.at(to + name) != picturesBefore.at(to + name))
                    wrong = QStringLiteral("%1 in %2 changed").arg(name, to);
            }
            if (!wrong.isEmpty()) if (Fault f_ = fault(8, QStringLiteral("the banner \"%1\" told, and %2").arg(banner, wrong)); f_.rule) return f_;
        }
        if (ran) ++counts.done;
        if (qEnvironmentVariableIsSet("WALK_TRACE"))
            for (const auto& b : raised) std::fprintf(stderr, "      box %s | %s -> %s\n", qPrintable(b.title.simplified()), qPrintable(b.prompt.simplified().left(60)), answerName(b.answer));
        counts.boxes += int(raised.size());
        if (now != log) ++counts.logChanges;
        if (counting) {
            ++reach.steps;
            if (now != log && !startsAgain(s)) ++reach.logChanges;
            if (ui::Application* a = app(); a && !a->ended())
                for (ui::Form* f : a->loadedForms())
                    if (f->Visible()) reach.windows.insert(f->name());
        }
        if (s.kind == Step::Restart) ++counts.restarts;
        if (s.kind == Step::DiskFull) ++counts.fullDisks;
        log = now;
        return {};
    }

    // An editor's save told stored ("訂正（N 番）はログに保存しました") that left the log as it was: the
    // record it names held what the editor shows already, which a save of unchanged boxes writes again.
    bool editorSaveHeld(const QString& prompt, const QByteArray& logNow) {
        static const QRegularExpression stored(QStringLiteral("（([0-9]+) 番）はログに保存しました"));
        const auto m = stored.match(prompt);
        ui::Application* a = app() && !app()->ended() ? app() : nullptr;
        if (!m.hasMatch() || !a) return false;
        const auto recs = records(logNow);
        const int n = m.captured(1).toInt();
        if (n < 1 || n > int(recs.size())) return false;
        const plovane::QslRec rec = plovane::decodeQslRec(recs[size_t(n - 1)]);
        for (const char* form : {"Form26", "Form15"}) {
            const Boxes shown = boxesOf(a, form);
            if (!shown.empty()) return boxesDiffer(rec, shown, kEditorBoxes, std::size(kEditorBoxes)).isEmpty();
        }
        return false;
    }

    // 9. A start now, on a copy of the drive as this moment leaves it, finds the log as it is.
    Fault checkRestart() {
        const QByteArray expected = readAll(logPath());
        // The copy belongs to this process: the child ends without running destructors, and a
        // child that crashes would leave it behind too.
        QTemporaryDir copy;
        int fds[2];
        if (pipe(fds) != 0) return {};
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            // The start runs on a disk with room, whatever the walk's disk is.
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_FSIZE, &limit);
            QString problem, failed;
            if (!testing_support::copyDriveTree(drive, copy.path(), &failed)) problem = QStringLiteral("the drive could not be copied: ") + failed;
            else {
                auto r = makeRunner(copy.path());
                r->services().dialogs.autoAnswerOk = true;
                r->run(kClock + QStringLiteral("\nanswer Yes\nanswer Yes\nstart PLOVANE"));
                if (r->failed() > 0) problem = r->output().join(u' ');
                const QByteArray found = readAll(logPath());
                if (problem.isEmpty() && found != expected)
                    problem = QStringLiteral("the log a start opens is %1 bytes, not the %2 bytes it was").arg(found.size()).arg(expected.size());
                QString count;
                if (problem.isEmpty() && r->program() && r->program()->variable(QStringLiteral("iRECCNT"), count)
                    && count.toInt() * plovane::kQslRecLength != expected.size())
                    problem = QStringLiteral("the start counts %1 contacts in a log of %2").arg(count).arg(expected.size() / plovane::kQslRecLength);
            }
            const QByteArray out = problem.toUtf8();
            if (::write(fds[1], out.constData(), size_t(out.size())) < 0) _exit(3);
            _exit(0);
        }
        close(fds[1]);
        QByteArray got;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, n);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status)) got = "the start on the copy crashed";
        if (got.isEmpty()) return {};
        return Fault{9, QString::fromUtf8(got), stepNo};
    }

    // The first record a step wrote (against the log before it) changed once more in the file;
    // the record as changed is given back, nothing when no record was written.
    std::optional<plovane::QslRec> alterWrittenRecord(const std::function<void(plovane::QslRec&)>& change) {
        QByteArray bytes = readAll(logPath());
        const auto before = records(log), after = records(bytes);
        for (size_t i = 0; i < after.size() && i < before.size(); ++i)
            if (after[i] != before[i]) {
                plovane::QslRec r = plovane::decodeQslRec(after[i]);
                change(r);
                bytes.replace(qsizetype(i) * plovane::kQslRecLength, plovane::kQslRecLength, plovane::encodeQslRec(r));
                plat::fs::writeFileAtomic(logPath(), bytes);
                return r;
            }
        return std::nullopt;
    }

    void plant(Plant p) {
        switch (p) {
        case Plant::RecordBehindBack: {
            // A record changed behind the program's back.
            QByteArray bytes = readAll(logPath());
            if (bytes.size() >= plovane::kQslRecLength) {
                bytes[2] = bytes[2] == 'Z' ? 'Y' : 'Z';
                plat::fs::writeFileAtomic(logPath(), bytes);
            }
            break;
        }
        case Plant::CutLog: {
            QFile::resize(hostFile(logPath()), readAll(logPath()).size() - 7);
            break;
        }
        case Plant::DisabledWindowLeft:
            if (app()) app()->runEvent([&] { app()->form(QStringLiteral("Form1")).setEnabled(false); });
            break;
        case Plant::SuccessForNothing:
            if (app()) app()->runEvent([&] { app()->MsgBox(QStringLiteral("交信局追加完了"), ui::vbOKOnly); });
            break;
        case Plant::FieldChangedBySave:
            // The record the save wrote gets another memo.
            alterWrittenRecord([](plovane::QslRec& r) { r.MEMO2 = QStringLiteral("planted"); });
            break;
        case Plant::CellsSwapped:
            if (app())
                app()->runEvent([&] {
                    auto& g = app()->form<plovane::Form8>().MSHFlexGrid1;
                    const QString call = g.TextMatrix(2, plovane::QslCol::CALL);
                    g.setTextMatrix(2, plovane::QslCol::CALL, g.TextMatrix(3, plovane::QslCol::CALL));
                    g.setTextMatrix(3, plovane::QslCol::CALL, call);
                });
            break;
        case Plant::HighlightMoved:
            if (app())
                app()->runEvent([&] {
                    auto& g = app()->form<plovane::Form8>().MSHFlexGrid1;
                    g.setRow(g.Row() == 5 ? 6 : 5);
                });
            break;
        case Plant::TypedDropped:
            if (app())
                app()->runEvent([&] {
                    auto& e = app()->form<plovane::Form15>();
                    int other = e.loaded.recno == 7 ? 8 : 7;
                    app()->form<plovane::Form10>().GETF15(other);
                });
            break;
        case Plant::DeleteOfAnother: {
            // The contact the question named put back, and the one after it removed instead.
            const auto before = records(log), after = records(readAll(logPath()));
            if (after.size() + 1 != before.size()) break;
            size_t i = 0;
            while (i < after.size() && after[i] == before[i]) ++i;
            if (i + 1 >= before.size() || callOf(before[i]) == callOf(before[i + 1])) break;
            QByteArray bytes;
            for (size_t k = 0; k < before.size(); ++k)
                if (k != i + 1) bytes += before[k];
            plat::fs::writeFileAtomic(logPath(), bytes);
            break;
        }
        case Plant::HitLineRedated:
            // The hit list's first line names its record under another day.
            if (app())
                app()->runEvent([&] {
                    auto& list = app()->form<plovane::Form5>().List1;
                    if (list.ListCount() == 0) return;
                    QString line = list.List(0);
                    line.replace(line.size() - 2, 2, line.endsWith(QLatin1String("28")) ? QStringLiteral("27") : QStringLiteral("28"));
                    list.setList(0, line);
                });
            break;
        case Plant::ListsBoxStale:
            // The station's first band changes in memory behind the lists window that shows it.
            if (app())
                app()->runEvent([&] {
                    QString& band = static_cast<plovane::Plovane*>(app())->module1.sQSLI[plovane::kBandFirst];
                    band = band == QLatin1String("99") ? QStringLiteral("98") : QStringLiteral("99");
                });
            break;
        case Plant::TimeChangedBySave:
            // The record the save wrote gets another time of day.
            alterWrittenRecord([](plovane::QslRec& r) {
                r.TIME = r.TIME.startsWith(QLatin1String("07")) ? QStringLiteral("08:00J") : QStringLiteral("07:00J");
            });
            break;
        case Plant::StatusNamesAnother:
            // The editor's status line names the record after the one saved.
            if (app())
                app()->runEvent([&] {
                    auto& e = app()->form<plovane::Form15>();
                    e.Label23.setCaption(QStringLiteral("%1番　訂 正 完 了").arg(e.loaded.recno + 1));
                });
            break;
        case Plant::MemoStoredAltered: {
            // The memo the editor's save wrote stored otherwise than shown (narrowed when it holds
            // full-width characters, else cut), the editor and the list row showing the stored value.
            if (!app()) break;
            const auto r = alterWrittenRecord([](plovane::QslRec& r) {
                const QString memo = bareText(r.MEMO1);
                r.MEMO1 = narrowed(memo) != memo ? narrowed(memo) : memo.left(3);
            });
            if (r)
                app()->runEvent([&] {
                    app()->form<plovane::Form15>().Text17.setText(r->MEMO1);
                    auto& g = app()->form<plovane::Form8>().MSHFlexGrid1;
                    for (int c = 0; c < g.Cols(); ++c)
                        if (fieldOfHeading(g.TextMatrix(0, c)) == plovane::QslCol::MEMO1) g.setTextMatrix(g.Row(), c, r->MEMO1);
                });
            break;
        }
        case Plant::MarkOfAnother: {
            // The delete mark the question named taken back, and the record after it marked instead.
            const auto before = records(log);
            auto after = records(readAll(logPath()));
            if (after.size() != before.size()) break;
            size_t i = 0;
            while (i < after.size() && after[i] == before[i]) ++i;
            if (i + 1 >= after.size()) break;
            plovane::QslRec next = plovane::decodeQslRec(after[i + 1]);
            next.NAME = QLatin1Char('*') + bareText(next.NAME);
            after[i] = before[i];
            after[i + 1] = plovane::encodeQslRec(next);
            QByteArray bytes;
            for (const QByteArray& r : after) bytes += r;
            plat::fs::writeFileAtomic(logPath(), bytes);
            break;
        }
        case Plant::PictureToldCopied: {
            // A picture the save told copied left otherwise at its place.
            plat::fs::writeFileAtomic(kWinWork + pictureCall + QStringLiteral("qsl352y3.jpg"), QByteArray("planted"));
            break;
        }
        case Plant::StatusToldUnsaved: {
            // The save's write undone and the list row drawn from the log again, the editor's
            // status line left telling it done.
            const auto before = records(log), written = records(readAll(logPath()));
            plat::fs::writeFileAtomic(logPath(), log);
            if (app())
                app()->runEvent([&] {
                    auto& g = app()->form<plovane::Form8>().MSHFlexGrid1;
                    const int n = rowRecord(g, g.Row(), written, nullptr);
                    if (n > int(before.size())) return;
                    if (n <= 0) return;
                    const plovane::QslRec r = plovane::decodeQslRec(before[size_t(n - 1)]);
                    for (int c = 0; c < g.Cols(); ++c)
                        if (fieldOfHeading(g.TextMatrix(0, c)) == plovane::QslCol::MEMO1) g.setTextMatrix(g.Row(), c, r.MEMO1);
                });
            break;
        }
        case Plant::ArchiveNotMade:
            // The archive the pack batch made taken back: the one before it stands there.
            if (archiveBefore == "<missing>") QFile::remove(hostFile(kArchive));
            else if (!archiveBefore.isEmpty()) plat::fs::writeFileAtomic(kArchive, archiveBefore);
            break;
        case Plant::CaptionNamesAnother:
            // The editor's caption numbers the record after the one it holds.
            if (app())
                app()->runEvent([&] {
                    auto& e = app()->form<plovane::Form15>();
                    e.Frame1.setCaption(QStringLiteral("交信局 入力 / 訂正   RecdNo %1").arg(e.loaded.recno + 1, 6, 10, QLatin1Char('0')));
                });
            break;
        case Plant::EditorNumberShifted:
            // The editor takes the next record's number as its own, caption and all, and keeps
            // the contact it loaded, as one left behind by a delete above it would; the list follows the number.
            if (app())
                app()->runEvent([&] {
                    auto& e = app()->form<plovane::Form15>();
                    ++e.loaded.recno;
                    e.Frame1.setCaption(QStringLiteral("交信局 入力 / 訂正   RecdNo %1").arg(e.loaded.recno, 6, 10, QLatin1Char('0')));
                    auto& g = app()->form<plovane::Form8>().MSHFlexGrid1;
                    g.setRow(g.Row() + 1);
                });
            break;
        case Plant::CardNameOfAnother:
            // The card takes another name as the record's own, as a card left behind by a save
            // elsewhere would hold it.
            if (app())
                app()->runEvent([&] {
                    auto& m = app()->form<plovane::Form1>();
                    m.Text40.setText(m.Text40.Text() == QLatin1String("Planted") ? QStringLiteral("Other") : QStringLiteral("Planted"));
                    m.shownBoxValues = m.recordBoxValues();
                });
            break;
        case Plant::StatisticsStale:
            // The statistics table keeps one more received card of its first band and mode than
            // the log holds, as a table left uncounted after a save would.
            if (app())
                app()->runEvent([&] {
                    ui::Label& cell = app()->form<plovane::Form9>().cell(1, 1);
                    cell.setCaption(QString::number(cell.Caption().toInt() + 1));
                });
            break;
        case Plant::HitCountCountsBlankRow:
            // The detailed list's hit count counts the list's rows below its heading with the blank
            // one a listing ends in, as a count taken from the grid's size would.
            if (app())
                app()->runEvent([&] {
                    auto& detail = app()->form<plovane::Form7>();
                    detail.Label12.setCaption(QStringLiteral("検索数 %1 件").arg(detail.MSHFlexGrid1.Rows()));
                });
            break;
        case Plant::ReplacedLogNotKept: {
            // The copy of the replaced log the conversion told of is not there.
            const auto& shown = runner->services().dialogs.shown();
            if (const auto kept = keptFolderTold({shown.begin() + qsizetype(shownBefore), shown.end()}))
                QFile::remove(hostFile(kept->first + kCall + QStringLiteral("QSLD.bak")));
            break;
        }
        case Plant::PresetTypingDropped:
            // The Rig line typed over shows its preset again, as a card showing another record
            // would put it there.
            if (app())
                app()->runEvent([&] {
                    auto& m = app()->form<plovane::Form1>();
                    presetLine(m, 0).setText(presetNamed(*app(), m, 0));
                });
            break;
        case Plant::RecordCountStale:
            // The main window's count of contacts one more than the log holds, as one left from
            // before a delete would be.
            if (app())
                app()->runEvent([&] {
                    auto& m = app()->form<plovane::Form1>();
                    for (ui::Label* count : {&m.Label27, &m.Label73}) count->setCaption(QString::number(count->Caption().toInt() + 1));
                });
            break;
        case Plant::MarkCountStale:
            // The count of contacts marked for deletion told one more than the log holds, as one
            // left from before a mark was taken back would be.
            if (app())
                app()->runEvent([&] {
                    static const QRegularExpression count(QStringLiteral("^(削除\\(\\*\\)\\s*)([0-9]*)"));
                    auto& detail = app()->form<plovane::Form7>();
                    auto& list = app()->form<plovane::Form8>();
                    for (ui::Label* label : {&list.Label15, &detail.Label9})
                        if (const auto m = count.match(label->Caption()); m.hasMatch())
                            label->setCaption(QString(label->Caption()).replace(m.capturedStart(2), m.capturedLength(2), QString::number(m.captured(2).toInt() + 1)));
                });
            break;
        case Plant::AddressWindowClosed:
            // The address window closed with the card's typing in it, as a road that leaves the card
            // without asking would close it.
            if (app()) app()->runEvent([&] { app()->Unload(QStringLiteral("Form3")); });
            break;
        case Plant::OwnBoxRefilled:
            // The own-station address box typed over shows the stored address again, as the display
            // of another record refills the block.
            if (app())
                app()->runEvent([&] {
                    auto& m = app()->form<plovane::Form1>();
                    m.Text15.setText(static_cast<plovane::Plovane*>(app())->module1.sQSLI[plovane::kOwnQth]);
                });
            break;
        case Plant::HitNumberedByRecord:
            // A hit's row numbered by its record, as a rewrite that copies the whole row would.
            if (app())
                app()->runEvent([&] {
                    auto& g = app()->form<plovane::Form7>().MSHFlexGrid1;
                    const int row = g.Rows() - 2;
                    g.setTextMatrix(row, plovane::QslCol::LISTNO, QStringLiteral("%1").arg(rowRecord(g, row, records(readAll(logPath())), nullptr), 6, 10, QChar(u'0')));
                });
            break;
        case Plant::CardWithoutNumber:
            alterWrittenRecord([](plovane::QslRec& r) { r.CARDNO = QStringLiteral("NOCard"); });
            break;
        case Plant::RestoredLogNotKept: {
            const auto& shown = runner->services().dialogs.shown();
            if (const auto kept = keptFolderTold({shown.begin() + qsizetype(shownBefore), shown.end()}))
                QFile::remove(hostFile(kept->first + logPath().mid(logPath().lastIndexOf(u'\\') + 1)));
            break;
        }
        case Plant::PickWentNowhere:
            // The code picked taken back out of the box it went into.
            if (app())
                app()->runEvent([&] {
                    for (auto [form, box] : {std::pair{"Form1", "Text36"}, {"Form15", "Text12"}, {"Form26", "Text12"}})
                        if (ui::Form* f = app()->loadedForm(QString::fromUtf8(form)))
                            if (auto* t = dynamic_cast<ui::TextBox*>(f->control(QString::fromUtf8(box)))) t->setText(QString());
                });
            break;
        case Plant::DesignLetterAstray:
            // The design letter moved on, the picture left as it was.
            if (app())
                app()->runEvent([&] {
                    auto& main = app()->form<plovane::Form1>();
                    const int shown = plovane::card::designOfLetter(bareText(main.Label35.Caption()));
                    main.Label35.setCaption(plovane::card::designLetter(shown % 5 + 1));
                });
            break;
        case Plant::PointerLeftBusy: runner->services().pointer.setHourglass(true); break;
        case Plant::None: break;
        }
    }
};

Walker::Walker(QString stationDir, QString driveDir, Options options) : d(std::make_unique<Impl>()) {
    d->station = std::move(stationDir);
    d->drive = std::move(driveDir);
    d->opt = options;
    d->known = &known_;
}

int Walker::repeats() const { return repeats_ + d->repeats; }

const Counts& Walker::counts() const { return d->counts; }
const Reach& Walker::reach() const { return d->reach; }

const QString& Walker::drive() const {
    if (d->runner) d->runner->run(QStringLiteral("disk free"));
    return d->drive;
}

Walker::~Walker() {
    if (d) {
        d->input.reset();
        d->runner.reset();
    }
}

namespace {
// Runs one step with its checks.
Fault stepAndCheck(Walker::Impl& d, const Step& s, bool restartCheck, const Options& opt) {
    const QStringList before = d.app() ? shownTexts(*d.app()) : QStringList();
    d.noteBefore();
    d.picturesBefore.clear();
    d.archiveBefore = s.form == QLatin1String("Form18") ? readAll(kArchive) : QByteArray();
    d.logIdBefore = s.form == QLatin1String("Form18") ? fileId(logPath()) : QByteArray();
    d.pickedEntry.clear();
    if (s.kind == Step::Pick && s.form == QLatin1String("Form4") && d.app() && !d.app()->ended())
        if (ui::Form* picker = d.app()->loadedForm(QStringLiteral("Form4")); picker && picker->Visible())
            if (auto* entries = dynamic_cast<ui::ListBox*>(picker->control(s.control))) d.pickedEntry = entries->List(s.a);
    if (pictureButton(s) && d.app() && !d.app()->ended()) {
        d.pictureCall = static_cast<plovane::Plovane*>(d.app())->module1.sOWNCALL;
        d.picturesBefore = picturesOf(d.pictureCall);
    }
    d.shownBefore = d.runner->services().dialogs.shown().size();
    d.exportBefore = s.kind == Step::Converter ? readAll(kWinApp + QStringLiteral("LogList.csv")) : QByteArray();
    bool ran = false;
    try {
        ran = d.run(s);
    } catch (const testing_support::UnansweredBox&) {
    }
    ++d.stepNo;
    if (opt.plantAt == d.stepNo - 1) d.plant(opt.plant);
    d.noteWindows();
    Fault f = d.check(s, ran, before);
    // A conversion is checked by a start at once: the converted log is what the next start opens.
    if (f.rule == 0 && (restartCheck || (s.kind == Step::Converter && ran))) {
        f = d.checkRestart();
        ++d.counts.restartChecks;
    }
    f.step = d.stepNo - 1;
    // A walk may go on past a fault already told: the checks' memory follows the program.
    if (f.rule != 0) d.log = readAll(logPath());
    return f;
}
}  // namespace

Fault Walker::walk(quint32 seed, int count, std::vector<Step>& steps) {
    steps.clear();
    std::mt19937 rng(seed);
    d->begin();
    d->counting = true;
    if (d->app()) d->reach.windowsAll = d->app()->registeredForms();
    std::deque<Step> queued;  // the rest of a known road
    Fault found;
    for (int i = 0; i < count; ++i) {
        Step s;
        if (!queued.empty()) {
            s = queued.front();
            queued.pop_front();
        } else {
            bool onRoad = false;
            // Now and then a known road into a state random steps rarely reach, begun where its
            // first step can be taken.
            if (d->opt.roadEvery > 0 && rng() % quint32(d->opt.roadEvery) == 0 && d->app() && !d->app()->ended()) {
                for (int tries = 0; tries < 6 && !onRoad; ++tries) {
                    std::vector<Step> r = road(kRoads[int(rng() % kRoads.size())], rng);
                    // Begun at its first step that can be taken now (the title's "スタート" passed).
                    auto takes = [&](const Step& k) {
                        if (k.kind == Step::Export || k.kind == Step::PictureGone) return true;
                        ui::Control* c = d->app()->findControl(k.form + QLatin1Char('.') + k.control);
                        return c && c->takesInput();
                    };
                    while (!r.empty() && !takes(r[0])) r.erase(r.begin());
                    if (r.empty() || !takes(r[0])) continue;
                    for (Step& k : r) k.boxSeed = rng();
                    s = r[0];
                    queued.assign(r.begin() + 1, r.end());
                    onRoad = true;
                }
            }
            if (!onRoad) {
                auto options = d->choices(rng);
                if (options.empty()) break;
                s = options[rng() % options.size()];
                // Disk steps: a full disk lasts a few steps at most.
                if (s.kind == Step::DiskFull && i + 1 < count) s.a = qMax(s.a, 1);
            }
        }
        steps.push_back(s);
        ++stepsRun_;
        if (qEnvironmentVariableIsSet("WALK_TRACE")) std::fprintf(stderr, "%s\n", qPrintable(describe(s)));
        const bool restartCheck = (i + 1) % d->opt.restartCheckEvery == 0 || i + 1 == count;
        Fault f = stepAndCheck(*d, s, restartCheck, d->opt);
        if (f.rule != 0 && known_.contains(signature(f))) {
            ++repeats_;
            continue;
        }
        if (f.rule != 0) {
            found = f;
            break;
        }
    }
    d->counting = false;
    return found;
}

Fault Walker::replay(const std::vector<Step>& steps) {
    d->begin();
    Options opt = d->opt;
    for (size_t i = 0; i < steps.size(); ++i) {
        Fault f = stepAndCheck(*d, steps[i], i + 1 == steps.size(), opt);
        if (f.rule != 0 && !known_.contains(signature(f))) return f;
    }
    return {};
}

QString signature(const Fault& f) {
    QString t = f.what;
    t.replace(QRegularExpression(QStringLiteral("\"[^\"]*\"")), QStringLiteral("\"…\""));
    t.replace(QRegularExpression(QStringLiteral("（[^）]*）|\\([^)]*\\)")), QStringLiteral("(…)"));
    t.replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("#"));
    return QString::number(f.rule) + QLatin1Char(' ') + t;
}

void Walker::tellKnown(const Fault& f) { known_.insert(signature(f)); }

std::vector<Step> Walker::shrink(std::vector<Step> steps, const Fault& fault, int budget) {
    if (fault.step >= 0 && fault.step + 1 < int(steps.size())) steps.resize(size_t(fault.step + 1));
    const Options saved = d->opt;
    d->opt.plant = Plant::None;  // planted faults are not shrunk
    for (size_t chunk = std::max<size_t>(steps.size() / 2, 1); chunk >= 1 && budget > 0; chunk /= 2) {
        for (size_t at = 0; at < steps.size() && budget > 0;) {
            std::vector<Step> fewer = steps;
            fewer.erase(fewer.begin() + qsizetype(at), fewer.begin() + qsizetype(std::min(at + chunk, fewer.size())));
            --budget;
            const Fault f = fewer.empty() ? Fault{} : replay(fewer);
            if (f.rule == fault.rule) {
                if (f.step + 1 < int(fewer.size())) fewer.resize(size_t(f.step + 1));
                steps = fewer;
            } else {
                at += chunk;
            }
        }
        if (chunk == 1) break;
    }
    d->opt = saved;
    return steps;
}

}  // namespace walk
