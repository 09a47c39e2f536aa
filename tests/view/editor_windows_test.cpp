// The windows the contact editor opens, through the real widgets: the sort window beside it after
// "DT/Sot", the calendar from its date heading, the pop-up record editor from a double click on
// the list and the backup window from "圧縮/解凍BucUP"; each window pictured and measured by the
// fit check.
#include "real_widgets.h"
#include "tests/support/qstring_print.h"

#include "store/plovane.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QWheelEvent>
#include <QDate>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace view_testing {
namespace {

TEST(EditorWindowsView, sortCalendarPopupAndBackup_throughTheRealWidgets) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    const QString start = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start)) << run.failureText();
    run.shot(QStringLiteral("sort-window"));
    EXPECT_TRUE(run.run(QStringLiteral(
        "expect Form8.MSHFlexGrid2.TextMatrix(1,1) \"  JA1BBB\"\n"
        "click Form18.Command3\n"
        "expect Form18.Loaded \"False\"\n"
        "expect Form15.Command16.Caption \"Date Time\"\n"
        "expect Form15.Command16.Enabled \"True\"\n"
        "click Form15.Label4\n"
        "expect Form16.Visible \"True\"\n")))
        << run.failureText();
    run.shot(QStringLiteral("editor-calendar"));
    EXPECT_TRUE(run.run(QStringLiteral(
        "day Form16.MonthView1 2026-11-20\n"
        "expect Form16.Loaded \"False\"\n"
        "expect Form15.Text4.Text \"26/11/20\"\n"
        // The day picked is not saved: the row pressed asks before it goes.
        "answer Yes\n"
        "cell Form8.MSHFlexGrid1 2 1\n"
        "dblcell Form8.MSHFlexGrid1 2 1\n"
        "expect Form26.Visible \"True\"\n"
        "expect Form15.Enabled \"False\"\n")))
        << run.failureText();
    run.shot(QStringLiteral("popup-editor"));
    EXPECT_TRUE(run.run(QStringLiteral(
        "click Form26.Command3\n"
        "expect Form26.Loaded \"False\"\n"
        "expect Form15.Enabled \"True\"\n"
        "answer OK\n"
        "click Form15.Command8\n"
        "expect Form18.Visible \"True\"\n")))
        << run.failureText();
    run.shot(QStringLiteral("backup-window"));
    // The windows these steps opened, and the editor's sort button.
    EXPECT_EQ(run.misfitsOf({QStringLiteral("Form26."), QStringLiteral("Form16."), QStringLiteral("Form18."),
                             QStringLiteral("Form15.Command16 ")}),
              QStringList());
}

