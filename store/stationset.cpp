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

#include <array>

namespace plovane {

using plat::text::TrimWide;

int wholeSettingsLines(const QString& winPath, int count)
{
    const QStringList lines = plat::fs::readTextLines(winPath);
    if (lines.size() < count) return int(lines.size());
    // Every writer closes each item with its quote and a line end; a last item without its
    // closing quote is a file cut inside it.
    return lines[count - 1].trimmed().endsWith(u'"') && lines[count - 1].count(u'"') >= 2 ? count : count - 1;
}

QString stationFileCall(const QString& item17)
{
    return TrimWide(item17);
}

namespace {

QString cutShort(const QString& path, int lines, int count)
{
    return QStringLiteral("%1 が途中で切れています（%2 行／%3 行）").arg(path).arg(lines).arg(count);
}

}  // namespace

QStringList stationCopies(const QString& pfDir, const QString& tmpDir, const QString& call, const StationFiles& refused)
{
    QStringList copies;
    const QString paths[] = {tmpDir + QString::fromUtf16(kQslsetBak),
                             call.isEmpty() ? QString() : stationPath(tmpDir, call, QString::fromUtf16(kStationBakBase)),
                             call.isEmpty() ? QString() : stationPath(tmpDir, call, QString::fromUtf16(kLogBakBase)),
                             tmpDir + QString::fromUtf16(kStageQslset), tmpDir + QString::fromUtf16(kStageStation),
                             tmpDir + QString::fromUtf16(kStageLog), tmpDir + QString::fromUtf16(kArchiveName)};
    for (const QString& path : paths) {
        if (path.isEmpty() || path == refused.settings || path == refused.station || path == refused.log) continue;
        if (plat::fs::FileExists(path)) copies << path;
    }
    // Folders and archives named by their date: the newest first.
    QString work = tmpDir;
    while (work.endsWith(u'\\')) work.chop(1);
    const QString workName = work.mid(work.lastIndexOf(u'\\') + 1);
    const QDir root(plat::fs::hostPath(pfDir));
    for (const QString& folder : root.entryList({workName + QStringLiteral(" ????-??-??*")}, QDir::Dirs, QDir::Name | QDir::Reversed))
        copies << pfDir + folder + u'\\';
    for (const QString& file : root.entryList({QStringLiteral("????-??-??") + QString::fromUtf16(kArchiveName)}, QDir::Files,
                                              QDir::Name | QDir::Reversed))
        copies << pfDir + file;
    return copies;
}

QString stationCallPutBack(QString& item17, const QString& call)
{
    const QString named = stationFileCall(item17);
    if (named.isEmpty() || call.isEmpty()) return QString();
    // Held trimmed: every window names the station's files by this item.
    item17 = call;
    return named == call ? QString() : named;
}

QStringList settingsFileProblems(const QString& winPath, QString* call)
{
    if (!plat::fs::FileExists(winPath)) return {QStringLiteral("%1 がありません").arg(winPath)};
    QStringList problems;
    const int lines = wholeSettingsLines(winPath, kQslsetItems);
    if (lines < kQslsetItems) problems << cutShort(winPath, lines, kQslsetItems);
    std::array<QString, kQslsetItems + 1> settings;
    readSettingsFile(winPath, settings, kQslsetItems);
    const QString own = TrimWide(settings[kPrefix]);
    if (own.isEmpty()) problems << QStringLiteral("%1 の 1 行目にコールサインがありません").arg(winPath);
    if (call) *call = own;
    return problems;
}

QStringList stationSetProblems(const StationFiles& files, bool callMustMatch)
{
    QString call;
    QStringList problems = settingsFileProblems(files.settings, &call);
    if (!plat::fs::FileExists(files.settings)) return problems;

    if (files.station.isEmpty() || !plat::fs::FileExists(files.station)) {
        problems << QStringLiteral("局の設定ファイル %1 がありません").arg(files.station.isEmpty() ? call : files.station);
    } else {
        const int stationLines = wholeSettingsLines(files.station, kStationItems);
        if (stationLines < kStationItems) problems << cutShort(files.station, stationLines, kStationItems);
        std::array<QString, kStationItems + 1> station;
        readSettingsFile(files.station, station, kStationItems);
        const QString named = stationFileCall(station[kOwnCall]);
        if (named.isEmpty())
            problems << QStringLiteral("%1 の 17 行目にコールサインがありません").arg(files.station);
        else if (callMustMatch && !call.isEmpty() && named != call)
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
