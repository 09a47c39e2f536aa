// walk-test: random walks over what a user can do in the program's windows, from a station of
// awkward contacts, with ten checks after every step (walk.h). Prints "steps: N, faults: M", the
// reach line and, for every fault of a kind not told before, its walk's seed, the rule broken and
// the shortest run of steps that still shows it.
//
//   walk-test [STEPS] [--seed N] [--length L] [--keep DIR]
//   walk-test --planted
//   walk-test --probe SCRIPT
//
// The steps are taken as walks of L steps (300 without --length), each from the station, the
// walk k seeded N + k; a walk ends at its first fault of a new kind. --keep copies each fault's
// drive into DIR. --planted checks that each check fails on a fault planted into a known road.
// --probe runs a scenario script on the station and prints the windows shown, their controls and
// the log, for writing roads.
#include "walk.h"
#include "drive_copy.h"
#include "programs.h"

#include "platform/fs/drives.h"
#include "platform/ui/controls.h"
#include "store/qslrec.h"
#include "platform/text/cp932.h"
#include "platform/ui/flexgrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {

// Turns a fault's rule number into the report's wording. Only the numbers 1 to 10 have a text;
// anything else, 0 included, gives "?". main calls it only for faults whose rule is not 0.
const char* ruleName(int rule) {
    switch (rule) {
    case 1: return "1 (the log and the settings whole, by the program's own check)";
    case 2: return "2 (the log changes only at a button that saves, deletes, rewrites or sorts)";
    case 3: return "3 (a save writes the record shown with the values shown, none cut or narrowed, a card to send with its number; a delete or mark acts on the contact its question named)";
    case 4: return "4 (every list highlights the record the card or editor shows; an editor's caption numbers the record it holds, the card shows its record's name and the design its letter names)";
    case 5: return "5 (every row drawn shows the record it names under each heading, numbered as its heading says; the statistics table counts the log as it stands)";
    case 6: return "6 (typed values are not dropped without a question)";
    case 7: return "7 (no dead state, no pick that lands nowhere untold, no pointer left as the hourglass)";
    case 8: return "8 (no success told for nothing or for another record, no failure for a save that stored, no copy told done or cancelled otherwise than the files show)";
    case 9: return "9 (a restart opens the log as it was; a conversion replaces it only by a whole export's contacts, keeping the replaced log where it says, as a restore does)";
    case 10: return "10 (every count, range, date or moved-column counter shown beside a list agrees with what the list shows)";
    }
    return "?";
}

