// The detailed list window docked under the main window: the list grid, the criteria bar, the
// range labels, the year filter, the paging buttons and the window tools.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "store/listfill.h"
#include "store/plovane.h"

namespace plovane {

class Form7 : public Window {
public:
    static constexpr const char* kName = "Form7";
    static constexpr int kDesignWidth = 12000;  // twips; the list is never placed narrower
    explicit Form7(ui::Application& app);

    // The list, one row a record.
    ui::FlexGrid MSHFlexGrid1{*this, "MSHFlexGrid1"};

    // Criteria bar (Frame2) under the list: criteria, search, list mode and the window's buttons
    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox Text1{*this, "Text1", &Frame2};
    ui::TextBox Text2{*this, "Text2", &Frame2};
    ui::Label Label1{*this, "Label1", &Frame2};
    ui::Label Label2{*this, "Label2", &Frame2};
    ui::Label Label5{*this, "Label5", &Frame2};
    ui::Label Label3{*this, "Label3", &Frame2};
    ui::Label Label4{*this, "Label4", &Frame2};
    ui::Label Label8{*this, "Label8", &Frame2};
    ui::Label Label6{*this, "Label6", &Frame2};
    ui::Label Label7{*this, "Label7", &Frame2};
    ui::VScrollBar VScroll1{*this, "VScroll1", &Frame2};
    ui::VScrollBar VScroll2{*this, "VScroll2", &Frame2};
    ui::Label Label10{*this, "Label10", &Frame2};
    ui::CommandButton Command1{*this, "Command1", &Frame2};
    ui::CheckBox Check1{*this, "Check1", &Frame2};
    ui::CommandButton Command7{*this, "Command7", &Frame2};
    ui::CommandButton Command4{*this, "Command4", &Frame2};
    ui::CommandButton Command3{*this, "Command3", &Frame2};
    ui::CommandButton Command6{*this, "Command6", &Frame2};
    ui::Label Label11{*this, "Label11", &Frame2};
    ui::Label Label12{*this, "Label12", &Frame2};
    ui::Label Label19{*this, "Label19", &Frame2};

