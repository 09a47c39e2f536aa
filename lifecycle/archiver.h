// The archiver and its batch files: its install offered when it is missing, the pack and the
// unpack batch run and waited for.
#pragma once

#include "store/checkedcopy.h"
#include "store/plovane.h"

#include <QString>

namespace plovane::lifecycle {

// sPFDIR & "7-Zip\7z.exe".
QString archiverPath(const Module1& M);
// "Q7ZIP64.bat" for layout "64", else "Q7ZIP32.bat", in the install folder.
QString archiverInstallBatch(const Module1& M);

// When the archiver is missing: says so and starts its install batch, minimised, without
// waiting. False when the batch could not be started; true otherwise (also when nothing was due).
bool offerArchiverInstall(Plovane& P);

// The working trio copied as the unprefixed stage the pack batch packs ("QSLS.bak", "QSLI.bak",
// "QSLD.bak"), each checked first and all three written whole before any replaces its stage
// file: a copy that fails (a full disk) leaves the stage an earlier run made as the set it was,
// never this run's settings beside an older log.
ReplaceOutcome stageWorkingFiles(const Module1& M);

// Runs the pack batch of the layout (the stage into "QSLIDSBK.zip") and waits for its end:
// "" when it ended well and made a whole archive, otherwise why not, for the user. The earlier
// archive lies set aside while the batch runs and is back in place when the pack failed, unless
// it cannot go back: then the caller names it by setAsideArchiveLine.
QString runPackBatch(Plovane& P);

// Whether the work folder keeps an earlier archive: in place, or set aside by a pack and not put
// back. The one answer for every step that tells the user which backups are there.
bool earlierArchiveKept(const Module1& M);

// Where the earlier archive lies when a pack left it set aside and no whole archive is in place,
// for a message (no full stop); "" otherwise.
QString setAsideArchiveLine(const Module1& M);

// An earlier archive that a pack set aside and did not put back (the program ended while the
// batch ran) goes back in place when there is no whole archive there. False when it cannot.
bool putBackSetAsideArchive(const Module1& M);

// What a step that replaced nothing leaves the user, told only for what is there: the archive
// (when hadArchive; one lying set aside is named where it lies), and with copies the between-run copies (the start
// moves them in, so a run has them only after a save). For a message; no full stop at its end.
QString untouchedBackups(const Module1& M, bool hadArchive, bool copies);

// Runs the unpack batch of the layout and waits for its end: "" when it ended well and
// "QSLSET.bak", "QSLI.bak" and "QSLD.bak" lie in the work folder, otherwise why not. The batch
// replaces nothing unless all three came out of the archive.
QString runUnpackBatch(Plovane& P);

// "" when the zip archive at winPath is whole (its end record found, the directory it names lying
// inside the file), otherwise what is wrong with it, for the user. An empty or cut archive has no
// end record: the archiver writes it last.
QString archiveFault(const QString& winPath);

}  // namespace plovane::lifecycle
