// The settings files, the work-folder copies and the list rows of the contact editor's saves.
#include "editor/editorfiles.h"

#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/checkedcopy.h"
#include "store/folders.h"
#include "store/settings.h"

#include <algorithm>
#include <vector>
#include <cstdlib>

namespace plovane::editor {

using namespace plat::text;

namespace {

void tell(Plovane& P, const QString& what) {
    P.MsgBox(what, ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 保存エラー"));
}

}  // namespace

QStringList unwrittenSettings(Module1& M, bool global, bool station) {
    QStringList unwritten;
    if (global && !writeSettingsFile(settingsFilePath(M), M.sQSLSET, 20)) unwritten << settingsFilePath(M);
    if (station) {
        const QString path = stationFilePath(M);
        if (path.isEmpty() || !writeSettingsFile(path, M.sQSLI, 200)) unwritten << (path.isEmpty() ? M.sOWNCALL : path);
    }
    return unwritten;
}

namespace {

// The settings, the station file and the log copied into the work folder, where the next start
// falls back on them. The three are made together or not at all: a file cut short, emptied or
// garbled during the run, or a copy that cannot be written, keeps every copy as it was. The
// settings files are checked as every other copy checks them: a write of the save that failed
// leaves on disk what was there before, which this run did not write.
struct WorkCopies {
    QStringList unmade;     // the copies not made, by their paths
    ReplaceOutcome unfit;   // the files' problems, when one is unfit: nothing was replaced
};

WorkCopies madeWorkCopies(const Module1& M) {
    const QString call = TrimWide(M.sOWNCALL);
    // A settings source that is no file at all is a copy that cannot be made, named with the
    // copies not written.
    const auto settingsKind = [](const QString& path, FileKind kind) {
        return plat::fs::FileExists(path) ? kind : FileKind::Unchecked;
    };
    const Replacement copies[] = {
        {settingsFilePath(M), M.sTMPDIR + QString::fromUtf16(kQslsetBak),
         settingsKind(settingsFilePath(M), FileKind::Settings), -1, call},
        {stationFilePath(M), stationPath(M.sTMPDIR, M.sOWNCALL, QString::fromUtf16(kStationBakBase)),
         settingsKind(stationFilePath(M), FileKind::Station), -1, call},
        {logFilePath(M), stationPath(M.sTMPDIR, M.sOWNCALL, QString::fromUtf16(kLogBakBase)), FileKind::Log, M.iRECCNT, {}},
    };
    // A copy without a path is named and left out; the others are still made.
    QStringList pathless;
    std::vector<Replacement> named;
    for (const Replacement& r : copies) {
        if (r.from.isEmpty() || r.to.isEmpty()) pathless << (r.to.isEmpty() ? r.from : r.to);
        else named.push_back(r);
    }
    WorkCopies made;
    const ReplaceOutcome outcome = replaceChecked(named, ReplaceWay::Copy);
    if (!outcome.unfit.isEmpty()) {
        made.unfit = outcome;
        return made;
    }
    made.unmade = pathless;
    if (!outcome.done())
        for (size_t k = size_t(outcome.replaced); k < named.size(); ++k) made.unmade << named[k].to;
    return made;
}

}  // namespace

bool storeSettingsAndCopiesAfter(Plovane& P, const QString& stored) {
    QStringList unwritten = unwrittenSettings(P.module1, true, true);
    const WorkCopies copies = madeWorkCopies(P.module1);
    unwritten << copies.unmade;
    const ReplaceOutcome& unfit = copies.unfit;
    if (unwritten.isEmpty() && unfit.unfit.isEmpty()) return true;
    QString text = QStringLiteral("%1はログに保存しました。\r").arg(stored);
    if (!unwritten.isEmpty())
        text += QStringLiteral("次のファイルは書き込めませんでした：\r") + unwritten.join(u'\r')
                + QStringLiteral("\rディスクの空きとフォルダに書き込めるかを確かめて下さい。設定と控えは次の保存か終了のときに"
                                 "もう一度書き込みます。");
    if (!unfit.unfit.isEmpty())
        text += (unwritten.isEmpty() ? QString() : QStringLiteral("\r")) + notReplacedText(unfit)
                + QStringLiteral("作業フォルダの控えはどれも置き換えていません。");
    tell(P, text);
    return false;
}

void reportLogWriteFailure(Plovane& P, const QString& path) {
    tell(P, QStringLiteral("ログファイル %1 に書き込めません。何も保存していません。").arg(path));
}

QslRow listRowOf(const QslRow& logRow) {
    QslRow r = logRow;
    r[QslCol::DATE] = Mid(TrimWide(logRow[QslCol::DATE]), 3, 8);
    r[QslCol::TIME] = Left(logRow[QslCol::TIME], 5);
    r[QslCol::HRS] = TrimWide(logRow[QslCol::HRS]);
    r[QslCol::MRS] = TrimWide(logRow[QslCol::MRS]);
    return r;
}

QslRow listedRowAgain(Plovane& P, int recno, const QslRow& before) {
    const Form8& lists = P.form<Form8>();
    QslRow shown = lists.rowCells ? listedRecordRow(lists.MSHFlexGrid2, recno, *lists.rowCells)
                                  : listRowOf(tableRow(lists.MSHFlexGrid2, recno));
    shown[QslCol::LISTNO] = before[QslCol::LISTNO];
    return shown;
}

namespace {

// Row r of the log table read for a list, which takes texts of its own: the cells are read, not
// made and kept in the table (after a sort the rows listed lie anywhere in the loaded file).
QslRow readRow(const ui::FlexGrid& log, int r) {
    QslRow row;
    ui::CellBuffer buf;
    for (int c = 0; c < kQslRowCells; ++c) row[size_t(c)] = log.cellView(r, c, buf).toString();
    return row;
}

}  // namespace

void listNewest(Plovane& P, int from, int to, const ListColumns* cells) {
    Module1& M = P.module1;
    Form8& lists = P.form<Form8>();
    ui::FlexGrid& list = lists.MSHFlexGrid1;
    const ui::FlexGrid& log = lists.MSHFlexGrid2;
    from = std::max(from, 1);
    to = std::min(to, M.iRECCNT);
    list.setRedraw(false);
    list.setCols(kQslRowCells);
    list.setRows(std::max(to - from + 1, 0) + 1);
    list.setTextMatrix(0, 0, QStringLiteral("RecdNo"));
    lists.rowCells = cells;
    M.iLSTROWS = 0;
    if (cells && to >= from) {
        listRecordRange(list, 1, log, from, to - from + 1, *cells, {.byRecord = true});
        M.iLSTROWS = to - from + 1;
    }
    for (int r = from; !cells && r <= to; ++r) {
        QslRow row = listRowOf(readRow(log, r));
        row[QslCol::LISTNO] = sixDigits(r);
        row[QslCol::FLAGS] = TrimWide(row[QslCol::FLAGS]);
        row[QslCol::PRESETS] = TrimWide(row[QslCol::PRESETS]);
        row[QslCol::RECNO] = Str(r);
        setTableRow(list, ++M.iLSTROWS, row);
    }
    M.iLSTFROM = from;
    M.iLSTTO = to;
    if (M.iLSTROWS > 0) list.setRow(M.iLSTROWS);
    list.setRedraw(true);
}

void showListedRange(Plovane& P) {
    Form8& lists = P.form<Form8>();
    lists.Label9.setCaption(sixDigits(P.module1.iLSTFROM));
    lists.Label5.setCaption(sixDigits(P.module1.iLSTTO));
}

void showListedRows(Plovane& P) {
    Form8& lists = P.form<Form8>();
    if (!lists.listShowsHeadingOnly()) return;
    P.form<Form10>().sizeListForPick();
    if (lists.Label18.Caption() == kNoContacts) lists.Label18.setCaption(QString());
}

namespace {

// The rows of the list that name a record, in list order.
std::vector<int> recordRows(const ui::FlexGrid& list) {
    std::vector<int> rows;
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        if (recnoOfCell(list.cell(r, QslCol::RECNO)) > 0) rows.push_back(r);
    return rows;
}

bool numberedByRecord(const ui::FlexGrid& list) { return list.TextMatrix(0, QslCol::LISTNO) == u"RecdNo"; }

}  // namespace

ListedBefore listedBefore(Plovane& P) {
    Form8& lists = P.form<Form8>();
    const ui::FlexGrid& list = lists.MSHFlexGrid1;
    const std::vector<int> rows = recordRows(list);
    ListedBefore out;
    const auto* bar = dynamic_cast<Form10*>(P.loadedForm(QString::fromUtf8(Form10::kName)));
    out.barCountsHits = bar && lists.Label9.Caption() == sixDigits(1) && lists.Label5.Caption() == sixDigits(int(rows.size())) &&
                        Trim(bar->Label7.Caption()) == QString::number(rows.size());
    if (!numberedByRecord(list) || rows.empty()) return out;
    out.first = recnoOfCell(list.cell(rows.front(), QslCol::RECNO));
    out.last = recnoOfCell(list.cell(rows.back(), QslCol::RECNO));
    out.run = true;
    for (size_t k = 0; k < rows.size(); ++k)
        out.run = out.run && recnoOfCell(list.cell(rows[k], QslCol::RECNO)) == out.first + int(k);
    std::vector<int> numbers;
    for (int r : rows) numbers.push_back(recnoOfCell(list.cell(r, QslCol::RECNO)));
    out.order = std::is_sorted(numbers.begin(), numbers.end()) ? 1 : std::is_sorted(numbers.rbegin(), numbers.rend()) ? -1 : 0;
    out.labelsNameRecords = lists.Label9.Caption() == sixDigits(out.first) && lists.Label5.Caption() == sixDigits(out.last);
    return out;
}

void keepListedContacts(Plovane& P, int at, const ListedBefore& before) {
    Form8& lists = P.form<Form8>();
    ui::FlexGrid& list = lists.MSHFlexGrid1;
    if (before.run) {
        listNewest(P, std::min(before.first, at), std::max(before.last, at), lists.rowCells);
        for (int r = 1; r < list.Rows(); ++r)
            if (recnoOfCell(list.cell(r, QslCol::RECNO)) == at) list.setRow(r);
        if (before.labelsNameRecords) showListedRange(P);
        return;
    }
    const std::vector<int> places = recordRows(list);
    if (places.empty()) return;
    std::vector<QslRow> rows;
    rows.reserve(places.size());
    for (int r : places) rows.push_back(tableRow(list, r));
    const auto recno = [](const QslRow& row) { return recnoOfCell(row[QslCol::RECNO]); };
    for (QslRow& row : rows) {
        if (recno(row) != at) continue;
        row = listedRowAgain(P, at, row);
    }
    // The other rows kept their order through the sort: it tells whether the list was in record
    // order, rising or falling. A list in another order (by a column) keeps its order.
    std::vector<int> others;
    for (const QslRow& row : rows)
        if (recno(row) != at) others.push_back(recno(row));
    const bool rising = std::is_sorted(others.begin(), others.end());
    const bool falling = std::is_sorted(others.rbegin(), others.rend());
    if (rising || falling) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const QslRow& a, const QslRow& b) { return rising ? recno(a) < recno(b) : recno(a) > recno(b); });
    }
    const bool byRecord = numberedByRecord(list);
    list.setRedraw(false);
    for (size_t k = 0; k < places.size(); ++k) {
        QslRow row = rows[k];
        // A list numbered by place keeps its numbers on the places.
        if (!byRecord) row[QslCol::LISTNO] = list.cell(places[k], QslCol::LISTNO);
        setTableRow(list, places[k], row);
        if (recno(row) == at) list.setRow(places[k]);
    }
    list.setRedraw(true);
    if (before.labelsNameRecords) {
        lists.Label9.setCaption(sixDigits(recno(rows.front())));
        lists.Label5.setCaption(sixDigits(recno(rows.back())));
    }
    showBarHits(P, before);
}

