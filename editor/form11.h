// The cell-copy window "SEL Copy": values collected from list cells for the contact editor.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

#include <array>

namespace plovane {

class Form15;

class Form11 : public Window {
public:
    static constexpr const char* kName = "Form11";
    explicit Form11(ui::Application& app);

    ui::Image Image1{*this, "Image1"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label15{*this, "Label15"};  // "SEL Copy"
    // The first row: reports, band, mode, power, design letter, JCC, each under its heading.
    ui::Label Label1{*this, "Label1"};  // "RSh"
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label2{*this, "Label2"};  // "RSy"
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label3{*this, "Label3"};  // "MHz"
    ui::TextBox Text3{*this, "Text3"};
    ui::Label Label4{*this, "Label4"};  // "Mod"
    ui::TextBox Text4{*this, "Text4"};
    ui::Label Label5{*this, "Label5"};  // "Out"
    ui::TextBox Text5{*this, "Text5"};
    ui::Label Label6{*this, "Label6"};  // "H"
    ui::TextBox Text6{*this, "Text6"};
    ui::Label Label7{*this, "Label7"};  // "JCC"
    ui::TextBox Text7{*this, "Text7"};
    // The second row: the two copy modes, postal code, address, grid locator, memos.
    ui::OptionButton Option1{*this, "Option1"};  // "単セル": the clicked cell
    ui::OptionButton Option2{*this, "Option2"};  // "全セル": the clicked row
    ui::Label Label9{*this, "Label9"};    // "〒番号"
    ui::TextBox Text8{*this, "Text8"};
    ui::Label Label10{*this, "Label10"};  // "QTH1"
    ui::TextBox Text9{*this, "Text9"};
    ui::Label Label11{*this, "Label11"};  // "QTH2"
    ui::TextBox Text10{*this, "Text10"};
    ui::Label Label12{*this, "Label12"};  // "G.L"
    ui::TextBox Text11{*this, "Text11"};
    ui::Label Label13{*this, "Label13"};  // "Memo1"
    ui::TextBox Text12{*this, "Text12"};
    ui::Label Label14{*this, "Label14"};  // "Memo2"
    ui::TextBox Text13{*this, "Text13"};
    // The bottom line.
    ui::Label Label17{*this, "Label17"};  // the version text
    ui::Label Label18{*this, "Label18"};  // "セル複写後 確認転送して下さい"
    ui::CommandButton Command2{*this, "Command2"};  // "転 送": into the editor
    ui::Label Label16{*this, "Label16"};  // "M": drag handle
    ui::CommandButton Command1{*this, "Command1"};  // "CLS"

    // Box k holds list column k + 5 and goes to the editor's box numbered k + 5.
    static constexpr int kBoxes = 13;
    static constexpr int kFirstColumn = 6;
    std::array<ui::TextBox*, kBoxes> boxes();
    std::array<ui::Label*, kBoxes> headings();
    // The editor's boxes the values go to, in the order of boxes().
    static std::array<ui::TextBox*, kBoxes> targets(Form15& editor);
    // Each box holds no more than the editor's box it goes to takes, so that the transfer never
    // cuts what the copy shows.
    void holdWhatTheEditorTakes(Form15& editor);

    // Handlers (editor/cellcopy.cpp).
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Command2_Click();
    void Command1_Click();
    void Label16_MouseDown(int Button, int Shift, double X, double Y);
    void emptyBoxes();

private:
    void design();
    void wire();
};

}  // namespace plovane
