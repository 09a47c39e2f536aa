// The list mode's bar: search criteria, list-size controls and display buttons, above the list window.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

#include <array>

namespace plovane::listsearch {
struct ScanRange;
}

namespace plovane {

class Form8;

// Controls in the window's design order: the criteria block, the list-size block, the search
// result block, the first/last page and exit buttons.
class Form10 : public Window {
public:
    static constexpr const char* kName = "Form10";
    explicit Form10(ui::Application& app);

    // Criteria block.
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label2{*this, "Label2", &Frame1};  // "CALL" heading
    ui::Label Label3{*this, "Label3", &Frame1};  // "JCC" heading
    ui::Label Label4{*this, "Label4", &Frame1};  // "CARD" heading
    ui::Label Label5{*this, "Label5", &Frame1};  // "MHｚ" heading
    ui::Label Label6{*this, "Label6", &Frame1};  // "MODO" heading
    ui::TextBox Text1{*this, "Text1", &Frame1};  // call-sign criterion
    ui::TextBox Text2{*this, "Text2", &Frame1};  // JCC criterion
    ui::Label Label9{*this, "Label9", &Frame1};  // card-received criterion
    ui::Label Label10{*this, "Label10", &Frame1};  // band criterion
    ui::Label Label11{*this, "Label11", &Frame1};  // mode criterion
    ui::VScrollBar VScroll1{*this, "VScroll1", &Frame1};  // band picker
    ui::VScrollBar VScroll2{*this, "VScroll2", &Frame1};  // mode picker
    ui::CheckBox Check1{*this, "Check1", &Frame1};  // single-column search
    ui::CommandButton Command3{*this, "Command3", &Frame1};  // "QSL 受": received-card statistics
    ui::CommandButton Command7{*this, "Command7", &Frame1};  // "PEINT": capture through the paint program
    ui::CommandButton Command8{*this, "Command8", &Frame1};  // "削印": the records marked deleted
    ui::CommandButton Command6{*this, "Command6", &Frame1};  // "再 検 索": run the search
    ui::Label Label18{*this, "Label18", &Frame1};  // row spacing letter "A" or "B"
    ui::CommandButton Command5{*this, "Command5", &Frame1};  // "CLS X": reset the list mode
    // List-size block.
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label1{*this, "Label1", &Frame2};  // heading
    ui::CheckBox Check2{*this, "Check2", &Frame2};  // all data
    ui::Label Label17{*this, "Label17", &Frame2};  // "SP": half the log
    ui::TextBox Text3{*this, "Text3", &Frame2};  // how many of the newest records are listed
    ui::VScrollBar VScroll3{*this, "VScroll3", &Frame2};  // list-size stepper
    ui::CommandButton Command2{*this, "Command2", &Frame2};  // "黄 帯": stripes
    ui::CommandButton Command1{*this, "Command1", &Frame2};  // "全List": the whole list
    // Search result block, outside the visible part of the bar in the list mode.
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label HitCountHeading{*this, "HitCountHeading", &Frame3};  // "検索数"
    ui::Label Label7{*this, "Label7", &Frame3};  // hits
    ui::Label LastContactHeading{*this, "LastContactHeading", &Frame3};  // "最終交信日"
    ui::Label Label8{*this, "Label8", &Frame3};  // date of the last contact found
    // First and last page, exit.
    ui::CommandButton Command11{*this, "Command11"};  // "TOP"
    ui::CommandButton Command12{*this, "Command12"};  // "LAST"
    ui::CommandButton Command9{*this, "Command9"};  // "END"
    ui::Timer Timer1{*this, "Timer1"};  // the exit's backup

