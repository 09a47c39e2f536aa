// A click on a listed row (the record onto the card), "CLS" (the main window's normal layout),
// the mouse tool and its installer, and the range line's press.
#include "detail_fixture.h"

#include <functional>

using namespace detail_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class RowPick : public DetailList {
protected:
    void pick(int row, int col = 1) { ASSERT_TRUE(input->clickCell(list(), row, col)); }
    QString lastStarted() { return svc.shell.started.empty() ? QString() : svc.shell.started.back().path; }
};

TEST_F(RowPick, aRowsRecordGoesOntoTheCard_andTheDeleteMarkIsOffered)
{
    startWith(30);
    openList();
    d().Label6.setCaption(QStringLiteral("144"));
    pick(10, 3);
    EXPECT_EQ(f().Text12.Text(), "JA0ABK");
    EXPECT_EQ(M().iRECNO, 10);
    EXPECT_EQ(M().sPKREC, " 10");
    EXPECT_EQ(M().sQSLI[145], " 10");
    EXPECT_EQ(M().sMODE, "List7");
    EXPECT_EQ(M().sMODE2, "RecdNo");
    EXPECT_EQ(M().sCELLRC, "RecdNo");
    EXPECT_EQ(M().sCELL4, "23/05/11");
    EXPECT_EQ(d().Label6.Caption(), "X");
    EXPECT_TRUE(d().Command6.Enabled());
    EXPECT_EQ(cell(0, 4), "20' DATE");
}

TEST_F(RowPick, dateHeading_namesTheCenturyOfThePickedRow)
{
    const std::pair<const char*, const char*> cases[] = {{"1998/07/01", "19' DATE"}, {"2005/01/01", "20' DATE"}};
    std::vector<QslRec> records = contacts(30);
    records[0].DATE = QString::fromUtf8(cases[0].first);
    records[1].DATE = QString::fromUtf8(cases[1].first);
    startWith(records);
    openList();
    for (int row : {1, 2}) {
        pick(row);
        EXPECT_EQ(cell(0, 4), cases[row - 1].second);
    }
}

// The record picked replaces the card: a correction offered on the card before goes with it, from
// a plain list as from a hit list.
TEST_F(RowPick, pick_takesAwayTheCorrectionOfferedOnTheCardBefore)
{
    startWith(30);
    openList();
    f().Command14.setVisible(true);
    pick(3);
    EXPECT_FALSE(f().Command14.Visible());
    d().Text1.setText(QStringLiteral("JA1"));
    ASSERT_TRUE(input->click(d().Command1));
    f().Command14.setVisible(true);
    pick(2);
    EXPECT_FALSE(f().Command14.Visible());
    EXPECT_EQ(M().iRECNO, 11) << "the hit's own record number, not its place in the list";
}

TEST_F(RowPick, close_givesTheMainWindowItsNormalLayout_withNothingPickedAndNoCriteria)
{
    startWith(30);
    openList();
    pick(4);
    d().Text1.setText(QStringLiteral("JA1"));
    ASSERT_TRUE(input->click(d().Command4));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form7")));
    EXPECT_EQ(f().Width(), 11960);
    EXPECT_EQ(f().Height(), 9120);
    EXPECT_EQ(f().Command27.Caption(), "D↓");
    EXPECT_EQ(f().Text43.Text(), "000030");
    EXPECT_EQ(f().HScroll2.Value(), 30);
    EXPECT_TRUE(f().Option3.Value());
    EXPECT_EQ(M().sMODE, "ST");
    EXPECT_EQ(M().sMODE2, "ST");
    EXPECT_EQ(M().sPKREC, "");
    EXPECT_EQ(M().sKEYCALL, "X");
    EXPECT_EQ(M().sQSLI[155], "2023");
}

// "CLS" and "全 検 索" put the newest record's number into the main window's record box: the card
// shows that record too, so a memo corrected next goes into it, not the picked contact over it.
class PickThenLeave : public RowPick {
protected:
    void walk(const char* road, const std::function<void()>& leave)
    {
        startWith(30);
        openList();
        pick(10, 3);
        ASSERT_EQ(f().Text12.Text(), "JA0ABK");
        const QByteArray before = logFileBytes();
        const QslRec newest = decodeQslRec(before.mid(29 * kQslRecLength, kQslRecLength));
        leave();
        EXPECT_EQ(f().Text43.Text(), "000030") << road;
        EXPECT_EQ(f().Text12.Text(), newest.CALL.trimmed()) << road;
        EXPECT_FALSE(f().Command2.Enabled()) << road << ": the newest record is not issued again";
        f().Text38.setText(QString());
        ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("memo")));
        input->key(f().Text38, ui::vbKeyReturn);
        ASSERT_TRUE(f().Command14.Visible()) << road;
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(f().Command14));
        const QByteArray after = logFileBytes();
        ASSERT_EQ(after.size(), before.size()) << road << ": nothing appended";
        EXPECT_EQ(after.left(29 * kQslRecLength), before.left(29 * kQslRecLength)) << road << ": records 1 to 29 as they were";
        const QslRec saved = fileRecord(30);
        EXPECT_EQ(saved.CALL, newest.CALL) << road;
        EXPECT_EQ(saved.DATE, newest.DATE) << road;
        EXPECT_EQ(saved.TIME, newest.TIME) << road;
        EXPECT_EQ(saved.CARDNO, newest.CARDNO) << road;
        EXPECT_EQ(saved.MEMO1.trimmed(), "memo") << road;
    }
};

