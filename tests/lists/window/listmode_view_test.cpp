// The list mode as the Qt view draws it: the bar with its Japanese captions above the list of the
// newest records, plain and striped, kept as screenshots in the build folder.
#include "listmode_fixture.h"

#include "view/qtview.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <functional>

using namespace listmode_testing;
using namespace plovane;

namespace {

constexpr int kTwipsPerPixel = 15;

class ListModeView : public ListMode {
protected:
    void TearDown() override
    {
        view.reset();
        ListMode::TearDown();
    }

    // Both windows where the list mode puts them on the screen.
    QImage screen(const char* file)
    {
        const QImage barImage = view->renderForm(bar());
        const QImage listImage = view->renderForm(w());
        const QPoint barAt(bar().Left() / kTwipsPerPixel, bar().Top() / kTwipsPerPixel);
        const QPoint listAt(w().Left() / kTwipsPerPixel, w().Top() / kTwipsPerPixel);
        QImage out(std::max(barAt.x() + barImage.width(), listAt.x() + listImage.width()),
                   std::max(barAt.y() + barImage.height(), listAt.y() + listImage.height()), QImage::Format_RGB32);
        out.fill(Qt::darkGray);
        QPainter p(&out);
        p.drawImage(barAt, barImage);
        p.drawImage(listAt, listImage);
        p.end();
        out.save(QStringLiteral(SHOTS_DIR "/%1").arg(QString::fromUtf8(file)));
        return out;
    }

    static int pixelsOf(const QImage& image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }

    // Pixels of a kind of colour: the style shades heading cells, so the kind is a range.
    static int pixelsWhere(const QImage& image, const std::function<bool(const QColor&)>& kind)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += kind(image.pixelColor(x, y));
        return n;
    }
    static bool darkRed(const QColor& c) { return c.red() > 90 && c.green() < 70 && c.blue() < 70; }
    static bool yellow(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 160; }

    std::unique_ptr<view::QtView> view;
};

TEST_F(ListModeView, theBarAboveTheNewestRecords_plainAndStriped)
{
    enter(1200);
    view = std::make_unique<view::QtView>(*program);
    const QImage plain = screen("listmode-1200.png");
    const QImage list = view->renderForm(w());
    EXPECT_EQ(list.height(), w().Height() / kTwipsPerPixel) << "no title bar: the whole list window shows, its border drawn inside";
    const QRgb stripe = qRgb(255, 228, 100);
    EXPECT_EQ(pixelsOf(plain, stripe), 0);

    ASSERT_TRUE(input->click(bar().Command2));
    const QImage striped = screen("listmode-1200-striped.png");
    EXPECT_GT(pixelsOf(striped, stripe), 1000) << "every second row is yellow";

    const QImage barOnly = view->renderForm(bar());
    barOnly.save(QStringLiteral(SHOTS_DIR "/listmode-bar.png"));
    EXPECT_EQ(barOnly.size(), QSize(bar().Width() / kTwipsPerPixel, bar().Height() / kTwipsPerPixel));
}

// The design's box of the rows-a-page count runs under "表↓" and "↑表" on either side: its text
// is drawn where neither button covers it, for every count the buttons step through.
TEST_F(ListModeView, rowsAPageCount_isReadableBetweenItsButtons)
{
    enter(1200);
    view = std::make_unique<view::QtView>(*program);
    const auto* label = qobject_cast<const QLabel*>(view->widgetOf(w().Label13));
    ASSERT_NE(label, nullptr);
    const QRect grow = view->widgetOf(w().Command2)->geometry();
    const QRect shrink = view->widgetOf(w().Command6)->geometry();
    for (const char* count : {"10", "40", "60"}) {
        SCOPED_TRACE(count);
        program->runEvent([&] { w().Label13.setCaption(QString::fromLatin1(count)); });
        const QFontMetrics metrics(label->font());
        const QRect text = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                               QSize(metrics.horizontalAdvance(label->text()), metrics.height()),
                                               label->geometry());
        EXPECT_FALSE(text.intersects(grow)) << "表↓ covers the count";
        EXPECT_FALSE(text.intersects(shrink)) << "↑表 covers the count";
    }
    screen("listmode-rows-a-page.png");
}

TEST_F(ListModeView, deletedRecordList_andTheFirstPage)
{
    std::vector<QslRec> records = lifecycle_testing::contacts(1500);
    for (int n : {12, 450, 1400}) records[size_t(n - 1)].NAME = QStringLiteral("*削除");
    enter(records, {});
    view = std::make_unique<view::QtView>(*program);
    ASSERT_TRUE(input->click(bar().Command8));
    const QImage deleted = screen("listmode-deleted.png");
    EXPECT_GT(pixelsWhere(deleted, darkRed), 100) << "the dark red heading";
    ASSERT_TRUE(input->click(bar().Command5));
    ASSERT_TRUE(input->click(bar().Command11));
    const QImage first = screen("listmode-first-page.png");
    EXPECT_GT(pixelsWhere(first, yellow), 100) << "the yellow heading of the first page";
}

}  // namespace
