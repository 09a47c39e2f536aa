// The record boxes, flag boxes and headings that the contact editor and the pop-up record editor
// share by name, so that one load and one save serve both windows.
#pragma once

#include "editor/form15.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "platform/ui/controls.h"
#include "store/fieldbox.h"

#include <array>
#include <optional>

namespace plovane {

struct Module1;
class Plovane;

// The record boxes of fields held in ASCII: the call, card number, date, time, reports, band,
// mode, power, design letter, JCC code, postal code, grid locator and the preset digits. Typing in
// them folds full-width letters and digits to half-width (foldTypedWidth), and a save folds what
// reached them otherwise, so a value is stored as the box shows it and found by the half-width
// text. A full-width "２５/０７/０２" would overrun the date box's bytes and be cut as typed.
inline constexpr int kCodeBoxes[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 19, 20, 21, 22};

struct RecordControls {
    std::array<ui::TextBox*, 23> text{};    // Text1 to Text22 from element 1
    std::array<ui::CheckBox*, 13> check{};  // Check1 to Check12 from element 1
    ui::Frame* Frame1 = nullptr;
    ui::Label* Label1 = nullptr;   // call heading
    ui::Label* Label3 = nullptr;   // card heading
    ui::Label* Label4 = nullptr;   // date heading: its first two characters are the century
    ui::Label* Label5 = nullptr;   // time heading: its last letter is the zone
    ui::Label* Label26 = nullptr;  // record count
    ui::HScrollBar* HScroll1 = nullptr;
    ui::HScrollBar* HScroll2 = nullptr;
    ui::Form* window = nullptr;

    ui::TextBox& box(int n) const { return *text[size_t(n)]; }
    ui::CheckBox& flag(int n) const { return *check[size_t(n)]; }
    bool on(int n) const { return check[size_t(n)]->Value() == ui::vbChecked; }
    std::array<int, 13> flagValues() const {
        std::array<int, 13> values{};
        for (int i = 1; i <= 12; ++i) values[size_t(i)] = check[size_t(i)]->Value();
        return values;
    }
};

template <class F>
RecordControls recordControls(F& f) {
    RecordControls c;
    ui::TextBox* boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8,
                            &f.Text9, &f.Text10, &f.Text11, &f.Text12, &f.Text13, &f.Text14, &f.Text15, &f.Text16,
                            &f.Text17, &f.Text18, &f.Text19, &f.Text20, &f.Text21, &f.Text22};
    for (int i = 0; i < 22; ++i) c.text[size_t(i + 1)] = boxes[i];
    ui::CheckBox* flags[] = {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6,
                             &f.Check7, &f.Check8, &f.Check9, &f.Check10, &f.Check11, &f.Check12};
    for (int i = 0; i < 12; ++i) c.check[size_t(i + 1)] = flags[i];
    c.Frame1 = &f.Frame1;
    c.Label1 = &f.Label1;
    c.Label3 = &f.Label3;
    c.Label4 = &f.Label4;
    c.Label5 = &f.Label5;
    c.Label26 = &f.Label26;
    c.HScroll1 = &f.HScroll1;
    c.HScroll2 = &f.HScroll2;
    c.window = &f;
    return c;
}

// The date box and the date heading together: the day in the box ("yy/mm/dd", or the pattern
// given) under its own century ("19' DATE" for 1999/12/31). Every road that puts a date into the
// box comes here, so that what the save builds from the two is the day shown (editor/datebox.cpp).
void showContactDate(const RecordControls& e, double day, const QString& pattern = QStringLiteral("yy/mm/dd"));

// The record's date "yyyy/mm/dd" for what the window shows: the date box under the heading's
// century, or the date typed with its four-digit year; nothing when the box names no real day.
std::optional<QString> shownDate(const RecordControls& e);

// Now in the zone the window shows: the clock (JST), or nine hours earlier while "J24" is not
// ticked (editor/datebox.cpp).
double nowInShownZone(Plovane& P, const RecordControls& e);

// The date and time boxes from a record's stored date and time (JST), or nine hours earlier for
// UTC; a date or time that does not read as one is shown as stored (editor/flagboxes.cpp).
void showStoredZone(const RecordControls& e, const std::array<QString, 22>& row, bool jst);

// A click in the zone pair "J24" / "UTC" of either editor: the pair and the time heading take the
// zone chosen and the date and time boxes show the record in it, or the moment typed over it
// (editor/flagboxes.cpp).
void zoneBoxClick(const RecordControls& e, const Form15::Loaded& loaded, bool jst);

// The band and mode pickers set to the station items that hold the band and mode given (what the
// boxes show); true when a band item matched (editor/headings.cpp).
bool placeRecordPickers(const RecordControls& e, const Module1& M, const QString& mhz, const QString& mode);

// What a load of a record puts into the JCC box (the code after a blank) and into preset box i,
// 0 to 3 (the item's digit; a blank part of the code shows a blank box, not a digit that a save
// or a rewrite would store).
inline QString jccBoxText(const QString& jccCell) { return QLatin1Char(' ') + jccCell; }
inline QString presetBoxText(const QString& presetsCell, int i)
{
    const QString part = plat::text::Mid(presetsCell, 2 * i + 1, 2);
    return plat::text::TrimWide(part).isEmpty() ? QString() : QString::number(int(plat::text::Val(part)) - (30 + 10 * i));
}

}  // namespace plovane
