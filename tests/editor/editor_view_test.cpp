// The contact editor on a picked record, drawn by the real Qt view (offscreen) and kept as a
// screenshot in the build folder.
#include "editor_fixture.h"

#include "view/qtview.h"

#include <QImage>
#include <QSet>

namespace editor_testing {
namespace {

using namespace plovane;

class EditorView : public EditorTest {
protected:
    void TearDown() override {
        view.reset();
        EditorTest::TearDown();
    }
    std::unique_ptr<view::QtView> view;
};

TEST_F(EditorView, pickedRecord_isDrawnWithItsFieldsFlagsAndButtons) {
    view = std::make_unique<view::QtView>(*program);
    std::vector<QslRec> log = lifecycle_testing::contacts(12);
    log[6].FLAGS = QStringLiteral("UXCUPI");
    log[6].MEMO1 = QStringLiteral("移動運用 ありがとう");
    startWith(log);
    pickRow(7);
    const QImage shot = view->renderForm(e());
    shot.save(QStringLiteral(SHOTS_DIR "/contact-editor.png"));
    EXPECT_EQ(shot.width(), qRound(9540 / 15.0));
    EXPECT_EQ(shot.height(), qRound(3645 / 15.0));
    // The window's light grey, and the pink of the received call box among the drawn colours.
    EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(0xE0, 0xE0, 0xE0));
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y) & 0xFFFFFF);
    EXPECT_TRUE(colours.contains(0xFFC0C0));
    EXPECT_GT(colours.size(), 20);
}

}  // namespace
}  // namespace editor_testing
