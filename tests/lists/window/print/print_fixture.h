// The list window's grid filled as a list of contacts, for the print window and its layout.
#pragma once

#include "app/programs.h"
#include "lists/window/form8.h"
#include "lists/window/print/form21.h"
#include "program_test.h"
#include "qstring_print.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace print_testing {

inline QString u(const char* s) { return QString::fromUtf8(s); }

// Cells of list row j: the number "00000#", a call and name that carry j, and usual values.
inline QStringList contactRow(int j) {
    const QString n = QString::number(j);
    return {QStringLiteral("%1").arg(j, 6, 10, QChar('0')), QStringLiteral("JA%1").arg(j), QStringLiteral("Op%1").arg(j),
            QStringLiteral("%1").arg(j, 6, 10, QChar('0')), QStringLiteral("2024/05/03"), QStringLiteral("12:34J"),
            QStringLiteral("59"), QStringLiteral("57"), QStringLiteral("430"), QStringLiteral("FM"), QStringLiteral("20"),
            QStringLiteral("A"), QStringLiteral("100110"), QStringLiteral("100-0001"), QStringLiteral("Chiyoda") + n};
}

class PrintTest : public testing_support::ProgramTest<plovane::Program> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<plovane::Form8>();
    }

    plovane::Form8& list() { return form<plovane::Form8>(); }

    // The heading row and `rows` contact rows, 22 columns as the list holds them.
    void fillList(int rows) {
        ui::FlexGrid& g = list().MSHFlexGrid1;
        g.setCols(22);
        g.setRows(rows + 1);
        g.setTextMatrix(0, 0, QStringLiteral("ListNo"));
        for (int j = 1; j <= rows; ++j) {
            const QStringList cells = contactRow(j);
            for (int c = 0; c < cells.size(); ++c) g.setTextMatrix(j, c, cells[c]);
        }
    }
};

}  // namespace print_testing