void relistAfterSort(Plovane& P, const ListedBefore& before, int current) {
    Form8& lists = P.form<Form8>();
    ui::FlexGrid& list = lists.MSHFlexGrid1;
    const auto selectCurrent = [&] {
        for (int r = list.FixedRows(); r < list.Rows(); ++r)
            if (current > 0 && recnoOfCell(list.cell(r, QslCol::RECNO)) == current) list.setRow(r);
    };
    const std::vector<int> places = recordRows(list);
    if (places.empty()) return;
    std::vector<QslRow> rows;
    for (int r : places) rows.push_back(tableRow(list, r));
    const auto recno = [](const QslRow& row) { return recnoOfCell(row[QslCol::RECNO]); };
    if (before.run) {
        // Contacts that still fill the run stay on their rows; one that left it (and the one that
        // took its number) makes the list the run again.
        std::vector<int> numbers;
        for (const QslRow& row : rows) numbers.push_back(recno(row));
        std::sort(numbers.begin(), numbers.end());
        if (numbers.front() == before.first && numbers.back() == before.last && int(numbers.size()) == before.last - before.first + 1 &&
            std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end())
            return;
        listNewest(P, before.first, before.last);
        selectCurrent();
        if (before.labelsNameRecords) showListedRange(P);
        return;
    }
    if (before.order != 0) {
        // Numbered by record (the only lists with an order found): each row's number goes with it.
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const QslRow& a, const QslRow& b) { return before.order > 0 ? recno(a) < recno(b) : recno(a) > recno(b); });
        list.setRedraw(false);
        for (size_t k = 0; k < places.size(); ++k) setTableRow(list, places[k], rows[k]);
        list.setRedraw(true);
        selectCurrent();
    }
    if (before.labelsNameRecords) {
        lists.Label9.setCaption(sixDigits(recno(rows.front())));
        lists.Label5.setCaption(sixDigits(recno(rows.back())));
    }
}

