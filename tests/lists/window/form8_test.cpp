// Tests of the list window's load: own call, file names, labels, the contact editor loaded hidden, the mode tag.
#include "lists/window/form8.h"

#include "app/programs.h"
#include "editor/form15.h"
#include "lists/window/form10.h"

#include "program_test.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

namespace {

using plovane::Form10;
using plovane::Form15;
using plovane::Form8;

// Each test starts from module state set as the list window's load reads it: the own-call item, a
// second station item, the record count and the mode tag.
class form8 : public testing_support::ProgramTest<plovane::Program> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The own call is stored with a leading space and a trailing full-width space; the load
        // must strip both to give JA1XYZ and the two file names built from it.
        M().sQSLI[17] = QStringLiteral(" JA1XYZ　");
        M().sQSLI[5] = QStringLiteral("XXX");
        M().iRECCNT = 12;
        // Set to F15 so that the load's clearing of the mode tag to an empty string can be seen.
        M().sMODE = QStringLiteral("F15");
    }

    plovane::Module1& M() { return program->module1; }
};

TEST_F(form8, firstUseOfALogTable_runsTheLoad)
{
    // form<Form8>() loads the form on first use; before it the program reports Form8 as not
    // loaded.
    EXPECT_FALSE(program->isLoaded("Form8"));
    form<Form8>().MSHFlexGrid2.setRows(3);
    EXPECT_EQ(M().sOWNCALL, "JA1XYZ");
    EXPECT_EQ(M().sQSLIFILE, "JA1XYZQSLI.ini");
    EXPECT_EQ(M().sQSLDFILE, "JA1XYZQSLD.dat");
    EXPECT_EQ(form<Form8>().Label13.Caption(), "10");
    EXPECT_EQ(form<Form8>().Label14.Caption(), "XXX");
    EXPECT_EQ(M().sMODE, "");
    EXPECT_FALSE(form<Form8>().Visible()) << "the list window stays hidden until the list mode shows it";
}

TEST_F(form8, load_showsTheCountOfTheStationFile)
{
    const struct { int count; const char* label4; const char* label5; } cases[] = {
        {12, "000012", "12"}, {0, "000000", "0"}, {123456, "123456", "123456"},
    };
    for (const auto& c : cases) {
        M().iRECCNT = c.count;
        EXPECT_EQ(form<Form8>().Label4.Caption(), c.label4) << c.count;
        EXPECT_EQ(form<Form8>().Label5.Caption(), c.label5) << c.count;
        // Unloading lets the next pass's form<Form8>() run the load again with the new count;
        // without it the labels would keep the first count, as laterUses shows.
        program->Unload("Form8");
    }
}

TEST_F(form8, laterUses_doNotRunTheLoadAgain)
{
    form<Form8>();
    // The tag is set again after the first load cleared it; reading F15 after Show proves that no
    // second load ran.
    M().sMODE = QStringLiteral("F15");
    form<Form8>().Label13.setCaption(QStringLiteral("20"));
    form<Form8>().Show();
    EXPECT_EQ(M().sMODE, "F15");
    EXPECT_EQ(form<Form8>().Label13.Caption(), "20");
}

TEST_F(form8, load_preloadsTheEditorHiddenUnderTheBarAndTheList)
{
    form<Form8>();
    ASSERT_TRUE(program->isLoaded("Form15"));
    ASSERT_TRUE(program->isLoaded("Form10"));
    const Form15& editor = form<Form15>();
    EXPECT_FALSE(editor.Visible());
    EXPECT_FALSE(form<Form10>().Visible());
    // The editor sits below the bar and the list window: 1860 + 2760 gives a top of 4620.
    EXPECT_EQ(editor.Top(), form<Form10>().Height() + form<Form8>().Height());
    EXPECT_EQ(editor.Top(), 1860 + 2760);
    EXPECT_EQ(editor.Left(), form<Form8>().Left());
    EXPECT_EQ(editor.Width(), 9540);
    EXPECT_EQ(editor.Height(), 3645);
    EXPECT_FALSE(editor.Command3.Enabled());
    EXPECT_EQ(editor.Label3.Caption(), "CardNo");
}

TEST_F(form8, load_leavesAnOpenEditorWhereItIs)
{
    Form15& editor = form<Form15>();
    editor.Show();
    editor.setTop(100);
    editor.Command3.setEnabled(true);  // as an add in progress leaves it
    editor.Label3.setCaption(QStringLiteral("Card #"));
    form<Form8>();
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Top(), 100);
    EXPECT_TRUE(editor.Command3.Enabled());
    // The editor's place and button state are left alone, but its heading is rewritten even when
    // it was already open.
    EXPECT_EQ(editor.Label3.Caption(), "CardNo") << "the heading is set in either case";
}

}  // namespace
