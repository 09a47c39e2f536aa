// Install and work folders found by their marker picture, and the station's file names.
#pragma once

#include "store/module1.h"

#include <QString>
#include <QStringList>

namespace plovane {

// Markers by which the folders are recognised; the comparison is exact, letter case included.
inline constexpr char16_t kInstallMarker64[] = u"C:\\Program Files (x86)\\PLOVANE\\kousin.jpg";
inline constexpr char16_t kInstallMarker32[] = u"C:\\Program Files\\PLOVANE\\kousin.jpg";
inline constexpr char16_t kWorkMarker64[] = u"C:\\Program Files (x86)\\QSLTMP\\kousin.jpg";
inline constexpr char16_t kWorkMarker32[] = u"C:\\Program Files\\QSLTMP\\kousin.jpg";

// File names of the set. Prefixed names are the own call sign followed directly by the base.
inline constexpr char16_t kQslsetIni[] = u"QSLSET.ini";
inline constexpr char16_t kQslsetBak[] = u"QSLSET.bak";
inline constexpr char16_t kStationIniBase[] = u"QSLI.ini";  // prefixed
inline constexpr char16_t kStationBakBase[] = u"QSLI.bak";  // prefixed
inline constexpr char16_t kLogDatBase[] = u"QSLD.dat";      // prefixed
inline constexpr char16_t kLogBakBase[] = u"QSLD.bak";      // prefixed
inline constexpr char16_t kStageQslset[] = u"QSLS.bak";     // unprefixed pack stage
inline constexpr char16_t kStageStation[] = u"QSLI.bak";
inline constexpr char16_t kStageLog[] = u"QSLD.bak";
inline constexpr char16_t kStagePattern[] = u"QSL?.bak";  // the stage only, never QSLSET.bak
inline constexpr char16_t kArchiveName[] = u"QSLIDSBK.zip";
inline constexpr char16_t kArchiveAside[] = u"OLDQSLIDSBK.zip";  // the earlier archive while a pack runs
inline constexpr char16_t kTemplateQslset[] = u"QSLSET.qsl";
inline constexpr char16_t kTemplateStation[] = u"QSLI.qsl";
inline constexpr char16_t kTemplateLog[] = u"QSLD.qsl";
inline constexpr char16_t kMarkerName[] = u"kousin.jpg";
inline constexpr char16_t kStartPicture[] = u"qsl352st1.jpg";
inline constexpr char16_t kArchiver[] = u"7-Zip\\7z.exe";  // below the program-files root

// Card design pictures 1 to 5 (designs A to E), small and large.
QString cardSmallName(int design);  // "qsl352y1.jpg"
QString cardLargeName(int design);  // "QSL522T1.JPG"
// The twelve pictures a station keeps prefixed in both folders.
QStringList stationPictureBases();
// Today's dated copy of the archive at the program-files root: "2025-05-03QSLIDSBK.zip".
QString datedArchiveName(const QString& yyyyMmDd);

// A folder name not yet taken beside `folder` (a path ending in a backslash), named by the date:
// "...\QSLTMP 2024-05-01\", or "...\QSLTMP 2024-05-01 (2)\" ... when that is taken.
QString datedFolderBeside(const QString& folder, const QString& yyyyMmDd);
// Makes that folder beside the work folder ("QSLTMP 2024-05-01", with a number when that is
// taken) and gives its path, ending in a backslash; "" when it cannot be made.
QString makeDatedFolder(const Module1& m, const QString& yyyyMmDd);

// Which markers a handler tests.
enum class MarkerSearch {
    Install,         // both install markers, "(x86)" first
    InstallX86Only,  // only the "(x86)" install marker; layout "32" without a second test
    WorkFolder,      // both work-folder markers, "(x86)" first
};

// "64", "32", or "" when no tested marker is present.
QString findLayout(MarkerSearch search);

// Sets sAPPDIR, sPFDIR, sTMPDIR and sBITS for layout "64" or "32"; any other text changes
// nothing and gives false.
bool applyLayout(Module1& m, const QString& bits);

// A call sign may prefix a file name only when it cannot lead out of the folder: no "\" or
// "/", no "..", no drive colon, and none of the characters Windows forbids in a name
// (< > | " * ? and control characters), which would also turn a deletion into a pattern.
bool isSafeCallPrefix(const QString& call);

// call (trimmed) & base, or "" for an unsafe call.
QString prefixedName(const QString& call, const QString& base);
// folder & call (trimmed) & base, or "" for an unsafe call.
QString stationPath(const QString& folder, const QString& call, const QString& base);

// Rebuilds sQSLIFILE and sQSLDFILE from sOWNCALL; both become "" for an unsafe call.
void rebuildStationFileNames(Module1& m);

// Working files in the install folder; "" when the own call is unsafe.
QString settingsFilePath(const Module1& m);
QString stationFilePath(const Module1& m);
QString logFilePath(const Module1& m);

}  // namespace plovane