void dropListedRecord(Plovane& P, int n, const ListedBefore& before) {
    Module1& M = P.module1;
    Form8& lists = P.form<Form8>();
    ui::FlexGrid& list = lists.MSHFlexGrid1;
    const bool byRecord = numberedByRecord(list);
    std::vector<int> places = recordRows(list);
    std::vector<QString> placeNumbers;
    for (int r : places) placeNumbers.push_back(list.cell(r, QslCol::LISTNO));
    // Labels reading 000001 and the number of rows count the rows (a search's hits).
    const bool rowsCounted = !before.labelsNameRecords && lists.Label9.Caption() == sixDigits(1) &&
                             lists.Label5.Caption() == sixDigits(int(places.size()));
    const auto lower = [n](int r) { return r > n ? r - 1 : r; };

    ListedBefore after = before;
    after.first = lower(before.first);
    after.last = before.last >= n ? before.last - 1 : before.last;
    if (before.run && after.last < after.first) {
        listNewest(P, std::clamp(M.iLSTFROM, 1, M.iRECCNT), M.iRECCNT);
        showListedRange(P);
        return;
    }
    if (before.run) {
        keepListedContacts(P, std::clamp(n, after.first, after.last), after);
        if (rowsCounted) lists.Label5.setCaption(sixDigits(M.iLSTROWS));
        return;
    }

    list.setRedraw(false);
    size_t gone = 0;
    for (size_t k = places.size(); k-- > 0;) {
        if (recnoOfCell(list.cell(places[k], QslCol::RECNO)) != n) continue;
        gone = k;
        // The grid keeps its heading: its one row of records is cut rather than removed.
        if (places[k] == list.Rows() - 1) list.setRows(list.Rows() - 1);
        else list.RemoveItem(places[k]);
    }
    places = recordRows(list);
    for (size_t k = 0; k < places.size(); ++k) {
        const int recno = lower(recnoOfCell(list.cell(places[k], QslCol::RECNO)));
        QslRow row = tableRow(list, places[k]);
        row[QslCol::LISTNO] = byRecord ? sixDigits(recno) : placeNumbers[k];
        setTableRow(list, places[k], listedRowAgain(P, recno, row));
    }
    list.setRedraw(true);
    M.iLSTROWS = int(places.size());
    // The range gone over moves with the records behind the deleted one.
    M.iLSTFROM = std::min(lower(M.iLSTFROM), M.iRECCNT);
    M.iLSTTO = std::min(lower(M.iLSTTO), M.iRECCNT);
    // The row that took the deleted one's place is current.
    if (!places.empty()) list.setRow(places[std::min(gone, places.size() - 1)]);
    // The rows kept their order under their new numbers; labels that named records name the first
    // and last still listed (none: 000000).
    if (before.labelsNameRecords) {
        const auto recnoAt = [&](int r) { return recnoOfCell(list.cell(r, QslCol::RECNO)); };
        lists.Label9.setCaption(sixDigits(places.empty() ? 0 : recnoAt(places.front())));
        lists.Label5.setCaption(sixDigits(places.empty() ? 0 : recnoAt(places.back())));
    }
    if (rowsCounted) lists.Label5.setCaption(sixDigits(int(places.size())));
    showBarHits(P, before);
}

