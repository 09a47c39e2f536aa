// A row click picks the record its row names; "TOP/修正" returns to the main window on it; a
// heading click moves its column to the front and back; "削印" lists the marked records; "CLS X"
// and "黄 帯"; "END".
#include "listmode_fixture.h"

#include <functional>


using namespace listmode_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class Pick : public ListMode {};

TEST_F(Pick, aRowClick_picksTheRecordOfThatRow_andTopReturnsOnIt)
{
    enter(1200);
    pick(5);
    EXPECT_EQ(M().sPKREC, "000704");
    EXPECT_EQ(M().iRECNO, 704);
    EXPECT_EQ(M().sQSLI[145], "000704");
    EXPECT_EQ(M().sMODE2, "RecdNo");
    EXPECT_EQ(grid().Rows(), 502);
    pick(9);
    EXPECT_EQ(M().iRECNO, 708) << "each pick acts on its own row";
    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_FALSE(w().Visible());
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form10")));
    EXPECT_TRUE(f().Visible());
    EXPECT_EQ(f().Text43.Text(), "000708");
    EXPECT_EQ(f().HScroll2.Value(), 708);
    EXPECT_EQ(f().HScroll2.Min(), 708);
    EXPECT_EQ(f().Text12.Text(), contact(708).CALL);
    EXPECT_EQ(M().sMODE, "List8");
    EXPECT_EQ(M().sMODE2, "List8");
}

TEST_F(Pick, cornerClick_picksNothing_andTopReturnsOnTheLastRecord)
{
    enter(30);
    pick(3);
    pick(0, 0);
    EXPECT_EQ(M().sPKREC, "");
    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_EQ(f().Text12.Text(), contact(30).CALL);
}

// A heading clicked with the editor's boxes cleared opens nothing: the editor's caption goes on
// numbering the record in its hands, the one a save would write.
TEST_F(Pick, editorCleared_headingClick_captionKeepsTheRecordInHand)
{
    enter(30);
    pick(3);
    Form15& editor = form<Form15>();
    ASSERT_TRUE(input->click(editor.Command9));
    const int inHand = editor.loaded.recno;
    for (int column : {7, 16}) {
        pick(0, column);
        EXPECT_EQ(editor.loaded.recno, inHand);
        EXPECT_TRUE(editor.Frame1.Caption().endsWith(QString::number(inHand))) << column << " " << editor.Frame1.Caption().toStdString();
        EXPECT_FALSE(editor.Frame1.Caption().endsWith(QStringLiteral(" 0"))) << column;
    }
}

TEST_F(Pick, enter_opensTheSelectedRow_andKeepsThePick)
{
    enter(30);
    pick(3);
    grid().setRow(7);
    ASSERT_TRUE(input->key(grid(), 13));
    EXPECT_EQ(M().iRECNO, 7);
    EXPECT_EQ(M().sPKREC, "000003");
}

// A list left with its heading row alone has no row to open: Enter there shows no empty editor
// that names no record.
class EnterOnAnEmptyList : public ListMode, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnterOnAnEmptyList, opensNothing)
{
    enter(30);
    pick(3);
    ASSERT_TRUE(input->click(std::string(GetParam()) == "reset" ? bar().Command5 : bar().Command8));
    ASSERT_EQ(grid().Rows(), 1);
    ASSERT_TRUE(input->key(grid(), 13));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")) && form<Form15>().Visible());
}

INSTANTIATE_TEST_SUITE_P(Lists, EnterOnAnEmptyList, ::testing::Values("reset", "noMarkedRecord"));

// With the editor closed, the row the list marks is the pick "TOP/修正" returns on, however the
// mark moved from the row last clicked.
class MarkMoved : public ListMode {
protected:
    void expectTopReturnsOnTheMarkedRow(const std::function<void()>& move, int marked)
    {
        enter(60);
        pick(3);
        move();
        ASSERT_EQ(grid().Row(), marked);
        ASSERT_TRUE(input->click(w().Command3));
        EXPECT_EQ(f().Text12.Text(), contact(marked).CALL);
        EXPECT_EQ(f().Text43.Text(), sixDigits(marked));
    }
};

