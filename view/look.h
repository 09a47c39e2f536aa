// The model's measures turned into Qt's: twips to pixels, &HBBGGRR and system colours, Windows fonts.
#pragma once

#include "platform/sys/services.h"
#include "platform/ui/control.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QStyle;
class QWidget;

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

// The screen resolution the designs were made for.
constexpr int kScreenDpi = 96;

// The installed family that shows what a Windows font name asks for: Japanese names get the IPA
// font of their kind (明朝 or ゴシック, fixed-pitch or proportional), with Noto CJK JP when the IPA
// fonts are missing; Latin names themselves when installed, else the default family.
QString hostFontFamily(const QString& windowsName);
// A font's character height in pixels at 96 dpi, as Windows rounds it.
int pixelHeight(double points);
// A screen font at the design's size in pixels at 96 dpi.
QFont qtFont(const ui::Font& f);
QFont qtFont(const plat::sys::PrintFont& f);

// The style the views use: Fusion, so that controls show their colours, with the sizes of the
// Windows controls where they decide how much room a caption has (check marks, scroll bars).
QStyle* windowsMetricsStyle();

// What a Windows button's edge and focus rectangle keep from its caption, on each side.
constexpr int kButtonEdge = 2;

// What the text boxes take back from Qt's inner margins of a line edit (see the text box adapter).
constexpr int kLineEditMarginTrim = -2;
// Qt's own inner margins of a line edit, beside and above its text, before that trim.
constexpr int kLineEditSide = 2, kLineEditTop = 1;

// A caption broken into lines as Windows breaks a label's or a button's: at blanks and between
// Japanese characters, to the given width; a word wider than that stays whole on its line.
QStringList wrapCaption(const QString& text, const QFont& font, int width);
// The size those lines take: the widest line (its trailing blanks left out) by the lines' height.
QSize wrappedSize(const QStringList& lines, const QFont& font);

// The IPA fonts' Latin letters run wider than the Windows fonts' at the same size, so a caption
// laid out to fill its box on Windows may run past it here. Such a caption is drawn narrower, as
// far as kNarrowestStretch, so that it shows whole; one that does not fit even so keeps its font.
constexpr int kNarrowestStretch = 75;
QFont narrowedToFit(const QFont& font, const QString& text, int room, int narrowest = kNarrowestStretch);
// A text box's text is narrowed only as far as the two fonts' widths differ: a longer text scrolls.
constexpr int kNarrowestTextStretch = 88;

// The width an entry of a list box has for its text: the list's inside less its frame, the
// scroll bar beside the entries and the margins of an entry.
int listEntryRoom(const QWidget* list);
// The widest of texts in font (the first of equal ones); empty for none.
QString widestText(const QStringList& texts, const QFont& font);

// Text alignment of boxes and labels (0 left, 1 right, 2 centre), vertically centred or top.
Qt::Alignment qtAlignment(int alignment, Qt::Alignment vertical);

// Text with Windows mnemonic marks resolved for a widget that does not handle them: "&&" is
// an ampersand, a single "&" disappears.
QString withoutMnemonics(const QString& caption);

}  // namespace view