void showBarHits(Plovane& P, const ListedBefore& before) {
    if (!before.barCountsHits) return;
    auto* bar = dynamic_cast<Form10*>(P.loadedForm(QString::fromUtf8(Form10::kName)));
    if (!bar) return;
    const ui::FlexGrid& list = P.form<Form8>().MSHFlexGrid1;
    const std::vector<int> rows = recordRows(list);
    bar->Label7.setCaption(QString::number(rows.size()));
    bar->Label8.setCaption(rows.empty() ? QStringLiteral("記 録 無") : list.TextMatrix(rows.back(), QslCol::DATE));
}

int findLogRow(const ui::FlexGrid& log, int count, const QslRow& row, int near) {
    const auto same = [&](int r) {
        for (int c = QslCol::CALL; c <= QslCol::PRESETS; ++c)
            if (log.cell(r, c) != row[c]) return false;
        return true;
    };
    // Outwards from near: a moved row lies close to where it was in most corrections.
    for (int d = 0; d <= count; ++d) {
        if (near - d >= 1 && near - d <= count && same(near - d)) return near - d;
        if (d > 0 && near + d >= 1 && near + d <= count && same(near + d)) return near + d;
        if (near - d < 1 && near + d > count) break;
    }
    return 0;
}

}  // namespace plovane::editor
