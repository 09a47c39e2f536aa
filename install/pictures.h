// The pictures of the install set: five card designs (small and large), the start picture, the
// two help pictures and the layout marker, painted at build time.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace installset {

// Sizes in pixels (15 twips a pixel). The card picture box takes each picture's size: a small
// design is a landscape postcard that fits its 5295 x 3675 twips place beside the entry panel;
// a large design is the same card upright, 7830 twips high, so it stays under the window's
// rule at 8280 twips and stays over the 6000 twips the program tells the two sizes apart by.
inline constexpr QSize kSmallCardSize{352, 238};
inline constexpr QSize kLargeCardSize{352, 522};
inline constexpr QSize kStartPictureSize{352, 238};
// Help picture A fills the 14700 x 10100 twips window of "Help A"; B the 19800 twips wide one of "Help B".
inline constexpr QSize kHelpASize{960, 640};
inline constexpr QSize kHelpBSize{1280, 640};
inline constexpr QSize kMarkerSize{32, 32};
// The postcard's postal-code frame of the postal view fills its 3375 x 1095 twips box.
inline constexpr QSize kPostalFrameSize{225, 73};

// The font every Japanese text of the pictures is drawn with (Debian package fonts-noto-cjk).
inline const QString kJapaneseFont = QStringLiteral("Noto Sans CJK JP");

// Card design 1 to 5 (A to E), landscape in the small size, upright in the large one.
QImage cardDesign(int design, QSize size);
QImage startPicture();
QImage markerPicture();
// The addressee's postal-code block of a postcard in red on white, turned by 180 degrees (it is
// written on the card upside down): four thin boxes, a dash, three thick boxes, and under them
// the heading "郵  便  は  が  き" upside down.
QImage postalFramePicture();
QImage helpPictureA();
QImage helpPictureB();

}  // namespace installset
