// A main window browsing a small log held in the log table, for the new-card and call-search tests.
#pragma once

#include "app/programs.h"
#include "lists/window/form8.h"
#include "mainwin/entry/buttonsets.h"
#include "mainwin/entry/form5.h"
#include "mainwin/form1.h"
#include "program_test.h"
#include "qstring_print.h"
#include "store/folders.h"
#include "store/logtables.h"

#include <gtest/gtest.h>
#include <vector>

namespace testing_support {

struct Contact {
    const char* call;
    const char* date = "2024/05/03";
    bool received = false;
};

class CardLog : public ProgramTest<plovane::Program> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<plovane::Form1>();
        plovane::Module1& m = M();
        m.sQSLI[17] = QStringLiteral("ZZ0XYZ");
        form<plovane::Form8>();  // its load takes the own call from item 17
        m.sAPPDIR = QStringLiteral("C:\\PLOVANE\\");
        plovane::rebuildStationFileNames(m);
        m.sQSLI[28] = QStringLiteral("1000");
        m.sQSLI[29] = QStringLiteral("2000");
        m.sQSLI[123] = QStringLiteral("000077");
    }

    plovane::Module1& M() { return program->module1; }
    plovane::Form1& f1() { return form<plovane::Form1>(); }

    static plovane::QslRec record(const Contact& c, int recno) {
        plovane::QslRec r;
        r.CALL = QString::fromUtf8(c.call);
        r.NAME = QStringLiteral("Taro");
        r.CARDNO = plovane::sixDigits(recno);
        r.DATE = QString::fromUtf8(c.date);
        r.TIME = QStringLiteral("12:34J");
        r.RST = QStringLiteral("57 55 ");
        r.MHZ = QStringLiteral(" 144");
        r.MODE = QStringLiteral("SSB");
        r.POWER = QStringLiteral("50");
        r.FLAGS = QString::fromUtf8(c.received ? "UXCJPI" : "XXCJPI");
        r.DESIGN = QStringLiteral("CC");
        return r;
    }

    // Record n of the log is contacts[n - 1].
    void makeLog(const std::vector<Contact>& contacts) {
        plovane::Form8& tables = form<plovane::Form8>();
        const int count = int(contacts.size());
        plovane::prepareLogTable(tables.MSHFlexGrid2, count);
        plovane::prepareLogTable(tables.MSHFlexGrid3, count);
        for (int n = 1; n <= count; ++n) {
            const plovane::QslRow row = plovane::rowFromRecord(record(contacts[size_t(n - 1)], n), n);
            plovane::setTableRow(tables.MSHFlexGrid2, n, row);
            plovane::setTableRow(tables.MSHFlexGrid3, n, row);
        }
        M().iRECCNT = count;
    }

    // The window as the start button leaves it: the card face and the entry panel, the last record.
    plovane::Form1& browse() {
        plovane::Form1& f = f1();
        f.Show();
        f.Frame3.setVisible(false);
        f.Frame1.setVisible(true);
        f.Frame4.setVisible(true);
        M().iRECNO = M().iRECCNT;
        program->runEvent([&] { f.ABCGET(M().iRECNO, M().sOWNCALL); });
        plovane::applyButtonSet(f, plovane::EntryState::Browse);
        M().sMODE = QStringLiteral("ST");
        return f;
    }

    void typeAndEnter(ui::TextBox& box, const QString& text) {
        ASSERT_TRUE(input->typeText(box, text)) << box.name().toStdString();
        input->key(box, ui::vbKeyReturn);
    }

    // A card search as the user starts it: a press in the call box, the call, Enter.
    void cardSearch(const char* call) {
        plovane::Form1& f = f1();
        ASSERT_TRUE(input->mouseDown(f.Text12));
        typeAndEnter(f.Text12, QString::fromUtf8(call));
    }

    QStringList hitLines() { return form<plovane::Form5>().List1.items(); }
};

}  // namespace testing_support
