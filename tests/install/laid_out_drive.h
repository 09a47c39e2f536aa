// Test fixture: a drive C: in a temporary folder with the install set laid out on it, and a way to
// run the set's shell scripts there.
#pragma once

#include "install/installset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct ScriptRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class LaidOutDrive : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(drive_.isValid());
        QString error;
        ASSERT_TRUE(installset::layOutInstallSet(drive_.path(), &error)) << error.toStdString();
    }

    // Host path below the drive root ("Program Files (x86)/QSLTMP").
    QString host(const QString& relative) const { return drive_.path() + u'/' + relative; }
    QString app(const QString& name) const { return host(QStringLiteral("Program Files (x86)/PLOVANE/") + name); }
    QString work(const QString& name) const { return host(QStringLiteral("Program Files (x86)/QSLTMP/") + name); }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Runs an executable script of the drive, as the program starts it: by its full path.
    static ScriptRun run(const QString& path, const QStringList& args = {},
                         const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QDir::tempPath());
        process.start(path, args);
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir drive_;
};
