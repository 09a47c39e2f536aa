// Tests of the design values of the list window, its bar and the contact editor as far as they stand.
#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"

#include "form_design_checks.h"
#include "test_services.h"

#include <gtest/gtest.h>

namespace {

using testing_support::DesignSample;

// Sample values are compared as text, so colours are given as numbers and turned into text by
// colourText, the same way for every sample.
QString hex(unsigned colour) { return testing_support::colourText(colour); }
// Decodes the UTF-8 literals of the Japanese captions and tool tips into QString for the samples.
QString u(const char* s) { return QString::fromUtf8(s); }

// svc is declared before app because members are built in declaration order: app takes
// svc.services() in its initializer, so swapping the two would hand it services not yet
// constructed.
class windowDesign : public ::testing::Test {
protected:
    testing_support::TestServices svc;
    plovane::Plovane app{svc.services()};
};

// Form8 is constructed on the fixture's app and held const, so the test only reads what the design
// sets; no click or event runs.
TEST_F(windowDesign, form8_controlsAndDesignValues)
{
    const plovane::Form8 form{app};
    // Sizes are in the units the view test divides by 15 for pixels, so 15600 is 1040 pixels wide.
    EXPECT_EQ(form.Width(), 15600);
    // Here the colour is compared as a number; inside the samples the same kind of value goes
    // through hex().
    EXPECT_EQ(form.BackColor(), 0xE0E0E0u);
    EXPECT_FALSE(form.ShowInTaskbar);
    // Each sample names a control, its kind, the container it sits on and property values as text:
    // controls listed with Frame1 sit in that frame, the rest straight on Form8. Label10's empty
    // caption and Picture1's negative Top are expected as they stand.
    testing_support::expectDesignSamples(form, {
        {"Label9", "Label", "Form8", {{"Caption", "label9"}, {"ForeColor", hex(0xFF0000)}, {"Alignment", "1"}}},
        {"Check1", "CheckBox", "Form8", {{"Caption", u("▲")}, {"Left", "1040"}}},
        {"Label6", "Label", "Form8", {{"Caption", "Label6"}, {"Left", "1560"}, {"Top", "300"}}},
        {"Label12", "Label", "Form8", {{"Caption", "Card#"}, {"Width", "615"}}},
        {"Label2", "Label", "Form8", {{"Caption", "2015"}, {"BackColor", hex(0xFF0000)}, {"ToolTipText", u(" 年以降表示 ")}}},
        {"VScroll1", "VScrollBar", "Form8", {{"Left", "4620"}, {"Height", "380"}}},
        {"Option2", "OptionButton", "Form8", {{"Enabled", "False"}, {"Left", "4920"}}},
        {"Label1", "Label", "Form8", {{"Caption", u(" 交信List(B）")}, {"BackColor", hex(0xC0FFFF)}, {"BorderStyle", "1"}}},
        {"Picture1", "PictureBox", "Form8", {{"Top", "-60"}, {"Width", "600"}}},
        {"Command1", "CommandButton", "Form8", {{"Caption", u("QSL検索")}, {"ToolTipText", u("検索On/Off")}}},
        {"Command2", "CommandButton", "Form8", {{"Caption", u("表↓")}, {"ToolTipText", u("+10 列")}}},
        {"Command6", "CommandButton", "Form8", {{"Caption", u("↑表")}, {"ToolTipText", u("-10 列")}}},
        {"Label3", "Label", "Form8", {{"Caption", "M"}, {"ToolTipText", u("Mus移動")}}},
        {"Command7", "CommandButton", "Form8", {{"Caption", u("▲-")}, {"Enabled", "False"}}},
        {"Command9", "CommandButton", "Form8", {{"Caption", u("+▼")}, {"Enabled", "False"}, {"ToolTipText", u("＋表示範囲")}}},
        {"Command10", "CommandButton", "Form8", {{"Caption", u("S検索")}, {"BackColor", hex(0xFFFFFF)}}},
        {"Command3", "CommandButton", "Form8", {{"Caption", u("TOP/修正")}, {"Enabled", "False"}, {"BackColor", hex(0xC0E0FF)}}},
        {"Label18", "Label", "Form8", {{"Caption", u(" 交信歴DATA / 無し　")}, {"ForeColor", hex(0x0000FF)}, {"FontSize", "18"}}},
        {"Label7", "Label", "Frame1", {{"Caption", "Label7"}, {"Width", "2595"}}},
        {"Label8", "Label", "Frame1", {{"Caption", "Lab"}}},
        {"Command4", "CommandButton", "Frame1", {{"Caption", "ListPrin"}}},
        {"Label15", "Label", "Frame1", {{"Caption", u("削除(*) 件")}, {"ForeColor", hex(0xFF0000)}}},
        {"Command8", "CommandButton", "Frame1", {{"Caption", "Mus"}, {"ToolTipText", u("マウス起動")}}},
        {"Label10", "Label", "Frame1", {{"Caption", ""}, {"Left", "11040"}}},
        {"Command5", "CommandButton", "Frame1", {{"Caption", "END"}, {"Left", "13440"}}},
        {"Command11", "CommandButton", "Frame1", {{"Caption", u("→")}}},
        {"Timer3", "Timer", "Frame1", {{"Interval", "500"}, {"Enabled", "True"}}},
        {"MSHFlexGrid2", "FlexGrid", "Form8", {{"Visible", "False"}, {"Left", "120"}}},
        {"MSHFlexGrid3", "FlexGrid", "Form8", {{"Visible", "False"}, {"Left", "2640"}}},
    });
    // These two checks run over the form as a whole, not only over the controls sampled above.
    testing_support::expectUniqueNamesWithContainersFirst(form);
    testing_support::expectControlsWithinTheirContainers(form);
}

// Form10 is the bar. Its height of 1860 is what the form8 load test adds to Form8's height to
// place the editor below both.
TEST_F(windowDesign, form10_controlsAndDesignValues)
{
    const plovane::Form10 form{app};
    EXPECT_EQ(form.Height(), 1860);
    EXPECT_EQ(form.Width(), 12225);
    // Frame1 and Frame2 hold most of the bar's controls; Frame3, Command9, Command11, Command12
    // and Timer1 sit straight on Form10. Timer1 is expected disabled at 20000, where Form8's
    // Timer3 starts enabled at 500.
    testing_support::expectDesignSamples(form, {
        {"Frame1", "Frame", "Form10", {{"Caption", "Mirelka LIST(B)"}}},
        {"Label2", "Label", "Frame1", {{"Caption", "CALL"}, {"BackColor", hex(0xFF0000)}, {"ForeColor", hex(0xFFFFFF)}}},
        {"Label5", "Label", "Frame1", {{"Caption", u("MHｚ")}, {"Top", "240"}}},
        {"Label6", "Label", "Frame1", {{"Caption", "MODO"}}},
        {"Text1", "TextBox", "Frame1", {{"Text", "X"}, {"MaxLength", "10"}, {"ToolTipText", u(" 2文字以上 ")}}},
        {"Text2", "TextBox", "Frame1", {{"Text", "X"}, {"MaxLength", "6"}, {"Left", "1560"}}},
        {"Label9", "Label", "Frame1", {{"Caption", "X"}, {"BorderStyle", "1"}, {"Left", "2520"}}},
        {"Label11", "Label", "Frame1", {{"Caption", "X"}, {"Left", "4680"}}},
        {"VScroll2", "VScrollBar", "Frame1", {{"Left", "5520"}, {"Height", "495"}}},
        {"Check1", "CheckBox", "Frame1", {{"BackColor", hex(0xFF0000)}, {"ToolTipText", u("単一検索")}}},
        {"Command3", "CommandButton", "Frame1", {{"Caption", u("QSL 受")}}},
        {"Command7", "CommandButton", "Frame1", {{"Caption", "PEINT"}, {"ToolTipText", u("先にPrint/ScreenKeyを投下")}}},
        {"Command8", "CommandButton", "Frame1", {{"Caption", u("削印")}, {"BackColor", hex(0xC0C0FF)}}},
        {"Command6", "CommandButton", "Frame1", {{"Caption", u("再 検 索")}, {"BackColor", hex(0xFFFFC0)}}},
        {"Label18", "Label", "Frame1", {{"Caption", "A"}, {"ToolTipText", u(" 行間 A-B ")}}},
        {"Command5", "CommandButton", "Frame1", {{"Caption", "CLS X"}}},
        {"Label1", "Label", "Frame2", {{"Caption", u("全 検 索 表 示")}}},
        {"Check2", "CheckBox", "Frame2", {{"ToolTipText", u(" 全DATA ")}}},
        {"Label17", "Label", "Frame2", {{"Caption", "SP"}, {"ToolTipText", u("半DATD")}}},
        {"Text3", "TextBox", "Frame2", {{"Text", "XXX"}, {"Locked", "True"}, {"BackColor", hex(0xC0FFFF)}}},
        {"VScroll3", "VScrollBar", "Frame2", {{"Left", "1440"}}},
        {"Command2", "CommandButton", "Frame2", {{"Caption", u("黄 帯")}, {"ToolTipText", u("縞模様")}}},
        {"Command1", "CommandButton", "Frame2", {{"Caption", "全List"}, {"ToolTipText", u("削除Fail除く")}}},
        {"Frame3", "Frame", "Form10", {{"Caption", u("検索結果")}, {"Left", "9080"}}},
        {"Command11", "CommandButton", "Form10", {{"Caption", "TOP"}, {"Enabled", "False"}, {"ToolTipText", u("開始局")}}},
        {"Command12", "CommandButton", "Form10", {{"Caption", "LAST"}, {"Enabled", "False"}}},
        {"Command9", "CommandButton", "Form10", {{"Caption", "END"}, {"ToolTipText", "QSL END"}}},
        {"Timer1", "Timer", "Form10", {{"Interval", "20000"}, {"Enabled", "False"}}},
    });
    testing_support::expectUniqueNamesWithContainersFirst(form);
    testing_support::expectControlsWithinTheirContainers(form);
}

// The contact editor is sampled only for the two controls the form8 load test also touches: the
// CardNo heading and the add-and-save button.
TEST_F(windowDesign, form15_controlsAndDesignValues)
{
    const plovane::Form15 form{app};
    // 9540 is also the editor width the form8 test expects after the list window's load places it,
    // so that load keeps the design width.
    EXPECT_EQ(form.Width(), 9540);
    testing_support::expectDesignSamples(form, {
        {"Label3", "Label", "Frame1", {{"Caption", "CardNo"}, {"FontBold", "True"}, {"Left", "2280"}}},
        {"Command3", "CommandButton", "Form15", {{"Caption", u("追加保存")}, {"ToolTipText", u(" 交信局保存 ")}, {"Left", "240"}}},
    });
    // The structure checks still cover every control of the editor, though only two are sampled.
    testing_support::expectUniqueNamesWithContainersFirst(form);
    testing_support::expectControlsWithinTheirContainers(form);
}

}  // namespace
