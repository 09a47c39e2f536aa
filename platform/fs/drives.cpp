// Drive letters to host folders, Windows path normalisation, and the current folder.
#include "platform/fs/drives.h"

#include "platform/fs/lookup.h"

#include <QDir>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>

namespace plat::fs {
namespace {

struct WinPath {
    QChar drive;
    QStringList parts;  // folder and file names below the drive root
};

QHash<QChar, QString>& rootOverrides()
{
    static QHash<QChar, QString> overrides;
    return overrides;
}

WinPath& currentFolder()
{
    static WinPath current{QChar('C'), {}};
    return current;
}

bool isDriveLetter(QChar c)
{
    // Only ASCII letters qualify, because QChar::isLetter alone would also accept letters from
    // other scripts.
    return c.unicode() < 128 && c.isLetter();
}

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// Refuses control characters and the listed signs; the colon is among them, so a drive-like "x:"
// anywhere after the start is refused.
bool isAllowedName(const QString& name)
{
    static const QString forbidden = QStringLiteral("<>|\"*?:");
    for (QChar c : name) {
        if (c.unicode() < 0x20 || forbidden.contains(c))
            return false;
    }
    return true;
}

QString absoluteClean(const QString& hostFolder)
{
    return QDir::cleanPath(QDir(hostFolder).absolutePath());
}

// Applies the names of rest to base; false when ".." would climb above the root.
bool appendParts(QStringList& base, const QString& rest)
{
    // Both separators count, and SkipEmptyParts drops doubled ones, so "a\\b/c" gives a, b, c; a
    // ".." with nothing left to remove makes the whole path fail.
    const QStringList names = QString(rest).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name == QStringLiteral("."))
            continue;
        if (name == QStringLiteral("..")) {
            if (base.isEmpty())
                return false;
            base.removeLast();
            continue;
        }
        if (!isAllowedName(name))
            return false;
        base.append(name);
    }
    return true;
}

// Splits winPath into its drive and the starting folder its rest is relative to.
bool startOf(const QString& winPath, WinPath& start, QString& rest)
{
    const WinPath& current = currentFolder();
    // A drive-relative path keeps the current folder only on the current drive: with current
    // C:\logs, "C:x" starts at C:\logs but "D:x" starts at D:\, since one current folder is kept.
    if (winPath.size() >= 2 && winPath[1] == u':' && isDriveLetter(winPath[0])) {
        start.drive = winPath[0].toUpper();
        rest = winPath.mid(2);
        const bool rooted = !rest.isEmpty() && isSeparator(rest[0]);
        start.parts = (!rooted && start.drive == current.drive) ? current.parts : QStringList();
        return true;
    }
    // A leading separator restarts at the root of the current drive.
    if (!winPath.isEmpty() && isSeparator(winPath[0])) {
        if (winPath.size() >= 2 && isSeparator(winPath[1]))
            return false;  // UNC paths name no drive of ours
        start = WinPath{current.drive, {}};
        rest = winPath;
        return true;
    }
    // A plain relative name starts from the current folder, drive included.
    start = current;
    rest = winPath;
    return true;
}

bool resolve(const QString& winPath, WinPath& result)
{
    if (winPath.isEmpty())
        return false;
    QString rest;
    // startOf fills the drive and starting names first; appendParts then walks the rest onto them,
    // and either failing gives false.
    return startOf(winPath, result, rest) && appendParts(result.parts, rest);
}

QString windowsForm(const WinPath& path)
{
    // With no parts the join is empty, so a drive root comes out as "C:\".
    return QString(path.drive) + QStringLiteral(":\\") + path.parts.join(u'\\');
}

}  // namespace

QString Drives::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/plovane");
}

QString Drives::root(QChar letter)
{
    if (!isDriveLetter(letter))
        return {};
    const QChar drive = letter.toUpper();
    // Lookup order: a setRoot() override, then for C the environment variable, then the default
    // folder under dataFolder().
    const auto overridden = rootOverrides().constFind(drive);
    if (overridden != rootOverrides().constEnd())
        return *overridden;
    if (drive == u'C') {
        const QString fromEnvironment = qEnvironmentVariable("PLOVANE_DRIVE_C");
        if (!fromEnvironment.isEmpty())
            return absoluteClean(fromEnvironment);
    }
    return absoluteClean(dataFolder() + QStringLiteral("/drive_") + drive.toLower());
}

void Drives::setRoot(QChar letter, const QString& hostFolder)
{
    if (isDriveLetter(letter))
        rootOverrides().insert(letter.toUpper(), absoluteClean(hostFolder));
}

void Drives::resetRoots()
{
    rootOverrides().clear();
}

QString fullPath(const QString& winPath)
{
    WinPath resolved;
    return resolve(winPath, resolved) ? windowsForm(resolved) : QString();
}

QString hostPath(const QString& winPath)
{
    WinPath resolved;
    if (!resolve(winPath, resolved))
        return {};
    const QString root = Drives::root(resolved.drive);
    // A drive root maps to the host folder itself, with no slash added.
    if (resolved.parts.isEmpty())
        return root;
    return root + u'/' + resolved.parts.join(u'/');
}

bool ChDir(const QString& winPath)
{
    WinPath resolved;
    // The folder must exist before currentFolder is replaced, so a failed ChDir leaves the old
    // folder in place.
    if (!resolve(winPath, resolved) || !DirExists(windowsForm(resolved)))
        return false;
    currentFolder() = resolved;
    return true;
}

QString CurDir()
{
    return windowsForm(currentFolder());
}

}  // namespace plat::fs
