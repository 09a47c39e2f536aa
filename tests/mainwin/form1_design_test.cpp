// Tests of the main window's design: its controls, their containers and design values.
#include "mainwin/form1.h"

#include "form_design_checks.h"
#include "qstring_print.h"
#include "test_services.h"

#include <QRect>
#include <gtest/gtest.h>
#include <vector>

namespace {

using plovane::Form1;
using testing_support::DesignSample;

// Each test builds its own services, program and window. Members are built in declaration order,
// and the program takes svc's services while the window takes the program, so this order must
// stay.
class Form1Design : public ::testing::Test {
protected:
    testing_support::TestServices svc;
    plovane::Plovane app{svc.services()};
    Form1 form{app};
};

// Gives a colour as the text the table expects for BackColor, ForeColor and BorderColor entries,
// so those can be written as numbers such as 0xC0FFFF.
QString hex(unsigned colour) { return testing_support::colourText(colour); }

// Expected captions and tooltips are UTF-8 literals. Reading them with fromUtf8 keeps Japanese
// text such as スタート intact when it is compared with the window's text.
QString u(const char* s) { return QString::fromUtf8(s); }

// Returns the sample table: each row names a control, its kind, the control that holds it, and
// some design properties with their expected text. Containers include nested panels and boxes as
// well as the window, for example Frame5, Frame9 and Picture2.
const std::vector<DesignSample>& samples() {
    // A function-local static, built on the first call and shared by every later call in the run.
    static const std::vector<DesignSample> table = {
        // Title panel
        {"Frame3", "Frame", "Form1", {{"Width", "5775"}, {"Height", "8300"}, {"BackColor", hex(0)}, {"ToolTipText", u("Mouseドラグ")}}},
        {"Label45", "Label", "Frame3", {{"Caption", u("アマチュア無線 Mirelka")}, {"ForeColor", hex(0xFFFFFF)}, {"FontBold", "True"}, {"Alignment", "2"}}},
        {"Option4", "OptionButton", "Frame5", {{"Caption", "A"}, {"Value", "True"}, {"Left", "240"}}},
        {"Option5", "OptionButton", "Frame5", {{"Caption", "B"}, {"Value", "False"}, {"Top", "480"}}},
        {"Command15", "CommandButton", "Frame3", {{"Caption", u("スタート")}, {"Enabled", "False"}}},
        {"Command17", "CommandButton", "Frame3", {{"Caption", u("終　了")}}},
        {"Command25", "CommandButton", "Frame3", {{"Caption", u("西 暦")}, {"ToolTipText", u("年号")}, {"Enabled", "False"}}},
        // Set-up panel
        {"Frame2", "Frame", "Form1", {{"Caption", "QSL CARD"}, {"BackColor", hex(0xC0FFC0)}, {"Width", "5895"}, {"Height", "4815"}}},
        {"Text21", "TextBox", "Frame2", {{"Text", "J?3???"}, {"MaxLength", "8"}, {"BackColor", hex(0xC0FFFF)}}},
        {"Text25", "TextBox", "Frame2", {{"Text", "http://www."}, {"MaxLength", "50"}}},
        {"Label90", "Label", "Frame2", {{"Caption", "JCC#      "}}},
        {"Command12", "CommandButton", "Frame2", {{"Caption", u("保 存")}, {"Enabled", "False"}}},
        // Card face
        {"Frame1", "Frame", "Form1", {{"Left", "360"}, {"Top", "120"}, {"Width", "5295"}, {"Visible", "False"}, {"BackColor", hex(0xFFFFFF)}}},
        {"Text12", "TextBox", "Frame1", {{"Text", "zz0xyz"}, {"MaxLength", "10"}, {"Alignment", "2"}, {"IMEMode", "2"}, {"ToolTipText", u("検索コール")}}},
        {"Label84", "Label", "Frame1", {{"Caption", "J"}, {"FontSize", "21.75"}, {"ToolTipText", u("コール検索On/Off")}}},
        {"Text40", "TextBox", "Frame1", {{"MaxLength", "10"}, {"ForeColor", hex(0xFF0000)}, {"BackColor", hex(0xC0FFFF)}}},
        {"Check1", "CheckBox", "Frame1", {{"Caption", "Our QSO"}, {"Value", "1"}}},
        {"Check3", "CheckBox", "Frame1", {{"Caption", "24J"}, {"Value", "1"}}},
        {"Check4", "CheckBox", "Frame1", {{"Caption", "U"}, {"Value", "0"}, {"ToolTipText", u("表示時間を -09:00 ")}}},
        {"Text8", "TextBox", "Frame1", {{"Text", "50"}, {"MaxLength", "3"}, {"Alignment", "1"}}},
        {"Text16", "TextBox", "Frame1", {{"FontName", u("HGS行書体")}, {"MaxLength", "6"}, {"IMEMode", "4"}}},
        {"Text17", "TextBox", "Frame1", {{"Text", "ZZ0XYZ"}, {"FontSize", "14.25"}, {"MaxLength", "0"}}},
        {"VScroll1", "VScrollBar", "Frame1", {{"Min", "31"}, {"Max", "39"}, {"Value", "31"}}},
        {"Command14", "CommandButton", "Frame1", {{"Caption", u("訂正/保存")}, {"Visible", "False"}}},
        {"Shape8", "Shape", "Frame9", {{"Visible", "False"}, {"BorderColor", hex(0x8080FF)}}},
        {"Picture5", "PictureBox", "Frame1", {{"ToolTipText", u("〒入力 ON/OFF ")}, {"Visible", "False"}}},
        // Entry panel
        {"Frame4", "Frame", "Form1", {{"Left", "5760"}, {"Top", "240"}, {"Width", "6135"}, {"Height", "8055"}, {"Visible", "False"}, {"BackColor", hex(0xFFFFFF)}}},
        {"Text28", "TextBox", "Frame4", {{"MaxLength", "8"}, {"Alignment", "2"}, {"ToolTipText", "Date Set"}}},
        {"Text36", "TextBox", "Frame4", {{"MaxLength", "6"}, {"ToolTipText", "JCC#"}}},
        {"Text38", "TextBox", "Frame4", {{"MaxLength", "40"}, {"Alignment", "0"}, {"ToolTipText", "Memo"}}},
        {"Text41", "TextBox", "Frame4", {{"MaxLength", "10"}, {"ForeColor", hex(0xFF0000)}}},
        {"Combo1", "ComboBox", "Frame4", {{"ListCount", "3"}, {"ToolTipText", u("選択")}, {"BackColor", hex(0xC0FFFF)}}},
        {"Check9", "CheckBox", "Frame4", {{"Caption", "I"}, {"ToolTipText", u("インターネット")}}},
        {"Label112", "Label", "Frame4", {{"BackColor", hex(0xC0FFFF)}, {"ForeColor", hex(0xFF0000)}, {"BorderStyle", "1"}}},
        {"Label28", "Label", "Frame4", {{"Caption", "T     Recod No     E"}}},
        {"Option3", "OptionButton", "Frame4", {{"Value", "True"}}},
        {"Command5", "CommandButton", "Frame4", {{"Caption", u("新規発行")}, {"ToolTipText", u(" QSL発行/取消 ")}}},
        {"Command24", "CommandButton", "Frame4", {{"Caption", u(" 入 力   取 消")}, {"Enabled", "False"}}},
        {"HScroll1", "HScrollBar", "Frame4", {{"LargeChange", "10"}, {"Enabled", "False"}}},
        {"Timer4", "Timer", "Frame4", {{"Interval", "1500"}, {"Enabled", "False"}}},
        // Card picture, watch panel, rows
        {"Label65", "Label", "Picture2", {{"Caption", "Mirelka"}, {"FontSize", "26.25"}}},
        {"Frame7", "Frame", "Form1", {{"BackColor", hex(0xFFC0C0)}, {"Visible", "False"}}},
        {"Timer5", "Timer", "Frame7", {{"Interval", "300"}, {"Enabled", "False"}}},
        {"Label98", "Label", "Form1", {{"Caption", " HAM Mirelka "}, {"ForeColor", hex(0x80FFFF)}}},
        {"Command2", "CommandButton", "Form1", {{"Caption", u("QSL保存")}, {"Enabled", "False"}, {"BackColor", hex(0xC0C0FF)}}},
        {"Command18", "CommandButton", "Form1", {{"Caption", u("Painｔ 起動")}, {"Enabled", "False"}}},
        // Nothing is saved to restore yet when the window is created.
        {"Command22", "CommandButton", "Form1", {{"Caption", u("画戻し")}, {"Enabled", "False"}}},
        {"Command27", "CommandButton", "Form1", {{"Caption", u("D↑")}}},
        {"Check13", "CheckBox", "Form1", {{"Caption", "24"}, {"Value", "1"}}},
        {"Check14", "CheckBox", "Form1", {{"Caption", "12"}, {"Value", "0"}}},
        {"Timer6", "Timer", "Form1", {{"Interval", "500"}, {"Enabled", "True"}}},
        {"Command31", "CommandButton", "Form1", {{"Caption", "TuboHAMLOG Mirelka"}, {"Enabled", "False"}}},
    };
    // The reference stays valid for the whole run because the table is static.
    return table;
}

// Passes the window and the whole table at once, so one test reports every sample that differs.
TEST_F(Form1Design, sampleControls_haveTheirKindContainerAndDesignValues) {
    testing_support::expectDesignSamples(form, samples());
}

// Command26 is the cancel button, so Escape presses it. With no default button, Enter in a field
// presses no button.
TEST_F(Form1Design, escapeKey_pressesThePostalFrameButton_andNoButtonIsDefault) {
    form.Show();
    EXPECT_EQ(form.cancelButton(), &form.Command26);
    EXPECT_EQ(form.defaultButton(), nullptr);
}

// Comparing one QRect means a wrong place or size prints all four values together. BorderStyle 0
// is the borderless case the test name refers to.
TEST_F(Form1Design, window_isBorderlessAndWhiteAtItsDesignPlace) {
    EXPECT_EQ(form.BorderStyle, 0);
    EXPECT_EQ(form.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()), QRect(5115, 1260, 11880, 10020));
}

