// The one road by which a copy or a move replaces a station's file: every source checked by its
// kind first, as the start checks what it takes in (but a file the run has just written itself),
// and nothing replaced when one is unfit.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace plovane {

enum class FileKind {
    Log,       // whole records, no record that holds no contact, as many as its station counts
    Settings,  // a program settings file: whole, naming the station whose files it replaces
    Station,   // a station file: whole, naming the station whose files it replaces
    Picture,   // a card picture that can be read whole
    Unchecked, // a file this run has just written itself, copied as it is (a missing one: a copy that fails)
};

struct Replacement {
    QString from, to;
    FileKind kind;
    int counted = -1;  // a log: the contacts its station counts (-1: its own records are not compared)
    QString call;      // a settings or station file: the station whose file it replaces (empty: any station)
};

// What makes the source unfit to replace its target, one line each naming the source (Japanese):
// missing, a folder, cut short, damaged, another station's. Empty when it is fit.
QStringList sourceProblems(const Replacement& r);

enum class ReplaceWay { Copy, Move };

struct ReplaceOutcome {
    QStringList unfit;  // the sources' problems: nothing was replaced
    QString failed;     // the copy or move that failed (the moves made before it are put back)
    QStringList notBack; // after a move or copy that failed: the files that could not be put back, where they lie
    QStringList kept;   // the targets of the unfit sources, left as they were: the good copies, for the message
    int replaced = 0;   // the targets replaced, the first ones in order (a failure stops the rest)
    bool thenFailed = false; // the step the moves were made for failed: they were put back
    bool done() const { return unfit.isEmpty() && failed.isEmpty() && !thenFailed; }
};

// Every source is checked before anything is replaced; when one is unfit nothing is. Copies are
// each written whole to a temporary file beside their target first (a log checked as the copy
// reads it, so that it is read once), then renamed into place in order: a copy that cannot be
// written replaces nothing. Copies of a set are renamed in with each older file set aside under
// its own name, so that one that cannot be renamed gives the ones before it their older files back
// and the set stays as it was (a give-back that fails stops the rest; those copies stay in place,
// named in notBack, and count as replaced). Moves are made
// in order, each older file at a target set aside under its own name until every move is made; a
// move that fails puts the moves made back, the last made first, each with the older file it had
// set aside, and a put-back that fails stops the rest: every file is then where a kill between
// two of the moves leaves it, and those not back are named in notBack. `then`, given with moves,
// is the step they are made for (the program that takes the files started): the moves are whole
// only when it succeeds, and when it fails they are put back as after a move that failed, with
// thenFailed set.
ReplaceOutcome replaceChecked(std::span<const Replacement> files, ReplaceWay way, const std::function<bool()>& then = {});

// The user's lines for an outcome that is not done: what is wrong, and where the good copies lie
// untouched. The road adds what it does next.
QString notReplacedText(const ReplaceOutcome& outcome);

// The contacts a station file counts (its item 10); -1 when it cannot be read.
int countedContacts(const QString& stationFile);

}  // namespace plovane
