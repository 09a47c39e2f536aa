// The main program on a drive with the install set laid out, and the files a station leaves in
// the work folder between runs, built by hand so that every start path can be reached.
#pragma once

#include "program_test.h"
#include "qstring_print.h"

#include "app/programs.h"
#include "store/qslrec.h"

#include <QString>
#include <map>
#include <vector>

namespace lifecycle_testing {

inline const QString kApp = QStringLiteral("Program Files (x86)/PLOVANE/");
inline const QString kWork = QStringLiteral("Program Files (x86)/QSLTMP/");
inline const QString kCall = QStringLiteral("JA1ZZZ");

// A contact of the log: record n of a station, with card number n.
plovane::QslRec contact(int n);
// n contacts, records 1 to n.
std::vector<plovane::QslRec> contacts(int n);
QByteArray logBytes(const std::vector<plovane::QslRec>& records);

class StationDrive : public testing_support::ProgramTest<plovane::Program> {
protected:
    void SetUp() override;

    // The archiver as its install batch leaves it.
    void installArchiver();
    // What the set-up and an exit leave in the work folder: "QSLSET.bak", the station file and
    // the log as .bak, the twelve pictures, the marker. Items override the templates' items.
    void stopStation(const std::vector<plovane::QslRec>& records, const std::map<int, QString>& programItems = {},
                     const std::map<int, QString>& stationItems = {});
    // The same files left in the install folder by a run that did not end through the exit (the
    // work folder's marker in its place).
    void leaveStationRunning(const std::vector<plovane::QslRec>& records, const std::map<int, QString>& programItems = {},
                             const std::map<int, QString>& stationItems = {});
    // Starts with the start question answered.
    void startAnswering(int answer);
    // The archiver installed, the station stopped with these records and started to its title screen.
    void startStopped(const std::vector<plovane::QslRec>& records, const std::map<int, QString>& stationItems = {});

    plovane::Module1& M() { return program->module1; }
    QString item(int n) { return program->module1.sQSLI[size_t(n)]; }
    // A settings file's item as it is on disk.
    QString fileItem(const QString& relative, int n);
    QStringList titlesShown() const;

private:
    void writeStation(const QString& folder, bool asBak, const std::vector<plovane::QslRec>& records,
                      const std::map<int, QString>& programItems, const std::map<int, QString>& stationItems);
};

}  // namespace lifecycle_testing
