// The shell scripts of the install set: the batch files, the launchers and the stand-ins for the
// Windows programs that the program starts by path.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "install/installset.h"

namespace installset {

struct ScriptFile {
    QString name;     // file name in the install folder, exactly as the program names it
    QByteArray text;  // the script, run by the host's /bin/sh
};

// The batch files (each in its "64" and "32" variant), the mouse-tool installer and the two
// program launchers, as they lie in the install folder.
QList<ScriptFile> installFolderScripts(const Programs& programs);

// A launcher that starts the program at programPath on the launcher's own drive; name is the
// program's name for messages.
QByteArray programLauncher(const QString& name, const QString& programPath);

// The stand-in for Windows Paint, and where the program starts it (paths below the drive root).
QByteArray paintLauncher();
QStringList paintLauncherPaths();

// Writes an executable script (mode 0755) through a temporary file, so a reader never sees half.
bool writeScript(const QString& hostPath, const QByteArray& text, QString* error);

}  // namespace installset
