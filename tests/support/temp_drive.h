// Test fixture giving each case its own empty drive C in a temporary host folder.
#pragma once

#include "platform/fs/drives.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

class TempDrive : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(drive_.isValid());
        plat::fs::Drives::setRoot(QChar('C'), drive_.path());
        ASSERT_TRUE(plat::fs::ChDir(QStringLiteral("C:\\")));
    }

    void TearDown() override
    {
        plat::fs::ChDir(QStringLiteral("C:\\"));
        plat::fs::Drives::resetRoots();
    }

    // Host path of a path below the drive root, written with slashes ("dir/file").
    QString host(const QString& relative) const
    {
        return drive_.path() + u'/' + relative;
    }

    void makeFolder(const QString& relative) const
    {
        ASSERT_TRUE(QDir().mkpath(host(relative)));
    }

    // Creates the file, and its folders when missing.
    void makeFile(const QString& relative, const QByteArray& bytes = "x") const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(host(relative)).absolutePath()));
        QFile file(host(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray contents(const QString& relative) const
    {
        QFile file(host(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    bool present(const QString& relative) const
    {
        return QFileInfo::exists(host(relative));
    }

    // Every entry of a folder, hidden ones included, sorted.
    QStringList entries(const QString& relative = QString()) const
    {
        return QDir(host(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Every file below the drive root with its bytes, and every folder (its path ending in "/",
    // no bytes): what a step that must leave the drive as it found it is compared with.
    std::map<QString, QByteArray> driveFiles() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(drive_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(drive_.path().size() + 1);
            if (it.fileInfo().isDir()) files[relative + u'/'];
            else files[relative] = contents(relative);
        }
        return files;
    }

    QTemporaryDir drive_;
};
