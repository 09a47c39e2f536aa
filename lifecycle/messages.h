// The start-up's, the exit's, the backup window's and the hand-off's message boxes: titles, prompts and styles.
#pragma once

#include "platform/ui/dialogs.h"

#include <QString>
#include <QStringList>

namespace plovane::lifecycle {

struct Message {
    QString title;
    QString prompt;
    int style = ui::vbOKOnly;
};

// The start's take-back of the station's pictures found copies in the work folder that cannot be
// read whole: they were not copied; kept: the install folder's pictures left as they were.
Message pictureCopiesDamaged(const QStringList& damaged, const QStringList& kept);

// A working file that is not whole was to replace its copy: notReplaced names it and where the
// good copies lie (checkedcopy's text), whatNext what the road does instead.
Message workingFilesNotWhole(const QString& notReplaced, const QString& whatNext);

// Where copies of the station's files lie, for a road that refuses or asks about them (or that
// there are none). An archive that cannot be unpacked is said to be damaged beside its name.
QString whereCopiesLie(const QStringList& copies);

// The screen is smaller than the program's windows need.
Message screenTooSmall();
// The start question; version is empty on the first start of a process.
Message startQuestion(const QString& version);
// A runtime part the program needs is missing; the start stops.
Message runtimeMissing(const QString& part);
// The archiver is not installed; its install batch follows.
Message archiverMissing();
// The JCC lists cannot be loaded (problem: what the JCC list load reports); the start stops.
Message jccListsUnusable(const QString& problem);
// The station's settings files and log do not belong together or are not whole (problems name
// the files); nothing was changed and the start stops.
// copies: where copies of the station's files lie (none: the user is told there is none).
Message stationFilesUnusable(const QStringList& problems, const QStringList& copies);
// The station file named another own call than its files; the start put `call` back (was: the
// call it held) and goes on.
Message stationCallRestored(const QString& stationFile, const QString& was, const QString& call);
// Card design pictures of the station missing in the install folder, or there but not readable
// as a picture (their paths); the start goes on with another design. copies: those of their
// copies that lie in the work folder workFolder and can be read (only those are named).
Message cardPicturesMissing(const QStringList& missing, const QStringList& unreadable, const QStringList& copies,
                            const QString& workFolder);
// Station pictures that were missing with no copy, made again from the install set's designs
// (their paths); the start goes on.
Message cardPicturesRemade(const QStringList& made);
// The install set's marker (its full path) is missing while the station's files lie in the
// install set's folders (stationFiles: those found); the start stops with the files as they are.
Message installSetIncomplete(const QString& marker, const QStringList& stationFiles);
// A first run with an earlier station's logs in the dated folders beside the work folder: where
// each lies (with its count), and whether to go on to the set-up (No ends the start).
Message earlierLogsSetAside(const QStringList& logs, const QString& workFolder);
// The work folder holds no settings copy (settingsCopy, its full path) while a station's files lie
// in the folders (stationFiles: one line each, naming them); copies: where copies lie. Yes goes on
// to the set-up of a new station, No ends the start with the files as they are.
Message stationWithoutSettingsCopy(const QString& settingsCopy, const QStringList& stationFiles, const QStringList& copies);
// The install folder's program settings name no station ("SETUP": a set-up begun and never
// saved) while `folder` (the work folder, the install folder or both) holds station `call`'s
// files: the set-up is offered only after the user is told, Yes or No.
Message stationBesideUnsavedSetUp(const QString& setUpFile, const QString& call, const QString& folder,
                                  const QStringList& stationFiles, const QStringList& copies);
// The set-up moved `files` files of an earlier station (or set-up) into `folder` to make room for
// the new station; logs: the logs among them, each with its new path and count.
// from: the folders they lay in ("作業フォルダ", "インストールフォルダ" or both).
Message stationSetAside(const QString& from, const QString& folder, const QStringList& logs, int files);
// The work folder's marker (its full path) was missing; madeAgain: it was copied again from the
// install folder's marker source, else it could not be. The start goes on.
Message workMarkerMissing(const QString& marker, const QString& source, bool madeAgain);
// A step of the start-up failed (reason: which file or program, and why); the start stops.
Message startUpFailed(const QString& reason);
// The log ended in part of a record (what the store did with it: text); the start goes on.
Message logTailFound(const QString& text);
// The log holds no whole record (bytes: its size) while the station file counts `counted`
// contacts; copies: where copies of the station's files lie. Yes starts on the empty log, No
// ends the start with the files as they are.
Message emptyLogQuestion(const QString& logPath, qint64 bytes, int counted, const QStringList& copies);
// The log is not what the station file counts (damage: what is wrong, one line each, naming the
// log; unreadableRecords: records that hold no contact are among it); copies as above. Yes starts
// on the log as it is, No ends the start with the files as they are.
Message damagedLogQuestion(const QStringList& damage, bool unreadableRecords, const QStringList& copies);
// A restore interrupted before the last start could not be completed (reason: what stands in
// the way); the files stay as they are.
Message restoreSwitchUnfinished(const QString& reason);
// The exit's pack stage is ready.
Message backupReady();
// The pack batch did not leave an archive; the stage stays for the next exit. earlierSet: the
// stage files kept are the set an earlier exit made, not this run's data.
Message backupFailed(const QString& reason, const QStringList& kept, bool earlierSet = false);
// The exit could not copy the working files into the work folder, so it keeps them.
Message workingFilesKept(const QStringList& notCopied);
// The exit could not delete this working file (its full path) from the install folder after
// copying the files into the work folder; the settings file stays there, so the next start reads
// the station in place.
Message workingFileNotRemoved(const QString& path);
// The exit could not write these settings files (their full paths); the program still ends.
Message settingsNotWrittenAtExit(const QStringList& paths);

// The hand-off to the converter found these working files missing or could not move them; the
// files stay in the install folder, but for those in notBack (a move that could not be put back):
// the program then ends with them where the next start takes them back.
Message handOffRefused(const QStringList& files, const QStringList& notBack = {});
// The converter could not be started: the working files are back in the install folder, or those
// of notBack (their paths in the work folder) could not go back and the program ends.
Message converterNotStarted(const QString& path, const QStringList& notBack);

// The backup window: the pack's question and its confirmation once the batch has run.
Message packQuestion();
Message packDone();
// The pack did not make a new archive (reason: what went wrong); kept: the backups it left as
// they were, for the user (empty: none to tell).
Message packFailed(const QString& reason, const QString& kept);
// Today's dated copy of the archive (its path) could not be made.
Message datedArchiveCopyFailed(const QString& path);
// The work folder's archive is damaged: the dated copy is not replaced by it.
Message archiveNotWhole(const QString& archive, const QString& fault, const QString& dated);
// The restore's archive is damaged (fault: what is wrong with it); nothing is unpacked or changed.
Message archiveNotRestored(const QString& archive, const QString& fault);
// The between-run copies in the work folder could not be refreshed from this working file.
Message betweenRunCopyFailed(const QString& file);
// The restore: no archive, the unpack question, and using the unpacked data.
Message noArchive();
Message unpackQuestion();
Message useUnpacked();
// The unpacked log is not what its station file counts (damage: what is wrong, one line each,
// naming the log; unreadableRecords as above). Yes restores it as it is, No keeps the working files.
Message unpackedLogQuestion(const QStringList& damage, bool unreadableRecords);
// The restore changed nothing (reason: what went wrong).
Message restoreFailed(const QString& reason);
// The restore's switch stopped part way and these files could not be put back: the program ends
// with the files as they are, and the next start finishes the switch.
Message restoreLeftHalfMade(const QString& reason, const QStringList& notBack);
// The restored files are in place; the ones they replaced lie in folder, its log holding
// keptContacts records.
// atStart: the start finished a restore a crash had interrupted.
Message restoredKeepingReplaced(const QString& folder, int keptContacts, bool atStart = false);
// The restored files are in place but their reload stopped (problem: the file that stopped it).
Message restoredNotReloaded(const QString& problem);

}  // namespace plovane::lifecycle
