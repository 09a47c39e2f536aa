// The checks that keep the start-up from loading a station's files that do not belong together,
// and the own station's items taken from the station file.
#include "store/stationset.h"

#include "store/items.h"
#include "platform/fs/drives.h"
#include "platform/fs/lookup.h"
#include "platform/fs/textfiles.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace plovane {

using plat::text::TrimWide;

QString stationFileCall(const QString& item17)
{
    return TrimWide(item17);
}

namespace {

QString cutShort(const QString& path, int lines, int count)
{
    return QStringLiteral("%1 が途中で切れています（%2 行／%3 行）").arg(path).arg(lines).arg(count);
}

// The dated folders beside the work folder, by their names within pfDir, the newest first.
QStringList datedFolders(const QString& pfDir, const QString& tmpDir)
{
    QString work = tmpDir;
    while (work.endsWith(u'\\')) work.chop(1);
    const QString workName = work.mid(work.lastIndexOf(u'\\') + 1);
    return QDir(plat::fs::hostPath(pfDir)).entryList({workName + QStringLiteral(" ????-??-??*")}, QDir::Dirs, QDir::Name | QDir::Reversed);
}

}  // namespace

QStringList stationCopies(const QString& pfDir, const QString& tmpDir, const QString& call, const StationFiles& refused)
{
    QStringList copies;
    const QString paths[] = {tmpDir + QString::fromUtf16(kQslsetBak),
                             call.isEmpty() ? QString() : stationPath(tmpDir, call, QString::fromUtf16(kStationBakBase)),
                             call.isEmpty() ? QString() : stationPath(tmpDir, call, QString::fromUtf16(kLogBakBase)),
                             tmpDir + QString::fromUtf16(kStageQslset), tmpDir + QString::fromUtf16(kStageStation),
                             tmpDir + QString::fromUtf16(kStageLog), tmpDir + QString::fromUtf16(kArchiveName),
                             tmpDir + QString::fromUtf16(kArchiveAside)};
    // The unprefixed set (a pack's stage, or what an unpack left when the restore was not used)
    // may be another station's: its settings and station file name it, and its log goes with its
    // station file. Brought back under this station's names it would replace this station's
    // contacts with another's, so it is not offered. A file that names no station is offered as
    // before: the refusal's own checks tell what it is.
    const auto anotherStations = [&call](const QString& path, bool settings) {
        QString named;
        if (call.isEmpty() || !plat::fs::FileExists(path)) return false;
        if (settings) settingsFileProblems(path, &named);
        else stationFileProblems(path, &named);
        return !named.isEmpty() && named != call && named != QStringView(kSetupPrefix);
    };
    const QString stageStation = tmpDir + QString::fromUtf16(kStageStation);
    const bool stageSetAnother = anotherStations(stageStation, false);
    for (const QString& path : paths) {
        if (path.isEmpty() || path == refused.settings || path == refused.station || path == refused.log) continue;
        if (path == tmpDir + QString::fromUtf16(kStageQslset) && anotherStations(path, true)) continue;
        if ((path == stageStation || path == tmpDir + QString::fromUtf16(kStageLog)) && stageSetAnother) continue;
        if (plat::fs::FileExists(path)) copies << path;
    }
    // Folders and archives named by their date: the newest first.
    const QDir root(plat::fs::hostPath(pfDir));
    for (const QString& folder : datedFolders(pfDir, tmpDir)) copies << pfDir + folder + u'\\';
    for (const QString& file : root.entryList({QStringLiteral("????-??-??") + QString::fromUtf16(kArchiveName)}, QDir::Files,
                                              QDir::Name | QDir::Reversed))
        copies << pfDir + file;
    return copies;
}

QStringList logsInDatedFolders(const QString& pfDir, const QString& tmpDir)
{
    QStringList logs;
    if (pfDir.isEmpty() || tmpDir.isEmpty() || plat::fs::hostPath(pfDir).isEmpty()) return logs;
    const QString base = QString::fromUtf16(kLogBakBase), dat = QString::fromUtf16(kLogDatBase);
    for (const QString& folder : datedFolders(pfDir, tmpDir)) {
        const QString winFolder = pfDir + folder + u'\\';
        for (const QString& file : QDir(plat::fs::hostPath(winFolder)).entryList(QDir::Files, QDir::Name)) {
            // A file kept beside one of its name carries the program's name before it; the pack
            // stage's unprefixed log is no station's.
            const QString name = file.startsWith(QStringLiteral("PLOVANE ")) ? file.mid(8) : file;
            const bool log = (name.endsWith(base) && name.size() > base.size()) || (name.endsWith(dat) && name.size() > dat.size());
            if (log && plat::fs::FileExists(winFolder + file)) logs << winFolder + file;
        }
    }
    return logs;
}

