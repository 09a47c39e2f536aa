// The list mode on the shared search log: the station started with it and the list window and
// its bar shown, for the list search's tests.
#pragma once

#include "qstring_print.h"
#include "search_log.h"
#include "station_drive.h"

#include "lists/search/form13.h"
#include "lists/search/form14.h"
#include "lists/search/form20.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"

#include <gtest/gtest.h>

namespace search_testing {

class ListSearch : public lifecycle_testing::StationDrive {
protected:
    // The station started on the search log (or the given records) with the list mode's two
    // windows shown at the list mode's bar width.
    void openListMode(const std::vector<plovane::QslRec>& records = searchLog(), const std::map<int, QString>& stationItems = {})
    {
        startStopped(records, stationItems);
        program->runEvent([&] {
            bar().setWidth(9060);
            bar().Show();
            window().Show();
        });
    }

    plovane::Form10& bar() { return form<plovane::Form10>(); }
    plovane::Form8& window() { return form<plovane::Form8>(); }
    ui::FlexGrid& list() { return window().MSHFlexGrid1; }

    // The call typed into the bar's call box and Enter.
    void typeCall(const char* call)
    {
        ASSERT_TRUE(input->mouseDown(bar().Text1));
        ASSERT_TRUE(input->typeText(bar().Text1, QString::fromUtf8(call)));
        ASSERT_TRUE(input->key(bar().Text1, ui::vbKeyReturn));
    }
    void search() { ASSERT_TRUE(input->click(bar().Command6)); }

    // The listed rows as "column 0 call", one a row.
    QStringList rows()
    {
        QStringList out;
        for (int r = 1; r < list().Rows(); ++r) out << list().TextMatrix(r, 0) + u' ' + list().TextMatrix(r, 1);
        return out;
    }
};

inline QStringList lines(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

}  // namespace search_testing
