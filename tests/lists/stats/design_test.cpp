// The statistics table window as designed: its grid of labels and the texts it shows before a count.
#include "lists/stats/form9.h"

#include "app/programs.h"
#include "form_design_checks.h"
#include "qstring_print.h"
#include "test_services.h"

#include <gtest/gtest.h>

namespace {

using testing_support::colourText;
using testing_support::DesignSample;

class Form9Design : public ::testing::Test {
protected:
    // The members are built in declaration order, so the services exist before the program that
    // takes them, and the program exists before the form built on it.
    testing_support::TestServices svc;
    plovane::Plovane app{svc.services()};
    plovane::Form9 form{app};
};

// Turns a UTF-8 literal into a QString, so the non-ASCII captions compare as text.
QString u(const char* s) { return QString::fromUtf8(s); }

TEST_F(Form9Design, sampleControls_haveTheirKindContainerAndDesignValues)
{
    // The heading and total labels store their background as the colour's text, so the expected
    // values come from the same colourText conversion.
    const QString heading = colourText(0xC0FFC0), total = colourText(0xC0FFFF);
    // Each sample gives the control's name, its kind, its container and the design properties it
    // must hold; properties left out of a sample are not checked.
    testing_support::expectDesignSamples(form, {
        {"Picture1", "PictureBox", "Form9", {{"Left", "160"}, {"Top", "40"}, {"ToolTipText", u("M 移動")}}},
        {"Label89", "Label", "Form9", {{"Caption", u("QSL　Card 受取詳細")}, {"FontSize", "9.75"}, {"FontBold", "True"}}},
        {"Command1", "CommandButton", "Form9", {{"Caption", "CLS"}, {"Left", "4560"}, {"Top", "240"}}},
        {"Label101", "Label", "Form9", {{"Caption", u("統 計")}, {"Top", "60"}}},
        {"Label102", "Label", "Form9", {{"Caption", "0"}, {"BackColor", total}, {"Left", "3240"}}},
        {"Label81", "Label", "Form9", {{"Caption", "Md/Hz"}, {"BackColor", heading}}},
        {"Label71", "Label", "Form9", {{"Caption", "430"}, {"Left", "960"}, {"Top", "660"}}},
        {"Label73", "Label", "Form9", {{"Caption", "1200"}}},
        {"Label80", "Label", "Form9", {{"Caption", "X"}, {"Left", "7440"}}},
        {"Label82", "Label", "Form9", {{"Caption", "FM"}, {"Top", "960"}}},
        {"Label84", "Label", "Form9", {{"Caption", "CW"}}},
        {"Label88", "Label", "Form9", {{"Caption", ""}, {"Top", "3120"}}},
        {"Label1", "Label", "Form9", {{"Left", "960"}, {"Top", "960"}, {"BackColor", colourText(0xFFFFFF)}}},
        {"Label11", "Label", "Form9", {{"Left", "960"}, {"Top", "1320"}}},
        {"Label70", "Label", "Form9", {{"Left", "7440"}, {"Top", "3120"}, {"Width", "615"}}},
        {"Frame1", "Frame", "Form9", {{"Left", "120"}, {"Width", "8175"}}},
        {"Label90", "Label", "Frame1", {{"Caption", u("合 計")}, {"Left", "0"}, {"Top", "120"}}},
        {"Label91", "Label", "Frame1", {{"Caption", "0"}, {"Left", "840"}, {"BackColor", total}}},
        {"Label100", "Label", "Frame1", {{"Caption", "0"}, {"Left", "7320"}}},
    });
    EXPECT_EQ(form.Width(), 8205);
    EXPECT_EQ(form.Height(), 3885);
    EXPECT_EQ(form.BackColor(), 0xFFFFC0u);
    EXPECT_FALSE(form.ControlBox);
    EXPECT_FALSE(form.ShowInTaskbar);
    EXPECT_EQ(form.Label101.BackStyle, 0) << "transparent";
}

// Checks every control's name against the others, and checks that each control sits inside its
// container.
TEST_F(Form9Design, names_areUniqueAndContainersComeFirst)
{
    testing_support::expectUniqueNamesWithContainersFirst(form);
    testing_support::expectControlsWithinTheirContainers(form);
}

TEST_F(Form9Design, cellOfRowAndColumn_isTheLabelNumberedByThem)
{
    // Cell(k, b) is the label numbered (k - 1) * 10 + b. For example, row 2, column 1 gives
    // Label11, and row 7, column 10 gives Label70.
    EXPECT_EQ(form.cell(1, 1).name(), "Label1");
    EXPECT_EQ(form.cell(1, 10).name(), "Label10");
    EXPECT_EQ(form.cell(2, 1).name(), "Label11");
    EXPECT_EQ(form.cell(7, 10).name(), "Label70");
    // The headings and totals are offset the same way: bandHeading(b) is Label70 + b,
    // modeHeading(k) is Label81 + k, and bandTotal(b) is Label90 + b.
    EXPECT_EQ(form.bandHeading(10).name(), "Label80");
    EXPECT_EQ(form.modeHeading(7).name(), "Label88");
    EXPECT_EQ(form.bandTotal(10).name(), "Label100");
}

}  // namespace