QStringList stationFilesWithoutSettings(const QString& appDir, const QString& tmpDir)
{
    const std::pair<QString, const char16_t*> kinds[] = {{tmpDir, kLogBakBase}, {appDir, kLogDatBase},
                                                         {tmpDir, kStationBakBase}, {appDir, kStationIniBase}};
    QStringList found;
    for (const auto& [folder, base] : kinds) {
        const QString name = QString::fromUtf16(base);
        const QString host = plat::fs::hostPath(folder);
        if (folder.isEmpty() || host.isEmpty()) continue;
        for (const QString& file : QDir(host).entryList({u'*' + name}, QDir::Files, QDir::Name))
            if (file.size() > name.size() && file.endsWith(name) && plat::fs::FileExists(folder + file)) found << folder + file;
    }
    return found;
}

QString stationCallPutBack(QString& item17, const QString& call)
{
    const QString named = stationFileCall(item17);
    if (named.isEmpty() || call.isEmpty()) return QString();
    // Held trimmed: every window names the station's files by this item.
    item17 = call;
    return named == call ? QString() : named;
}

namespace {

// A working settings file's problems: missing (the line `missing` alone), cut short, no call in
// the item by which it names its station. call takes that item trimmed.
QStringList workingFileProblems(const QString& winPath, int count, int callItem, const QString& missing, QString* call)
{
    if (!plat::fs::FileExists(winPath)) return {missing.arg(winPath)};
    QStringList problems;
    const int lines = wholeSettingsLines(winPath, count);
    if (lines < count) problems << cutShort(winPath, lines, count);
    std::array<QString, kStationItems + 1> items;
    readSettingsFile(winPath, items, count);
    QString named = TrimWide(items[size_t(callItem)]);
    // Control bytes name no station (a file of random bytes, or one overwritten): the file is
    // named, and its bytes are never shown as a call.
    if (std::any_of(named.begin(), named.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; })) {
        problems << QStringLiteral("%1 の %2 行目はコールサインとして読めません（制御文字のバイトがあります）").arg(winPath).arg(callItem);
        named.clear();
    } else if (named.isEmpty()) {
        problems << QStringLiteral("%1 の %2 行目にコールサインがありません").arg(winPath).arg(callItem);
    }
    if (call) *call = named;
    return problems;
}

}  // namespace

QStringList settingsFileProblems(const QString& winPath, QString* call)
{
    return workingFileProblems(winPath, kQslsetItems, kPrefix, QStringLiteral("%1 がありません"), call);
}

QStringList stationFileProblems(const QString& winPath, QString* call)
{
    return workingFileProblems(winPath, kStationItems, kOwnCall, QStringLiteral("局の設定ファイル %1 がありません"), call);
}

QStringList stationSetProblems(const StationFiles& files, bool callMustMatch)
{
    QString call;
    QStringList problems = settingsFileProblems(files.settings, &call);
    if (!plat::fs::FileExists(files.settings)) return problems;

    if (files.station.isEmpty()) {
        problems << QStringLiteral("局の設定ファイル %1 がありません").arg(call);
    } else {
        QString named;
        problems << stationFileProblems(files.station, &named);
        if (callMustMatch && !named.isEmpty() && !call.isEmpty() && named != call)
            problems << QStringLiteral("%1 の 17 行目のコールサイン %2 が %3 の %4 と違います")
                            .arg(files.station, named, files.settings, call);
    }
    if (files.log.isEmpty() || !plat::fs::FileExists(files.log))
        problems << QStringLiteral("ログファイル %1 がありません").arg(files.log.isEmpty() ? call : files.log);
    return problems;
}

void takeOwnStationItems(Module1& M)
{
    M.sCLOCK = M.sQSLI[kClockMode];
    M.sOWNZIP = M.sQSLI[kOwnZip];
    M.sOWNQTH = M.sQSLI[kOwnQth];
    M.sOWNNAME = M.sQSLI[kOwnName];
    // The call names the station's files: a padded one (a longer field of an earlier version)
    // is held trimmed, so that no write goes to a file named with the blanks.
    M.sQSLI[kOwnCall] = TrimWide(M.sQSLI[kOwnCall]);
    M.sOWNCALL = M.sQSLI[kOwnCall];
    M.sOWNMAIL = M.sQSLI[kOwnMail];
    M.sOWNHP = M.sQSLI[kOwnHomePage];
    M.sPRTHOFS = M.sQSLI[kPrintOffset];
    M.sOWNJCC = M.sQSLI[kOwnJcc];
}

}  // namespace plovane
