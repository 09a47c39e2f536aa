// The conversions and the Qt-backed services: colours, fonts, message boxes, printing to PDF.
#include "platform/ui/dialogs.h"
#include "view/look.h"
#include "view/qtprinter.h"
#include "view/qtservices.h"
#include "view_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using view_testing::DemoView;

// Each ui::Color keeps red in its lowest byte and blue in its highest, so 0x123456 becomes red
// 0x56, green 0x34 and blue 0x12. The cases set each channel on its own and then all three
// together.
TEST(ViewLook, windowsColour_isBlueGreenRed) {
    struct Case { ui::Color in; QColor out; } cases[] = {
        {0x0000FF, QColor(255, 0, 0)}, {0x00FF00, QColor(0, 255, 0)}, {0xFF0000, QColor(0, 0, 255)},
        {0x123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& c : cases) EXPECT_EQ(view::qtColor(c.in), c.out) << std::hex << c.in;
    // System colour constants are not read as bytes: each one takes the application palette's
    // colour for its role, so this expectation follows whatever palette the test run has.
    EXPECT_EQ(view::qtColor(ui::vbButtonFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(view::qtColor(ui::vbWindowBackground), QApplication::palette().color(QPalette::Base));
}

TEST(ViewLook, japaneseWindowsFonts_mapToTheIpaFontOfTheSamePitchAndFace) {
    // Full-width and half-width spellings of one face, and faces with other names, all end on one
    // IPA family, and proportional faces go to the P families.
    struct Case { const char* windows; const char* host; } cases[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"}, {"MS Gothic", "IPAGothic"},
        {"MS PGothic", "IPAPGothic"},     {"MS UI Gothic", "IPAPGothic"}, {"メイリオ", "IPAPGothic"},
        {"ＭＳ 明朝", "IPAMincho"},        {"ＭＳ Ｐ明朝", "IPAPMincho"},   {"HGS行書体", "IPAPMincho"},
    };
    for (const Case& c : cases) EXPECT_EQ(view::hostFontFamily(QString::fromUtf8(c.windows)), QString::fromUtf8(c.host)) << c.windows;
    // A face with no mapping falls back to the application's default family, not to an empty or
    // unknown name.
    EXPECT_EQ(view::hostFontFamily(QStringLiteral("No Such Font")), QApplication::font().family());
}

TEST(ViewLook, screenFont_takesTheDesignSizeInPixelsAt96Dpi) {
    // Pixels are points times 96 over 72, rounded: 9 pt gives 12 px, 9.75 pt gives 13 and 15.75 pt
    // gives 21.
    struct Case { double points; int pixels; } cases[] = {{9, 12}, {9.75, 13}, {11.25, 15}, {12, 16}, {15.75, 21}, {8.25, 11}};
    for (const Case& c : cases) {
        const QFont f = view::qtFont(ui::Font{QStringLiteral("ＭＳ 明朝"), c.points, true});
        EXPECT_EQ(f.pixelSize(), c.pixels) << c.points;
        EXPECT_TRUE(f.bold());
        // The IPA fonts are about one em high, as the Windows fonts are (a CJK fallback such as
        // Noto takes nearly one and a half): rounding leaves at most two rows more.
        EXPECT_LE(QFontMetrics(f).height(), c.pixels + 2) << c.points;
    }
}

TEST(ViewLook, mnemonicMarks_areResolvedForPlainLabels) {
    EXPECT_EQ(view::withoutMnemonics(QStringLiteral("保存(&S)")), QStringLiteral("保存(S)"));
    EXPECT_EQ(view::withoutMnemonics(QStringLiteral("A && B")), QStringLiteral("A & B"));
}

// One message-box case holds the style flags passed to MsgBox, the button texts the box must show,
// its icon, the button to click and the answer MsgBox must return for that click.
struct BoxCase {
    int style;
    QStringList buttons;
    QMessageBox::Icon icon;
    const char* press;
    int answer;
};

TEST(QtDialogs, msgBox_showsTheStylesButtonsAndIcon_andAnswersThePressedOne) {
    const BoxCase cases[] = {
        {ui::vbYesNo + ui::vbQuestion, {"はい(&Y)", "いいえ(&N)"}, QMessageBox::Question, "いいえ(&N)", ui::vbNo},
        {ui::vbOKCancel + ui::vbExclamation, {"OK", "キャンセル"}, QMessageBox::Warning, "キャンセル", ui::vbCancel},
        {ui::vbOKOnly + ui::vbInformation, {"OK"}, QMessageBox::Information, "OK", ui::vbOK},
        {ui::vbAbortRetryIgnore + ui::vbCritical, {"中止(&A)", "再試行(&R)", "無視(&I)"}, QMessageBox::Critical, "再試行(&R)", ui::vbRetry},
    };
    view::QtDialogs dialogs(QStringLiteral("PLOVANE"));
    for (const BoxCase& c : cases) {
        QStringList shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        // MsgBox blocks in the box's own event loop, so this zero-delay timer fires only once that
        // loop runs and then finds the box as the active modal widget. Clicking the button ends
        // the loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            title = box->windowTitle();
            for (QAbstractButton* b : box->buttons()) {
                shown << b->text();
                if (b->text() == QString::fromUtf8(c.press)) b->click();
            }
        });
        EXPECT_EQ(dialogs.MsgBox(QStringLiteral("保存しますか？"), c.style, QString()), c.answer) << c.press;
        // Both lists are sorted because the test checks only which buttons are shown, not the
        // order the toolkit lays them out in.
        shown.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(title, QStringLiteral("PLOVANE"));
    }
}

// Every box stands centred over the window that asks, the one holding the model's focus,
// whichever window the toolkit calls active.
TEST_F(DemoView, msgBox_standsOverTheWindowThatAsks) {
    view::QtDialogs dialogs(QStringLiteral("PLOVANE"));
    // The service asks this callback for the window to centre over, instead of taking the
    // toolkit's active window.
    dialogs.askingWindow = [this] { return view.askingWindow(); };
    program.runEvent([&] { form().Show(); form().Text1.SetFocus(); });
    QWidget* asking = window();
    asking->move(40, 30);
    QPoint boxCentre;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        boxCentre = box->frameGeometry().center();
        box->close();
    });
    dialogs.MsgBox(QStringLiteral("再度確認"), ui::vbOKOnly, QString());
    const QPoint windowCentre = asking->frameGeometry().center();
    // A few pixels of slack allow for rounding when a frame of odd size is centred.
    EXPECT_LE((boxCentre - windowCentre).manhattanLength(), 4) << boxCentre.x() << "," << boxCentre.y();
}

