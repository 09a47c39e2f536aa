// The installed pictures are JPEG files of the sizes the card picture box and help views expect.
#include "laid_out_drive.h"

#include <QImageReader>

namespace {

// One expected picture: its file name in the install folder and the pixel size it must decode to.
struct Picture {
    const char* name;
    QSize size;
};

// Each design series shares one size: 352 by 238 for the y series and 352 by 522 for the T series.
// The help and small pictures have their own sizes.
const Picture kPictures[] = {
    {"qsl352y1.jpg", {352, 238}},  {"qsl352y2.jpg", {352, 238}},  {"qsl352y3.jpg", {352, 238}},
    {"qsl352y4.jpg", {352, 238}},  {"qsl352y5.jpg", {352, 238}},  {"QSL522T1.JPG", {352, 522}},
    {"QSL522T2.JPG", {352, 522}},  {"QSL522T3.JPG", {352, 522}},  {"QSL522T4.JPG", {352, 522}},
    {"QSL522T5.JPG", {352, 522}},  {"qsl352st1.jpg", {352, 238}}, {"QSLHELPa.jpg", {960, 640}},
    {"QSLHELPb.jpg", {1280, 640}}, {"kousin.jpg", {32, 32}},    {"QSLyubin.jpg", {225, 73}},
};

using InstallPictures = LaidOutDrive;

TEST_F(InstallPictures, everyPicture_loadsAsJpegOfItsSize)
{
    for (const Picture& picture : kPictures) {
        QImageReader reader(app(QString::fromLatin1(picture.name)));
        EXPECT_EQ(reader.format(), "jpeg") << picture.name;
        const QImage image = reader.read();
        // The reader's error string goes into the failure message, so a failed decode says why.
        EXPECT_FALSE(image.isNull()) << picture.name << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), picture.size) << picture.name;
    }
}

TEST_F(InstallPictures, cardDesigns_areFiveDifferentPictures)
{
    // Each of the five files in a series is read as raw bytes into a set. Fewer than five distinct
    // entries means two designs are identical copies.
    for (const char* pattern : {"qsl352y%1.jpg", "QSL522T%1.JPG"}) {
        QSet<QByteArray> designs;
        for (int design = 1; design <= 5; ++design)
            designs.insert(read(app(QString::fromLatin1(pattern).arg(design))));
        EXPECT_EQ(designs.size(), 5) << pattern;
    }
}

}  // namespace
