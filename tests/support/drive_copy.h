// Copies a drive's host folder as it lies: the runs' fresh drives, their copies and the kept drives.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

namespace testing_support {

// Copies every file and folder below `from` into `to`, emptied first. Stops at the first file that
// cannot be copied and names it, relative to `from`, in `failed`.
inline bool copyDriveTree(const QString& from, const QString& to, QString* failed = nullptr)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else if (!QFile::copy(path, target)) {
            if (failed) *failed = path.mid(from.size());
            return false;
        }
    }
    return true;
}

}  // namespace testing_support
