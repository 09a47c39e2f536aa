// Compact setting of a window's design values, one control a line: set(Text12).at(...).max(9).
#pragma once

#include "platform/ui/controls.h"

#include <QString>
#include <initializer_list>
#include <type_traits>

namespace plovane::design {

// Colours as &HBBGGRR.
constexpr ui::Color kBlack = 0x000000;
// Each colour is written as &HBBGGRR, so blue's byte is the highest: 0xFF0000 is pure blue and
// 0x0000FF is pure red.
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kLightYellow = 0xC0FFFF;  // the resting colour of the entry boxes
constexpr ui::Color kLightCyan = 0xFFFFC0;
constexpr ui::Color kLightGreen = 0xC0FFC0;
constexpr ui::Color kLightRed = 0xC0C0FF;
constexpr ui::Color kDarkGrey = 0x404040;
constexpr ui::Color kLavender = 0xFFC0C0;  // the watch panel
constexpr ui::Color kSilver = 0xC0C0C0;
constexpr ui::Color kPaleRed = 0x8080FF;

// Japanese fonts of the design.
inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kPMincho = "ＭＳ Ｐ明朝";
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kGyosho = "HGS行書体";

// Turns the UTF-8 text of this file into a QString, so the Japanese font names and the captions
// keep their characters. Every setter below that takes a const char* goes through it.
inline QString u8(const char* s) { return QString::fromUtf8(s); }

// The program's icon, a picture of the designs kept in the program itself (not a file on drive C:).
inline const QString kProgramIcon = QStringLiteral(":/design/pictures/program-icon.png");
inline const QString kProgramIconSmall = QStringLiteral(":/design/pictures/program-icon-small.png");

// Chains design values onto one control: each setter changes the control at once and returns
// *this, so calls can follow one another in a single line. A setter's requires clause admits it
// only for control types that have the member it touches, so a call such as max on a control
// without setMaxLength fails to compile instead of failing at run time.
template <class C>
class Set {
public:
    // Keeps a reference and no copy, so the control must outlive the Set; set(...) chains end with
    // their statement.
    explicit Set(C& c) : c_(c) {}

    Set& at(int left, int top, int width, int height) { c_.Move(left, top, width, height); return *this; }
    // Size, bold and italic go straight into ui::Font; only the name passes through u8.
    Set& font(const char* name, double size, bool bold = false, bool italic = false) {
        c_.setFont(ui::Font{u8(name), size, bold, italic});
        return *this;
    }
    Set& fore(ui::Color c) { c_.setForeColor(c); return *this; }
    Set& back(ui::Color c) { c_.setBackColor(c); return *this; }
    Set& tip(const char* t) { c_.setToolTipText(u8(t)); return *this; }
    Set& hidden() { c_.setVisible(false); return *this; }
    Set& disabled() { c_.setEnabled(false); return *this; }

    Set& caption(const char* t) requires requires(C& x) { x.setCaption(QString()); } {
        c_.setCaption(u8(t));
        return *this;
    }
    Set& text(const char* t) requires requires(C& x) { x.setText(QString()); } {
        c_.setText(u8(t));
        return *this;
    }
    Set& max(int n) requires requires(C& x) { x.setMaxLength(0); } { c_.setMaxLength(n); return *this; }
    // IMEMode is a plain field, so it is assigned directly rather than through a setter.
    Set& ime(int mode) requires requires(C& x) { x.IMEMode; } { c_.IMEMode = mode; return *this; }
    Set& centred() requires requires(C& x) { x.setAlignment(0); } { c_.setAlignment(ui::vbCenter); return *this; }
    Set& right() requires requires(C& x) { x.setAlignment(0); } { c_.setAlignment(ui::vbRightJustify); return *this; }
    // A single-line border (labels), or none (frames and picture boxes).
    Set& framed() requires requires(C& x) { x.BorderStyle; } { c_.BorderStyle = 1; return *this; }
    Set& borderless() requires requires(C& x) { x.BorderStyle; } { c_.BorderStyle = 0; return *this; }
    Set& transparent() requires requires(C& x) { x.BackStyle; } { c_.BackStyle = 0; return *this; }
    Set& wrap() requires requires(C& x) { x.WordWrap; } { c_.WordWrap = true; return *this; }
    // Admitted only for ui::CheckBox itself, by type, not by a member test. It writes the
    // Alignment field directly rather than calling setAlignment.
    Set& captionLeft() requires std::is_same_v<C, ui::CheckBox> { c_.Alignment = ui::vbRightJustify; return *this; }
    Set& autoSize() requires requires(C& x) { x.AutoSize; } { c_.AutoSize = true; return *this; }
    Set& programIcon(bool small = false) requires requires(C& x) { x.setPicture(QString()); } {
        c_.setPicture(small ? kProgramIconSmall : kProgramIcon);
        return *this;
    }

    // Ticked check box, selected option.
    Set& on() requires requires(C& x) { x.setValue(1); } {
        // An option button takes true. Any other control with setValue is given vbChecked.
        if constexpr (std::is_same_v<C, ui::OptionButton>) c_.setValue(true);
        else c_.setValue(ui::vbChecked);
        return *this;
    }
    // Both bounds are set before the value, which is written last.
    Set& range(int min, int max, int value) requires requires(C& x) { x.setMin(0); } {
        c_.setMin(min);
        c_.setMax(max);
        c_.setValue(value);
        return *this;
    }
    Set& largeChange(int n) requires requires(C& x) { x.LargeChange; } { c_.LargeChange = n; return *this; }
    // Adds the entries in the order given, each after the items already present; an empty list
    // adds nothing.
    Set& items(std::initializer_list<const char*> entries) requires requires(C& x) { x.AddItem(QString()); } {
        for (const char* e : entries) c_.AddItem(u8(e));
        return *this;
    }

    // Lines and shapes.
    Set& ends(int x1, int y1, int x2, int y2) requires requires(C& x) { x.setEnds(0, 0, 0, 0); } {
        c_.setEnds(x1, y1, x2, y2);
        return *this;
    }
    // Only setBorderColor is checked for; BorderWidth is then assigned directly, 1 when no width
    // is given.
    Set& line(ui::Color c, int width = 1) requires requires(C& x) { x.setBorderColor(c); } {
        c_.setBorderColor(c);
        c_.BorderWidth = width;
        return *this;
    }
    // Needs a ShapeKind member, like rounded, but writes BorderStyle.
    Set& dotted() requires requires(C& x) { x.ShapeKind; } { c_.BorderStyle = 3; return *this; }
    Set& rounded() requires requires(C& x) { x.ShapeKind; } { c_.ShapeKind = 4; return *this; }

    // Buttons: Esc presses the cancel button; a graphical button shows its back colour.
    Set& cancel() requires requires(C& x) { x.Cancel; } { c_.Cancel = true; return *this; }
    Set& graphical() requires requires(C& x) { x.Style; } { c_.Style = 1; return *this; }

    // Timers: the interval, switched off until a handler starts it.
    Set& every(int ms) requires requires(C& x) { x.setInterval(0); } { c_.setInterval(ms); return *this; }
    // Needs setInterval, so only timers take it. It switches the timer off with setEnabled and
    // leaves any interval set by every as it was.
    Set& stopped() requires requires(C& x) { x.setInterval(0); } { c_.setEnabled(false); return *this; }

private:
    C& c_;
};

// Deduces C from the argument, so callers write set(label) with no template argument.
template <class C>
Set<C> set(C& c) {
    return Set<C>(c);
}

}  // namespace plovane::design
