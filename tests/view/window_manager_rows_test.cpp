// The list window's rows and the editor's calendar under a real window manager (run by
// with-window-manager.sh): the rows a page shows whole above the list window's bottom frame, and
// the calendar's day moved by the keys.
#include "platform/ui/flexgrid.h"
#include "real_widgets.h"
#include "window_manager.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QSpinBox>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace view_testing {
namespace {

// A station whose log holds `contacts` contacts, on a screen of `screen` ("1920 X 1080"), in the
// list mode entered from the detailed list.
QString listModeOn(int contacts, const char* screen) {
    const QString station = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# Five contacts"));
    if (station.isEmpty()) return {};
    return station + QStringLiteral(
        "write log \"C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLD.bak\" %1\n"
        "write line \"C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLI.bak\" 10 \"\\\" %1\\\"\"\n"
        "write line \"C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLI.bak\" 123 \"\\\"%2\\\"\"\n"
        "write line \"C:\\Program Files (x86)\\QSLTMP\\QSLSET.bak\" 19 \"\\\" %1\\\"\"\n"
        "answer Yes\nanswer OK\nscreen %3\nstart PLOVANE\nanswer No\n"
        "click Form1.Command15\nclick Form1.Command28\nclick Form7.Command7\n"
        "expect Form8.Visible \"True\"\n")
        .arg(contacts).arg(contacts, 6, 10, QLatin1Char('0')).arg(QString::fromLatin1(screen));
}

// What the list grid shows above the window's bottom frame: every row seen is seen whole but one
// cut by the bottom edge with more rows after it, as many whole rows as fit, the current row
// whole among them. "" when all holds, else what does not.
QString rowsAboveTheFrame(RealWidgetRun& run) {
    auto* grid = dynamic_cast<ui::FlexGrid*>(run.program()->findControl(QStringLiteral("Form8.MSHFlexGrid1")));
    auto* table = qobject_cast<QTableView*>(run.widget(QStringLiteral("Form8.MSHFlexGrid1")));
    QWidget* frame = run.widget(QStringLiteral("Form8.Frame1"));
    if (!grid || !table || !frame || !table->isVisible()) return QStringLiteral("no list grid");
    QWidget* window = table->window();
    // The part of the rows' room the user sees: inside the window, above the frame.
    QRect seen = QRect(table->viewport()->mapTo(window, QPoint(0, 0)), table->viewport()->size()) & window->rect();
    if (frame->isVisible()) seen.setBottom(std::min(seen.bottom(), frame->mapTo(window, QPoint(0, 0)).y() - 1));
    // A row's band across the rows' room, its grid line included.
    const auto rowRect = [&](int r) {
        return QRect(table->viewport()->mapTo(window, QPoint(0, table->rowViewportPosition(r))),
                     QSize(table->viewport()->width(), table->rowHeight(r)));
    };
    QString wrong;
    const int rows = table->model()->rowCount();
    int whole = 0, firstWhole = -1, rowHeight = 0;
    for (int r = 0; r < rows; ++r) {
        const QRect at = rowRect(r);
        if (table->isRowHidden(r) || !at.intersects(seen)) continue;
        rowHeight = at.height();
        if (seen.contains(at)) {
            ++whole;
            if (firstWhole < 0) firstWhole = r;
        } else if (at.top() < seen.top() || r == rows - 1) {
            wrong += QStringLiteral(" row %1 cut (%2..%3 in %4..%5);").arg(r + grid->FixedRows()).arg(at.top()).arg(at.bottom())
                         .arg(seen.top()).arg(seen.bottom());
        }
    }
    if (!seen.contains(rowRect(grid->Row() - grid->FixedRows())))
        wrong += QStringLiteral(" the current row %1 is not whole in sight;").arg(grid->Row());
    const int fit = rowHeight > 0 ? seen.height() / rowHeight : 0;
    if (firstWhole >= 0 && whole != std::min(fit, rows - firstWhole))
        wrong += QStringLiteral(" %1 whole rows seen where %2 fit;").arg(whole).arg(fit);
    return wrong;
}

// The count of rows a page the list window shows.
QString rowsAPage(RealWidgetRun& run) {
    QString rows;
    run.program()->findControl(QStringLiteral("Form8.Label13"))->getProperty(QStringLiteral("Caption"), rows);
    return rows;
}

// At every rows-a-page setting, as "表↓" steps it up (round to 10 again) and "↑表" down, on either
// screen and on a log longer and one shorter than the list's 500 rows, the rows the list shows are
// whole above the window's bottom frame, and the current row, the newest, is one of them. At 20
// rows the keys move the current row over the list (the grid has the keys after "↑表"), and it
// stays whole.
TEST(WindowManagerView, listMode_showsWholeRowsAboveItsFrame_theCurrentOneAmongThem_atEveryRowsAPage) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    struct Case { int contacts; const char* screen; } cases[] = {{520, "1920 X 1080"}, {520, "1024 X 768"}, {80, "1920 X 1080"}};
    const char* const buttons[] = {"Command2", "Command2", "Command2", "Command2", "Command2", "Command2", "Command2",
                                   "Command6", "Command6", "Command6"};
    const char* const keys[] = {"PageUp", "PageUp", "PageDown", "Down", "Up", "Home", "PageDown", "PageDown", "End"};
    for (const Case& c : cases) {
        const std::string which = QStringLiteral("%1 contacts on %2").arg(c.contacts).arg(QString::fromLatin1(c.screen)).toStdString();
        RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
        const QString start = listModeOn(c.contacts, c.screen);
        ASSERT_FALSE(start.isEmpty());
        ASSERT_TRUE(run.run(start)) << run.failureText();
        EXPECT_EQ(rowsAboveTheFrame(run).toStdString(), "") << which << ", 10 rows";
        bool keysTried = false;
        for (const QString button : buttons) {
            ASSERT_TRUE(run.run(QStringLiteral("click Form8.%1\n").arg(button))) << run.failureText();
            const QString rows = rowsAPage(run);
            EXPECT_EQ(rowsAboveTheFrame(run).toStdString(), "") << which << ", " << button.toStdString() << " to " << rows.toStdString();
            if (rows != QLatin1String("20")) continue;
            if (c.contacts == 520 && button == QLatin1String("Command2"))
                run.shot(QStringLiteral("twenty-rows-%1").arg(QString::fromLatin1(c.screen).remove(QLatin1Char(' '))));
            if (button != QLatin1String("Command6") || keysTried) continue;
            keysTried = true;
            for (const char* key : keys) {
                ASSERT_TRUE(run.run(QStringLiteral("key Form8.MSHFlexGrid1 %1\n").arg(QString::fromLatin1(key)))) << run.failureText();
                EXPECT_EQ(rowsAboveTheFrame(run).toStdString(), "") << which << ", 20 rows, " << key;
            }
        }
        EXPECT_TRUE(keysTried) << which;
    }
}

