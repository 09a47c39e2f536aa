// The view shows the model: every control gets its widget in place, model changes reach the
// widgets, forms come and go with their windows.
#include "platform/fs/drives.h"
#include "view/fitcheck.h"
#include "view/look.h"
#include "view_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace view_testing {
namespace {

using testing_support::DemoForm;

// Number of distinct colours in an image, enough to tell a drawn window from an empty one.
int colourCount(const QImage& image) {
    // Every second pixel of every second row is sampled, a quarter of the image, which is enough
    // to count colours without visiting each pixel.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
    return int(seen.size());
}

TEST_F(DemoView, demoForm_rendered_showsEveryControlInPlace) {
    QTemporaryDir drive;
    // Drive C is rooted in the temporary folder, so the Windows-style path "C:\\card.png" used
    // below reaches the image saved there.
    plat::fs::Drives::setRoot(QLatin1Char('C'), drive.path());
    QImage card(60, 40, QImage::Format_RGB32);
    card.fill(QColor(30, 120, 200));
    ASSERT_TRUE(card.save(drive.filePath(QStringLiteral("card.png"))));
    DemoForm& f = form();
    program.runEvent([&] {
        f.Text1.setText(QStringLiteral("JA1ZZZ"));
        f.Picture1.setPicture(QStringLiteral("C:\\card.png"));
        f.Picture1.DrawLine(900, 200, 1800, 1200, 0x0000FF);
        f.Picture1.Print(900, 900, QStringLiteral("交信"));
        f.Image1.Stretch = true;
        f.Image1.setPicture(QStringLiteral("C:\\card.png"));
        f.Grid1.setTextMatrix(0, 1, QStringLiteral("呼出符号"));
        f.Grid1.setTextMatrix(1, 1, QStringLiteral("JA1ZZZ"));
        f.Grid1.setTextMatrix(2, 2, QStringLiteral("430"));
        f.MonthView1.setValue(46000);
    });
    const QImage shot = view.renderForm(f);
    // The roots are reset right after rendering, before any assertion can end the test early and
    // leave the mapping in place for later tests.
    plat::fs::Drives::resetRoots();
    shot.save(QStringLiteral(VIEW_SCREENSHOT));

    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(colourCount(shot), 20);
    // Timers have no widget of their own; every other control must have one.
    for (ui::Control* c : f.controls()) {
        if (!dynamic_cast<ui::Timer*>(c)) EXPECT_NE(view.widgetOf(*c), nullptr) << c->name().toStdString();
    }
    // A control inside a frame is parented to the frame's widget, so its position is measured from
    // the frame.
    EXPECT_EQ(view.widgetOf(f.Option3)->parentWidget(), view.widgetOf(f.Frame1));
    // Twips are divided by 15 at 96 dpi, so 2000 twips come to 133.3 and are kept as 133 pixels.
    EXPECT_EQ(view.widgetOf(f.Text1)->geometry(), QRect(8, 8, 133, 24));  // 120, 120, 2000, 360 twips
    EXPECT_EQ(view.widgetOf(f.Option3)->pos(), QPoint(8, 20));           // inside the frame
    EXPECT_EQ(shot.pixelColor(view.widgetOf(f.Picture1)->geometry().center() + QPoint(30, 20)), QColor(0xFF, 0xFF, 0xC0));
}

// One row of the table below holds a label for the failure message, a change made to the demo form
// in the model, and a check that reads the matching widget.
struct ModelChange {
    const char* what;
    std::function<void(DemoForm&)> change;
    std::function<bool(view::QtView&, DemoForm&)> shown;
};

// Casts the control's widget to the Qt class the check expects; a widget of another class gives
// null.
template <class W>
W* as(view::QtView& v, const ui::Control& c) { return qobject_cast<W*>(v.widgetOf(c)); }

// Each change goes through a setter on the model, and the view must pick it up with no call of its
// own. Colours follow the &HBBGGRR order, so 0x0000FF is red and 0xFF0000 is blue. Geometry of
// 1500, 3000, 1500, 450 twips gives 100, 200, 100, 30 pixels, and 12 points gives 16 pixels.
const ModelChange kChanges[] = {
    {"label caption", [](DemoForm& f) { f.Label1.setCaption(QStringLiteral("周波数")); },
     [](view::QtView& v, DemoForm& f) { return as<QLabel>(v, f.Label1)->text() == QStringLiteral("周波数"); }},
    {"text", [](DemoForm& f) { f.Text1.setText(QStringLiteral("JA1")); },
     [](view::QtView& v, DemoForm& f) { return as<QLineEdit>(v, f.Text1)->text() == QStringLiteral("JA1"); }},
    {"visible", [](DemoForm& f) { f.Command1.setVisible(false); },
     [](view::QtView& v, DemoForm& f) { return v.widgetOf(f.Command1)->isHidden(); }},
    {"enabled", [](DemoForm& f) { f.Command2.setEnabled(false); },
     [](view::QtView& v, DemoForm& f) { return !v.widgetOf(f.Command2)->isEnabled(); }},
    {"back colour &HBBGGRR", [](DemoForm& f) { f.Text1.setBackColor(0x0000FF); },
     [](view::QtView& v, DemoForm& f) { return v.widgetOf(f.Text1)->palette().color(QPalette::Base) == QColor(255, 0, 0); }},
    {"fore colour", [](DemoForm& f) { f.Label1.setForeColor(0xFF0000); },
     [](view::QtView& v, DemoForm& f) { return v.widgetOf(f.Label1)->palette().color(QPalette::WindowText) == QColor(0, 0, 255); }},
    {"check value", [](DemoForm& f) { f.Check1.setValue(ui::vbChecked); },
     [](view::QtView& v, DemoForm& f) { return as<QCheckBox>(v, f.Check1)->isChecked(); }},
    {"list index", [](DemoForm& f) { f.List1.setListIndex(2); },
     [](view::QtView& v, DemoForm& f) { return as<QListWidget>(v, f.List1)->currentRow() == 2; }},
    {"geometry", [](DemoForm& f) { f.Command1.Move(1500, 3000, 1500, 450); },
     [](view::QtView& v, DemoForm& f) { return v.widgetOf(f.Command1)->geometry() == QRect(100, 200, 100, 30); }},
    {"font", [](DemoForm& f) { f.Label1.setFontSize(12); },
     [](view::QtView& v, DemoForm& f) { return v.widgetOf(f.Label1)->font().pixelSize() == 16; }},
    {"frame caption", [](DemoForm& f) { f.Frame1.setCaption(QStringLiteral("モード")); },
     [](view::QtView& v, DemoForm& f) { return as<QGroupBox>(v, f.Frame1)->title() == QStringLiteral("モード"); }},
    {"form caption", [](DemoForm& f) { f.setCaption(QStringLiteral("交信記録")); },
     [](view::QtView& v, DemoForm& f) { return v.widgetOf(f)->windowTitle() == QStringLiteral("交信記録"); }},
};

TEST_F(DemoView, modelChange_updatesItsWidget) {
    for (const ModelChange& c : kChanges) {
        // Each change runs inside runEvent, as a change made by an event handler would. The
        // changes pile up on one form, and none is undone.
        program.runEvent([&] { c.change(form()); });
        EXPECT_TRUE(c.shown(view, form())) << c.what;
    }
}

TEST_F(DemoView, systemColour_takesThePaletteRole) {
    // A system colour constant set as a back colour lands on the text box's Base role as the
    // palette's button colour, just as qtColor maps it.
    program.runEvent([&] { form().Text1.setBackColor(ui::vbButtonFace); });
    EXPECT_EQ(view.widgetOf(form().Text1)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
}

TEST_F(DemoView, formHidden_hidesItsWindow) {
    ASSERT_TRUE(window()->isVisible());
    program.runEvent([&] { form().Hide(); });
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(DemoView, closeBox_unloadsTheFormThroughTheModel) {
    // QPointer turns null once the widget is deleted, which lets the test see the deferred
    // deletion happen.
    QPointer<QWidget> shown = window();
    QCloseEvent close;
    // Sending the close event directly stands in for the user pressing the window's close box.
    QCoreApplication::sendEvent(shown, &close);
    EXPECT_EQ(program.log, QStringList{QStringLiteral("Unload")});
    EXPECT_FALSE(program.isLoaded(QStringLiteral("Demo")));
    // The window goes by deferred deletion, so it still exists until the posted deletions are
    // carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

TEST_F(DemoView, closeBox_cancelledByUnload_keepsTheWindow) {
    // With Tag set to "keep", the test expects the demo form's unload to be cancelled, so the
    // close leaves the window in place.
    form().Tag = QStringLiteral("keep");
    QWidget* before = window();
    QCloseEvent close;
    QCoreApplication::sendEvent(before, &close);
    ASSERT_TRUE(program.isLoaded(QStringLiteral("Demo")));
    // The same widget, not a new one, must still stand for the form.
    EXPECT_EQ(window(), before);
    EXPECT_TRUE(before->isVisible());
}

TEST_F(DemoView, handlerUnloadingItsOwnForm_fromAClick_leavesNoWidget) {
    form().Command1.onClick = [this] { program.Unload(form()); };
    QWidget* button = view.widgetOf(form().Command1);
    // Press and release are sent straight to the button widget, so the click arrives through the
    // widget's own event handling while the handler unloads the form that owns the button.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
    EXPECT_FALSE(program.isLoaded(QStringLiteral("Demo")));
    // Deletions held back during the click are carried out now, before the form is asked for
    // again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Loading it again gives a fresh window.
    EXPECT_NE(window(), nullptr);
}

TEST_F(DemoView, endFromAHandler_closesTheWindowsAndEndsTheView) {
    bool ended = false;
    // onProgramEnded is how the view reports that End was called; the flag shows that it fired
    // during the click.
    view.onProgramEnded = [&] { ended = true; };
    form().Command1.onClick = [this] { program.End(); };
    QPointer<QWidget> shown = window();
    // QTest::mouseClick runs both press and release on the button, so the handler's End runs
    // inside the widget's event handling.
    QTest::mouseClick(view.widgetOf(form().Command1), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(ended);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

// A form with no border, 3000 by 1500 twips, that asks to be dragged on any mouse press.
class Borderless : public ui::Form {
public:
    static constexpr const char* kName = "Borderless";
    explicit Borderless(ui::Application& app) : ui::Form(app, kName) {
        // BorderStyle 0 is what makes the view give the window the frameless flag.
        BorderStyle = 0;
        Move(0, 0, 3000, 1500);
        onMouseDown = [this](int, int, double, double) { DragMove(); };
    }
};

TEST_F(DemoView, borderlessForm_hasAFramelessWindowOfItsFullSize) {
    program.registerForm<Borderless>();
    Borderless& f = program.form<Borderless>();
    QWidget* w = view.widgetOf(f);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    // At 15 twips a pixel, 3000 by 1500 twips is 200 by 100 pixels, which is the whole window
    // because there is no frame to take off.
    EXPECT_EQ(w->size(), QSize(200, 100));
    program.runEvent([&] { f.Show(); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &press);  // asks the system to move the window; nothing breaks offscreen
    // The same widget must still stand for the form after the drag request.
    EXPECT_TRUE(view.widgetOf(f) == w);
}

// Captions laid out to fill their boxes in the Windows fonts run a little wider in the IPA fonts:
// the view draws them narrower so that they show whole, within the room the design leaves beside
// them; a caption far wider than its box stays cut, as on Windows.
TEST_F(DemoView, captionWiderOnlyByTheFontsLetters_showsWhole_farWiderOneStaysCut) {
    // One design of controls, the control to check, and whether its caption must show whole. The
    // designs build on one another, because the form is never reset between cases.
    struct Case {
        const char* what;
        void (*design)(DemoForm&);
        const char* control;
        bool fits;
    } cases[] = {
        {"check box beside another control",
         [](DemoForm& f) {
             f.Combo1.Move(4410, 600, 1500, 360);
             // Check1 ends at 4390 twips and Combo1 starts at 4410, which leaves 20 twips of room
             // beside the caption.
             f.Check1.Move(2800, 600, 1590, 240);
             f.Check1.setCaption(QStringLiteral("Confirming Our OSO"));
         },
         "Check1", true},
        {"box-only check box", [](DemoForm& f) { f.Check1.Move(2800, 600, 255, 240); f.Check1.setCaption(QStringLiteral("Check1")); },
         "Check1", false},
        {"one-line button", [](DemoForm& f) { f.Command1.Move(120, 5400, 1635, 315); f.Command1.setCaption(QStringLiteral("TuboHAMLOG Mirelka")); },
         "Command1", true},
        {"label partly under a text box",
         [](DemoForm& f) {
             f.Text1.Move(2240, 1800, 440, 285);
             // Label1 runs from 1990 to 2365 twips, partly under the text box that starts at 2240.
             f.Label1.Move(1990, 1860, 375, 255);
             f.Label1.setCaption(QStringLiteral("Inp"));
         },
         "Label1", true},
        {"clock label beside another label",
         [](DemoForm& f) {
             f.Check1.Move(2640, 2380, 495, 240);
             f.Label1.Move(10, 2380, 2595, 240);
             f.Label1.setCaption(QStringLiteral(" 令和 08年12月14日 02:20:00 PM "));
         },
         "Label1", true},
    };
    for (const Case& c : cases) {
        program.runEvent([&] { c.design(form()); });
        // Pending layout and paint events are handled before any size is measured.
        QApplication::processEvents();
        const QStringList misfits = view::misfits(view, form());
        // The trailing space keeps the filter to this one control, so "Demo.Check1 " does not
        // match a name such as "Demo.Check10".
        const QString name = QStringLiteral("Demo.%1 ").arg(QString::fromLatin1(c.control));
        EXPECT_EQ(!misfits.filter(name).isEmpty(), !c.fits) << c.what << ": " << misfits.join(QLatin1Char('\n')).toStdString();
    }
    // The widened check box stops where the control beside it starts.
    program.runEvent([&] { cases[0].design(form()); });
    // The first design is applied again after the other cases moved the controls. The widened
    // check box must fit and must end no further right than Combo1's left edge.
    ASSERT_TRUE(view::misfits(view, form()).filter(QStringLiteral("Demo.Check1 ")).isEmpty());
    EXPECT_LE(view.widgetOf(form().Check1)->geometry().right(), view.widgetOf(form().Combo1)->x());
}

// A label that sizes itself follows every caption it is given, on one line, from its own place: a
// status label designed one character wide shows each message whole.
TEST_F(DemoView, selfSizingLabel_takesTheSizeOfEachCaptionOnOneLine) {
    program.runEvent([&] {
        // 2925, 120 twips is 195, 8 pixels, and 225 twips of width is 15 pixels, the room of one
        // character.
        form().Label1.Move(2925, 120, 225, 300);
        form().Label1.BorderStyle = 1;
        form().Label1.AutoSize = true;
        form().Label1.setAlignment(ui::vbCenter);
        // A 12-point face has a pixel size of 16, already more than the 15 pixels the label was
        // designed with.
        form().Label1.setFont(ui::Font{QStringLiteral("ＭＳ 明朝"), 12, true});
    });
    QWidget* w = view.widgetOf(form().Label1);
    ASSERT_TRUE(w);
    int oneCharWidth = 0;
    for (const char* caption : {" 交 信 歴 無 ", " 追加保存 ", "交", " 複数回交信 "}) {
        program.runEvent([&] { form().Label1.setCaption(QString::fromUtf8(caption)); });
        QApplication::processEvents();
        EXPECT_TRUE(view::misfits(view, form()).filter(QStringLiteral("Demo.Label1 ")).isEmpty())
            << caption << ": " << view::misfits(view, form()).join(QLatin1Char('\n')).toStdString();
        // The label grows from its left edge only: whatever the caption's length, it stays at 195,
        // 8 plus the offset of the form's inside.
        EXPECT_EQ(w->pos(), QPoint(195, 8) + view.insideOffset(form())) << caption;
        const QFontMetrics fm(w->font());
        // A height under two line heights means the caption was not wrapped onto a second line.
        EXPECT_LT(w->height(), 2 * fm.height()) << caption;  // one line
        // The width of the one-character caption is kept as the measure for the last, much longer
        // caption.
        if (QString::fromUtf8(caption) == QStringLiteral("交")) oneCharWidth = w->width();
    }
    EXPECT_GT(w->width(), 3 * oneCharWidth);  // the last caption is far wider than one character
}

}  // namespace
}  // namespace view_testing
