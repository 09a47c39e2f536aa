// The install set's shell scripts, kept as files under install/scripts/ and compiled in as resources.
#include "install/scripts.h"

#include <QFile>
#include <QSaveFile>

namespace installset {
namespace {

QByteArray resourceScript(const QString& name)
{
    QFile file(QStringLiteral(":/installset/scripts/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("install set script %s is not compiled in", qPrintable(name));
    return file.readAll();
}

// The path as one single-quoted shell word; a quote inside becomes '\''.
QByteArray shellWord(const QString& text)
{
    QByteArray word = text.toUtf8();
    word.replace("'", "'\\''");
    return "'" + word + "'";
}

struct BatchFile {
    const char* name;
    const char* script;
};

// The "64" and "32" variants are the same script: each finds its folders from its own place.
constexpr BatchFile kBatchFiles[] = {
    {"QSLDIBK64.bat", "pack-backup.sh"},       {"QSLDIBK32.bat", "pack-backup.sh"},
    {"QSLDIFF64.bat", "unpack-backup.sh"},     {"QSLDIFF32.bat", "unpack-backup.sh"},
    {"Q7ZIP64.bat", "install-archiver.sh"},    {"Q7ZIP32.bat", "install-archiver.sh"},
    {"ruvok37.exe", "mouse-tool.sh"},
};

}  // namespace

QByteArray programLauncher(const QString& name, const QString& programPath)
{
    QByteArray text = resourceScript(QStringLiteral("program-launcher.sh"));
    text.replace("@PROGRAM@", shellWord(programPath));
    text.replace("@NAME@", name.toUtf8());
    return text;
}

QList<ScriptFile> installFolderScripts(const Programs& programs)
{
    QList<ScriptFile> scripts;
    for (const BatchFile& batch : kBatchFiles)
        scripts.append({QString::fromLatin1(batch.name), resourceScript(QString::fromLatin1(batch.script))});
    scripts.append({QStringLiteral("PLOVANE.exe"), programLauncher(QStringLiteral("PLOVANE"), programs.plovane)});
    scripts.append({QStringLiteral("Brondaxel.exe"), programLauncher(QStringLiteral("Brondaxel"), programs.brondaxel)});
    return scripts;
}

QByteArray paintLauncher()
{
    return resourceScript(QStringLiteral("paint.sh"));
}

QStringList paintLauncherPaths()
{
    // Layout "64" starts Paint from "C:\Windows\SysWOW64\" and, from the list mode's bar, from the
    // system folder written "c:\Windows\sysWow64\"; names keep their case on the drive.
    return {QStringLiteral("Windows/SysWOW64/mspaint.exe"), QStringLiteral("Windows/sysWow64/mspaint.exe")};
}

bool writeScript(const QString& hostPath, const QByteArray& text, QString* error)
{
    QSaveFile file(hostPath);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    const QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (written && QFile::setPermissions(hostPath, executable))
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(hostPath, file.errorString());
    return false;
}

}  // namespace installset
