// The converter tests' drive: a layout's marker, the station's files in the work folder, the
// converter's settings file, a small JCC list and the export, all as small files.
#pragma once

#include "program_test.h"
#include "qstring_print.h"

#include "app/programs.h"
#include "converter/form1.h"
#include "store/qslrec.h"

#include <QStringList>
#include <map>

namespace converter_testing {

inline const QString kApp = QStringLiteral("Program Files (x86)/PLOVANE/");
inline const QString kWork = QStringLiteral("Program Files (x86)/QSLTMP/");
inline const QString kApp32 = QStringLiteral("Program Files/PLOVANE/");
inline const QString kWork32 = QStringLiteral("Program Files/QSLTMP/");
inline const QString kWinApp = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");

// A log of one contact, as the main program writes it.
inline QByteArray oneContactLog()
{
    plovane::QslRec r;
    r.CALL = QStringLiteral("JA1LOG");
    r.CARDNO = QStringLiteral("000001");
    r.DATE = QStringLiteral("2024/05/01");
    r.TIME = QStringLiteral("10:00J");
    r.FLAGS = QStringLiteral("XXCJPJ");
    return plovane::encodeQslRec(r);
}

// A line of the JCC city list: the number padded to six characters, the name right-aligned in
// thirteen.
QString cityLine(const QString& code, const QString& name);

// A whole program settings file's twenty items: the own call first, the others empty.
QStringList programSettings(const QString& call);
// A whole station file's two hundred items: the own call in item 17, the others "x".
QStringList stationSettings(const QString& call);

class ConverterDrive : public testing_support::ProgramTest<brondaxel::Program> {
protected:
    // The "(x86)" layout with station JA1ABC stopped in the work folder, a "Qlist.txt", the
    // JCC lists (the given city lines at their line numbers, headings elsewhere), no export.
    void SetUp() override;

    // Text files as CP932 with CRLF line ends.
    void writeText(const QString& relative, const QStringList& lines);
    void writeSettings(const QString& relative, const QStringList& items);  // one quoted item a line
    void writeLogList(const QStringList& lines) { writeText(kApp + QStringLiteral("LogList.csv"), lines); }
    void writeCityList(const std::map<int, QString>& lines);
    QStringList fileLines(const QString& relative) const;

    // The log the conversion writes, and its record n (1-based) as bytes.
    QByteArray logBak() const { return contents(kWork + QStringLiteral("JA1ABCQSLD.bak")); }
    QByteArray record(int n) const { return logBak().mid((n - 1) * 203, 203); }

    brondaxel::Form1& f() { return form<brondaxel::Form1>(); }
    // A new run of the program on the same drive, not started yet.
    void freshProgram()
    {
        program = std::make_unique<brondaxel::Program>(svc.services());
        input = std::make_unique<ui::UserInput>(*program);
    }
    // Starts the program and clicks "開  始".
    void startAndConvert();
};

}  // namespace converter_testing