TEST_F(MarkMoved, byTheKeys_afterTheEditorClosed)
{
    expectTopReturnsOnTheMarkedRow([this] {
        ASSERT_TRUE(input->click(form<Form15>().Command2));
        ASSERT_TRUE(input->key(grid(), ui::vbKeyDown));
        ASSERT_TRUE(input->key(grid(), ui::vbKeyDown));
    }, 5);
}

TEST_F(MarkMoved, byTenRowsAPageMore)
{
    expectTopReturnsOnTheMarkedRow([this] { ASSERT_TRUE(input->click(w().Command2)); }, 60);
}

// "TOP/修正" opens the record the list marks, also where the pick was cleared or never made:
// with the editor closed by "TOP" (the first record of a page listed anew, or on a shorter log
// the row it leaves marked) or with none opened before a page turned; with the editor open on a
// row Enter opened before any click, or after the click on a heading that moved nothing.
enum class Step { FirstPageAfterAPick, OlderPageWithoutAPick, EnterWithoutAPick, FirstHeadingAfterAPick };

struct MarkedCase {
    const char* name;
    int count;
    Step step;
    int marked;
};

class MarkAfterAStep : public ListMode, public ::testing::WithParamInterface<MarkedCase> {};

TEST_P(MarkAfterAStep, topToMainWindow_opensTheRecordTheListMarks)
{
    const MarkedCase& c = GetParam();
    enter(c.count);
    switch (c.step) {
    case Step::FirstPageAfterAPick:
        pick(5);
        ASSERT_TRUE(input->click(bar().Command11));
        break;
    case Step::OlderPageWithoutAPick: ASSERT_TRUE(input->click(w().Command7)); break;
    case Step::EnterWithoutAPick:
        ASSERT_TRUE(input->key(grid(), ui::vbKeyUp));
        ASSERT_TRUE(input->key(grid(), ui::vbKeyUp));
        ASSERT_TRUE(input->key(grid(), ui::vbKeyReturn));
        ASSERT_EQ(form<Form15>().loaded.recno, c.marked);
        break;
    case Step::FirstHeadingAfterAPick:
        pick(5);
        pick(0, 1);
        ASSERT_EQ(form<Form15>().loaded.recno, c.marked);
        break;
    }
    ASSERT_EQ(at(grid().Row(), 0).toInt(), c.marked);
    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_EQ(f().Text43.Text(), sixDigits(c.marked));
    EXPECT_EQ(f().Text12.Text(), contact(c.marked).CALL);
}

INSTANTIATE_TEST_SUITE_P(Steps, MarkAfterAStep,
                         ::testing::Values(MarkedCase{"firstPageOfAShortLog", 600, Step::FirstPageAfterAPick, 104},
                                           MarkedCase{"firstPage", 1200, Step::FirstPageAfterAPick, 1},
                                           MarkedCase{"olderPage", 1200, Step::OlderPageWithoutAPick, 200},
                                           MarkedCase{"enter", 1200, Step::EnterWithoutAPick, 1198},
                                           MarkedCase{"firstHeading", 1200, Step::FirstHeadingAfterAPick, 704}),
                         [](const ::testing::TestParamInfo<MarkedCase>& i) { return std::string(i.param.name); });

// With the bar hidden the list window stands at the top edge, where the editor cannot open a
// record under it: Enter and a row click open nothing, and no empty editor names the row.
TEST_F(Pick, barHidden_enterAndDirectOpen_openNothing)
{
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Enter on a selected row", [&] {
             grid().setRow(3);
             ASSERT_TRUE(input->key(grid(), 13));
         }},
        {"a row click in the whole list's mode", [&] {
             M().sMODE = QStringLiteral("GR");
             pick(3);
         }},
    };
    enter(1200);
    M().sSCREEN = QStringLiteral("1600 X 900");
    ASSERT_TRUE(input->click(w().Command1));
    ASSERT_EQ(w().Top(), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")) && form<Form15>().Visible());
        if (program->isLoaded(QStringLiteral("Form15")))
            EXPECT_FALSE(form<Form15>().Frame1.Caption().contains(QStringLiteral("000702")));
    }
}

