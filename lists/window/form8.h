// The list window of the full-screen list mode, and the owner of the hidden log tables.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "store/listfill.h"
#include "store/plovane.h"

namespace plovane {

// Created at the start-up's first use of a log table and never closed; hidden outside the
// list mode. Controls in the window's design order: the top row from left to right, the list,
// the bottom frame, the hidden log tables.
class Form8 : public Window {
public:
    static constexpr const char* kName = "Form8";
    explicit Form8(ui::Application& app);

    // Top row.
    ui::Label Label9{*this, "Label9"};  // first record number of the shown range
    ui::Label Label5{*this, "Label5"};  // last record number of the shown range
    ui::CheckBox Check1{*this, "Check1"};  // "▲": not ticked lists only the newest records
    ui::Label Label6{*this, "Label6"};  // search status text
    ui::Label Label12{*this, "Label12"};  // "Card#", the heading of Label4
    ui::Label Label4{*this, "Label4"};  // card number, or the column-move counter
    ui::Label Label2{*this, "Label2"};  // the first year listed
    ui::VScrollBar VScroll1{*this, "VScroll1"};  // year picker
    ui::OptionButton Option2{*this, "Option2"};  // year filter on
    ui::Label Label1{*this, "Label1"};  // window title
    ui::Label Label14{*this, "Label14"};  // version text
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::CommandButton Command1{*this, "Command1"};  // "QSL検索": hide or show the bar
    ui::CommandButton Command2{*this, "Command2"};  // "表↓": ten rows a page more
    ui::Label Label13{*this, "Label13"};  // rows a page
    ui::CommandButton Command6{*this, "Command6"};  // "↑表": ten rows a page fewer
    ui::Label Label3{*this, "Label3"};  // "M": drag handle
    ui::CommandButton Command7{*this, "Command7"};  // "▲-": page back
    ui::CommandButton Command9{*this, "Command9"};  // "+▼": page forward
    ui::CommandButton Command10{*this, "Command10"};  // "S検索": text search in the shown list
    ui::CommandButton Command3{*this, "Command3"};  // "TOP/修正": back to the main window
    // The log table (row n = record n) and its copy. The searches set them Visible; they lie
    // beneath the list and the bottom bar, so that never hides what the list window shows.
    ui::FlexGrid MSHFlexGrid2{*this, "MSHFlexGrid2"};
    ui::FlexGrid MSHFlexGrid3{*this, "MSHFlexGrid3"};
    // The list.
    ui::FlexGrid MSHFlexGrid1{*this, "MSHFlexGrid1"};
    ui::Label Label18{*this, "Label18"};  // large status text over the list
    // Bottom bar.
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label7{*this, "Label7", &Frame1};  // date and time
    ui::Label Label8{*this, "Label8", &Frame1};  // weekday
    ui::CommandButton Command4{*this, "Command4", &Frame1};  // "ListPrin"
    ui::Label Label15{*this, "Label15", &Frame1};  // count and numbers of the marked records
    ui::CommandButton Command8{*this, "Command8", &Frame1};  // "Mus": the outside mouse tool
    ui::Label Label10{*this, "Label10", &Frame1};  // time stamp of the last save
    ui::CommandButton Command5{*this, "Command5", &Frame1};  // "END"
    ui::CommandButton Command11{*this, "Command11", &Frame1};  // "→": widen the memo columns
    ui::Timer Timer3{*this, "Timer3", &Frame1};  // the clock

    void Form_Load();

    // The status line names the marked records as the station items count them (entry.cpp):
    // "削除(*) 3 件> 000500/001000/ 番"; shown again after a save, a delete or a sort changed
    // them (also over the deleted list's "0 件/ *** 番").
    void showMarkedRecords();

    // The list grid drawn down to its heading row (below two rows' height): the user sees no row
    // of it, whatever rows an earlier fill left behind the heading (listmode.cpp).
    bool listShowsHeadingOnly() const;
    // The rows the list shows the user: rows 1 to this number of the list grid, those the last
    // fill or search put there; none while the grid shows its heading row only.
    int shownListRows() const;

    // Layout and docking (layout.cpp).
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Frame1_MouseMove(int Button, int Shift, double X, double Y);
    void MSHFlexGrid1_MouseMove(int Button, int Shift, double X, double Y);
    void Command1_Click();

    // Row pick and hand-over (rowpick.cpp). List8 reopens record iNO in the contact editor.
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_KeyPress(int& KeyAscii);
    void MSHFlexGrid1_KeyDown(int& KeyCode, int Shift);
    void List8(int& iNO);
    // The pop-up record editor's load and save (transfer/): GET26 shows record iNO in
    // Form26; PUTF26 writes Form26 as record iNO (false when nothing was written). A double click
    // on the row open in the contact editor opens it in Form26 (editor/form26.cpp).
    void GET26(int& iNO, int& iNA);
    bool PUTF26(int& iNO, int& iNA);
    void MSHFlexGrid1_DblClick();
    void Command3_Click();

