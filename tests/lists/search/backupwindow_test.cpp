// What the backup window's sort confirmation leaves on the bar: the all-data switch ticked, the
// size box marked "SOT", the search button enabled; the next search covers the whole log.
#include "search_fixture.h"

#include "lifecycle/form18.h"

using namespace search_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class BackupWindow : public ListSearch {
protected:
    // As the editor's "DT/Sot" opens it.
    void openSortWindow()
    {
        program->runEvent([&] {
            form<Form18>().setUpForSort(1000, 500);
            form<Form18>().Show();
        });
    }
};

TEST_F(BackupWindow, sortConfirmation_setsTheBarForTheWholeLog)
{
    openListMode(contacts(1200));
    program->runEvent([&] { bar().Command6.setEnabled(false); });
    openSortWindow();
    ASSERT_TRUE(input->click(form<Form18>().Command4));
    EXPECT_EQ(bar().Check2.Value(), int(ui::vbChecked));
    EXPECT_TRUE(bar().Command6.Enabled());
    EXPECT_EQ(bar().Text3.Text(), "SOT");
    search();
    EXPECT_EQ(list().Rows(), 1201);
}

TEST_F(BackupWindow, cancel_enablesTheSearchButton)
{
    openListMode();
    program->runEvent([&] { bar().Command6.setEnabled(false); });
    openSortWindow();
    ASSERT_TRUE(input->click(form<Form18>().Command3));
    EXPECT_TRUE(bar().Command6.Enabled());
}

}  // namespace
