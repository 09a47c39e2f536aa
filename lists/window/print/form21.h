// The print window of the list mode: the page estimate, the two questions, and the printed list.
#pragma once

#include "platform/sys/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "store/plovane.h"

namespace plovane {

// Opened by "ListPrin" of the list window over the list; modeless, so the list stays usable.
class Form21 : public Window {
public:
    static constexpr const char* kName = "Form21";
    explicit Form21(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // "QSL DATA 印刷"
    ui::Label Label3{*this, "Label3"};  // the page estimate
    ui::Label Label2{*this, "Label2"};  // the shown list is what is printed
    ui::CommandButton Command1{*this, "Command1"};  // "List 印刷"
    ui::CommandButton Command2{*this, "Command2"};  // "中  止"

    // Sheets the given rows of the list take; kept for the questions.
    void showEstimate(int rowsPrinted);
    int estimate() const { return estimate_; }

    void Command1_Click();
    void Command2_Click();
    void Form_MouseMove(int Button, int Shift, double X, double Y);

    // The printed list: every row of the grid but its heading, 41 a page. False when the printer
    // reports that the document did not reach it.
    static bool printList(const ui::FlexGrid& grid, plat::sys::Printer& printer);

    // Rules of one page's table: the heading row and `rows` rows under it.
    static void RULETBL(plat::sys::Printer& printer, float pitch, float lift, int top, int left, float h, int rows);
    // The last n characters of n fill characters followed by text.
    static QString RJUST(const QString& text, int n, const QString& fill);
    // Exactly w CP932 bytes: blank-padded, or cut with a blank where half a character would be.
    static QString BFIT(const QString& text, int w);

private:
    int estimate_ = 1;
};

}  // namespace plovane