// A row click with the bar hidden by "QSL検索" leaves the bar as it was: it is not closed and
// loaded again in its design state, so the next "QSL検索" shows the bar the user left.
TEST_F(Pick, barHidden_rowClickKeepsTheBarAsItWas)
{
    enter(1200);
    ASSERT_TRUE(input->mouseDown(bar().Label17));  // "SP": half the log
    ASSERT_EQ(bar().Text3.Text(), "600");
    const int width = bar().Width();
    ASSERT_TRUE(input->click(w().Command1));
    ASSERT_EQ(w().Top(), 0);
    ASSERT_FALSE(bar().Visible());
    M().sMODE = QStringLiteral("F0");
    pick(3);
    ASSERT_TRUE(program->isLoaded(QStringLiteral("Form10")));
    EXPECT_FALSE(bar().Visible());
    EXPECT_EQ(bar().Width(), width);
    EXPECT_EQ(bar().Text3.Text(), "600");
    EXPECT_EQ(bar().Label17.BackColor(), 0xFFFFC0u);
    // Shown again, the bar keeps its list-mode width (at its design width an empty call box
    // would stop every search) and its halved size mark.
    ASSERT_TRUE(input->click(w().Command1));
    EXPECT_TRUE(bar().Visible());
    EXPECT_EQ(bar().Width(), width);
    EXPECT_EQ(bar().Label17.BackColor(), 0xFFFFC0u);
}

TEST_F(Pick, headingClick_movesTheColumnToTheFront_andTheFirstHeadingPutsItBack)
{
    enter(30);
    pick(0, 3);
    EXPECT_EQ(drawn(0, 1), "Card #");
    EXPECT_EQ(drawn(0, 2), QStringLiteral("↓ CALL"));
    EXPECT_EQ(grid().BackColorFixed(), 0x808080u);
    EXPECT_EQ(w().Label12.Caption(), QStringLiteral("移動数"));
    EXPECT_EQ(w().Label4.Caption(), QStringLiteral("← 1"));
    EXPECT_FALSE(w().Command3.Enabled());
    EXPECT_EQ(M().sCOLSEL, "03");
    pick(0, 1);
    EXPECT_EQ(drawn(0, 1), QStringLiteral("↓ CALL"));
    EXPECT_EQ(drawn(0, 3), "Card #");
    EXPECT_EQ(grid().BackColorFixed(), 0xFFFF00u);
    EXPECT_EQ(w().Label4.Caption(), "OK");
    EXPECT_EQ(w().Label12.Caption(), "Card#");
    EXPECT_TRUE(w().Command3.Enabled());
}

TEST_F(Pick, headingClick_theNineteenthMoveIsRefused)
{
    enter(30);
    for (int i = 0; i < 19; ++i) pick(0, 2);
    EXPECT_EQ(M().sCOLSEL.size(), 36);
    EXPECT_EQ(M().iCOLSHIFT, 18);
}

TEST_F(Pick, deletedRecords_listedWithTheirPositions)
{
    std::vector<QslRec> records = contacts(120);
    for (int n : {12, 45, 101}) records[size_t(n - 1)].NAME = QStringLiteral("*山田");
    enter(records, {});
    ASSERT_TRUE(input->click(bar().Command8));
    EXPECT_EQ(M().sMODE, "SK");
    EXPECT_EQ(M().sQSLI[95], " 3");
    EXPECT_EQ(M().sQSLI[96], "000012/000045/000101/");
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(at(0, 0), "ListNo");
    EXPECT_EQ(at(2, 0), " 2");
    EXPECT_EQ(at(2, QslCol::RECNO), "000045");
    EXPECT_EQ(w().Label9.Caption(), "01");
    EXPECT_EQ(w().Label5.Caption(), "03");
    EXPECT_EQ(grid().BackColorFixed(), 0x000080u);
    EXPECT_EQ(fileItem(kApp + kCall + QStringLiteral("QSLI.ini"), 96), "000012/000045/000101/");
}

