// A station's log file and band and mode items on a temporary drive, and the statistics run
// started the way either list's button starts it.
#pragma once

#include "app/programs.h"
#include "lists/stats/form9.h"
#include "lists/stats/qslcount.h"
#include "mainwin/form1.h"
#include "program_test.h"
#include "qstring_print.h"
#include "store/folders.h"
#include "store/qslrec.h"

#include <gtest/gtest.h>
#include <vector>

namespace stats_testing {

// The fields the count reads; the others are filled like a real contact.
struct Rec {
    const char* mhz;
    const char* mode;
    const char* flags;
    const char* name = "Taro";
    const char* call = "JA1ABC";
};

class StatsTest : public testing_support::ProgramTest<plovane::Program> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<plovane::Form1>();
        plovane::Module1& m = M();
        m.sAPPDIR = QStringLiteral("C:\\PLOVANE\\");
        m.sOWNCALL = QStringLiteral("ZZ0XYZ");
        plovane::rebuildStationFileNames(m);
        setLists({"430", "144", "1200"}, {"FM", "SSB", "CW"});
    }

    plovane::Module1& M() { return program->module1; }
    plovane::Form9& table() { return form<plovane::Form9>(); }

    // Band items 70 to 79 and mode items 80 to 86 as given, the rest empty.
    void setLists(const std::vector<const char*>& bands, const std::vector<const char*>& modes) {
        for (int i = 70; i <= 86; ++i) M().sQSLI[size_t(i)].clear();
        for (size_t b = 0; b < bands.size(); ++b) M().sQSLI[70 + b] = QString::fromUtf8(bands[b]);
        for (size_t k = 0; k < modes.size(); ++k) M().sQSLI[80 + k] = QString::fromUtf8(modes[k]);
    }

    void writeLog(const std::vector<Rec>& recs) {
        QByteArray bytes;
        for (const Rec& r : recs) {
            plovane::QslRec q;
            q.CALL = QString::fromUtf8(r.call);
            q.NAME = QString::fromUtf8(r.name);
            q.DATE = QStringLiteral("2024/05/03");
            q.MHZ = QString::fromUtf8(r.mhz);
            q.MODE = QString::fromUtf8(r.mode);
            q.FLAGS = QString::fromUtf8(r.flags);
            bytes += plovane::encodeQslRec(q);
        }
        makeFile(QStringLiteral("PLOVANE/ZZ0XYZQSLD.dat"), bytes);
        M().iRECCNT = int(recs.size());
    }

    void run(plovane::StatsRun which) {
        program->runEvent([&] { plovane::runQslStatistics(*program, which); });
    }

    QString cell(int k, int b) { return table().cell(k, b).Caption(); }
    QString total(int b) { return table().bandTotal(b).Caption(); }
    QString grand() { return table().Label102.Caption(); }
};

}  // namespace stats_testing
