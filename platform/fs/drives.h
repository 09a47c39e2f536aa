// Windows drive letters mapped onto host folders, and Windows paths turned into host paths.
#pragma once

#include <QChar>
#include <QString>

namespace plat::fs {

// Where each drive letter lives on the host. Drive C defaults to
// "<user data folder>/plovane/drive_c" (for example ~/.local/share/plovane/drive_c);
// the environment variable PLOVANE_DRIVE_C points it elsewhere. Any other letter X maps to
// "<user data folder>/plovane/drive_x". Both programs share the folder, so it is not tied to
// one application's name. The setting is process-wide; the program is single-threaded.
class Drives {
public:
    // Host folder of the drive (absolute, without trailing slash); "" for a non-letter.
    static QString root(QChar letter);
    // Maps the drive to hostFolder for the rest of the process (tests give each case its own).
    static void setRoot(QChar letter, const QString& hostFolder);
    // Forgets every setRoot(); the environment and the defaults apply again.
    static void resetRoots();
    // "<user data folder>/plovane", the parent of the default drive folders.
    static QString dataFolder();
};

// The absolute Windows form of winPath: drive letter upper case, backslashes, no ".", no "..",
// no doubled separators, no trailing backslash except at a drive root ("C:\").
// Relative paths resolve against the current folder (ChDir), "\x" against its drive's root.
// Returns "" for a path that cannot name a file on the drive: ".." climbing above the drive
// root, a UNC path, or a name holding a character Windows forbids (< > | " * ? : or a
// control character). Callers treat "" as "no such file" and fail safely.
QString fullPath(const QString& winPath);

// The host path of winPath, or "" when fullPath() refuses it. "C:\a\b.txt" -> "<root>/a/b.txt".
// The result always lies inside the drive's host folder.
QString hostPath(const QString& winPath);

// Sets the process-wide current folder (Windows form). False, and nothing changes, when the
// folder does not exist. Unlike Windows there is one current folder, not one per drive.
bool ChDir(const QString& winPath);

// The current folder in Windows form, "C:\" at start.
QString CurDir();

}  // namespace plat::fs
