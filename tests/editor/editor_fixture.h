// A started station in the full-screen list mode, its list holding the whole log, for the
// contact editor's tests: rows are picked as the list does, and the file, the two log tables and
// the list can be compared record by record.
#pragma once

#include "station_drive.h"

#include "editor/form15.h"
#include "editor/form25.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "store/logtables.h"

#include <gtest/gtest.h>

namespace editor_testing {

class EditorTest : public lifecycle_testing::StationDrive {
protected:
    // The station started on these records, the list window placed under its bar with every
    // record listed, numbered by record.
    void startWith(const std::vector<plovane::QslRec>& records, const std::map<int, QString>& stationItems = {});
    // A row of the list picked: the editor opens on its record.
    void pickRow(int row);
    // Both questions of the correction save answered.
    void correctionSave(int first = ui::vbYes, int second = ui::vbYes);
    // The box's text selected whole and typed over.
    bool retype(ui::TextBox& box, const QString& text) {
        program->runEvent([&] { box.SetFocus(); });
        if (!box.hasFocus()) return false;
        box.setText(QString());
        return text.isEmpty() || input->typeText(box, text);
    }

    plovane::Form15& e() { return form<plovane::Form15>(); }
    plovane::Form8& lists() { return form<plovane::Form8>(); }
    ui::FlexGrid& list() { return lists().MSHFlexGrid1; }
    QByteArray logFile() { return contents(lifecycle_testing::kApp + lifecycle_testing::kCall + QStringLiteral("QSLD.dat")); }
    plovane::QslRec fileRecord(int n);
    // Record k of the file, row k of the log table, of its copy and of the list name the same
    // contact for every k, and there are exactly count of them.
    void expectFileTablesAndListAgree(int count);
    std::vector<testing_support::MsgBoxRecord> boxes() const { return svc.dialogs.shown(); }
};

}  // namespace editor_testing
