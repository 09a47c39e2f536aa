// A started station whose card view is shown, for the detailed list's tests: its log is made of
// the given records, the mouse tool is not installed and its question is answered No.
#pragma once

#include "station_drive.h"

#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "store/logtables.h"

#include <gtest/gtest.h>

namespace detail_testing {

class DetailList : public lifecycle_testing::StationDrive {
protected:
    void startWith(const std::vector<plovane::QslRec>& records, const std::map<int, QString>& programItems = {},
                   const std::map<int, QString>& stationItems = {})
    {
        installArchiver();
        stopStation(records, programItems, stationItems);
        startAnswering(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
        ASSERT_TRUE(input->click(f().Command15));
        ASSERT_TRUE(f().Frame1.Visible());
    }
    void startWith(int count) { startWith(lifecycle_testing::contacts(count)); }

    // "詳細 List" pressed; the list is rebuilt on every press.
    void openList(int button = ui::vbLeftButton) { ASSERT_TRUE(input->click(f().Command28, button)); }

    plovane::Form1& f() { return form<plovane::Form1>(); }
    plovane::Form7& d() { return form<plovane::Form7>(); }
    ui::FlexGrid& list() { return d().MSHFlexGrid1; }
    QString cell(int row, int col) { return list().TextMatrix(row, col); }
    const ui::FlexGrid& logTable() { return form<plovane::Form8>().MSHFlexGrid2; }
    QByteArray logFileBytes() { return contents(lifecycle_testing::kApp + lifecycle_testing::kCall + QStringLiteral("QSLD.dat")); }
    // A record of the log file as its 203 bytes would be read back.
    plovane::QslRec fileRecord(int n) { return plovane::decodeQslRec(logFileBytes().mid((n - 1) * plovane::kQslRecLength, plovane::kQslRecLength)); }
};

}  // namespace detail_testing
