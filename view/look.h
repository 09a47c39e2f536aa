// The model's measures turned into Qt's: twips to pixels, &HBBGGRR and system colours, Windows fonts.
#pragma once

#include "platform/sys/services.h"
#include "platform/ui/control.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

namespace view {

// 15 twips make one pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;
int px(double twips);
double twips(int pixels);
// A control's place in pixels, relative to its container.
QRect pixelRect(int left, int top, int width, int height);

// The palette role that stands for a Windows system colour (0x80000000 + index).
QPalette::ColorRole systemColorRole(ui::Color c);
// &HBBGGRR, or a system colour read from the application palette.
QColor qtColor(ui::Color c);

// The installed family that shows what a Windows font name asks for: Japanese names get the
// Noto CJK JP family of their kind (明朝 a serif, the rest sans), Latin names themselves when
// installed, else the default family.
QString hostFontFamily(const QString& windowsName);
QFont qtFont(const ui::Font& f);
QFont qtFont(const plat::sys::PrintFont& f);

// Text alignment of boxes and labels (0 left, 1 right, 2 centre), vertically centred or top.
Qt::Alignment qtAlignment(int alignment, Qt::Alignment vertical);

// Text with Windows mnemonic marks resolved for a widget that does not handle them: "&&" is
// an ampersand, a single "&" disappears.
QString withoutMnemonics(const QString& caption);

}  // namespace view
