// The station file set a set-up makes from the templates: the install set checked first, the work
// folder emptied into a dated folder (never deleted), and the 31 copies in their order.
#include "lifecycle/setup.h"

#include "lifecycle/messages.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/sys/picturesize.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/settings.h"
#include "store/stationset.h"

#include <QDir>
#include <QFile>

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

// The station's files in the order a kill leaves a start can read: everything the station needs
// first, and the program settings, the file that says a station exists, last in each folder. The
// install folder's "QSLSET.ini" comes before the work folder's "QSLSET.bak": with only the first,
// the next start reads the new station in place; with neither, it offers the set-up again.
std::vector<Copy> stationCopies(const Module1& M)
{
    const QString& app = M.sAPPDIR;
    const QString& work = M.sTMPDIR;
    const QString& call = M.sOWNCALL;
    const QString qslset = QString::fromUtf16(kTemplateQslset);
    const QString station = QString::fromUtf16(kTemplateStation);
    const QString log = QString::fromUtf16(kTemplateLog);
    const QStringList pictures = stationPictureBases();
    std::vector<Copy> copies = {
        {app + station, stationPath(app, call, QString::fromUtf16(kStationIniBase))},
        {app + log, stationPath(app, call, QString::fromUtf16(kLogDatBase))},
    };
    for (const QString& p : pictures) copies.push_back({app + p, stationPath(app, call, p)});
    copies.push_back({app + QString::fromUtf16(kMarkerName), work + QString::fromUtf16(kMarkerName)});
    for (const QString& p : pictures) copies.push_back({app + p, stationPath(work, call, p)});
    copies.push_back({app + station, stationPath(work, call, QString::fromUtf16(kStationBakBase))});
    copies.push_back({app + log, stationPath(work, call, QString::fromUtf16(kLogBakBase))});
    copies.push_back({app + qslset, app + QString::fromUtf16(kQslsetIni)});
    copies.push_back({app + qslset, work + QString::fromUtf16(kQslsetBak)});
    return copies;
}

QByteArray fileBytes(const QString& winPath, bool& read)
{
    QFile file(plat::fs::hostPath(winPath));
    read = file.open(QIODevice::ReadOnly);
    return read ? file.readAll() : QByteArray();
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
    return problems.join(u'\r') + u'\r' + whereCopiesLie(copies) + u'\r' + roadEnds;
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

QString damagedDesignTemplate(const Module1& M)
{
    for (const QString& name : stationPictureBases())
        if (!plat::sys::pictureWhole(M.sAPPDIR + name))
            return QStringLiteral("インストールフォルダのデザイン %1 が壊れていて、画像として読めません（%2 バイト）。\r"
                                  "このファイルを除けてからインストールセットを配置し直すと、デザインが戻ります"
                                  "（tools/run.sh で起動するか、install/lay-out.sh を実行して下さい）。")
                .arg(M.sAPPDIR + name)
                .arg(plat::fs::FileLen(M.sAPPDIR + name));
    return QString();
}

bool keepInDatedFolder(const Module1& M, const QStringList& paths, const QString& yyyyMmDd, std::vector<KeptFile>& kept,
                       QString* madeFolder)
{
    if (paths.isEmpty()) return true;
    const QString folder = makeDatedFolder(M, yyyyMmDd);
    if (folder.isEmpty()) return false;
    if (madeFolder) *madeFolder = folder;
    for (const QString& path : paths) {
        const QString name = path.mid(path.lastIndexOf(u'\\') + 1);
        const QString target = plat::fs::FileExists(folder + name) ? folder + QStringLiteral("PLOVANE ") + name : folder + name;
        if (!plat::fs::Name(path, target)) return false;
        kept.push_back({path, target});
    }
    return true;
}

SetupWrites::SetupWrites(const Module1& M) : M(M) {}

bool SetupWrites::clearWorkFolder(const QString& yyyyMmDd)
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
    QString dated;
    const bool keptAll = keepInDatedFolder(M, inTheWay, yyyyMmDd, kept_, &dated);
    if (!dated.isEmpty()) madeFolders_ << dated;
    if (!keptAll) return false;
    if (workFolderThere) return true;
    const QString work = withoutTrailingSeparator(M.sTMPDIR);
    if (!plat::fs::MkDir(work)) return false;
    madeFolders_ << M.sTMPDIR;
    return true;
}

bool SetupWrites::replace(const QString& winPath, const std::function<bool()>& write)
{
    Written w{winPath, plat::fs::FileExists(winPath), {}};
    if (w.existed) {
        bool read = false;
        w.bytes = fileBytes(winPath, read);
        if (!read) return false;
    }
    // A write that fails leaves the file as it was: nothing to take back.
    if (!write()) return false;
    written_.push_back(std::move(w));
    return true;
}

StationSetResult SetupWrites::copyStationFileSet()
{
    if (!isSafeCallPrefix(M.sOWNCALL)) return {false, QString::fromUtf16(kUnsafeCallMessage)};
    for (const Copy& c : stationCopies(M))
        if (!replace(c.target, [&] { return plat::fs::FileCopy(c.source, c.target); }))
            return {false, QStringLiteral("ファイルを作れませんでした: ") + c.target};
    return {true, QString()};
}

// Newest first: the program settings, written last, go first, so that a kill while this runs
// still leaves no station; then the files made, the templates' old bytes, the files kept aside
// and the folders made (only when empty).
QStringList SetupWrites::takeBack()
{
    QStringList left;
    for (auto it = written_.rbegin(); it != written_.rend(); ++it) {
        const bool back = it->existed ? plat::fs::writeFileAtomic(it->path, it->bytes)
                                      : !plat::fs::FileExists(it->path) || plat::fs::Kill(it->path) == 1;
        if (!back) left << it->path;
    }
    written_.clear();
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
        if (!plat::fs::Name(it->to, it->from)) left << it->to;
    kept_.clear();
    for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it) {
        const QString folder = withoutTrailingSeparator(*it);
        if (QDir(plat::fs::hostPath(folder)).isEmpty()) plat::fs::RmDir(folder);
    }
    madeFolders_.clear();
    return left;
}

QStringList remakeMissingPictures(const Module1& M)
{
    QStringList made;
    if (!isSafeCallPrefix(M.sOWNCALL)) return made;
    for (const QString& base : stationPictureBases()) {
        const QString design = M.sAPPDIR + base;
        const QString inPlace = stationPath(M.sAPPDIR, M.sOWNCALL, base);
        const QString copy = stationPath(M.sTMPDIR, M.sOWNCALL, base);
        if (plat::fs::FileExists(inPlace) || plat::fs::FileExists(copy) || !plat::sys::pictureWhole(design)) continue;
        if (!plat::fs::FileCopy(design, inPlace)) continue;
        made << inPlace;
        if (plat::fs::DirExists(M.sTMPDIR)) plat::fs::FileCopy(design, copy);
    }
    return made;
}

}  // namespace plovane::lifecycle
