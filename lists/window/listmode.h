// Steps the list mode's handlers share: heading colours, the list's layouts,
// its row forms and fills, the sizing tables, the windows closed on the way, number texts.
#pragma once

#include "lists/detail/common.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "store/logtables.h"
#include "store/plovane.h"

#include <QString>
#include <initializer_list>

namespace plovane {
class Form8;
}

namespace plovane::listmode {

using detail::num;
using detail::setBusy;
using detail::unloadIfLoaded;

// Heading backgrounds of the list, read as the list's state (&HBBGGRR).
inline constexpr ui::Color kNormalHeading = 0xFFFF00;        // light cyan: the normal list
inline constexpr ui::Color kSearchHeading = 0x000000;        // black: a criteria search result
inline constexpr ui::Color kSingleColumnHeading = 0x808000;  // dark cyan: single-column search
inline constexpr ui::Color kWholeListHeading = 0x00FF00;     // light green: the whole list
inline constexpr ui::Color kPageHeading = 0x00FFFF;          // yellow: the first or last page
inline constexpr ui::Color kMovedHeading = 0x808080;         // grey: columns moved
inline constexpr ui::Color kDeletedHeading = 0x000080;       // dark red: the deleted-record list
inline constexpr ui::Color kEditorCallHeading = 0x0000FF;    // red: the editor's call-search list
inline constexpr ui::Color kStripe = 0x64E4FF;               // RGB(255,228,100)

inline constexpr int kBarWidth = 9060;       // the bar in the list mode: the result block stays outside
inline constexpr int kBaseWidth = 15500;     // the list window's base width
inline constexpr int kRowA = 260, kRowB = 300;
inline constexpr int kHeadingRow = 300;
inline constexpr int kDefaultWindow = 500;   // records of the newest window

// The list window made tall enough to hold its bottom bar whole: below the window's edge the
// bar's clock, buttons and status line would be cut off.
void keepBottomBarWhole(Form8& list);

// A paging or mode button of the list window or the bar switched on or off together with its
// caption: on, it reads what it does ("全List", "TOP", "LAST", "TOP/修正", "▲-", "+▼"), so no
// button that acts says "OFF"; off, it reads offCaption, or keeps its caption when that is empty.
void switchButton(ui::CommandButton& b, bool on, const QString& offCaption = QString());

// "▲-" on or off. On, it reads "▲-" again: the spacing toggle captions it "OFF" as it turns it off.
void setPageBack(Form8& list, bool on);
// "+▼" on, or off reading offCaption ("OFF", or "-▲" on the last page).
void setPageForward(Form8& list, bool on, const QString& offCaption = QStringLiteral("OFF"));

// Format(n, "00000#"), also for a number held as text (a text that is no number passes as it is).
QString six(int n);
QString sixOf(const QString& text);

// Closes (unloads) or hides each named window that is loaded. Hiding the text search ends its
// mode, as closing it does.
void closeWindows(Plovane& P, std::initializer_list<const char*> names);
// A step of the list window that closes the contact editor: typing in it not yet saved goes only
// after the user's Yes. True when the step may go on; asked before the step changes anything.
bool editorMayClose(Plovane& P);
// The same before a step that only hides the editor (the pop-up editor beside it stays).
bool editorMayHide(Plovane& P);
void hideWindows(Plovane& P, std::initializer_list<const char*> names);
bool isShown(Plovane& P, const char* name);
// The text-search window gone (closed or hidden): its mode ends, and the list window's card-number
// label, put aside only while the window is shown, is there again.
void textSearchGone(Plovane& P);

// Row height of a spacing letter: 260 for "A", 300 for "B", otherwise the current height.
int rowHeightOf(const QString& letter, int current);

// The list's columns laid out: the entry's table or the reset's (their widths, heading texts and
// alignments differ in a few columns). Redrawing is off during the layout.
enum class Layout { Entry, Reset };
void layoutList(ui::FlexGrid& list, Layout layout, int formWidth, int count);


// The list's row forms, made from a row of a log table.
enum class RowForm {
    Entry,    // column 0 as stored, the call with its mark trimmed or after two blanks, the date
              // "yy/mm/dd", the time "hh:mm", the rest trimmed
    Page,     // the first and last page: column 0 the record number, 1 to 3 as stored
    Window,   // the record window paging: every cell as stored, column 0 the record number
    Deleted,  // the deleted-record list: column 0 the list position, the name and card trimmed
};
// Fills list rows 1.. from records from..to of the table (ascending) and sets iLSTROWS, the
// list's row count (iLSTROWS + 1) and its redrawing on at the end. Nothing is filled when from
// lies after to.
void fillList(Plovane& P, ui::FlexGrid& list, const ui::FlexGrid& table, int from, int to, RowForm form);
// The cells' rules of a row form.
const ListColumns& cellsOf(RowForm form);
// One row of a given form.
void writeRow(ui::FlexGrid& list, int row, const ui::FlexGrid& table, int recno, RowForm form, int position = 0);

// Every data row h twips high, the heading row 300.
void setRowHeights(ui::FlexGrid& list, int h);

// The whole list's selection settings after a fill: heading 300, whole rows, always highlighted,
// no focus rectangle.
void selectionSettings(ui::FlexGrid& list);

// Heights of the list grid and the list window for a rows-a-page count; set = false leaves both.
struct Heights {
    bool set = false;
    int grid = 0;
    int window = 0;
};
// The rows-a-page buttons' table.
Heights rowsPerPageHeights(int rows, bool spacingA, int h, const QString& screen, bool growing);
// The first and last page's table.
Heights pageHeights(int rows, bool spacingA, int h, const QString& screen, bool last);
// The H factor of the first and last page (rows + 2; 50 rows on LAST with spacing "B": 50;
// 60 rows on LAST with spacing "A": 57); 0 leaves H as it was.
int pageFactor(int rows, bool spacingA, bool last);

// The year label's caption names a year (four digits): the whole list turns the label into a
// plain blue box by giving it a colour number as caption, which is never kept as the list year.
bool isYearCaption(const QString& caption);

// The first year the year bar offers: three years before the filter year, or before this year
// when the filter names no year up to this one (empty, or the text search's "8000" for no
// filter). A range begun after this year would run backwards and let the bar past this year.
int yearBarLow(const QString& filterYear, int thisYear);

// Screen tiers compare the size text as text.
inline bool atLeast(const QString& screen, const char* tier) { return screen >= QLatin1String(tier); }

// The scan size of the bar (Val of Form10.Text3), or the default window when it does not read
// as a size the log can give: 500 records, or the whole log when it holds fewer.
int scanSize(const QString& text, int count);

// The same, kept in the list-size item (LISTSIZE): the box's own text when it holds the size,
// the size as a number text otherwise.
int takeScanSize(Module1& M, const QString& text);

// The list's row count back to the rows the last fill put in, and the last of them current.
void keepFilledRows(Plovane& P, ui::FlexGrid& list);
// The list cut to the rows the last fill put in, its current row left where the user put it
// (a click opens the row it picked, which stays the highlighted one).
void cutToFilledRows(Plovane& P, ui::FlexGrid& list);

}  // namespace plovane::listmode