TEST_F(Pick, deletedRecords_noneMarked_leavesOnlyTheHeading)
{
    enter(30);
    ASSERT_TRUE(input->click(bar().Command8));
    EXPECT_EQ(grid().Rows(), 1) << "no row of the earlier list stays";
    EXPECT_EQ(w().Label18.Caption(), QStringLiteral(" 削 除 マーク（＊）D A T A 無 し "));
}

TEST_F(Pick, deletedRecords_theFirstTwentyOf25)
{
    std::vector<QslRec> records = contacts(60);
    for (int n = 1; n <= 25; ++n) records[size_t(2 * n - 1)].NAME = QStringLiteral("*削除");
    enter(records, {});
    ASSERT_TRUE(input->click(bar().Command8));
    EXPECT_EQ(M().sQSLI[95], " 25");
    EXPECT_EQ(M().sQSLI[96].size(), 175);
    EXPECT_EQ(grid().Rows(), 21);
    EXPECT_EQ(w().Label5.Caption(), "20");
}

// "削印" switches "TOP/修正" off over its list of marked records; "CLS X" leaves that list, and a
// page of records listed after it returns to the main window on the row picked.
TEST_F(Pick, resetAfterTheDeletedList_givesTheWayBackToTheMainWindow)
{
    std::vector<QslRec> records = contacts(1200);
    records[11].NAME = QStringLiteral("*山田");
    enter(records, {});
    ASSERT_TRUE(input->click(bar().Command8));
    ASSERT_FALSE(w().Command3.Enabled());
    ASSERT_TRUE(input->click(bar().Command5));
    ASSERT_TRUE(input->click(w().Command7));
    ASSERT_GE(grid().Rows(), 6);
    pick(5);
    const int picked = M().iRECNO;
    EXPECT_TRUE(w().Command3.Enabled());
    EXPECT_EQ(w().Command3.Caption(), QStringLiteral("TOP/修正"));
    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_TRUE(f().Visible());
    EXPECT_EQ(f().Text12.Text(), contact(picked).CALL);
    // The next entry shows its status, which the list of marked records had hidden.
    svc.dialogs.queueAnswer(ui::vbYes);  // the detailed list opens at the contact shown
    openList();
    ASSERT_TRUE(input->click(d().Command7));
    EXPECT_TRUE(w().Label6.Visible());
    EXPECT_EQ(w().Label6.Caption(), QStringLiteral("再検 OK"));
}

// The list window outlives the list mode, its bar does not: the whole-log switch "▼" left on in
// one visit is off at the next, where the new bar lists the newest window, and one press on it
// lists the whole log again.
class WholeLogSwitchLeftOn : public ListMode, public testing::WithParamInterface<int> {};

TEST_P(WholeLogSwitchLeftOn, isOffAtTheNextEntry_andOnePressTurnsItOn)
{
    const int count = GetParam();
    enter(count);
    const QString freshSize = bar().Text3.Text();
    ASSERT_TRUE(input->click(w().Check1));
    ASSERT_EQ(w().Check1.Caption(), QStringLiteral("▼"));
    ASSERT_TRUE(input->click(w().Command3));
    ASSERT_TRUE(f().Visible());
    openList();
    ASSERT_TRUE(input->click(d().Command7));
    EXPECT_EQ(w().Check1.Value(), ui::vbUnchecked);
    EXPECT_EQ(w().Check1.Caption(), QStringLiteral("▲"));
    EXPECT_EQ(bar().Text3.Text(), freshSize);
    EXPECT_EQ(w().Label9.Caption(), sixDigits(M().iLSTFROM)) << "the labels name the window listed";
    ASSERT_TRUE(input->click(w().Check1));
    EXPECT_EQ(w().Check1.Caption(), QStringLiteral("▼"));
    EXPECT_EQ(bar().Text3.Text(), QString::number(count));
}

