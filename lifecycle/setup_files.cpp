// The station file set a set-up makes from the templates: the install set checked first, the work
// folder emptied into a dated folder (never deleted), and the 31 copies in their order.
#include "lifecycle/setup.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/settings.h"
#include "store/stationset.h"

#include <QDir>

namespace plovane::lifecycle {

namespace {

QStringList templateNames()
{
    return {QString::fromUtf16(kTemplateQslset), QString::fromUtf16(kTemplateStation), QString::fromUtf16(kTemplateLog)};
}

QString withoutTrailingSeparator(QString folder)
{
    while (folder.endsWith(u'\\')) folder.chop(1);
    return folder;
}

struct Copy {
    QString source;
    QString target;
};

std::vector<Copy> stationCopies(const Module1& M)
{
    const QString& app = M.sAPPDIR;
    const QString& work = M.sTMPDIR;
    const QString& call = M.sOWNCALL;
    const QString qslset = QString::fromUtf16(kTemplateQslset);
    const QString station = QString::fromUtf16(kTemplateStation);
    const QString log = QString::fromUtf16(kTemplateLog);
    std::vector<Copy> copies = {
        {app + qslset, app + QString::fromUtf16(kQslsetIni)},
        {app + station, stationPath(app, call, QString::fromUtf16(kStationIniBase))},
        {app + log, stationPath(app, call, QString::fromUtf16(kLogDatBase))},
        {app + qslset, work + QString::fromUtf16(kQslsetBak)},
        {app + station, stationPath(work, call, QString::fromUtf16(kStationBakBase))},
        {app + log, stationPath(work, call, QString::fromUtf16(kLogBakBase))},
    };
    const QStringList pictures = stationPictureBases();
    for (const QString& p : pictures) copies.push_back({app + p, stationPath(app, call, p)});
    copies.push_back({app + QString::fromUtf16(kMarkerName), work + QString::fromUtf16(kMarkerName)});
    for (const QString& p : pictures) copies.push_back({app + p, stationPath(work, call, p)});
    return copies;
}

}  // namespace

QString ownCallRefusal(const QString& call)
{
    if (!isSafeCallPrefix(call)) return QString::fromUtf16(kUnsafeCallMessage);
    if (call == QStringView(kSetupPrefix)) return QStringLiteral("＊ SETUP はコールサインに使えません ＊");
    return QString();
}

QString settingsFilesNotTakenText(const QStringList& problems, const QStringList& copies, const QString& roadEnds)
{
    const QString where = copies.isEmpty() ? QStringLiteral("控えは見つかりません。")
                                           : QStringLiteral("控えのある場所（戻すときはファイル名を合わせて下さい）：\r") + copies.join(u'\r');
    return problems.join(u'\r') + u'\r' + where + u'\r' + roadEnds;
}

QString missingInstallFile(const Module1& M)
{
    QStringList needed = templateNames();
    needed += stationPictureBases();
    for (const QString& name : needed)
        if (!plat::fs::FileExists(M.sAPPDIR + name)) return name;
    return QString();
}

QString cutSettingsTemplate(const Module1& M)
{
    const std::pair<const char16_t*, int> templates[] = {{kTemplateQslset, kQslsetItems}, {kTemplateStation, kStationItems}};
    for (const auto& [name, count] : templates) {
        const int lines = wholeSettingsLines(M.sAPPDIR + QString::fromUtf16(name), count);
        if (lines < count)
            return QStringLiteral("インストールフォルダの %1 が途中で切れています（%2 行／%3 行）。")
                .arg(QString::fromUtf16(name))
                .arg(lines)
                .arg(count);
    }
    return QString();
}

bool keepInDatedFolder(const Module1& M, const QStringList& paths, const QString& yyyyMmDd, std::vector<KeptFile>& kept)
{
    if (paths.isEmpty()) return true;
    const QString folder = makeDatedFolder(M, yyyyMmDd);
    if (folder.isEmpty()) return false;
    for (const QString& path : paths) {
        const QString name = path.mid(path.lastIndexOf(u'\\') + 1);
        const QString target = plat::fs::FileExists(folder + name) ? folder + QStringLiteral("PLOVANE ") + name : folder + name;
        if (!plat::fs::Name(path, target)) return false;
        kept.push_back({path, target});
    }
    return true;
}

bool clearWorkFolder(const Module1& M, const QString& yyyyMmDd)
{
    QStringList inTheWay;
    // A log or settings file of the same call left in the install folder would be overwritten.
    const QStringList working = {settingsFilePath(M), stationFilePath(M), logFilePath(M)};
    for (const QString& path : working)
        if (!path.isEmpty() && plat::fs::FileExists(path)) inTheWay << path;
    const bool workFolderThere = plat::fs::DirExists(M.sTMPDIR);
    if (workFolderThere)
        for (const QString& name : QDir(plat::fs::hostPath(M.sTMPDIR)).entryList(QDir::Files | QDir::Hidden | QDir::System))
            inTheWay << M.sTMPDIR + name;
    std::vector<KeptFile> kept;
    if (!keepInDatedFolder(M, inTheWay, yyyyMmDd, kept)) return false;
    return workFolderThere || plat::fs::MkDir(withoutTrailingSeparator(M.sTMPDIR));
}

StationSetResult copyStationFileSet(const Module1& M)
{
    if (!isSafeCallPrefix(M.sOWNCALL)) return {false, QString::fromUtf16(kUnsafeCallMessage)};
    for (const Copy& c : stationCopies(M))
        if (!plat::fs::FileCopy(c.source, c.target))
            return {false, QStringLiteral("ファイルを作れませんでした: ") + c.target};
    return {true, QString()};
}

}  // namespace plovane::lifecycle