    // Rows a page (rowsperpage.cpp).
    void Command2_Click();
    void Command6_Click();

    // Record window paging and the whole-log switch (paging.cpp).
    void Command7_Click();
    void Command9_Click();
    void Check1_Click();

    // Year filter, widening, clock, drag handle, picture, mouse tool (tools.cpp).
    void Label2_MouseDown(int Button, int Shift, double X, double Y);
    void VScroll1_Change();
    void Option2_Click();
    void Command11_Click();
    void Timer3_Timer();
    void Label3_MouseDown(int Button, int Shift, double X, double Y);
    void Label3_MouseMove(int Button, int Shift, double X, double Y);
    void Picture1_Click();
    void Command8_Click();

    // "END" (lifecycle/exit.cpp).
    void Command5_Click();

    // Hooks of the other list subsystems, defined in their own folders and connected by their
    // wire functions, which this window's constructor calls once they exist:
    // the text search in the shown list ("S検索", lists/search/),
    void Command10_MouseDown(int Button, int Shift, double X, double Y);
    void wireTextSearch();
    // the printed list ("ListPrin", lists/window/print/).
    void Command4_Click();
    void wirePrint();
    // The list click's branches for the cell-copy, single-column-search and text-search states
    // (stateclicks.cpp).
    void cellCopyClick();
    void singleColumnSearchClick();
    void textSearchClick();

    // The ends of a list click (rowpick.cpp), which every branch of the click names.
    void plainEnd();
    void selectionEnd();
    void editorCaptionEnd();
    void placementEnd();
    void copyEnd();
    // The row of the contact editor's record made the list's current row (nothing when the
    // editor holds no stored record or is copying cells).
    void markEditorsRecord();
    // The row of this record made the list's current row, when the list shows it.
    void markEditorsRow(int recno);

    // The moves of the headings dropped (the last undone, or the stack emptied by the first
    // page): "TOP/修正" and the bar's buttons that the moves turned off work again (headerclick.cpp).
    void controlsAfterMoves();
    // The stack of moves emptied by a handler that starts a list of its own (the first page,
    // "CLS X", "削印"): the columns back at their own places, and with moves made, what they
    // turned off works again, the heading takes the normal colours and "OK" stands under "Card#"
    // (a list of its own colours them afterwards).
    void dropColumnMoves();
    // The list's heading colours, which the handlers read as the list's state. While columns
    // stand moved the heading keeps the grey of the moves whatever fills the list meanwhile: the
    // columns stay moved (the grid keeps its cells by column and moves only what it draws), and
    // the heading, the counter beside "移動数" and the undo at the first place go by the one stack.
    void setHeading(ui::Color back, ui::Color text);

    // The rules the list's rows were made by from the log table, set by every listing that makes
    // them so; none for a list the editors made (their rows are redrawn by the editors' own form).
    // A row drawn again after a save is drawn by the same rules, so it reads as a fresh listing.
    const ListColumns* rowCells = nullptr;

    // The main window's record browser holds 16-bit values.
    static constexpr int kBrowserLimit = 32767;

private:
    void preloadContactEditor();
    void design();
    void wireListWindow();

    // Steps of the list click (rowpick.cpp, headerclick.cpp).
    void takeCriteriaFromBar();
    void takePickedRow();
    void dispatchClick();
    void gatedOpen();
    void directOpen();
    void addModeOpen();
    bool fillEditor(int& iNO);
    void copySwitchFollowsList();
    bool editorFitsUnderList() const;
    bool reopen(int& iNO);
    void takeSettingsCopyBack();
    int recordOfMarkedRow() const;
    int recordOfRow(int r) const;
    void headerClick();
    void undoColumnMove();
    // False when the user kept the contact editor open: nothing moved.
    bool moveColumnToFront(int col);
    void columnsBackToNormal();

    // Steps of the docking and the bar toggle (layout.cpp).
    void dockUnderBar();
    void showBarForTwentyRows();

    // Steps of the rows-a-page buttons (rowsperpage.cpp).
    void sizeForRows(int rows, bool growing);
    void rowsPerPageFinish();

    // Steps of the record window paging (paging.cpp).
    void resetListForWindow();

    // The corner cell was the last list click: the user cleared the pick, and "TOP/修正"
    // returns on the newest record even beside the editor.
    bool pickClearedByCorner_ = false;
};

}  // namespace plovane
