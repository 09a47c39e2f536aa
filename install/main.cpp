// plovane-installset: writes the install set at build time (--generate DIR) and lays it out on
// the program's drive C: (--lay-out [DRIVE]; lay-out.sh calls this, so both lay out alike).
#include "install/installset.h"
#include "install/jcclists.h"
#include "install/pictures.h"
#include "install/scripts.h"
#include "install/templates.h"
#include "store/jcclistformat.h"
#include "platform/fs/drives.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

namespace {

using namespace installset;

int failWith(const QString& message)
{
    // Every failure exits with 1; the usage message exits with 2.
    std::fprintf(stderr, "plovane-installset: %s\n", qPrintable(message));
    return 1;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit() moves it into place. A short write or a
    // failed commit leaves no partial file under the name.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool writeJpeg(const QString& path, const QImage& image)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(92);
    return writer.write(image);
}

// Everything the pictures need must be there: a missing font would draw boxes instead of text.
QString missingPaintingSupport()
{
    // These checks run before anything is written, so a missing plugin or font leaves no
    // half-drawn set.
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        return QStringLiteral("Qt has no JPEG image plugin (libqjpeg, in Debian package libqt6gui6)");
    if (!QFontDatabase::families().contains(kJapaneseFont))
        return QStringLiteral("font \"%1\" is missing (Debian package fonts-noto-cjk)").arg(kJapaneseFont);
    return {};
}

bool writePictures(const QString& dir)
{
    bool ok = true;
    for (int design = 1; design <= 5; ++design) {
        // Design 3, for example, gives qsl352y3.jpg (small) and QSL522T3.JPG (large). Once ok is
        // false, the && skips every later write.
        ok = ok && writeJpeg(dir + QStringLiteral("/qsl352y%1.jpg").arg(design), cardDesign(design, kSmallCardSize));
        ok = ok && writeJpeg(dir + QStringLiteral("/QSL522T%1.JPG").arg(design), cardDesign(design, kLargeCardSize));
    }
    return ok && writeJpeg(dir + QStringLiteral("/qsl352st1.jpg"), startPicture())
        && writeJpeg(dir + QStringLiteral("/QSLyubin.jpg"), postalFramePicture())
        && writeJpeg(dir + QStringLiteral("/QSLHELPa.jpg"), helpPictureA())
        && writeJpeg(dir + QStringLiteral("/QSLHELPb.jpg"), helpPictureB());
}

bool writeTexts(const QString& dir)
{
    return writeBytes(dir + QStringLiteral("/QSLSET.qsl"), programSettingsTemplate())
        && writeBytes(dir + QStringLiteral("/QSLI.qsl"), stationSettingsTemplate())
        && writeBytes(dir + QStringLiteral("/QSLD.qsl"), placeholderLogTemplate())
        && writeBytes(dir + QStringLiteral("/PLOVANERM.TXT"), readmeText());
}

bool writeJccLists(const QString& dir, QString* error)
{
    JccListFiles lists;
    // Both lists are built in memory first, so a layout error writes neither file.
    if (!buildJccListFiles(lists, error))
        return false;
    // A failed write replaces the error with a message naming the directory. The caller always
    // passes a valid pointer.
    if (writeBytes(dir + u'/' + QString::fromUtf16(plovane::jcc::kCityListFile), lists.cityList)
        && writeBytes(dir + u'/' + QString::fromUtf16(plovane::jcc::kBlockListFile), lists.blockList))
        return true;
    *error = QStringLiteral("cannot write the JCC lists into %1").arg(dir);
    return false;
}

bool writeScripts(const QString& dir, QString* error)
{
    // The loop stops at the first script that fails, and writeScript has already filled error by
    // then.
    for (const ScriptFile& script : installFolderScripts(builtSources().programs))
        if (!writeScript(dir + u'/' + script.name, script.text, error))
            return false;
    return true;
}

int generate(int argc, char** argv, const QString& dir)
{
    // A QGuiApplication is needed for fonts and painting, and QFontDatabase needs it before
    // missingPaintingSupport runs. Laying out needs only QCoreApplication.
    QGuiApplication app(argc, argv);
    if (const QString missing = missingPaintingSupport(); !missing.isEmpty())
        return failWith(missing);
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(dir))
        return failWith(QStringLiteral("cannot create %1").arg(dir));
    QString error;
    // Pictures and texts report only the directory. The JCC lists and scripts report their own
    // message through error.
    if (!writePictures(dir) || !writeTexts(dir))
        return failWith(QStringLiteral("cannot write the install set into %1").arg(dir));
    if (!writeJccLists(dir, &error) || !writeScripts(dir, &error))
        return failWith(error);
    // The marker goes last: a set holding it is complete.
    if (!writeJpeg(dir + QStringLiteral("/kousin.jpg"), markerPicture()))
        return failWith(QStringLiteral("cannot write the marker into %1").arg(dir));
    return 0;
}

int layOut(int argc, char** argv, const QString& drive)
{
    QCoreApplication app(argc, argv);
    // With no argument, the set is laid out on drive C's root.
    const QString root = drive.isEmpty() ? plat::fs::Drives::root(QChar('C')) : drive;
    QString error;
    if (!layOutInstallSet(root, &error))
        return failWith(error);
    std::printf("PLOVANE install folder: %s\n", qPrintable(installFolder(QDir(root).absolutePath())));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // --generate needs exactly one directory; --lay-out takes an optional one.
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0)
        return generate(argc, argv, QString::fromLocal8Bit(argv[2]));
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "--lay-out") == 0)
        return layOut(argc, argv, argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    std::fprintf(stderr, "usage: plovane-installset --generate DIR | --lay-out [DRIVE_DIR]\n");
    return 2;
}
