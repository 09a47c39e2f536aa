// Laying the PLOVANE install set out on the program's drive C: (a host folder standing in for C:).
#pragma once

#include <QString>

namespace installset {

// The built programs that the launchers "PLOVANE.exe" and "Brondaxel.exe" start.
struct Programs {
    QString plovane;    // host path of the main program; "" when this build has none
    QString brondaxel;  // host path of the converter; "" when this build has none
};

// What a lay-out copies: the generated install set and the programs its launchers start.
struct Sources {
    QString setDir;  // host folder mirroring "Program Files (x86)/PLOVANE/"
    Programs programs;
};

// The install set and programs of the build this library was compiled in.
Sources builtSources();

// Host folder of "C:\Program Files (x86)\PLOVANE\" on the drive rooted at driveRoot.
QString installFolder(const QString& driveRoot);

// Lays the install set out on the drive rooted at driveRoot (created when missing):
// - copies every file of the set that the install folder lacks (an existing file is never
//   replaced), the marker "kousin.jpg" last, so an interrupted lay-out is finished by the next
//   one, the files a run deletes (the templates, the unprefixed designs) come back for the next
//   set-up, and what a run changed (the filled templates) or the user's data is never touched;
// - always rewrites the launchers "PLOVANE.exe" and "Brondaxel.exe" so they start from.programs;
// - writes the Paint launchers under "Windows" where the program starts Paint, when missing.
// The archiver's launcher "7-Zip/7z.exe" is not made here: only the archiver install batch makes it.
// Returns false with a message in *error (when given) on failure.
bool layOutInstallSet(const QString& driveRoot, const Sources& from, QString* error);

// The same with builtSources().
bool layOutInstallSet(const QString& driveRoot, QString* error);

}  // namespace installset
