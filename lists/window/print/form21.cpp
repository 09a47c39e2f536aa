// The print window: design values, the page estimate, the two questions before the print run.
#include "lists/window/print/form21.h"

#include "lists/window/form8.h"
#include "platform/ui/design.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

#include <QDir>

#include <algorithm>

namespace plovane {

using namespace design;
using plat::text::NumText;
using plat::text::Space;
using plat::text::Str;

namespace {
constexpr ui::Color kPaleCyan = 0xFFFFC0;
constexpr int kRowsAPage = 41;
}  // namespace

Form21::Form21(ui::Application& app) : Window(app, kName) {
    // A fixed frame with a title and only the close box.
    BorderStyle = 1;
    setCaption(u8("QSL発行List"));
    setWidth(2790);
    setHeight(1680);
    setBackColor(kPaleCyan);

    set(Label1).at(120, 60, 1455, 255).font(kPGothic, 9.75, true).fore(kBlue).transparent().caption("QSL DATA 印刷");
    set(Label3).at(120, 330, 2415, 255).font(kPGothic, 9.75, true).fore(kRed).transparent().caption("印刷枚数（A4縦）");
    set(Label2).at(120, 600, 2415, 210).font(kPGothic, 8.25).transparent().caption("Listに表示されてる印刷です");
    set(Command1).at(120, 840, 1215, 330).font(kPGothic, 9).caption("List 印刷");
    set(Command2).at(1440, 840, 1095, 330).font(kPGothic, 9).caption("中  止");

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
}

// The estimate counts the rows that will print, as the print run pages them: the range labels
// may name no rows at all (the all-data switch leaves both at zero over the whole log).
void Form21::showEstimate(int rowsPrinted) {
    estimate_ = std::max(1, (rowsPrinted + kRowsAPage - 1) / kRowsAPage);
    Label3.setCaption(u8("印刷枚数A4縦") + Str(estimate_) + u8(" 枚です"));
}

void Form21::Command1_Click() {
    // The window is modeless: the list may have changed since it opened.
    showEstimate(P.form<Form8>().MSHFlexGrid1.Rows() - 1);
    const QString sheets = NumText(estimate_);
    const int first = P.MsgBox(u8(" List印刷します？約") + sheets + u8("枚  はい(Y) / いいえ(N)"),
                               ui::vbYesNo + ui::vbQuestion, u8("《　印 刷 確 認  》") + Space(30));
    const bool go = first == ui::vbYes &&
                    P.MsgBox(u8(" 再確認 List印刷します？約") + sheets + u8("枚  はい(Y) / いいえ(N)"),
                             ui::vbYesNo + ui::vbCritical, u8("《　印 刷 再 確 認  》") + Space(30)) == ui::vbYes;
    if (!go) {
        P.Beep();
        P.Unload(*this);
        return;
    }
    P.Unload(*this);  // the window closes before the print starts
    plat::sys::Printer* printer = P.services().printer;
    const bool printed = printer && printList(P.form<Form8>().MSHFlexGrid1, *printer);
    // A print that went to a file instead of paper is named to the user (with no printer set up
    // it lies in a folder he never chose), and so is the file a failed print did not write.
    const QString file = printer ? QDir::toNativeSeparators(printer->pdfFile()) : QString();
    const QString where = file.isEmpty() ? QString() : u8("\n") + file;
    if (!printed)
        P.MsgBox(u8("印刷できませんでした。\nプリンタの準備、または出力先のPDFファイルを確認してください。") + where,
                 ui::vbOKOnly + ui::vbCritical, u8("《　印 刷  》"));
    else if (!file.isEmpty())
        P.MsgBox(u8("List印刷をPDFファイルに書き出しました。") + where, ui::vbOKOnly + ui::vbInformation, u8("《　印 刷  》"));
}

void Form21::Command2_Click() { P.Unload(*this); }

// Modeless: moving over it brings it back in front of the list.
void Form21::Form_MouseMove(int, int, double, double) { Show(); }

}  // namespace plovane
