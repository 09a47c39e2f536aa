// What every benchmark shares: the size of its log, the generated log itself (written by a child
// process, so the measured process's heap is as a real start finds it), the floors of reading and
// decoding that file, and the process's peak memory.
#pragma once

#include "app/programs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/input.h"
#include "test_services.h"
#include "store/qslrec.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

namespace benchlog {

// The main program on a drive C: of its own (a temporary folder), with the test services and the
// user-input entry points; the drive is unmapped after the program is gone.
struct ProgramOnDrive {
    ProgramOnDrive();
    ~ProgramOnDrive();
    QTemporaryDir drive;
    testing_support::TestServices svc;
    std::unique_ptr<plovane::Program> program;
    std::unique_ptr<ui::UserInput> input;
};

// The install set laid out on drive C: (mapped to `drivePath`) and a station `call` whose working
// files lie in the install folder, so that each start reads them in place (no question, no move),
// with a generated log of `records` contacts.
void layOutStationInPlace(const QString& drivePath, const QString& call, int records);

// Drive C: mapped to a temporary folder with a station laid out in place as above, and the
// services a program started on it uses, the clock at 2024-05-01 10:30. One per process: the
// benchmarks start their programs on it again and again.
struct StationInPlace {
    StationInPlace(const QString& call, int records);
    QTemporaryDir drive;
    testing_support::TestServices svc;
};

// The log's size from "--records=N" (taken out of argv, so the benchmark library does not see
// it), 100,000 without it.
int recordsFromArgs(int& argc, char** argv);

// Contact n of a log of `records` contacts, as a station builds one over 25 years (dates in
// order from 2000): calls mostly distinct, "JH1BSY" every 100th, "JA1RRR" exactly twice (at a
// third and two thirds of the log); names and places (some Japanese) repeat; bands, modes and
// JCC codes cycle; received on every third record, marked deleted on every 97th.
plovane::QslRec contact(int n, int records);
// The same contact as a log written with full-width letters and digits holds it: three addresses
// in four end in a block number in full-width ("千代田区１－２"), every twelfth name is written in
// full-width ("Ｔａｒｏ", "Ｍｉｋｅ"), the other names and every call, number and date as above.
plovane::QslRec fullWidthContact(int n, int records);
QByteArray generatedLog(int records, bool fullWidth = false);
// The log written to hostPath by a child process.
void writeGeneratedLog(const QString& hostPath, int records, bool fullWidth = false);

// The generated log written to logPath (a Windows path on a mapped drive, its folder made) and
// read into both log tables, as the start-up reads it; the number of records loaded.
int loadGeneratedLog(const QString& logPath, int records, ui::FlexGrid& log, ui::FlexGrid& copy, bool fullWidth = false);

// The floors of the load of the log at logPath (a Windows path), each measured in child processes
// so this one's peak memory and heap stay its own. The read: the file read as the load reads it
// (plovane::readLogAsLoaded: the same memory in huge pages, the same read), the least any load
// does. The read and decode: the same, then all its CP932 decoded through the program's own table
// into memory taken the same way, what a load that made every cell would do at least. Cold: first
// in a fresh process, the median of five processes; warm: again with the memory kept from the run
// before, the median of seven runs in one process. Wall and processor milliseconds.
struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};
struct Floors {
    Timing readCold, readWarm, decodeCold, decodeWarm;
};
Floors measureFloors(const QString& logPath);

// Runs fn in a child process (forked: the caller's memory as it stands, untouched by fn) and
// hands back the numbers it gave; exits the benchmark when the child fails or gives none.
std::vector<double> inChild(const std::function<std::vector<double>()>& fn);

// The median of the values (the upper one of an even count).
double median(std::vector<double> values);
// The median wall and processor times of several timings, each taken on its own.
Timing median(const std::vector<Timing>& runs);
// fn timed, in wall and this process's processor milliseconds.
Timing timed(const std::function<void()>& fn);

// The floor of an action that rewrites the whole log: the log file at logPath (a Windows path)
// read once untimed, then its bytes written whole to a file beside it as every whole-file write
// of the program writes (a new file flushed to disk and put in place); the peak memory after.
void plainWriteOfTheLog(benchmark::State& state, const QString& logPath);

// Google Benchmark's runs over the arguments left.
int runBenchmarks(int argc, char** argv);

// The process's peak resident memory so far, in MB.
double peakMB();

// Monotonic milliseconds, and this process's processor milliseconds.
double nowMs();
double cpuMs();

}  // namespace benchlog