INSTANTIATE_TEST_SUITE_P(Logs, WholeLogSwitchLeftOn, testing::Values(30, 1200));

TEST_F(Pick, reset_leavesOnlyTheHeadingRow_andStripesToggle)
{
    enter(30);
    ASSERT_TRUE(input->click(bar().Command2));
    EXPECT_EQ(grid().cellBackColor(2, 1), 0x64E4FFu);
    EXPECT_EQ(grid().cellBackColor(2, 0), 0u);
    EXPECT_EQ(grid().cellBackColor(3, 1), 0u);
    ASSERT_TRUE(input->click(bar().Command2));
    EXPECT_EQ(grid().cellBackColor(2, 1), 0xFFFFFFu);
    ASSERT_TRUE(input->click(bar().Command5));
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(grid().Height(), 300);
    EXPECT_EQ(M().sMODE, "F15");
    EXPECT_EQ(M().sSRCHST, "XXXXX");
    EXPECT_EQ(w().Label18.Caption(), QStringLiteral(" D A T A - C L S 再検索 "));
    ASSERT_TRUE(input->click(bar().Command2));
    EXPECT_EQ(grid().Rows(), 1);
}

// "CLS X" and the year label's press take the settings in memory, not the files: the list year
// that "LAST" keeps (not yet written) survives them; the press takes only a missing filter year.
TEST_F(Pick, resetAndYearPress_keepTheSettingsChangedInThisRun)
{
    enter(contacts(1200), {{117, QStringLiteral("2011")}});
    const QString station = kApp + kCall + QStringLiteral("QSLI.ini");
    ASSERT_TRUE(input->click(bar().Command12));
    const QString year = w().Label2.Caption();
    ASSERT_NE(year, "2011");
    ASSERT_EQ(M().sQSLI[117], year);
    ASSERT_EQ(fileItem(station, 117), "2011") << "\"LAST\" keeps the year in memory only";
    ASSERT_TRUE(input->click(bar().Command5));
    EXPECT_EQ(M().sQSLI[117], year);
    EXPECT_EQ(M().sOWNCALL, kCall);

    ASSERT_TRUE(input->click(bar().Check2));
    ASSERT_TRUE(w().Option2.Enabled());
    M().sQSLI[140].clear();
    ASSERT_TRUE(input->mouseDown(w().Label2));
    EXPECT_EQ(M().sQSLI[117], year);
    EXPECT_EQ(w().Label2.Caption(), fileItem(station, 140)) << "the filter year is the one item taken from the file";
}

// A search or "TOP/修正" that finds no own call takes it again from the items in memory; the
// settings files (and the work folder's copy) are not read over them.
TEST_F(Pick, searchAndTop_withoutAnOwnCall_keepTheSettingsChangedInThisRun)
{
    for (bool top : {false, true}) {
        SCOPED_TRACE(top ? "TOP/修正" : "再 検 索");
        enter(contacts(1200), {{117, QStringLiteral("2011")}});
        ASSERT_TRUE(input->click(bar().Command12));
        const QString year = w().Label2.Caption();
        ASSERT_NE(year, "2011");
        M().sOWNCALL.clear();
        ASSERT_TRUE(input->click(top ? static_cast<ui::Control&>(w().Command3) : bar().Command6));
        EXPECT_EQ(M().sQSLI[117], year);
        EXPECT_EQ(M().sOWNCALL, kCall);
        EXPECT_EQ(M().iRECCNT, 1200);
        TearDown();
        SetUp();
    }
}

class End : public ListMode, public ::testing::WithParamInterface<bool> {};

