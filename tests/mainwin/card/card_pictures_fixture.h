// The card face with a station's pictures in the "(x86)" install folder, the markers in both
// folders and help picture A: each picture a whole PNG of the install set's sizes.
#pragma once

#include "card_face_fixture.h"

#include "store/folders.h"

#include <QBuffer>
#include <QImage>

namespace card_test {

inline const QString kInstall = QStringLiteral("Program Files (x86)/PLOVANE/");
inline const QString kWorkFolder = QStringLiteral("Program Files (x86)/QSLTMP/");

// A whole PNG of that size in one colour; mark gives the colour, and so tells copies apart.
inline QByteArray pngHead(int w, int h, char mark = 0) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(uchar(mark), 128, 64));
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return b;
}

inline constexpr int kSmallHeightTwips = 238 * 15;
inline constexpr int kLargeHeightTwips = 522 * 15;

class CardPictures : public CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        if (HasFatalFailure()) return;
        m->sAPPDIR = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
        m->sPFDIR = QStringLiteral("C:\\Program Files (x86)\\");
        m->sTMPDIR = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
        m->sBITS = QStringLiteral("64");
        makeFile(kInstall + QStringLiteral("kousin.jpg"), pngHead(32, 32));
        makeFile(kWorkFolder + QStringLiteral("kousin.jpg"), pngHead(32, 32));
        makeFile(kInstall + QStringLiteral("QSLHELPa.jpg"), pngHead(960, 640));
        for (const QString& base : plovane::stationPictureBases()) {
            const bool large = base.startsWith(u"QSL522");
            makeFile(kInstall + QStringLiteral("JA1ZZZ") + base, pngHead(352, large ? 522 : 238, 'i'));
        }
    }

    // The picture box's file name without its folder.
    QString pictureName() const {
        const QString path = f->Picture2.Picture();
        return path.mid(path.lastIndexOf(u'\\') + 1);
    }

    // The small picture of design n up, as a shown record leaves it.
    void showSmall(int design) {
        program->runEvent([&] {
            f->Picture2.setPicture(m->sAPPDIR + QStringLiteral("JA1ZZZ") + plovane::cardSmallName(design));
            f->Picture2.setVisible(true);
            f->Label35.setCaption(QString(QChar(u'A' + design - 1)));
        });
    }
};

}  // namespace card_test