TEST_F(PickThenLeave, close_showsTheNewestRecord_whichTheCorrectionWrites)
{
    walk("CLS", [this] { ASSERT_TRUE(input->click(d().Command4)); });
}

TEST_F(PickThenLeave, fullReset_showsTheNewestRecord_whichTheCorrectionWrites)
{
    walk("全 検 索", [this] { ASSERT_TRUE(input->click(d().Label10)); });
}

TEST_F(RowPick, installedMouseTool_startsOnEveryPickAndEveryPressOnCLS)
{
    startWith(30);
    makeFile(QStringLiteral("Program Files/RUVOK/PALMITER.EXE"));
    openList();
    svc.shell.started.clear();
    pick(4);
    EXPECT_EQ(lastStarted(), "C:\\Program Files\\RUVOK\\PALMITER.EXE");
    EXPECT_EQ(svc.shell.started.back().windowStyle, plat::sys::vbMinimizedFocus);
    ASSERT_TRUE(input->mouseDown(d().Command4));
    EXPECT_EQ(svc.shell.started.size(), 2u);
}

TEST_F(RowPick, musWithoutTheTool_copiesItsInstallerAndSaysTheToolIsNotAvailable_withTheToolStartsTheTool)
{
    const QString unavailable = QStringLiteral("マウスツール Varnix はこのシステムでは使えません（Windows 専用です）。");
    startWith(30);
    openList();
    // Neither the installer nor the program-files folder: nothing to copy, and the box says why.
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->mouseDown(d().Command5));
    EXPECT_EQ(svc.dialogs.shown().back().prompt, unavailable);
    EXPECT_EQ(svc.dialogs.shown().back().title, QStringLiteral("     Varnix(Mus) "));

    makeFile(kApp + QStringLiteral("ruvok37.exe"), "installer");
    makeFolder(QStringLiteral("Program Files"));
    svc.dialogs.queueAnswer(ui::vbOK);
    const size_t boxes = svc.dialogs.shown().size();
    ASSERT_TRUE(input->mouseDown(d().Command5));
    EXPECT_EQ(lastStarted(), "C:\\Program Files\\ruvok37.exe");
    EXPECT_EQ(contents(QStringLiteral("Program Files/ruvok37.exe")), "installer");
    ASSERT_EQ(svc.dialogs.shown().size(), boxes + 1);
    EXPECT_EQ(svc.dialogs.shown().back().prompt, unavailable);

    makeFile(QStringLiteral("Program Files/RUVOK/PALMITER.EXE"));
    ASSERT_TRUE(input->mouseDown(d().Command5));
    EXPECT_EQ(lastStarted(), "C:\\Program Files\\RUVOK\\PALMITER.EXE");
    EXPECT_EQ(svc.dialogs.shown().size(), boxes + 1) << "the installed tool starts without a word";
}

}  // namespace

namespace {

// The record browser steps on from the record a row put on the card: its left arrow shows the
// record before the picked one, in the opened list as on a page paged back.
struct BrowsedFrom {
    int count;
    bool pagedBack;
    int row;
    int picked;
};

class PickThenBrowse : public RowPick, public ::testing::WithParamInterface<BrowsedFrom> {};

TEST_P(PickThenBrowse, leftArrow_showsTheRecordBeforeThePickedOne)
{
    const BrowsedFrom& c = GetParam();
    startWith(c.count);
    openList();
    if (c.pagedBack) ASSERT_TRUE(input->click(d().Command2));
    pick(c.row);
    ASSERT_EQ(f().shownRecord(), c.picked);
    ASSERT_TRUE(f().HScroll2.Enabled());
    ASSERT_TRUE(input->scroll(f().HScroll2, f().HScroll2.Value() - 1));
    EXPECT_EQ(f().shownRecord(), c.picked - 1);
    EXPECT_EQ(f().Text43.Text(), QStringLiteral("%1").arg(c.picked - 1, 6, 10, QChar(u'0')));
}

INSTANTIATE_TEST_SUITE_P(RowPick, PickThenBrowse,
                         ::testing::Values(BrowsedFrom{30, false, 10, 10}, BrowsedFrom{1200, true, 5, 204}));

}  // namespace