TEST_P(End, leavesTheWorkingFilesInTheWorkFolder)
{
    enter(30);
    // The pack batch packs QSLS.bak, QSLI.bak and QSLD.bak and fails when one is missing.
    QStringList missing;
    svc.shell.onRun = [&](const testing_support::StartedProgram&) {
        for (const char* stage : {"QSLS.bak", "QSLI.bak", "QSLD.bak"})
            if (!present(kWork + QString::fromUtf8(stage))) missing << QString::fromUtf8(stage);
        makeFile(kWork + QStringLiteral("QSLIDSBK.zip"), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));  // a whole archive of no entries
        return 0;
    };
    svc.dialogs.queueAnswer(ui::vbOK);
    EXPECT_TRUE(input->click(GetParam() ? static_cast<ui::Control&>(bar().Command9) : w().Command5));
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
    for (const QString& kept : {kCall + QStringLiteral("QSLD.bak"), kCall + QStringLiteral("QSLI.bak"), QStringLiteral("QSLSET.bak")})
        EXPECT_TRUE(present(kWork + kept)) << kept.toStdString();
    for (const char* stage : {"QSLS.bak", "QSLI.bak", "QSLD.bak"}) EXPECT_FALSE(present(kWork + stage)) << stage;
    EXPECT_FALSE(present(kApp + kCall + QStringLiteral("QSLD.dat")));
}

INSTANTIATE_TEST_SUITE_P(buttons, End, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ofTheBar" : "ofTheList"; });

}  // namespace

namespace {

// The list window's "Mus": without the tool (its installer there or not) a box says the tool is
// not available here; the installed tool is started without a word.
TEST_F(Pick, mus_withoutTheTool_saysItIsNotAvailable_theInstalledToolStarts)
{
    enter(30);
    for (bool installer : {false, true}) {
        SCOPED_TRACE(installer ? "installer there" : "no installer");
        if (installer) {
            makeFile(kApp + QStringLiteral("ruvok37.exe"), "installer");
            makeFolder(QStringLiteral("Program Files"));
        }
        svc.dialogs.queueAnswer(ui::vbOK);
        const size_t before = svc.dialogs.shown().size();
        ASSERT_TRUE(input->click(w().Command8));
        ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
        EXPECT_EQ(svc.dialogs.shown().back().prompt, QStringLiteral("マウスツール Varnix はこのシステムでは使えません（Windows 専用です）。"));
        EXPECT_EQ(svc.dialogs.shown().back().title, QStringLiteral("     Varnix(Mus) "));
    }
    makeFile(QStringLiteral("Program Files/RUVOK/PALMITER.EXE"));
    const size_t before = svc.dialogs.shown().size();
    ASSERT_TRUE(input->click(w().Command8));
    EXPECT_EQ(svc.dialogs.shown().size(), before);
    EXPECT_EQ(svc.shell.started.back().path, "C:\\Program Files\\RUVOK\\PALMITER.EXE");
}

}  // namespace

// No button acts under a caption that says it is off: after the reset, a newest-first listing
// made after the spacing toggle, and a column move undone or the all-data switch on the list of
// marked records, each button switched on reads what it does.
class ButtonCaptions : public ListMode, public testing::WithParamInterface<int> {};

TEST_P(ButtonCaptions, noButtonThatActsReadsOff)
{
    const std::function<void()> roads[] = {
        [&] { ASSERT_TRUE(input->click(bar().Command5)); },
        [&] {
            ASSERT_TRUE(input->mouseDown(bar().Label18));
            ASSERT_TRUE(input->click(w().Check1));
            ASSERT_TRUE(input->click(bar().Command6));
        },
        [&] {
            ASSERT_TRUE(input->click(bar().Command8));
            pick(0, 3);
            pick(0, 1);
        },
        [&] {
            ASSERT_TRUE(input->click(bar().Command8));
            ASSERT_TRUE(input->click(bar().Check2));
        },
    };
    std::vector<QslRec> records = contacts(1200);
    records[11].NAME = QStringLiteral("*山田");
    enter(records, {});
    roads[GetParam()]();
    for (ui::CommandButton* b : {&w().Command3, &w().Command7, &w().Command9, &bar().Command1, &bar().Command11, &bar().Command12}) {
        SCOPED_TRACE((b->form().name() + u'.' + b->name()).toStdString());
        if (b->Enabled()) EXPECT_FALSE(b->Caption().contains(QStringLiteral("OFF"), Qt::CaseInsensitive)) << b->Caption().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, ButtonCaptions, testing::Range(0, 4));
