// Directory lookups by exact name, the way the program tests whether a file is there.
#pragma once

#include <QString>

namespace plat::fs {

// The name of the file winPath names, as the folder stores it, or "" when there is none.
// Like Windows' lookup the match ignores letter case, so a caller that compares the answer
// with the name it expects (as the program does) sees "KOUSIN.JPG" when it asked for
// "kousin.jpg"; an entry of exactly the asked name wins over case variants. Folders are not
// files. Wildcards are not looked up: a name holding "*" or "?" gives "".
QString Dir(const QString& winPath);

// True only when the folder holds a file whose name equals the last name of winPath exactly,
// letter case included. The folder is listed; the host's own lookup (which may ignore case
// on some file systems) is not trusted.
bool FileExists(const QString& winPath);

// As FileExists, for a folder; a drive root exists when its host folder does.
bool DirExists(const QString& winPath);

// Length of the file in bytes, or -1 when FileExists() is false.
qint64 FileLen(const QString& winPath);

}  // namespace plat::fs