// Columns moved by the mouse on the list's real headings: the header draws each moved column at
// its new place with its own heading and cells, and a click on a row under the moved columns opens
// that row's record in the editor.
TEST(WindowManagerView, listMode_headingClicksMoveColumns_eachDrawnWithItsOwnCells_andARowOpensItsRecord) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString start = listModeOn(600, "1920 X 1080");
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start)) << run.failureText();
    auto* grid = dynamic_cast<ui::FlexGrid*>(run.program()->findControl(QStringLiteral("Form8.MSHFlexGrid1")));
    auto* table = qobject_cast<QTableView*>(run.widget(QStringLiteral("Form8.MSHFlexGrid1")));
    ASSERT_TRUE(grid && table);
    QHeaderView* header = table->horizontalHeader();
    // The heading drawn at a place, pressed where it shows on the screen.
    const auto pressHeadingAt = [&](int place) {
        QTest::qWait(QApplication::doubleClickInterval() + 100);  // a click of its own, not a double click
        const int section = header->logicalIndex(place - grid->FixedCols());
        table->scrollTo(table->model()->index(0, section));
        QCoreApplication::processEvents();
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
        return clickOnScreen(header->viewport()->mapToGlobal(at));
    };
    const QString qth = grid->TextMatrix(0, 14), out = grid->TextMatrix(0, 10);
    ASSERT_EQ(qth, QStringLiteral("QTH1"));
    ASSERT_TRUE(pressHeadingAt(14));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->columnAt(1) == 14; }, 5000));
    ASSERT_TRUE(pressHeadingAt(11));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->columnAt(1) == 10; }, 5000))
        << "drawn first: " << grid->columnAt(1) << ", then " << grid->columnAt(2) << "; header first "
        << header->logicalIndex(0);
    QCoreApplication::processEvents();
    // The header draws the grid's order, each heading over its own column.
    for (int place = grid->FixedCols(); place < grid->Cols(); ++place) {
        const int section = header->logicalIndex(place - grid->FixedCols());
        EXPECT_EQ(section + grid->FixedCols(), grid->columnAt(place)) << "place " << place;
        EXPECT_EQ(table->model()->headerData(section, Qt::Horizontal).toString(), grid->TextMatrix(0, section + grid->FixedCols()));
    }
    EXPECT_EQ(table->model()->headerData(header->logicalIndex(0), Qt::Horizontal).toString(), out);
    EXPECT_EQ(table->model()->headerData(header->logicalIndex(1), Qt::Horizontal).toString(), qth);
    table->scrollTo(table->model()->index(table->rowAt(0), header->logicalIndex(0)));
    QCoreApplication::processEvents();
    run.shot(QStringLiteral("moved-columns"));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager/moved-columns-screen.png"));
    // A row clicked under the call heading, wherever it is drawn: its own record opens.
    const int row = table->rowAt(table->viewport()->height() / 2);
    ASSERT_GE(row, 0);
    const QRect cell = table->visualRect(table->model()->index(row, 1 - grid->FixedCols()));  // column 1, the call
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    ASSERT_TRUE(clickOnScreen(table->viewport()->mapToGlobal(cell.center())));
    const int gridRow = row + grid->FixedRows();
    const QString record = grid->TextMatrix(gridRow, 21).trimmed();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QString text;
        ui::Control* box = run.program()->findControl(QStringLiteral("Form15.Text3"));
        return box && box->getProperty(QStringLiteral("Text"), text) && text.trimmed() == grid->TextMatrix(gridRow, 3).trimmed();
    }, 5000)) << "the editor shows the card of row " << gridRow << ", record " << record.toStdString();
    run.shot(QStringLiteral("moved-columns-row-opened"));
}