// Each check fails on its planted fault: a known road with one fault made after one of its steps.
int planted(const QString& station, const QString& drive) {
    using S = walk::Step;
    // Builds one step of a hand-written road: its kind, the window and control names, the text it
    // uses (empty by default) and its two numbers (0 by default), in the Step's declaration order.
    // Each step made here gets agree set to true, for planted and clean roads alike.
    auto step = [](S::Kind k, const char* form, const char* control, const QString& text = QString(), int a = 0, int b = 0) {
        S s{k, QString::fromUtf8(form), QString::fromUtf8(control), text, a, b};
        s.agree = true;
        return s;
    };
    // The two clicks that start every road built by with(); onRow and the list cases rely on what
    // these clicks leave on screen.
    const std::vector<S> listMode = {step(S::Click, "Form1", "Command28"), step(S::Click, "Form7", "Command7")};
    // Takes a fresh copy of listMode on each call and puts the case's own steps after it, so no
    // two roads share or change one vector. For example, with({onRow}) is a road of three steps.
    auto with = [&](std::vector<S> more) {
        std::vector<S> all = listMode;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // One cell step with the numbers 3 and 1, used as the first step after listMode in many roads;
    // the clean roads also use a cell step with 2 and 1.
    const S onRow = step(S::Cell, "Form8", "MSHFlexGrid1", QString(), 3, 1);
    // HAMLOG's export laid in the install folder (a = 1: with a line the converter refuses), the
    // hand-off pressed, and the converter used as end says.
    auto handOff = [&](int badExport, int end) {
        // Always five steps. badExport goes into the Export step's first number and end into the
        // Converter step's, so handOff(1, 0) and handOff(0, 1) differ from handOff(0, 0) only in
        // those two places.
        return std::vector<S>{step(S::Export, "", "", QString(), badExport), step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Command27"),
                              step(S::Click, "Form1", "Command31"), step(S::Converter, "", "", QString(), end)};
    };
    // One planted fault: which fault to make, the rule number expected to report it, the road it
    // is made on, and the words printed for it.
    struct Case {
        walk::Plant plant;
        int rule;
        std::vector<S> steps;
        const char* what;
    };
    // A plant may appear more than once with different roads (MemoStoredAltered, RecordCountStale
    // and MarkCountStale each do), and each row is run and counted on its own.
    const Case cases[] = {
        {walk::Plant::FieldChangedBySave, 3, with({onRow, step(S::Type, "Form15", "Text17", QStringLiteral("via bureau")), step(S::Click, "Form15", "Command1")}),
         "a field changed by the editor's save"},
        {walk::Plant::RecordBehindBack, 2, with({step(S::Click, "Form8", "Command2")}), "a record changed at a button that saves nothing"},
        {walk::Plant::CellsSwapped, 5, listMode, "two cells swapped in a drawn row"},
        {walk::Plant::HighlightMoved, 4, with({onRow}), "the list's highlight moved off the record the editor shows"},
        {walk::Plant::TypedDropped, 6, with({onRow, step(S::Type, "Form15", "Text17", QStringLiteral("x")), step(S::Key, "Form15", "Text17", QString(), ui::vbKeyRight)}),
         "typed values dropped by another record loaded"},
        {walk::Plant::DeleteOfAnother, 3, with({onRow, step(S::Click, "Form15", "Command7")}), "a delete of another contact than named"},
        {walk::Plant::MemoStoredAltered, 3, with({onRow, step(S::Type, "Form15", "Text17", QStringLiteral("via bureau")), step(S::Click, "Form15", "Command1")}),
         "a memo stored cut, and shown cut once saved"},
        {walk::Plant::MemoStoredAltered, 3, with({onRow, step(S::Type, "Form15", "Text17", QStringLiteral("ＱＳＬ　ＴＮＸ")), step(S::Click, "Form15", "Command1")}),
         "a full-width memo stored narrowed, and shown narrowed once saved"},
        {walk::Plant::MarkOfAnother, 3,
         {step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Command28"), step(S::Cell, "Form7", "MSHFlexGrid1", QString(), 3, 1), step(S::Click, "Form7", "Command6")},
         "a delete mark put on another contact than its question named"},
        {walk::Plant::TimeChangedBySave, 3,
         {step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Command11"), step(S::Type, "Form6", "Text1", QStringLiteral("JA1BB"), 0, 1),
          step(S::Pick, "Form5", "List1", QString(), 0), step(S::Type, "Form1", "Text38", QStringLiteral("via bureau")), step(S::Click, "Form1", "Command14")},
         "a time of day changed by the card's correction"},
        {walk::Plant::StatusNamesAnother, 8, with({onRow, step(S::Type, "Form15", "Text17", QStringLiteral("via bureau")), step(S::Click, "Form15", "Command1")}),
         "the editor's status line naming another record than the one its save wrote"},
        {walk::Plant::StatusToldUnsaved, 8, with({onRow, step(S::Type, "Form15", "Text17", QStringLiteral("via bureau")), step(S::Click, "Form15", "Command1")}),
         "the editor's status line telling a correction saved that the log does not hold"},
        {walk::Plant::PictureToldCopied, 8, {step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Command21")},
         "a picture save told done with a picture not copied"},
        {walk::Plant::ArchiveNotMade, 8, with({onRow, step(S::Click, "Form15", "Command8"), step(S::Click, "Form18", "Command1")}),
         "the backup told ready with no archive made"},
        {walk::Plant::PointerLeftBusy, 7, {step(S::Key, "Form1", "Text38", QString(), ui::vbKeyRight)}, "the mouse pointer left as the hourglass"},
        {walk::Plant::CaptionNamesAnother, 4, with({onRow}), "the editor's caption numbering another record than the one it holds"},
        {walk::Plant::EditorNumberShifted, 4, with({onRow}), "the editor numbering itself as the next record, with the contact it loaded"},
        {walk::Plant::CardNameOfAnother, 4, {step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Command28"), step(S::Cell, "Form7", "MSHFlexGrid1", QString(), 3, 1)},
         "the card showing a name its record does not hold, as the record's own"},
        {walk::Plant::StatisticsStale, 5, with({step(S::Click, "Form10", "Command3")}), "the statistics table counting a received card the log does not hold"},
        {walk::Plant::CutLog, 1, listMode, "the log cut short of a whole record"},
        {walk::Plant::DisabledWindowLeft, 7, {step(S::Key, "Form1", "Text38", QString(), ui::vbKeyRight), step(S::Key, "Form1", "Text38", QString(), ui::vbKeyRight)},
         "the main window left disabled"},
        {walk::Plant::SuccessForNothing, 8, {step(S::Key, "Form1", "Text38", QString(), ui::vbKeyRight)}, "a success told for a save that changed nothing"},
        // A second contact with JA2BC issued, then the search-and-correct scan lists both.
        {walk::Plant::HitLineRedated, 5,
         {step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Command5"), step(S::Type, "Form6", "Text1", QStringLiteral("JA2BC"), 0, 1),
          step(S::Key, "Form1", "Text12", QString(), ui::vbKeyReturn), step(S::Type, "Form1", "Text38", QStringLiteral("x"), 0, 1),
          step(S::Click, "Form1", "Command2"), step(S::Click, "Form22", "Command1"), step(S::Click, "Form1", "Command11"),
          step(S::Type, "Form6", "Text1", QStringLiteral("JA2BC"), 0, 1)},
         "a hit list line naming its record under another day"},
        {walk::Plant::ReplacedLogNotKept, 9, handOff(0, 0), "the log a conversion replaced not kept where the converter said"},
        {walk::Plant::HitCountCountsBlankRow, 10,
         {step(S::Click, "Form1", "Command28"), step(S::Click, "Form7", "Text1"), step(S::Type, "Form7", "Text1", QStringLiteral("JA2B")),
          step(S::Click, "Form7", "Command1")},
         "the detailed list's hit count telling one row more than it lists"},
        {walk::Plant::PresetTypingDropped, 6,
         {step(S::Click, "Form1", "Command15"), step(S::Type, "Form1", "Text7", QStringLiteral("IC-705 10W")), step(S::Key, "Form1", "Text38", QString(), ui::vbKeyRight)},
         "a Rig line typed over and not stored put back to its preset, unasked"},
        {walk::Plant::RecordCountStale, 10, {step(S::Click, "Form1", "Command15"), step(S::Key, "Form1", "Text38", QString(), ui::vbKeyRight)},
         "the main window counting one contact more than the log holds"},
        {walk::Plant::RecordCountStale, 10, {step(S::Key, "Form1", "Text38", QString(), ui::vbKeyRight)},
         "the title panel counting one contact more than the log holds"},
        {walk::Plant::MarkCountStale, 10, listMode, "the list window counting one contact more marked for deletion than the log holds"},
        {walk::Plant::MarkCountStale, 10, {step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Command28")},
         "the detailed list counting one contact more marked for deletion than the log holds"},
        {walk::Plant::AddressWindowClosed, 6,
         {step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Picture5"), step(S::Type, "Form3", "Text11", QStringLiteral("佐藤　一郎")),
          step(S::Key, "Form1", "Text38", QString(), ui::vbKeyRight)},
         "the address window closed with a name typed and not handed to the card, unasked"},
        {walk::Plant::OwnBoxRefilled, 6,
         {step(S::Click, "Form1", "Command15"), step(S::Type, "Form1", "Text15", QStringLiteral("港区")), step(S::Key, "Form1", "Text38", QString(), ui::vbKeyRight)},
         "the own-station address typed over and not stored put back to the stored one, unasked"},
        {walk::Plant::HitNumberedByRecord, 5,
         {step(S::Click, "Form1", "Command28"), step(S::Click, "Form7", "Text1"), step(S::Type, "Form7", "Text1", QStringLiteral("JA2B")),
          step(S::Click, "Form7", "Command1")},
         "a row of the detailed list's hits numbered by its record"},
        {walk::Plant::CardWithoutNumber, 3, with({onRow, step(S::Type, "Form15", "Text17", QStringLiteral("via bureau")), step(S::Click, "Form15", "Command1")}),
         "a contact stored with a card to send and no card number"},
        {walk::Plant::RestoredLogNotKept, 9,
         with({onRow, step(S::Click, "Form15", "Command8"), step(S::Click, "Form18", "Command1"), step(S::Click, "Form15", "Command8"),
               step(S::Click, "Form18", "Command2")}),
         "the log a restore replaced not kept where it said"},
        {walk::Plant::PickWentNowhere, 7,
         {step(S::Click, "Form1", "Command15"), step(S::Clear, "Form1", "Text36"), step(S::Key, "Form1", "Text36", QString(), ui::vbKeyReturn),
          step(S::Pick, "Form4", "List2", QString(), 1), step(S::Pick, "Form4", "List1", QString(), 3)},
         "a JCC pick that went into no window"},
        {walk::Plant::DesignLetterAstray, 4, {step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Command9")},
         "the card's design letter naming another design than its picture"},
        {walk::Plant::ListsBoxStale, 5, {step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Label5")},
         "a lists window box left showing a band the station's list no longer holds"},
    };
    // Counts missed plants, clean roads that showed a fault, and anything the restart checks left
    // behind; any of these makes the exit status 1.
    int failures = 0;
    for (const Case& c : cases) {
        walk::Options o;
        o.plant = c.plant;
        // The fault is made after the road's last step, at zero-based index size - 1; for a road
        // of two steps plantAt is 0. For DisabledWindowLeft the bool subtracts one, so the fault
        // comes one step earlier and the road's final step runs with it in place.
        o.plantAt = int(c.steps.size()) - 1 - (c.plant == walk::Plant::DisabledWindowLeft);
        // No random restarts or full disks are mixed in, and the restart check's interval is far
        // longer than any road in this table, so only the planted fault can be reported here.
        o.restartSteps = o.diskSteps = false;
        o.restartCheckEvery = 1000;
        // Each case gets a new Walker on the same station and drive paths, so no case starts from
        // another case's Walker.
        walk::Walker w(station, drive, o);
        // replay runs the road and returns its first fault; rule 0 means none was found, as the
        // clean pass below reads it.
        const walk::Fault f = w.replay(c.steps);
        // A case is caught only when the expected rule fires at or after the planted step. A fault
        // reported before plantAt comes before the plant exists, so it counts as MISSED even when
        // the rule matches.
        const bool ok = f.rule == c.rule && f.step >= o.plantAt;
        // f.step is zero-based and is printed one-based, the same way main prints it.
        std::printf("%s: %s (rule %d after step %d: %s)\n", ok ? "caught" : "MISSED", c.what, f.rule, f.step + 1, qPrintable(f.what));
        // The bool adds 1 for a miss and 0 for a catch.
        failures += !ok;
    }
    // The checks pass clean roads: the restart check with a start checked after every step; the
    // card's time box shown on the 12-hour clock and saved as its 24 hours.
    struct Clean {
        // A road the checks must pass from start to end.
        std::vector<S> steps;
        const char* what;
    };
    // Each road runs with a restart check after every step, so the restart check itself is tested
    // on every state these roads reach.
    const Clean clean[] = {
        {with({onRow}), "a clean road with a restart checked after its last step"},
        {{step(S::Click, "Form1", "Check14"), step(S::Click, "Form1", "Command28"), step(S::Type, "Form1", "Text33", QStringLiteral("Osaka"), 0, 1),
          step(S::Click, "Form1", "Command11"), step(S::Click, "Form1", "Command14")},
         "a card correction with the time shown on the 12-hour clock"},
        {handOff(0, 0), "an export converted, handed back with MirelkaOn"},
        {with({step(S::DiskFull, "", "", QString(), 1082), step(S::Cell, "Form8", "MSHFlexGrid1", QString(), 2, 1), step(S::Click, "Form15", "Command1")}),
         "a correction saved unchanged on a disk too full for the settings, told stored"},
        // Two cards issued after a conversion, and a third contact added by the pop-up editor on a
        // disk with room for the log and not for the station file: the save says so.
        {[&] {
             // Starts from a successful conversion, handOff(0, 0), and puts the issuing, restart
             // and full-disk steps after it.
             std::vector<S> steps = handOff(0, 0);
             // The DiskFull step carries its own number, 1036, which differs from the 1082 in the
             // earlier full-disk road. The Restart step comes before it, so the restart itself
             // runs without the full disk.
             const S issue[] = {step(S::Click, "Form1", "Command15"), step(S::Key, "Form1", "Text12", QString(), ui::vbKeyReturn),
                                step(S::Type, "Form1", "Text38", QStringLiteral("via bureau"), 0, 1), step(S::Click, "Form1", "Command2"),
                                step(S::Click, "Form22", "Command1"), step(S::Click, "Form1", "Command30"), step(S::Click, "Form1", "Command23"),
                                step(S::Key, "Form1", "Text12", QString(), ui::vbKeyReturn), step(S::Type, "Form1", "Text38", QStringLiteral("新しい局"), 0, 1),
                                step(S::Click, "Form1", "Command2"), step(S::Click, "Form22", "Command1"), step(S::Restart, "", ""),
                                step(S::DiskFull, "", "", QString(), 1036), step(S::Click, "Form1", "Command28"), step(S::Click, "Form7", "Command7"),
                                step(S::DblCell, "Form8", "MSHFlexGrid1", QString(), 3, 1), step(S::Click, "Form26", "Command1")};
             // Appended after the five hand-off steps, so the conversion has finished before any
             // card is issued.
             steps.insert(steps.end(), std::begin(issue), std::end(issue));
             return steps;
         }(),
         "a contact added by the pop-up editor on a disk too full for the station file, told so"},
        {handOff(1, 0), "an export refused, handed back with MirelkaOn"},
        {{step(S::Click, "Form1", "Command15"), step(S::Click, "Form1", "Command28"), step(S::Click, "Form7", "Text1"),
          step(S::Type, "Form7", "Text1", QStringLiteral("JA2B")), step(S::Click, "Form7", "Command1"), step(S::Cell, "Form7", "MSHFlexGrid1", QString(), 2, 1),
          step(S::Type, "Form1", "Text38", QStringLiteral("via bureau"), 0, 1), step(S::Click, "Form1", "Command14")},
         "a hit of the detailed list corrected on the card"},
        {with({onRow, step(S::Click, "Form15", "Command8"), step(S::Click, "Form18", "Command1"), step(S::Click, "Form15", "Command8"),
               step(S::Click, "Form18", "Command2")}),
         "a restore of the archive just packed, told where the replaced data went"},
        {[&] {
             // A PictureGone step with the numbers 3 and 0, placed second so that it takes effect
             // before the design button is pressed.
             S gone = step(S::PictureGone, "", "", QString(), 3, 0);
             return std::vector<S>{step(S::Click, "Form1", "Command15"), gone, step(S::Click, "Form1", "Command9"),
                                   step(S::Type, "Form1", "Text38", QStringLiteral("via bureau"), 0, 1), step(S::Click, "Form1", "Command14")};
         }(),
         "a design button pressed whose picture is gone, then a correction on the card"},
        {with({onRow, step(S::Click, "Form15", "Check8"), step(S::Click, "Form15", "Command1"), onRow, step(S::Click, "Form15", "Check10"),
               step(S::Click, "Form15", "Command1")}),
         "a contact stored without a card and given one again by a route in the contact editor"},
        {with({onRow, step(S::Click, "Form15", "Label12"), step(S::Click, "Form15", "Check13"),
               step(S::Pick, "Form4", "List2", QString(), 1), step(S::Pick, "Form4", "List1", QString(), 3)}),
         "a JCC pick in the contact editor's picker after its cell-copy box was ticked"},
        {handOff(0, 1), "an export converted, the converter ended with its exit button and the main program started"},
    };
    // The restart checks' copies of the drive go with them: the roads run with a temp folder of
    // their own, found empty afterwards.
    QTemporaryDir scratch;
    // isNull tells an unset TMPDIR apart from one set to an empty value, so the restore below can
    // unset it rather than leave it empty.
    const QByteArray tmpBefore = qgetenv("TMPDIR");
    // encodeName turns the scratch path into the platform's file-name bytes before it goes into
    // the environment.
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    // A new Walker per road with restartCheckEvery 1, while restarts and full disks chosen at
    // random stay off as in the planted pass; DiskFull and Restart steps written into a road still
    // run.
    for (const Clean& c : clean) {
        walk::Options o;
        o.restartCheckEvery = 1;
        o.restartSteps = o.diskSteps = false;
        walk::Walker w(station, drive, o);
        const walk::Fault f = w.replay(c.steps);
        // A road passes only when replay reports rule 0; f.what is printed either way, so a
        // passing line may still carry text.
        std::printf("%s: %s (%s)\n", f.rule == 0 ? "passed" : "FAULT", c.what, qPrintable(f.what));
        failures += f.rule != 0;
    }
    // Puts TMPDIR back before the scratch folder is examined, so later temporary files go where
    // they went before.
    if (tmpBefore.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpBefore);
    // Hidden entries are listed too and . and .. are left out, so any file or folder a restart
    // check left behind, however named, is reported. The scratch folder itself is removed only
    // when the function returns, after this listing.
    const QStringList left = QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    std::printf("%s: the restart checks leave no copy of the drive behind (%s)\n", left.isEmpty() ? "passed" : "FAULT", qPrintable(left.join(u' ')));
    failures += !left.isEmpty();
    // The count covers every kind of failure above, not only the missed plants.
    std::printf("planted: %d missed\n", failures);
    return failures == 0 ? 0 : 1;
}

// What the windows shown hold after a script run on the station: each window, and each of its
// controls on screen with its caption or text and whether it takes input. For writing roads.
int probe(const QString& station, const QString& drive, const QString& scriptFile) {
    // The script is read whole before the station is copied; a file that cannot be opened returns
    // 2, the status main also uses when the station cannot be made.
    QFile f(scriptFile);
    if (!f.open(QIODevice::ReadOnly)) return 2;
    // The probe starts from a new copy of the station on the drive.
    testing_support::copyDriveTree(station, drive);
    testing_support::ScriptRunner r(drive);
    testing_support::registerPrograms(r);
    // Message boxes are answered OK without stopping, and the prefix below sets the first answer
    // to Yes.
    r.services().dialogs.autoAnswerOk = true;
    // The script runs after a fixed clock, that answer and the start line, so every probe begins
    // with the program started at the same moment.
    r.run(QStringLiteral("clock 2026-12-14 10:30:00\nanswer Yes\nstart PLOVANE\n") + QString::fromUtf8(f.readAll()));
    for (const QString& line : r.output()) std::printf("%s\n", qPrintable(line));
    // simplified() collapses a prompt's line breaks and runs of blanks, so each box prints on one
    // line.
    for (const auto& b : r.services().dialogs.shown()) std::printf("box: %s | %s\n", qPrintable(b.title), qPrintable(b.prompt.simplified()));
    // The log as it stands, one line a record.
    for (const QString& winPath : {QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\JA1ABCQSLD.dat"), QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLD.bak")}) {
        // hostPath maps the program's Windows path to the file on the host drive.
        QFile log(plat::fs::hostPath(winPath));
        if (!log.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = log.readAll();
        // Only whole records are printed: with a record length of R and a file of 2R + 5 bytes,
        // two records print and the last five bytes are skipped.
        for (int i = 0; i + plovane::kQslRecLength <= bytes.size(); i += plovane::kQslRecLength) {
            const plovane::QslRec rec = plovane::decodeQslRec(bytes.mid(i, plovane::kQslRecLength));
            QByteArray shown = bytes.mid(i, plovane::kQslRecLength);
            // Bytes below 0x20 become '~' so each record stays on one printed line. Bytes of 0x80
            // and above are left as they are, so the CP932 decoding still sees full double-byte
            // characters.
            for (char& c : shown)
                if (uchar(c) < 0x20) c = '~';
            // Records are numbered from 1, counting whole records from the start of the file.
            std::printf("record %d: %s\n", i / plovane::kQslRecLength + 1, qPrintable(plat::text::fromCp932(shown)));
        }
        break;
    }
    ui::Application* a = r.program();
    // Without a running program there are no windows to print, and the probe returns 1.
    if (!a) return 1;
    for (ui::Form* form : a->loadedForms()) {
        // Every loaded window is named, hidden ones included, but only visible windows list their
        // controls.
        std::printf("== %s \"%s\" visible %d enabled %d\n", qPrintable(form->name()), qPrintable(form->Caption()), form->Visible(), form->Enabled());
        if (!form->Visible()) continue;
        for (ui::Control* c : form->controls()) {
            // A control that is not on screen is skipped even inside a visible window.
            if (!c->shownOnScreen()) continue;
            QString text;
            // The first matching kind decides the text. A control of any other kind prints with
            // empty text.
            if (auto* t = dynamic_cast<ui::TextBox*>(c)) text = t->Text();
            else if (auto* l = dynamic_cast<ui::Label*>(c)) text = l->Caption();
            else if (auto* b = dynamic_cast<ui::CommandButton*>(c)) text = b->Caption();
            else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) text = k->Caption();
            else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) text = o->Caption();
            else if (auto* g = dynamic_cast<ui::FlexGrid*>(c)) {
                // A grid prints its size and current row, then rows 0, 1 and the current row, each
                // only if it exists. When the current row is 0 or 1, that row prints twice.
                text = QStringLiteral("rows %1 cols %2 row %3:").arg(g->Rows()).arg(g->Cols()).arg(g->Row());
                for (int row : {0, 1, g->Row()})
                    if (row < g->Rows()) {
                        text += QStringLiteral("\n      ");
                        // Each cell is followed by '|', the last one included, so an empty cell
                        // still shows as its own position.
                        for (int col = 0; col < g->Cols(); ++col) text += g->TextMatrix(row, col) + QLatin1Char('|');
                    }
            } else if (auto* l = dynamic_cast<ui::ListControl*>(c)) text = QStringLiteral("%1 lines, at %2: %3").arg(l->ListCount()).arg(l->ListIndex()).arg(l->List(l->ListIndex()));
            // "+" marks a control that takes input and "-" one that does not; the text is cut to
            // 400 characters, which can cut off the end of a grid's rows.
            std::printf("  %s %s %s \"%s\"\n", c->takesInput() ? "+" : "-", c->kind(), qPrintable(c->name()), qPrintable(text.left(400)));
        }
    }
    return 0;
}

}  // namespace

// Defaults are 2000 steps in walks of 300, a random seed, no keep folder and neither --planted nor
// --probe.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int total = 2000, length = 300;
    // The seed is random unless --seed gives one; it is printed before the walks, so any run can
    // be repeated with --seed.
    quint32 seed = std::random_device{}();
    QString keep;
    bool plantedOnly = false;
    QString probeScript;
    // Any other word sets the total with toInt. An option given as the last word, without its
    // value, falls through to that branch, so "walk-test --seed" sets the total to 0 and takes no
    // steps.
    for (int i = 1; i < args.size(); ++i) {
        // toUInt returns 0 for a value that is not a number, so a bad seed walks from 0.
        if (args[i] == QLatin1String("--seed") && i + 1 < args.size()) seed = args[++i].toUInt();
        else if (args[i] == QLatin1String("--length") && i + 1 < args.size()) length = args[++i].toInt();
        else if (args[i] == QLatin1String("--keep") && i + 1 < args.size()) keep = args[++i];
        else if (args[i] == QLatin1String("--planted")) plantedOnly = true;
        else if (args[i] == QLatin1String("--probe") && i + 1 < args.size()) probeScript = args[++i];
        else total = args[i].toInt();
    }
    // The station and the drive live in one temporary folder that is removed when main returns,
    // whichever mode ran.
    QTemporaryDir temp;
    const QString station = temp.filePath(QStringLiteral("station")), drive = temp.filePath(QStringLiteral("drive"));
    QString error;
    // Every mode needs the station, so it is built before --planted and --probe are looked at.
    if (!walk::prepareStation(station, &error)) {
        std::fprintf(stderr, "the station could not be made:\n%s\n", qPrintable(error));
        return 2;
    }
    // --planted is checked before --probe, so when both are given only the planted checks run.
    if (plantedOnly) return planted(station, drive);
    if (!probeScript.isEmpty()) return probe(station, drive, probeScript);

    std::printf("seed %u\n", seed);
    // Flushed at once so the seed is on stdout even if the run stops before the summary.
    std::fflush(stdout);
    // One Walker runs every walk, so the faults already told and the reach add up across walks.
    walk::Walker walker(station, drive, walk::Options{});
    int faults = 0;
    // Walk k gets seed + k, and quint32 arithmetic wraps, so a seed near the top still gives each
    // walk a seed.
    for (quint32 k = 0; walker.stepsRun() < total; ++k) {
        const quint32 walkSeed = seed + k;
        std::vector<walk::Step> steps;
        // The last walk is cut to the steps left: with 1800 of 2000 steps run, it gets at most 200
        // even with --length 300.
        const walk::Fault f = walker.walk(walkSeed, std::min(length, total - walker.stepsRun()), steps);
        // A walk with no fault moves straight on to the next seed.
        if (f.rule == 0) continue;
        ++faults;
        // The drive is copied before shrinking, as the walk left it, into DIR/fault-N with N
        // counting from 1.
        if (!keep.isEmpty()) testing_support::copyDriveTree(walker.drive(), QDir(keep).filePath(QStringLiteral("fault-%1").arg(faults)));
        const int ran = walker.stepsRun();
        // The shortened road is replayed once more so the report can say whether it still shows
        // the same rule.
        const std::vector<walk::Step> shortest = walker.shrink(steps, f);
        const walk::Fault again = walker.replay(shortest);
        // A full disk of the replay limits this process's writes, the report's among them.
        (void)walker.drive();
        // Marks this fault's kind as told, so later walks do not end on it again; walker.repeats()
        // counts the steps that showed a kind already told.
        walker.tellKnown(f);
        std::printf("fault %d: seed %u, after step %d: rule %s: %s\n", faults, walkSeed, f.step + 1, ruleName(f.rule), qPrintable(f.what));
        // When the replay shows a different rule or none, the report says so, but the shortest
        // steps are still listed.
        std::printf("  shortest run (%zu steps): %s\n", shortest.size(), again.rule == f.rule ? qPrintable(again.what) : "(did not show it again)");
        // Each step of the shortened road is printed on its own indented line.
        for (const walk::Step& s : shortest) std::printf("    %s\n", qPrintable(walk::describe(s)));
        std::fflush(stdout);
        (void)ran;
    }
    // The reach line gathers the reach of every walk.
    std::printf("%s\n", qPrintable(walk::reachLine(walker.reach())));
    const walk::Counts& c = walker.counts();
    std::printf("(steps taken: %d, message boxes answered: %d, steps that changed the log: %d, restarts: %d, full disks: %d, "
                "restarts checked: %d; the counts include the shrinking's replays)\n",
                c.done, c.boxes, c.logChanges, c.restarts, c.fullDisks, c.restartChecks);
    // The number of faults counts only new kinds; the repeats are given in brackets.
    std::printf("steps: %d, faults: %d (and %d steps that showed a fault already told)\n", walker.stepsRun(), faults, walker.repeats());
    // The exit status is 1 when any new fault was told, even if its shortened road did not show it
    // again.
    return faults == 0 ? 0 : 1;
}
