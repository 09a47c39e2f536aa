// The title screen after a normal start, drawn by the real Qt view (offscreen) and kept as a
// screenshot in the build folder.
#include "station_drive.h"

#include "mainwin/form1.h"
#include "view/qtview.h"

#include <QImage>
#include <QSet>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class TitleView : public StationDrive {
protected:
    void TearDown() override {
        view.reset();
        StationDrive::TearDown();
    }
    std::unique_ptr<view::QtView> view;
};

TEST_F(TitleView, titleScreen_afterANormalStart_isDrawnWithItsPictureAndWatch) {
    installArchiver();
    stopStation(contacts(123));
    view = std::make_unique<view::QtView>(*program);
    startAnswering(ui::vbYes);
    Form1& f = form<Form1>();
    ASSERT_TRUE(f.Visible());

    const QImage shot = view->renderForm(f);
    shot.save(QStringLiteral(SHOTS_DIR "/title-screen.png"));
    EXPECT_EQ(shot.width(), qRound(11800 / 15.0));
    EXPECT_EQ(shot.height(), qRound(8310 / 15.0));
    // The dark window around the title frame, the watch panel's lavender, and the card picture.
    EXPECT_EQ(shot.pixelColor(shot.width() - 4, shot.height() - 4), QColor(0x40, 0x40, 0x40));
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 50);
}

}  // namespace