    // Strip above the list: range labels, deleted count, year filter, paging and window tools
    ui::Label Label18{*this, "Label18"};
    ui::Label Label9{*this, "Label9"};
    ui::Label Label16{*this, "Label16"};
    ui::Label Label14{*this, "Label14"};
    ui::VScrollBar VScroll3{*this, "VScroll3"};
    ui::Label Label17{*this, "Label17"};
    ui::Label Label15{*this, "Label15"};
    ui::Label Label13{*this, "Label13"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command8{*this, "Command8"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::Label Label22{*this, "Label22"};

    // The message behind the list, uncovered when the list shrinks to its heading row.
    ui::Label Label20{*this, "Label20"};
    // Gives the focus back to the search button.
    ui::Timer Timer2{*this, "Timer2"};

    // The search (search.cpp): "検索" lists the range again or lists the records that meet the
    // criteria; its press takes the criteria, a move over it shows the please-wait notice.
    void Command1_Click();
    void Command1_MouseDown(int Button, int Shift, double X, double Y);
    void Command1_MouseMove(int Button, int Shift, double X, double Y);

    // The criteria bar (criteria.cpp): the boxes, their headings, the pickers, the year, the full
    // reset and the focus return to "検索".
    void Text1_KeyPress(int& KeyAscii);
    void Text1_MouseDown(int Button, int Shift, double X, double Y);
    void Text2_KeyPress(int& KeyAscii);
    void Text2_MouseDown(int Button, int Shift, double X, double Y);
    void Label1_Click();
    void Label2_MouseDown(int Button, int Shift, double X, double Y);
    void Label4_MouseDown(int Button, int Shift, double X, double Y);
    void Label5_MouseDown(int Button, int Shift, double X, double Y);
    void Label6_MouseDown(int Button, int Shift, double X, double Y);
    void Label7_MouseDown(int Button, int Shift, double X, double Y);
    void Label8_MouseDown(int Button, int Shift, double X, double Y);
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll3_Change();
    void Label14_Click();
    void Frame2_MouseMove(int Button, int Shift, double X, double Y);
    void Label10_Click();
    void Label10_MouseMove(int Button, int Shift, double X, double Y);
    void Command6_MouseMove(int Button, int Shift, double X, double Y);
    void Timer2_Timer();

    // Paging through the log file (paging.cpp): "D↑", "U↓" and the search reach "E/2"/"TOP".
    void Command2_MouseDown(int Button, int Shift, double X, double Y);
    void Command2_Click();
    void Command8_Click();
    void Check1_Click();

    // The delete mark of the picked record (deletemark.cpp).
    void Command6_Click();

    // The received-card statistics from the list (lists/stats/form7_stats.cpp).
    void Command3_MouseDown(int Button, int Shift, double X, double Y);
    void Command3_MouseMove(int Button, int Shift, double X, double Y);

    // "List(B)": the full-screen list mode (lists/window/entry.cpp).
    void Command7_Click();

    // Row pick, closing and the window's tools (rowpick.cpp).
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_MouseDown(int Button, int Shift, double X, double Y);
    void MSHFlexGrid1_MouseMove(int Button, int Shift, double X, double Y);
    void Command4_MouseDown(int Button, int Shift, double X, double Y);
    void Command4_Click();
    void Command5_MouseDown(int Button, int Shift, double X, double Y);
    void Label22_MouseDown(int Button, int Shift, double X, double Y);
    void Label22_MouseMove(int Button, int Shift, double X, double Y);
    void Label17_MouseDown(int Button, int Shift, double X, double Y);
    // The keys that move the current row put that row's record on the card, as a click does.
    void MSHFlexGrid1_KeyUp(int& KeyCode, int Shift);

    // The row of record recno becomes the current row, brought into view; no row is current when
    // the list does not hold it. The card's record is the one highlighted: the main window calls
    // it whenever the card shows a record. The delete mark is offered while a row is highlighted.
    void highlightRecord(int recno);
    // The record the current row lists, 0 for none.
    int recordOfRow(int row) const;
    // How the list's rows were made: their cells' rules, from the log table or the log file.
    // Every listing says so; a row drawn again is drawn the same way.
    struct ListedForm {
        const ListColumns* cells = nullptr;
        bool fromFile = false;
    };
    ListedForm rowForm;
    // The row of record recno, when the list holds one, drawn again from the record as it is
    // stored now, as its listing drew it; its number cells stay, so a hit keeps its place.
    void redrawRecordRow(int recno);
    // The year label shows the given year, and the year picker stands on it, so its first arrow
    // step moves on from that year. A year after this one (the filter's "off" value) is shown
    // alone: the picker does not follow it.
    void showYear(const QString& year);

private:
    // The row listing record recno, 0 for none.
    int rowOfRecord(int recno) const;
    // Design values, one part of the window a function.
    void designCriteriaBar();
    void designTopStrip();
    // Handlers connected, one part of the window a function.
    void wireSearch();
    void wireCriteriaBar();
    void wirePaging();
    void wireRowPick();
    void wireStatistics();

    // The search's steps (search.cpp).
    void refreshStationCopies();
    void takeCriteria();
    void prepareSearchList();
    void chooseSearchRange();
    void scan(bool search);
    bool matches(const ui::FlexGrid& log, int row) const;
    void showHits();
    void showNoHit();
    void showListing();
    void showListedRange();

    // Steps of the criteria bar (criteria.cpp).
    void readCriteria(bool upperCall);
    void countsUndecided();
    void pick(ui::VScrollBar& picker, int first, bool band);
    void setYear(int year);
    void resetListWindows();

    // The please-wait notice (notice.cpp): shown, given its criteria line, hidden or unloaded.
    ui::Form* notice();
    void showNotice(const QString& ending);
    void showSearchNotice();
    void setNoticeCriteria(const QString& ending);
    void hideNotice();
    void unloadNotice();

    // Paging's steps (paging.cpp).
    void readPagingCriteria(bool writeCallBack);
    bool criteriaSet() const;
    bool logReadableForPaging();
    int pageTo(int from, int to);
    int lastListedRecord(int rows);

    // Delete mark's steps (deletemark.cpp).
    bool confirmMark(bool clear, const QString& recno, const QString& name);
    bool writeMark(int recno, bool clear);
    void storeMarkBookkeeping();
    void rebuildMarksFromFile();
    void recountMarks();

    // Row pick's steps (rowpick.cpp): the row's record onto the card, or back to the card's row.
    void pickRow(int row);
    // Close's steps (rowpick.cpp).
    void restoreMainWindow();
    void startMouseToolIfPresent(const QString& path);
};

}  // namespace plovane
