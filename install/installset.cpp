// Lays the generated install set out on a drive: the files missing put back, never one replaced,
// then the launchers.
#include "install/installset.h"

#include "install/scripts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace installset {
namespace {

const QString kMarker = QStringLiteral("kousin.jpg");

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Copies through a temporary file and keeps the source's permissions (scripts stay executable).
bool copyFile(const QString& from, const QString& to, QString* error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot read %1: %2").arg(from, source.errorString()));
    const QByteArray bytes = source.readAll();
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        return fail(error, QStringLiteral("cannot write %1: %2").arg(to, target.errorString()));
    if (!QFile::setPermissions(to, source.permissions()))
        return fail(error, QStringLiteral("cannot set the permissions of %1").arg(to));
    return true;
}

// Every file of the set that the install folder lacks, also in a laid-out install: the first exit
// deletes the templates and the unprefixed designs, and a later set-up (a new station, a work
// folder lost) needs them again. A file there is never replaced, for the program's work changes
// some (the set-up fills the templates). The marker last, as it means "complete".
bool copyMissingFiles(const QString& setDir, const QString& appDir, QString* error)
{
    QStringList names = QDir(setDir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    names.removeAll(kMarker);
    names.append(kMarker);
    for (const QString& name : names) {
        const QString target = appDir + u'/' + name;
        if (!QFileInfo::exists(target) && !copyFile(setDir + u'/' + name, target, error))
            return false;
    }
    return true;
}

bool writePaintLaunchers(const QString& driveRoot, QString* error)
{
    for (const QString& relative : paintLauncherPaths()) {
        const QString path = driveRoot + u'/' + relative;
        if (QFileInfo::exists(path))
            continue;
        if (!QDir().mkpath(QFileInfo(path).path()))
            return fail(error, QStringLiteral("cannot create the folder of %1").arg(path));
        if (!writeScript(path, paintLauncher(), error))
            return false;
    }
    return true;
}

}  // namespace

Sources builtSources()
{
    return {QStringLiteral(INSTALLSET_DIR),
            {QStringLiteral(PLOVANE_PROGRAM), QStringLiteral(BRONDAXEL_PROGRAM)}};
}

QString installFolder(const QString& driveRoot)
{
    return driveRoot + QStringLiteral("/Program Files (x86)/PLOVANE");
}

bool layOutInstallSet(const QString& driveRoot, const Sources& from, QString* error)
{
    if (driveRoot.isEmpty())
        return fail(error, QStringLiteral("no drive folder given"));
    if (!QFileInfo::exists(from.setDir + u'/' + kMarker))
        return fail(error, QStringLiteral("the install set in %1 is incomplete; build the target installset_files first")
                               .arg(from.setDir));
    const QString appDir = installFolder(QDir(driveRoot).absolutePath());
    if (!QDir().mkpath(appDir))
        return fail(error, QStringLiteral("cannot create %1").arg(appDir));
    if (!copyMissingFiles(from.setDir, appDir, error))
        return false;
    return writeScript(appDir + QStringLiteral("/PLOVANE.exe"),
                       programLauncher(QStringLiteral("PLOVANE"), from.programs.plovane), error)
        && writeScript(appDir + QStringLiteral("/Brondaxel.exe"),
                       programLauncher(QStringLiteral("Brondaxel"), from.programs.brondaxel), error)
        && writePaintLaunchers(QDir(driveRoot).absolutePath(), error);
}

bool layOutInstallSet(const QString& driveRoot, QString* error)
{
    return layOutInstallSet(driveRoot, builtSources(), error);
}

}  // namespace installset
