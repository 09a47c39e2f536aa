// The settings files, the work-folder copies and the list rows of the contact editor's saves.
#include "editor/editorfiles.h"

#include "lists/window/form8.h"
#include "platform/fs/fileops.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

#include <algorithm>
#include <cstdlib>

namespace plovane::editor {

using namespace plat::text;

namespace {

void tell(Plovane& P, const QString& what) {
    P.MsgBox(what, ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 保存エラー"));
}

}  // namespace

bool rewriteSettings(Plovane& P, bool global, bool station) {
    Module1& M = P.module1;
    bool ok = true;
    if (global) {
        const QString path = settingsFilePath(M);
        if (!writeSettingsFile(path, M.sQSLSET, 20)) {
            tell(P, QStringLiteral("設定ファイル %1 を書き込めません。").arg(path));
            ok = false;
        }
    }
    if (station) {
        const QString path = stationFilePath(M);
        if (path.isEmpty() || !writeSettingsFile(path, M.sQSLI, 200)) {
            tell(P, QStringLiteral("局設定ファイル %1 を書き込めません。").arg(path));
            ok = false;
        }
    }
    return ok;
}

bool refreshWorkCopies(Plovane& P) {
    Module1& M = P.module1;
    const std::pair<QString, QString> copies[] = {
        {settingsFilePath(M), M.sTMPDIR + QString::fromUtf16(kQslsetBak)},
        {stationFilePath(M), stationPath(M.sTMPDIR, M.sOWNCALL, QString::fromUtf16(kStationBakBase))},
        {logFilePath(M), stationPath(M.sTMPDIR, M.sOWNCALL, QString::fromUtf16(kLogBakBase))},
    };
    bool ok = true;
    for (const auto& [from, to] : copies) {
        if (!from.isEmpty() && !to.isEmpty() && plat::fs::FileCopy(from, to)) continue;
        tell(P, QStringLiteral("作業フォルダへの控え %1 を作れません。").arg(to));
        ok = false;
    }
    return ok;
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

void listNewest(Plovane& P, int from, int to) {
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
    M.iLSTROWS = 0;
    for (int r = from; r <= to; ++r) {
        QslRow row = listRowOf(tableRow(log, r));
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
