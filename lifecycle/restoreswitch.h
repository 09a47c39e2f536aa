// A restore's switch of the working files, recorded before it is made, so that a start after a
// crash completes it or, when it was never recorded, rolls it back.
#pragma once

#include "store/module1.h"

#include <QString>
#include <vector>

namespace plovane::lifecycle {

struct SwitchMove {
    QString from, to;
};

// The folder the restore stages the unpacked files in: the work folder's "QSLRESTORE\".
QString restoreStagingFolder(const Module1& M);

// Writes the list of moves into the staging folder and makes them in order; a move that fails
// puts the ones made back, the last made first. The record is removed with the staging folder
// once all are made, or all put back. False with the reason otherwise; when a put-back fails too,
// the rest stay as made, notBack names where the files not back lie, and the record and the
// staging folder stay for the next start to finish the switch.
bool makeRecordedSwitch(const Module1& M, const std::vector<SwitchMove>& moves, QString& problem, QStringList& notBack);

// At start: a recorded switch that a crash interrupted is completed (moves already made are
// passed over); a staging folder without a record (a crash while the files were staged) is
// removed, which leaves the working files as they were. "" when done, or what stood in the way.
// A completed switch names what it did in finished: the folder the replaced working files went
// into, and the replaced log there (both empty when no switch was completed, or none replaced).
struct FinishedRestore {
    QString keptIn, keptLog;
};
QString settleInterruptedRestore(const Module1& M, FinishedRestore* finished = nullptr);

}  // namespace plovane::lifecycle
