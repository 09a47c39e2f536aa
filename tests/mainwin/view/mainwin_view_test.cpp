// The main window as the Qt view draws it: at the title screen's size and at the card's size,
// with a record shown, its postal side and the postcard address window, saved as screenshots and
// checked for their size and for drawn content.
#include "app/programs.h"
#include "lists/window/form8.h"
#include "mainwin/card/form3.h"
#include "mainwin/form1.h"
#include "program_test.h"
#include "store/folders.h"
#include "store/logfile.h"
#include "store/logtables.h"
#include "view/qtview.h"

#include <QFile>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace plovane;

namespace {

class MainWindowView : public testing_support::ProgramTest<Program> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<Form1>();
        view = std::make_unique<view::QtView>(*program);
    }
    void TearDown() override {
        view.reset();
        ProgramTest::TearDown();
    }

    // A log of one contact, shown on the window.
    Form1& withRecord() {
        makeFolder(QStringLiteral("PLOVANE"));
        Module1& m = program->module1;
        m.sQSLI[17] = QStringLiteral("ZZ0XYZ");
        m.sQSLI[14] = QStringLiteral("100-0001");
        m.sQSLI[15] = QStringLiteral("東京都千代田区千代田1-1");
        m.sQSLI[16] = QStringLiteral("無線太郎");
        Form8& lists = form<Form8>();
        m.sAPPDIR = QStringLiteral("C:\\PLOVANE\\");
        m.sOWNCALL = QStringLiteral("ZZ0XYZ");
        rebuildStationFileNames(m);
        QslRec r;
        r.CALL = QStringLiteral("JA1ABC");
        r.NAME = QStringLiteral("山田");
        r.CARDNO = QStringLiteral("000058");
        r.DATE = QStringLiteral("2026/12/14");
        r.TIME = QStringLiteral("10:30J");
        r.RST = QStringLiteral("59 59 ");
        r.MHZ = QStringLiteral(" 430");
        r.MODE = QStringLiteral("FM");
        r.POWER = QStringLiteral("20");
        r.FLAGS = QStringLiteral("XXCJPD");
        r.PRESETS = QStringLiteral("31415161");
        r.DESIGN = QStringLiteral("A ");
        r.QTH1 = QStringLiteral("横浜市中区");
        EXPECT_TRUE(LogFile(logFilePath(m)).write(1, r));
        m.iRECCNT = loadLogTables(logFilePath(m), lists.MSHFlexGrid2, lists.MSHFlexGrid3);
        Form1& f = form<Form1>();
        program->runEvent([&] {
            int n = 1;
            QString call = m.sOWNCALL;
            f.ABCGET(n, call);
        });
        return f;
    }

    QImage shot(ui::Form& f, const char* file) {
        QImage image = view->renderForm(f);
        image.save(QStringLiteral(SHOTS_DIR "/%1").arg(QString::fromUtf8(file)));
        return image;
    }

    static int distinctColours(const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
        return int(colours.size());
    }

    std::unique_ptr<view::QtView> view;
};

TEST_F(MainWindowView, titleScreenSize_andCardSize_areDrawnFromTheModel) {
    Form1& f = withRecord();
    program->runEvent([&] { f.Show(); });
    // The title screen: the narrow layout of the title panel alone.
    program->runEvent([&] { f.setWidth(f.Frame3.Width() + 120); });
    const QImage title = shot(f, "form1-title.png");
    EXPECT_EQ(title.width(), (f.Frame3.Width() + 120) / 15);
    EXPECT_EQ(title.height(), f.Height() / 15);
    EXPECT_GT(distinctColours(title), 8);

    // The card: card face and entry panel shown over the whole window.
    program->runEvent([&] {
        f.setWidth(11880);
        f.Frame3.setVisible(false);
        f.Frame1.setVisible(true);
        f.Frame4.setVisible(true);
    });
    const QImage card = shot(f, "form1-card.png");
    EXPECT_EQ(card.width(), 11880 / 15);
    EXPECT_GT(distinctColours(card), 8);
    EXPECT_NE(card, title);
}

TEST_F(MainWindowView, postalSide_andTheAddressWindow_areDrawn) {
    makeFolder(QStringLiteral("PLOVANE"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(INSTALLSET_DIR "/QSLyubin.jpg"), host(QStringLiteral("PLOVANE/QSLyubin.jpg"))));
    Form1& f = withRecord();
    program->runEvent([&] {
        f.Show();
        f.Frame3.setVisible(false);
        f.Frame1.setVisible(true);
        f.setWidth(5600);
        f.placeRecordBrowser(1, 1);  // as the start leaves it: on the record shown
    });
    const QImage cardSide = shot(f, "form1-card-side.png");
    ASSERT_TRUE(input->click(f.Command6));
    ASSERT_FALSE(f.Label105.Visible());
    const QImage postalSide = shot(f, "form1-postal-side.png");
    EXPECT_EQ(postalSide.width(), 5600 / 15);
    EXPECT_GT(distinctColours(postalSide), 4);
    EXPECT_NE(postalSide, cardSide);
    // The postal-code frame is drawn in red where its picture box stands.
    const QImage frame = view->widgetOf(f.Picture5)->grab().toImage();
    int red = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 140 && c.blue() < 140;
        }
    EXPECT_GT(red, 200) << "the frame's boxes and heading";

    ASSERT_TRUE(input->mouseDown(f.Picture5));  // the address window beside the card
    Form3& address = form<Form3>();
    ASSERT_TRUE(address.Visible());
    address.Text9.setText(QStringLiteral("2310001"));
    ASSERT_TRUE(input->key(address.Text9, ui::vbKeyReturn));
    const QImage window = shot(address, "form3-address.png");
    EXPECT_NEAR(window.width(), address.Width() / 15.0, 1);
    EXPECT_NEAR(window.height(), address.Height() / 15.0, 1);
    EXPECT_GT(distinctColours(window), 4);
}

}  // namespace