// A box is at least as wide as its whole title in a title bar (its text in bold, the icon and the
// frame's buttons beside it), however short its message: a window manager shortens a title that
// does not fit.
TEST(QtDialogs, boxes_areAtLeastAsWideAsTheirTitles) {
    view::QtDialogs dialogs(QStringLiteral("PLOVANE"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The leading spaces in the third title count toward its width too.
    for (const char* title : {"＞＞＞ ★ 連続書換 ★ ＜＜＜", "Data Sot", "                    ★ 葉書面Peintへ保存 ★"}) {
        int width = 0;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            width = box->width();
            box->close();
        });
        dialogs.MsgBox(QStringLiteral("OK?"), ui::vbOKOnly, QString::fromUtf8(title));
        // The extra 100 pixels stand for what sits beside the bold title in the title bar: the
        // icon and the frame's buttons.
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(title)) + 100) << title;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            width = box->width();
            box->close();
        });
        dialogs.InputBox(QStringLiteral("?"), QString::fromUtf8(title), QString());
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(title)) + 100) << title;
    }
}

TEST(QtDialogs, inputBox_cancelled_answersEmpty) {
    view::QtDialogs dialogs(QStringLiteral("PLOVANE"));
    // Closing the dialog without accepting it counts as a cancel, and InputBox must answer an
    // empty string even though a default text was offered.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(dialogs.InputBox(QStringLiteral("呼出符号"), QStringLiteral("入力"), QStringLiteral("JA1")), QString());
}

TEST(QtPointer, hourglassIsAState_notAStack) {
    {
        view::QtPointer pointer;
        pointer.setHourglass(true);
        // Setting the hourglass twice must not push two override cursors, so one false afterwards
        // brings the normal cursor back.
        pointer.setHourglass(true);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        pointer.setHourglass(false);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The hourglass is left on as the scope ends, so the check below shows that the pointer's
        // destructor restores the cursor.
        pointer.setHourglass(true);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // given back when the service goes
}

TEST(QtScreen, measuresThePrimaryScreen) {
    view::QtScreen screen;
    EXPECT_EQ(screen.width(), QGuiApplication::primaryScreen()->size().width());
    // Only the width is compared with the primary screen; the height is checked only for being
    // positive.
    EXPECT_GT(screen.height(), 0);
}

TEST(QtPrinter, withoutPrinters_printsToAPdfInTheGivenFolder) {
    // Where a real printer is available, the output would go to it rather than to a PDF file, so
    // the test runs only where none is set up.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is set up here";
    QTemporaryDir folder;
    view::QtPrinter printer(folder.path());
    // The page size is known before any font or text has been set.
    EXPECT_EQ(printer.pageSize(), QSizeF(11906, 16838));
    printer.setFont({QStringLiteral("ＭＳ 明朝"), 12, false});
    printer.text(1440, 1440, QStringLiteral("交信証明書"));
    printer.line(1440, 2000, 10000, 2000);
    // 300 is only a lower bound, because the width depends on the host's font metrics.
    EXPECT_GT(printer.textWidth(QStringLiteral("交信")), 300);  // two 12-point characters
    printer.newPage();
    printer.text(1440, 1440, QStringLiteral("2"));
    EXPECT_TRUE(printer.endDoc());
    // Exactly one file matching the pattern must appear, even after newPage, and it must be the
    // file that pdfFile reports.
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("plovane-print-*.pdf")});
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(folder.filePath(files[0]), printer.pdfFile());
    QFile pdf(printer.pdfFile());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Reading the five-byte header is enough to tell a PDF from an empty file or a file of another
    // kind.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

}  // namespace