// The editor's calendar, opened on top with the keys, moves its day by the arrow, page, Home and End
// keys, the model's value and the day shown alike; a click on the day the keys reached picks it
// as any click on a day does, and Enter picks it too.
TEST(WindowManagerView, editorsCalendar_movesItsDayByTheKeys_andThePickHandsItOver) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString start = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    const QString open = QStringLiteral("click Form15.Label4\nexpect Form16.Visible \"True\"\n");
    ASSERT_TRUE(run.run(start + QStringLiteral("click Form18.Command3\nset Form15.Text4.Text \"27/01/15\"\n") + open))
        << run.failureText();
    const auto calendar = [&] { return run.widget(QStringLiteral("Form16.MonthView1")); };
    const auto shownDay = [&] { return static_cast<QCalendarWidget*>(calendar())->selectedDate().toString(Qt::ISODate).toStdString(); };
    const auto value = [&] {
        QString v;
        run.program()->findControl(QStringLiteral("Form16.MonthView1"))->getProperty(QStringLiteral("Value"), v);
        return QDate(1899, 12, 30).addDays(v.toLongLong()).toString(Qt::ISODate).toStdString();
    };
    ASSERT_EQ(value(), "2026-12-14") << "today";
    struct Step { const char* key; const char* day; } steps[] = {
        {"Right", "2026-12-15"}, {"Right", "2026-12-16"}, {"Down", "2026-12-23"}, {"Left", "2026-12-22"},
        {"Up", "2026-12-15"}, {"PageDown", "2027-01-15"}, {"PageUp", "2026-12-15"}, {"End", "2026-12-31"},
        {"PageDown", "2027-01-31"}, {"PageDown", "2027-02-28"}, {"Home", "2027-02-01"},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(run.run(QStringLiteral("key Form16.MonthView1 %1\n").arg(QString::fromLatin1(s.key)))) << run.failureText();
        EXPECT_EQ(value(), s.day) << s.key;
        EXPECT_EQ(shownDay(), s.day) << s.key;
        if (&s == &steps[1]) run.shot(QStringLiteral("calendar-two-rights"));
    }
    auto* cal = static_cast<QCalendarWidget*>(calendar());
    EXPECT_EQ(cal->yearShown() * 100 + cal->monthShown(), 202702) << "the month of the day";

    // The mouse on the day the keys reached.
    auto* days = cal->findChild<QTableView*>();
    ASSERT_TRUE(days);
    const QModelIndex at = days->currentIndex();
    ASSERT_TRUE(at.isValid());
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(at).center());
    ASSERT_TRUE(run.run(QStringLiteral("expect Form16.Loaded \"False\"\nexpect Form15.Text4.Text \"27/02/01\"\n"
                                       "expect Form15.Label4.Caption \"20' DATE\"\n")))
        << run.failureText();

    // Opened again, on today: two days on with the keys, and Enter.
    ASSERT_TRUE(run.run(open + QStringLiteral("key Form16.MonthView1 Right\nkey Form16.MonthView1 Right\n"
                                              "key Form16.MonthView1 Enter\nexpect Form16.Loaded \"False\"\n"
                                              "expect Form15.Text4.Text \"26/12/16\"\n")))
        << run.failureText();
}