    // The list-mode reset and the stripes (reset.cpp).
    void Command5_Click();
    void Command2_Click();
    // First and last page (firstlast.cpp).
    void Command11_Click();
    void Command12_Click();
    // The deleted-record list (deletedlist.cpp).
    void Command8_MouseDown(int Button, int Shift, double X, double Y);
    void Command8_Click();
    // Row spacing (rowsperpage.cpp).
    void Label18_MouseDown(int Button, int Shift, double X, double Y);
    // The list grid in the list's own size for its rows per page, as a search shows its hits; also
    // used by the contact editor when it fills the list after a search that found nothing
    // (lists/search/criteriabar.cpp).
    void sizeListForPick();
    // Scan size (paging.cpp).
    void Label17_MouseDown(int Button, int Shift, double X, double Y);
    void Text3_MouseDown(int Button, int Shift, double X, double Y);
    void VScroll3_Change();
    // The scan size n shown in the size box and on the stepper and kept as the list size, the
    // three alike (a log of more than 500 records; a shorter one only shows it in the box). The
    // stepper's range reaches at least n; with rangeEndsAtIt, exactly n.
    void showScanSize(int n, bool rangeEndsAtIt = false);
    // The list size the box names for a log of count records, as the settings keep it: the box's
    // own text when it is a size that log can take, else the size a search would use ("XXX" of a
    // log listed whole is no size once the log is longer than one window).
    QString listSizeFor(int count) const;
    // The criteria frame's caption: the log's total of contacts, count (paging.cpp). Every step
    // that changes the count (an add from either editor, a delete) shows it anew; the contact
    // editor's add shows the same words in its header.
    static QString logTotalCaption(int count);
    void showLogTotal(int count);
    // "END" (lifecycle/exit.cpp), "PEINT" and "QSL 受" (exit.cpp).
    void Command9_Click();
    void Command7_Click();
    void Command3_MouseDown(int Button, int Shift, double X, double Y);

    // Hooks of the list search (lists/search/): the criteria bar, the search, the whole list,
    // the all-data and single-column switches and the please-wait notice. Its wireSearch
    // connects them; this window's constructor calls it once it exists.
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Frame1_MouseMove(int Button, int Shift, double X, double Y);
    void Frame2_MouseMove(int Button, int Shift, double X, double Y);
    void Label2_MouseDown(int Button, int Shift, double X, double Y);
    void Text1_MouseDown(int Button, int Shift, double X, double Y);
    void Text1_KeyPress(int& KeyAscii);
    void Label3_Click();
    void Text2_MouseDown(int Button, int Shift, double X, double Y);
    void Text2_KeyPress(int& KeyAscii);
    void Label4_Click();
    void Label9_MouseDown(int Button, int Shift, double X, double Y);
    void Label5_Click();
    void Label10_Click();
    void VScroll1_Change();
    void Label6_Click();
    void Label11_Click();
    void VScroll2_Change();
    void Command6_Click();
    void Command1_Click();
    void Check1_Click();
    void Check2_Click();
    void ABCFF138(int& iT, int& iL);
    void wireSearch();

    // The contact editor's load and save (transfer/): GETF15 shows record iNO in Form15
    // (0 only shows the editor); PUTF15 writes the editor's contact as record iNO (iNA is not
    // read) and returns false when nothing was written. Once the record is stored it writes both
    // settings files and the work-folder copies, telling what was not written; with settingsToo
    // false that is left to the caller, which has more items to change first.
    void GETF15(int& iNO);
    bool PUTF15(int& iNO, int& iNA, bool settingsToo = true);

private:
    void design();
    void wireListBar();
    void firstOrLastPage(bool last);
    void resetListMode();
    void takeSettingsInMemory();
    void resetListWindow();
    void resetBar();
    void listMarkedRecords();
    // Steps of the list search (lists/search/).
    void showListTitle();
    void clearRangeLabels();
    void copyCriteriaFromBar();
    void copyCriteriaForPick();
    void columnSearchOn();
    void columnSearchOff();
    std::array<ui::Control*, 5> criteriaControls();
    void setCriteriaUnused();
    void rereadSettingsForSearch();
    bool refuseUnsearchableColumn();
    bool runColumnSearch(listsearch::ScanRange range);
    void raiseLastCard(int highest);
    void showNoHit();
    void showSearchResult();
    void showListedRecords(Form8& window, int n);
    void showColumnResult();
    void showNewestFirstResult();
    void searchShortEnding();
    void searchCommonEnding();

    bool settingStepper_ = false;  // the stepper moved by showScanSize: its change handling waits
    bool takingTickBack_ = false;  // the single-column switch unticked after a No: nothing else runs
    bool deleteListPressed_ = false;  // "削印" pressed with the left button: its click lists by mouse
};

}  // namespace plovane
