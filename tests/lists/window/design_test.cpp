// Tests of the design values of the list window, its bar and the contact editor as far as they stand.
#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"

#include "form_design_checks.h"
#include "test_services.h"

#include <gtest/gtest.h>

namespace {

using testing_support::DesignSample;

QString hex(unsigned colour) { return testing_support::colourText(colour); }
QString u(const char* s) { return QString::fromUtf8(s); }

class windowDesign : public ::testing::Test {
protected:
    testing_support::TestServices svc;
    plovane::Plovane app{svc.services()};
};

TEST_F(windowDesign, form8_controlsAndDesignValues)
{
    const plovane::Form8 form{app};
    EXPECT_EQ(form.Width(), 15600);
    EXPECT_EQ(form.BackColor(), 0xE0E0E0u);
    testing_support::expectDesignSamples(form, {
        {"Label9", "Label", "Form8", {{"Caption", "label9"}, {"ForeColor", hex(0xFF0000)}, {"Alignment", "1"}}},
        {"Check1", "CheckBox", "Form8", {{"Caption", u("▲")}, {"Left", "1040"}}},
        {"Label2", "Label", "Form8", {{"Caption", "2015"}, {"BackColor", hex(0xFF0000)}, {"ToolTipText", u(" 年以降表示 ")}}},
        {"Command3", "CommandButton", "Form8", {{"Caption", u("TOP/修正")}, {"Enabled", "False"}, {"BackColor", hex(0xC0E0FF)}}},
        {"Label18", "Label", "Form8", {{"Caption", u(" 交信歴DATA / 無し　")}, {"ForeColor", hex(0x0000FF)}, {"FontSize", "18"}}},
        {"Label10", "Label", "Frame1", {{"Caption", ""}, {"Left", "11040"}}},
        {"MSHFlexGrid2", "FlexGrid", "Form8", {{"Visible", "False"}, {"Left", "120"}}},
        {"MSHFlexGrid3", "FlexGrid", "Form8", {{"Visible", "False"}, {"Left", "2640"}}},
    });
    testing_support::expectUniqueNamesWithContainersFirst(form);
    testing_support::expectControlsWithinTheirContainers(form);
}

TEST_F(windowDesign, form10_controlsAndDesignValues)
{
    const plovane::Form10 form{app};
    EXPECT_EQ(form.Height(), 1860);
    testing_support::expectDesignSamples(form, {
        {"Frame1", "Frame", "Form10", {{"Caption", "Mirelka LIST(B)"}}},
        {"Label18", "Label", "Frame1", {{"Caption", "A"}, {"ToolTipText", u(" 行間 A-B ")}}},
        {"Command5", "CommandButton", "Frame1", {{"Caption", "CLS X"}}},
        {"Text3", "TextBox", "Frame2", {{"Text", "XXX"}, {"Locked", "True"}, {"BackColor", hex(0xC0FFFF)}}},
        {"VScroll3", "VScrollBar", "Frame2", {{"Left", "1440"}}},
    });
    testing_support::expectUniqueNamesWithContainersFirst(form);
    testing_support::expectControlsWithinTheirContainers(form);
}

TEST_F(windowDesign, form15_controlsAndDesignValues)
{
    const plovane::Form15 form{app};
    EXPECT_EQ(form.Width(), 9540);
    testing_support::expectDesignSamples(form, {
        {"Label3", "Label", "Frame1", {{"Caption", "CardNo"}, {"FontBold", "True"}, {"Left", "2280"}}},
        {"Command3", "CommandButton", "Form15", {{"Caption", u("追加保存")}, {"ToolTipText", u(" 交信局保存 ")}, {"Left", "240"}}},
    });
    testing_support::expectUniqueNamesWithContainersFirst(form);
    testing_support::expectControlsWithinTheirContainers(form);
}

}  // namespace