// Checks the whole window, not only the sampled controls.
TEST_F(Form1Design, everyName_isUnique_andEveryContainerComesBeforeWhatItHolds) {
    testing_support::expectUniqueNamesWithContainersFirst(form);
}

// A control placed inside a panel lies within that panel, so that none is cut off or lost.
TEST_F(Form1Design, controlsInsideAPanel_lieWithinIt) {
    // Checks every control against the panel it is placed in.
    testing_support::expectControlsWithinTheirContainers(form);
}

// Every control that another window or handler reaches by name exists on the window.
TEST_F(Form1Design, everyControlReachedByName_exists) {
    // The count must be above 100, so an empty or unread FORM1_NAMES list cannot pass without
    // checking anything.
    EXPECT_GT(testing_support::expectNamedControlsExist(form, QStringLiteral(FORM1_NAMES)), 100);
}

}  // namespace

// The program's icon is drawn from the program itself: the set-up panel's and the card's icon
// boxes hold a picture that reads whole, whatever is on drive C:.
TEST_F(Form1Design, iconBoxes_holdTheProgramsIcon) {
    // Both icon boxes share one check. The box's name is printed on failure to tell which one is
    // wrong.
    for (const auto* box : {&form.Picture7, &form.Picture1}) {
        EXPECT_EQ(box->pictureSize(), QSize(44, 44)) << box->name().toStdString();
    }
}
