// Tests of the detailed list window's design: its controls, their containers and design values.
#include "lists/detail/form7.h"

#include "app/programs.h"
#include "form_design_checks.h"
#include "qstring_print.h"
#include "test_services.h"

#include <QSize>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using plovane::Form7;
using testing_support::colourText;
using testing_support::DesignSample;

class Form7Design : public ::testing::Test {
protected:
    testing_support::TestServices svc;
    plovane::Plovane app{svc.services()};
    Form7 form{app};
};

QString u(const char* s) { return QString::fromUtf8(s); }

const std::vector<DesignSample>& samples() {
    static const std::vector<DesignSample> table = {
        {"MSHFlexGrid1", "FlexGrid", "Form7", {{"Left", "120"}, {"Top", "480"}, {"Width", "11840"}, {"Height", "3040"}, {"Cols", "22"}}},
        {"Frame2", "Frame", "Form7", {{"Top", "2160"}, {"Width", "12135"}, {"Height", "795"}, {"BackColor", colourText(0xC0FFFF)}}},
        {"Text1", "TextBox", "Frame2", {{"MaxLength", "10"}, {"Alignment", "2"}, {"ForeColor", colourText(0xFF0000)}, {"BackColor", colourText(0xFFFFFF)}, {"ToolTipText", u("2文字以上")}}},
        {"Text2", "TextBox", "Frame2", {{"MaxLength", "6"}, {"Left", "5400"}, {"ToolTipText", u("2文字以上")}}},
        {"Label5", "Label", "Frame2", {{"Caption", "Card"}, {"ForeColor", colourText(0xFFFFFF)}, {"BackColor", colourText(0xFF0000)}, {"ToolTipText", u("↓/CLS")}}},
        {"Label3", "Label", "Frame2", {{"Caption", "MHz "}, {"ToolTipText", "CLS"}}},
        {"VScroll1", "VScrollBar", "Frame2", {{"Min", "70"}, {"Max", "79"}, {"Value", "70"}, {"Height", "495"}}},
        {"VScroll2", "VScrollBar", "Frame2", {{"Min", "80"}, {"Max", "89"}, {"Value", "80"}}},
        {"Label10", "Label", "Frame2", {{"Caption", u("全 検 索XXXXX")}, {"BackColor", colourText(0xE0E0E0)}, {"ForeColor", colourText(0xFF0000)}}},
        {"Command1", "CommandButton", "Frame2", {{"Caption", u("検索")}, {"BackColor", colourText(0xE0E0E0)}}},
        {"Check1", "CheckBox", "Frame2", {{"Caption", "E/2"}, {"Value", "0"}, {"Top", "0"}}},
        {"Command6", "CommandButton", "Frame2", {{"Caption", u("削印On/Off")}, {"Enabled", "False"}, {"Height", "555"}}},
        {"Label11", "Label", "Frame2", {{"Caption", "label11"}, {"Alignment", "1"}, {"Left", "0"}}},
        {"Label19", "Label", "Frame2", {{"Caption", u("保存数")}, {"Visible", "False"}}},
        {"Label9", "Label", "Form7", {{"Caption", ""}, {"ForeColor", colourText(0x8080FF)}}},
        {"Label14", "Label", "Form7", {{"ForeColor", colourText(0xFFFFFF)}, {"BackColor", colourText(0xFF0000)}, {"ToolTipText", u("　年以降表示  ")}}},
        {"Label15", "Label", "Form7", {{"Caption", "1234"}, {"Visible", "False"}, {"ToolTipText", u("行数 10/20")}}},
        {"Command2", "CommandButton", "Form7", {{"Caption", u("D↑")}, {"ToolTipText", "DataDun"}, {"Enabled", "True"}}},
        {"Command8", "CommandButton", "Form7", {{"Caption", u("U↓")}, {"ToolTipText", "DataUp"}, {"Enabled", "False"}}},
        {"Label22", "Label", "Form7", {{"Caption", "M"}, {"BackColor", colourText(0xFFC0C0)}, {"ToolTipText", u("移動")}}},
        {"Label20", "Label", "Form7", {{"Caption", u("該当なし")}, {"ForeColor", colourText(0x0000FF)}, {"FontSize", "14.25"}, {"FontBold", "True"}, {"Alignment", "2"}}},
        {"Timer2", "Timer", "Form7", {{"Interval", "800"}, {"Enabled", "True"}}},
    };
    return table;
}

TEST_F(Form7Design, sampleControls_haveTheirKindContainerAndDesignValues) {
    testing_support::expectDesignSamples(form, samples());
}

// Docked under the main window without title bar or control box, at the size each opening gives it.
TEST_F(Form7Design, window_isFixedWithoutControlBox_lightYellow_atItsOpeningSize) {
    EXPECT_EQ(form.BorderStyle, 1);
    EXPECT_FALSE(form.ControlBox);
    EXPECT_EQ(form.BackColor(), 0xC0FFFFu);
    EXPECT_EQ(QSize(form.Width(), form.Height()), QSize(12000, 4360));
}

// The bar is a plain panel, and the search button is graphical so that its grey shows.
TEST_F(Form7Design, criteriaBar_isBorderless_andTheSearchButtonShowsItsColour) {
    EXPECT_EQ(form.Frame2.BorderStyle, 0);
    EXPECT_EQ(form.Command1.Style, 1);
}

// Esc presses "Mus"; Enter presses no button, so that it reaches the criteria boxes.
TEST_F(Form7Design, escapeKey_pressesTheMouseToolButton_andNoButtonIsDefault) {
    form.Show();
    EXPECT_EQ(form.cancelButton(), &form.Command5);
    EXPECT_EQ(form.defaultButton(), nullptr);
}

// The message behind the list and the labels that let the window show through are transparent;
// the criteria labels are opaque, since their colours tell the state of each criterion.
TEST_F(Form7Design, transparentLabels_areExactlyTheDesignedOnes) {
    QStringList transparent;
    for (ui::Control* c : form.controls()) {
        auto* label = dynamic_cast<ui::Label*>(c);
        if (label && label->BackStyle == 0) transparent << label->name();
    }
    EXPECT_EQ(transparent, QStringList({"Label11", "Label18", "Label9", "Label16", "Label20"}));
}

TEST_F(Form7Design, everyName_isUnique_andEveryContainerComesBeforeWhatItHolds) {
    testing_support::expectUniqueNamesWithContainersFirst(form);
}

TEST_F(Form7Design, controlsInsideTheCriteriaBar_lieWithinIt) {
    testing_support::expectControlsWithinTheirContainers(form);
}

// Every control that other windows or the window's own handlers reach by name exists.
TEST_F(Form7Design, everyControlReachedByName_exists) {
    EXPECT_GE(testing_support::expectNamedControlsExist(form, QStringLiteral(FORM7_NAMES)), 38);
}

TEST(Form7Program, program_createsTheDetailedListByName_hidden) {
    testing_support::TestServices svc;
    plovane::Program program{svc.services()};
    ui::Form& f = program.form(QStringLiteral("Form7"));
    EXPECT_FALSE(f.Visible());
    EXPECT_NE(f.control(QStringLiteral("MSHFlexGrid1")), nullptr);
}

}  // namespace
