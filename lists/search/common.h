// What the list search's handlers share: the heading colours that mark the list's state, the
// contact editor's controls they switch, the criteria as the bar holds them, the list sizing.
#pragma once

#include "lists/search/scan.h"
#include "store/plovane.h"

#include "platform/ui/flexgrid.h"

namespace plovane {

class Form10;

namespace listsearch {

// Colours as &HBBGGRR.
constexpr ui::Color kBlack = 0x000000;
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kPaleCyan = 0xFFFFC0;  // RGB(192,255,255): a criterion in use
constexpr ui::Color kPink = 0xC0C0FF;      // RGB(255,192,192)
constexpr ui::Color kGreen = 0x008000;
// Heading (fixed cell) backgrounds of the list, read as the list's state.
constexpr ui::Color kHeadNormal = 0xFFFF00;    // light cyan: the normal list
constexpr ui::Color kHeadCriteria = 0x000000;  // black: a criteria search result
constexpr ui::Color kHeadColumn = 0x808000;    // dark cyan: single-column search on or shown
constexpr ui::Color kHeadWhole = 0x00FF00;     // light green: the whole list
constexpr ui::Color kHeadEditor = 0x0000FF;    // red: the contact editor's call search

// The bar's width in the list mode; the design's own width shows the result frame too.
constexpr int kBarWidth = 9060;

bool headingIs(const ui::FlexGrid& list, ui::Color back);

// Closing a window that is not open does nothing; these test whether it is shown first.
bool isShown(const Plovane& P, const char* name);
void unloadIfShown(Plovane& P, const char* name);

// The notice the bar put up names the search "再 検 索" would run: the year the list is shown from
// and the five criteria. Whatever changes one of them calls this; the notice is renamed, or goes
// when the single-column search, which it does not describe, takes over.
void keepNoticeTrue(Plovane& P);

// The contact editor's serial-rewrite controls: "連 続", "OFF", and the two start buttons.
void enableSerialRewrite(Plovane& P);
// The editor adds a new contact: its call heading is red.
bool editorAdding(Plovane& P);

// The five criteria as the bar's controls hold them: the call trimmed and in capitals.
struct BarCriteria {
    QString call, jcc, card, mhz, mode;
    bool anyInUse() const;
};
BarCriteria readBar(const Form10& bar);
// Copies them into the module's criteria values.
void keepCriteria(Module1& M, const BarCriteria& c);

// Sizes the list and the list window for the rows a page, the row spacing and the screen, and
// places the bottom frame under the list. Returns the spacing letter's row height.
int sizeListForRowsPerPage(Plovane& P, int fiftyRowsB);
// Every row of the list the same height.
void setRowHeights(ui::FlexGrid& list, int twips);

}  // namespace listsearch
}  // namespace plovane
