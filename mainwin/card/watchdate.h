// The watch panel's date line: the one era date every road draws (the start, the calendar button,
// the date press, the day change, the era window, "TOP"), and the test that tells a Western line.
#pragma once

#include <QString>

namespace plovane {

// Today in the era form. Before the era began on 2019-05-01 the calendar's own era of the day
// ("平成31年4月30日"): a name that did not yet exist would date the day wrongly. From then on the
// station's era name (the calendar's while none is held), a blank, the era year (the year less
// 2018, no blank before it) and the day as "年m月d日" ("令和 1年5月1日", "令和 8年12月17日").
QString eraDateLine(const QString& eraName, double day);

// Whether the line is a Western date: "yyyy-mm-dd", or four digits alone (the design's "2022").
// Told by the whole shape, not by a leading "2", for an era name may begin with that digit.
bool isWesternDateLine(const QString& line);

}  // namespace plovane