// The calendar turns its page by its own controls too: its year box, its month arrows. Whatever the
// user navigated with, the day the page shows selected is the model's day, and Enter or a click on
// that day hands it over: the editor's date box takes the day shown, never today's.
TEST(EditorWindowsView, calendarsOwnYearBoxAndMonthArrows_theDayShownIsTheDayHandedOver) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    const QString start = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start + QStringLiteral("click Form18.Command3\n"))) << run.failureText();
    QCalendarWidget* calendar = nullptr;
    const auto part = [&](const char* name) { return calendar->findChild<QWidget*>(QString::fromLatin1(name)); };
    const auto days = [&] { return calendar->findChild<QTableView*>(); };
    const auto typeYear = [&](const char* year) {
        QTest::mouseClick(part("qt_calendar_yearbutton"), Qt::LeftButton);
        auto* box = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(year));
        QTest::keyClick(box, Qt::Key_Return);
    };
    const auto arrow = [&](const char* name) { QTest::mouseClick(part(name), Qt::LeftButton); };
    const auto enterOnTheDays = [&] { QTest::keyClick(days(), Qt::Key_Return); };
    const auto clickTheDayShown = [&] {
        QTableView* view = days();
        const QModelIndex at = view->currentIndex();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
    };
    struct Road {
        const char* how;
        std::function<void()> navigate;  // from today, 2026-12-14
        QDate shown;                     // the page's selected day afterwards
        std::function<void()> pick;
        const char* box;
        const char* heading;
    };
    const Road roads[] = {
        {"year box 1999, its Enter", [&] { typeYear("1999"); }, QDate(1999, 12, 14), [] {}, "99/12/14", "19' DATE"},
        {"year box 2031, Enter on the days", [&] { typeYear("2031"); }, QDate(2031, 12, 14), enterOnTheDays, "31/12/14", "20' DATE"},
        {"month arrow back, Enter", [&] { arrow("qt_calendar_prevmonth"); }, QDate(2026, 11, 14), enterOnTheDays, "26/11/14", "20' DATE"},
        {"month arrow on twice, a click on the day shown",
         [&] { arrow("qt_calendar_nextmonth"); arrow("qt_calendar_nextmonth"); }, QDate(2027, 2, 14), clickTheDayShown,
         "27/02/14", "20' DATE"},
        {"the wheel a notch down over the days, Enter",
         [&] {
             QWidget* area = days()->viewport();
             const QPointF at = area->rect().center();
             QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(area, &wheel);
         },
         QDate(2027, 1, 14), enterOnTheDays, "27/01/14", "20' DATE"},
        // From the 31st of January the arrow gives February's last day, as the page key does.
        {"keys to 2027-01-31, month arrow on, Enter",
         [&] {
             QTest::keyClick(days(), Qt::Key_PageDown);
             QTest::keyClick(days(), Qt::Key_End);
             arrow("qt_calendar_nextmonth");
         },
         QDate(2027, 2, 28), enterOnTheDays, "27/02/28", "20' DATE"},
    };
    for (const Road& r : roads) {
        ASSERT_TRUE(run.run(QStringLiteral("click Form15.Label4\nexpect Form16.Visible \"True\"\n"))) << r.how << run.failureText();
        calendar = static_cast<QCalendarWidget*>(run.widget(QStringLiteral("Form16.MonthView1")));
        ASSERT_TRUE(calendar) << r.how;
        r.navigate();
        if (run.program()->loadedForm(QStringLiteral("Form16"))) {
            EXPECT_EQ(calendar->selectedDate(), r.shown) << r.how;
            QString value;
            run.program()->findControl(QStringLiteral("Form16.MonthView1"))->getProperty(QStringLiteral("Value"), value);
            EXPECT_EQ(QDate(1899, 12, 30).addDays(value.toLongLong()), r.shown) << r.how << ": the day Enter picks";
            r.pick();
        }
        EXPECT_TRUE(run.run(QStringLiteral("expect Form16.Loaded \"False\"\nexpect Form15.Text4.Text \"%1\"\n"
                                           "expect Form15.Label4.Caption \"%2\"\n")
                                .arg(QString::fromLatin1(r.box), QString::fromUtf8(r.heading))))
            << r.how << ": " << run.failureText();
    }
}

// The main window's date heading opens the same calendar: a year typed in its year box and Enter put
// that day of the page shown into the card's date boxes, with its century.
TEST(EditorWindowsView, mainWindowsCalendar_yearBoxAndEnter_putTheDayShownOnTheCard) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    const QString start = scenario(QStringLiteral("card-keeps-its-date-and-record-30.script"),
                                   QStringLiteral("# Record 12 corrected"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start + QStringLiteral("click Form1.Label22\nexpect Form16.Visible \"True\"\n"))) << run.failureText();
    auto* calendar = static_cast<QCalendarWidget*>(run.widget(QStringLiteral("Form16.MonthView1")));
    ASSERT_TRUE(calendar);
    QTest::mouseClick(calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_yearbutton")), Qt::LeftButton);
    auto* box = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    ASSERT_TRUE(box);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1999"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(run.run(QStringLiteral("expect Form16.Loaded \"False\"\nexpect Form1.Text28.Text \"99/12/14\"\n"
                                       "expect Form1.Text1.Text \"99/12/14\"\nexpect Form1.Label22.Caption \"19'  DATE\"\n")))
        << run.failureText();
}

// The received-card statistics of a station with three bands: the narrow window keeps its "CLS"
// inside, beside the grand total, and a click on it hides the window.
TEST(EditorWindowsView, statisticsOfThreeBands_clsInsideTheNarrowWindow) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    const QString start = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start)) << run.failureText();
    // Three band items, as a station on 430, 144 and 1200 MHz keeps them.
    auto* station = dynamic_cast<plovane::Plovane*>(run.program());
    ASSERT_NE(station, nullptr);
    for (int item = 73; item <= 79; ++item) station->module1.sQSLI[size_t(item)].clear();
    EXPECT_TRUE(run.run(QStringLiteral(
        "press Form10.Command3\n"
        "expect Form9.Visible \"True\"\n"
        "expect Form9.Width \"4580\"\n")))
        << run.failureText();
    run.shot(QStringLiteral("statistics-narrow"));
    // The totals frame is cut by the window's edge by design (it covers the rows below the totals).
    EXPECT_EQ(run.misfitsOf({QStringLiteral("Form9.Command1 "), QStringLiteral("Form9.Label101 "),
                             QStringLiteral("Form9.Label102 ")}),
              QStringList());
    EXPECT_TRUE(run.run(QStringLiteral("click Form9.Command1\nexpect Form9.Visible \"False\"\n")))
        << run.failureText();
}

}  // namespace
}  // namespace view_testing
