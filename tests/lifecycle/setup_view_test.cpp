// The first-run set-up screen and the card view after "スタート", drawn by the real Qt view
// (offscreen) and kept as screenshots in the build folder.
#include "station_drive.h"

#include "mainwin/form1.h"
#include "view/qtview.h"

#include <QImage>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class SetupView : public StationDrive {
protected:
    void TearDown() override
    {
        view.reset();
        StationDrive::TearDown();
    }
    void enter(ui::TextBox& box, const QString& text)
    {
        input->typeText(box, text);
        input->key(box, 13);
    }
    std::unique_ptr<view::QtView> view;
};

TEST_F(SetupView, setUpScreen_thenTheCardViewAfterStart_areDrawn)
{
    installArchiver();
    view = std::make_unique<view::QtView>(*program);
    start();
    Form1& f = form<Form1>();
    ASSERT_TRUE(f.Frame2.Visible());
    enter(f.Text20, QStringLiteral("山田 太郎"));
    enter(f.Text21, QStringLiteral("ja1abc"));
    enter(f.Text22, QStringLiteral("1000001"));

    const QImage setup = view->renderForm(f);
    setup.save(QStringLiteral(SHOTS_DIR "/setup-screen.png"));
    // The green set-up panel on the dark window.
    const QPoint panel(qRound((5840 + 5840) / 15.0), qRound((1560 + 3000) / 15.0));  // right of the fields
    const QColor green = setup.pixelColor(panel);  // the panel's light green, as the style shades it
    EXPECT_GT(green.green(), green.red() + 40);
    EXPECT_GT(green.green(), green.blue() + 40);
    EXPECT_EQ(setup.pixelColor(setup.width() - 4, setup.height() - 4), QColor(0x40, 0x40, 0x40));

    for (const auto& [box, text] : {std::pair{&f.Text26, "100101"}, {&f.Text27, "pm95"}, {&f.Text23, "東京都千代田区"},
                                    {&f.Text24, "ja1abc@example.jp"}, {&f.Text25, ""}})
        enter(*box, QString::fromUtf8(text));
    svc.dialogs.queueAnswer(ui::vbYes);
    input->click(f.Command12);
    svc.dialogs.queueAnswer(ui::vbNo);
    input->click(f.Command15);
    ASSERT_TRUE(f.Frame1.Visible());

    const QImage card = view->renderForm(f);
    card.save(QStringLiteral(SHOTS_DIR "/card-after-start.png"));
    EXPECT_EQ(card.height(), qRound(9120 / 15.0));
    EXPECT_EQ(card.pixelColor(card.width() - 4, card.height() - 4), QColor(0xFF, 0xFF, 0xFF));
}

}  // namespace
