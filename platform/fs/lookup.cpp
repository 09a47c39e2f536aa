// Directory lookups by exact name: list the folder and compare the stored names.
#include "platform/fs/lookup.h"

#include "platform/fs/drives.h"

#include <QDir>
#include <QFileInfo>

namespace plat::fs {
namespace {

// The stored names of the entries of kind `kinds` in the folder that holds winPath's target,
// and the target's own name; false when winPath is refused or names a drive root.
bool listSiblings(const QString& winPath, QDir::Filters kinds, QStringList& names, QString& wanted)
{
    const QString host = hostPath(winPath);
    if (host.isEmpty() || fullPath(winPath).endsWith(u'\\'))
        return false;
    const QFileInfo target(host);
    wanted = target.fileName();
    names = target.dir().entryList(kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name);
    return true;
}

bool hasExactEntry(const QString& winPath, QDir::Filters kinds)
{
    QStringList names;
    QString wanted;
    return listSiblings(winPath, kinds, names, wanted) && names.contains(wanted, Qt::CaseSensitive);
}

}  // namespace

QString Dir(const QString& winPath)
{
    QStringList names;
    QString wanted;
    if (!listSiblings(winPath, QDir::Files, names, wanted))
        return {};
    if (names.contains(wanted, Qt::CaseSensitive))
        return wanted;
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

bool FileExists(const QString& winPath)
{
    return hasExactEntry(winPath, QDir::Files);
}

bool DirExists(const QString& winPath)
{
    const QString full = fullPath(winPath);
    if (full.endsWith(u'\\'))  // a drive root
        return QFileInfo(hostPath(full)).isDir();
    return hasExactEntry(winPath, QDir::Dirs);
}

qint64 FileLen(const QString& winPath)
{
    return FileExists(winPath) ? QFileInfo(hostPath(winPath)).size() : -1;
}

}  // namespace plat::fs
