// The converter window after its start-up, drawn by the real Qt view (offscreen) and kept as a
// screenshot in the build folder.
#include "converter_drive.h"

#include "view/qtview.h"

#include <QImage>

namespace converter_testing {
namespace {

class WindowView : public ConverterDrive {
protected:
    void TearDown() override
    {
        view.reset();
        ConverterDrive::TearDown();
    }
    std::unique_ptr<view::QtView> view;
};

TEST_F(WindowView, converterWindow_afterStartUp_isDrawnAtItsSize)
{
    view = std::make_unique<view::QtView>(*program);
    start();
    ASSERT_TRUE(f().Visible());
    const QImage shot = view->renderForm(f());
    shot.save(QStringLiteral(SHOTS_DIR "/converter-window.png"));
    // The inside is 2910 twips wide; the height the start-up gives still shows the bottom buttons.
    EXPECT_EQ(shot.width(), qRound(2910 / 15.0));
    EXPECT_GE(shot.height() * 15, f().Command3.Top() + f().Command3.Height());
}

}  // namespace
}  // namespace converter_testing