// The editor's calendar turned to another year with its own year box, by the mouse and the keyboard
// as a user does: the page shows the same day of December 1999 selected, Enter hands that day over,
// and the correction stores it.
TEST(WindowManagerView, editorsCalendar_yearTypedInItsYearBoxAndEnter_handOverTheDayShown_andTheSaveStoresIt) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString start = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start + QStringLiteral("click Form18.Command3\nexpect Form15.Text1.Text \"  JA1AAA\"\n"
                                               "click Form15.Label4\nexpect Form16.Visible \"True\"\n")))
        << run.failureText();
    ASSERT_TRUE(windowManagerCaughtUp());
    auto* calendar = static_cast<QCalendarWidget*>(run.widget(QStringLiteral("Form16.MonthView1")));
    ASSERT_TRUE(calendar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == calendar->window(); }, 5000));
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 14)) << "opened on today";
    QWidget* yearButton = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* yearBox = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    ASSERT_TRUE(yearButton && yearBox);
    ASSERT_TRUE(clickOnScreen(yearButton->mapToGlobal(yearButton->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yearBox->isVisible() && yearBox->hasFocus(); }, 5000));
    ASSERT_TRUE(typeText(QStringLiteral("1999")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yearBox->text() == QLatin1String("1999"); }, 5000)) << yearBox->text().toStdString();
    run.shot(QStringLiteral("calendar-year-typed"));
    ASSERT_TRUE(pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.program()->loadedForm(QStringLiteral("Form16")); }, 5000))
        << "the calendar closes on Enter";
    ASSERT_TRUE(run.run(QStringLiteral("expect Form15.Text4.Text \"99/12/14\"\nexpect Form15.Label4.Caption \"19' DATE\"\n"
                                       "answer Yes\nanswer Yes\nclick Form15.Command1\n"
                                       "expect bytes \"C:\\Program Files (x86)\\PLOVANE\\JA1ABCQSLD.dat\" 0 "
                                       "\"JA1AAA    Taro      0000011999/12/14\"\n")))
        << run.failureText();
}

