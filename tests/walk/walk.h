// A random walk over what a user can do in the program's windows, with what must always hold
// checked after every step: the log whole by the program's own check; changed only at a button
// whose job is to save, delete, rewrite, sort or convert; a save writing the record shown with the
// values its window showed, none cut or narrowed, a card to send stored with its number, a step
// after a question acting on the contact the question named; every list highlighting the record
// the card or editor shows, an editor's caption numbering the record it holds and the card showing
// its record's name and the design its letter names; every row drawn showing the record it names,
// numbered as its heading says, the statistics table counting the log as it stands; typed values
// never dropped without a question; no dead window, nor a pick that lands nowhere untold, nor one
// left under the hourglass; no success told for nothing or naming another record than the one
// saved, a picture copy told done only when every picture lies copied, told cancelled only when
// none was; a restart finding the log as it was, or as a conversion told it replaced, the log a
// conversion or a restore replaced kept where it said. A fault is given with the shortest run of steps that still shows it.
#pragma once

#include "script_runner.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <random>
#include <vector>

namespace walk {

// One thing the user does. Replayed, a step whose control does not take input does nothing.
struct Step {
    enum Kind { Click, DblClick, RightClick, MiddleClick, Type, Clear, Paste, Key, Pick, Cell, DblCell, RightCell, Scroll, ScrollGrid, Day, Close, Tick, Restart, DiskFull, DiskFree, Export, Converter, PictureGone };
    Kind kind = Click;
    QString form, control;  // control empty: the window itself
    QString text;           // what is typed
    int a = 0, b = 0;       // key code, index, row and column, value
    quint32 boxSeed = 0;    // picks the answers of the boxes the step raises
    bool agree = false;     // every box the step raises answered Yes or OK (a known road's steps)
    // Export: a = 0 HAMLOG's LogList.csv of two contacts into the install folder, 1 the same with a
    // line that cannot be converted. Converter: the converter the hand-off started, used and left
    // by a = 0 "開  始" then "MirelkaOn", 1 "開  始" then "終 了" and the main program started by
    // the user, 2 "MirelkaOn" alone. PictureGone: the card picture of design a (1 to 5), b = 0
    // the small one, 1 the large, removed from the install folder by the user.
};

// What the user would write to repeat the step, as a scenario line.
QString describe(const Step& s);

// What the walks did, for the summary.
struct Counts {
    int done = 0;        // steps whose control took the input
    int boxes = 0;       // message boxes answered
    int logChanges = 0;  // steps after which the log differed
    int restarts = 0, fullDisks = 0, restartChecks = 0;
};

// How far the walks reached (the shrinking's replays not counted): the windows shown, the
// buttons that save, delete, rewrite, sort, copy or print pressed, and the log's changes.
struct Reach {
    std::set<QString> windows;          // every window seen shown
    std::vector<QString> windowsAll;    // the windows the program has
    std::map<QString, int> pressed;     // by the button's name, each button of the table
    int steps = 0, logChanges = 0;
};
// The reach line: windows reached of all, the buttons pressed and not, log changes per 1,000 steps.
QString reachLine(const Reach& r);

struct Fault {
    int rule = 0;  // 1 .. 10 (walk-test's ruleName), 0 for none
    QString what;
    int step = -1;  // index of the step after which it was seen
};

// A planted fault, for the test that each check can fail.
enum class Plant {
    None, RecordBehindBack, DisabledWindowLeft, SuccessForNothing, CutLog,
    FieldChangedBySave, CellsSwapped, HighlightMoved, TypedDropped, DeleteOfAnother, HitLineRedated,
    ListsBoxStale, MemoStoredAltered, MarkOfAnother, TimeChangedBySave,
    StatusNamesAnother, PictureToldCopied, StatusToldUnsaved, PointerLeftBusy, ArchiveNotMade,
    CaptionNamesAnother, EditorNumberShifted, CardNameOfAnother, StatisticsStale, ReplacedLogNotKept, HitCountCountsBlankRow,
    PresetTypingDropped, RecordCountStale, MarkCountStale, AddressWindowClosed, OwnBoxRefilled, HitNumberedByRecord,
    CardWithoutNumber, RestoredLogNotKept, PickWentNowhere, DesignLetterAstray
};

struct Options {
    int restartCheckEvery = 25;  // rule 6 is checked every so many steps and after the last
    bool restartSteps = true;    // a restart may be a step
    bool diskSteps = true;       // a full disk may be a step
    Plant plant = Plant::None;
    int plantAt = -1;            // the step after which the planted fault is made
    int roadEvery = 5;           // about one step in so many begins a known road (0: none)
};

// The known roads into states random steps rarely reach, by name ("list mode", "editor on a
// row", ...): the steps of one from where the program stands, for the planted faults' walks.
std::vector<Step> road(const QString& name, std::mt19937& rng);

// The station the walks start from: laid out under dir once (set-up, then a log of awkward
// contacts written between runs). False with the runner's output in *error.
bool prepareStation(const QString& dir, QString* error);

class Walker {
public:
    Walker(QString stationDir, QString driveDir, Options options);
    ~Walker();

    // Chooses and runs count steps from seed; stops at the first fault.
    Fault walk(quint32 seed, int count, std::vector<Step>& steps);
    // Runs the given steps from the station; the first fault, rule 6 checked only after the last.
    Fault replay(const std::vector<Step>& steps);
    // The shortest run of steps found that still breaks the same rule.
    std::vector<Step> shrink(std::vector<Step> steps, const Fault& fault, int budget = 200);
    int stepsRun() const { return stepsRun_; }
    // Faults already told: a walk goes on past a fault of the same kind (its signature) and
    // stops at the first new one; the shrinking's replays step over them alike.
    void tellKnown(const Fault& f);
    int repeats() const;
    const Counts& counts() const;
    const Reach& reach() const;
    // The drive of the walk as its last step left it.
    const QString& drive() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
    int stepsRun_ = 0;
    int repeats_ = 0;
    std::set<QString> known_;
};

// A fault's kind: its rule and text with the numbers and quoted texts taken out.
QString signature(const Fault& f);

}  // namespace walk