// The detailed list on 700 contacts under a real window manager: row 100 (record 299) clicked,
// then "D↑" clicked with the mouse; the row painted highlighted on the screen is the one of the
// record the card shows (the oldest page's last, record 500), and no other. Down on the keyboard
// then moves the highlight and the card together.
TEST(WindowManagerView, detailedList_rowHighlightedAfterOlderPage_isTheCardsRecord) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString station = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# Five contacts"));
    ASSERT_FALSE(station.isEmpty());
    ASSERT_TRUE(run.run(station + QStringLiteral(
        "write log \"C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLD.bak\" 700\n"
        "write line \"C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLI.bak\" 10 \"\\\" 700\\\"\"\n"
        "write line \"C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLI.bak\" 123 \"\\\"000700\\\"\"\n"
        "write line \"C:\\Program Files (x86)\\QSLTMP\\QSLSET.bak\" 19 \"\\\" 700\\\"\"\n"
        "answer Yes\nanswer OK\nscreen 1920 X 1080\nstart PLOVANE\nanswer No\n"
        "click Form1.Command15\nclick Form1.Command28\nexpect Form7.Visible \"True\"\n")))
        << run.failureText();
    auto* grid = dynamic_cast<ui::FlexGrid*>(run.program()->findControl(QStringLiteral("Form7.MSHFlexGrid1")));
    auto* table = qobject_cast<QTableView*>(run.widget(QStringLiteral("Form7.MSHFlexGrid1")));
    ASSERT_TRUE(grid && table);
    const auto recordOfRow = [&](int row) { return grid->TextMatrix(row, 21).trimmed().toInt(); };
    int row299 = 0;
    for (int r = 1; r < grid->Rows() && !row299; ++r)
        if (recordOfRow(r) == 299) row299 = r;
    ASSERT_GT(row299, 0);
    ASSERT_TRUE(run.run(QStringLiteral("cell Form7.MSHFlexGrid1 %1 1\nexpect Form1.Text43.Text \"000299\"\n").arg(row299)))
        << run.failureText();

    QWidget* older = run.widget(QStringLiteral("Form7.Command2"));
    ASSERT_TRUE(older && older->isVisible() && older->isEnabled());
    ASSERT_TRUE(windowManagerCaughtUp());
    ASSERT_TRUE(clickOnScreen(older->mapToGlobal(older->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recordOfRow(1) == 1; }, 10000)) << "the oldest page is listed";
    QApplication::processEvents();

    // The rows painted in the highlight's colour, by their records, among those in sight.
    const auto paintedHighlighted = [&] {
        table->viewport()->repaint();
        const QImage shot = table->viewport()->grab().toImage();
        const QColor highlight = QApplication::palette().color(QPalette::Highlight);
        QList<int> records;
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            const QRect at = table->visualRect(table->model()->index(r, 7));
            if (!at.isValid() || !shot.rect().contains(QPoint(at.right() - 2, at.center().y()))) continue;
            if (shot.pixelColor(at.right() - 2, at.center().y()) == highlight) records << recordOfRow(r + grid->FixedRows());
        }
        return records;
    };
    QString card;
    run.program()->findControl(QStringLiteral("Form1.Text43"))->getProperty(QStringLiteral("Text"), card);
    EXPECT_EQ(card.toStdString(), "000500") << "the page's newest record is on the card";
    EXPECT_EQ(paintedHighlighted(), QList<int>{500});
    run.shot(QStringLiteral("detailed-list-after-older-page"));

    // The highlighted row clicked with the mouse (the list takes the keyboard), then Up on the
    // keyboard: the highlight and the card move together.
    int row500 = 0;
    for (int r = 1; r < grid->Rows() && !row500; ++r)
        if (recordOfRow(r) == 500) row500 = r;
    // Clicked beside the column the highlight is read in: the current cell shows its focus frame.
    const QRect at = table->visualRect(table->model()->index(row500 - grid->FixedRows(), 2));
    ASSERT_TRUE(clickOnScreen(table->viewport()->mapToGlobal(at.center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); }, 5000));
    ASSERT_TRUE(pressKeys({QStringLiteral("Up")}));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QString now;
        run.program()->findControl(QStringLiteral("Form1.Text43"))->getProperty(QStringLiteral("Text"), now);
        return now == QLatin1String("000499");
    }, 5000));
    EXPECT_EQ(paintedHighlighted(), QList<int>{499});
}

}  // namespace
}  // namespace view_testing
