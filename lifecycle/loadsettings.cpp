// Loading both settings files at start-up, and the counts and file names stored after the log load.
#include "lifecycle/startup.h"

#include "store/items.h"
#include "store/stationset.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"
#include "store/itemnumber.h"

namespace plovane::lifecycle {

using namespace plat::text;

namespace {

// The year from which the era name of the station file becomes the program's era setting.
constexpr char16_t kCurrentEraBegins[] = u"2019-05-01";

// The list window's first year falls back to five years ago when it was never set sensibly.
void keepListYearSensible(Module1& M)
{
    if (Val(M.sQSLI[kF8Year]) < 2010) M.sQSLI[kF8Year] = QString::number(int(Val(Left(M.sTODAY, 4))) - 5);
}

QString cannotWrite(const QString& path)
{
    return QStringLiteral("%1 に書き込めません。ディスクの空きとフォルダに書き込めるかを確かめて下さい").arg(path);
}

}  // namespace

// Returns false when the set-up was begun and never saved: the set-up screen takes over.
bool StartUp::loadSettings()
{
    const QString qslset = settingsFilePath(M);
    if (plat::fs::FileExists(qslset)) {
        require(readSettingsFile(qslset, M.sQSLSET, kQslsetItems), QStringLiteral("%1 を読めません").arg(qslset));
        M.sOWNCALL = M.sQSLSET[kPrefix];
    }
    if (M.sQSLSET[kPrefix] == QStringView(kSetupPrefix)) {
        askAboutStationBesideUnsavedSetUp(qslset);
        openSetUp();
        return false;
    }
    if (M.sOWNCALL.isEmpty()) M.sOWNCALL = M.sQSLSET[kPrefix];
    bringWorkingFilesIn(true);
    require(readSettingsFile(stationFilePath(M), M.sQSLI, kStationItems),
            QStringLiteral("%1 を読めません").arg(stationFilePath(M)));
    putStationCallBack();
    M.sQSLI[kBits] = M.sBITS;
    M.sTODAY = today();
    if (M.sTODAY >= QStringView(kCurrentEraBegins)) M.sQSLSET[kEraSetting] = M.sQSLI[kEraName];
    f.Label75.setCaption(M.sQSLI[kLogBegun]);
    M.sCOUNT = M.sQSLI[kRecordCount];
    takeOwnStationItems(M);  // from here on the station file names the own call
    rebuildStationFileNames(M);
    keepListYearSensible(M);
    M.iRECCNT = CInt(Val(M.sCOUNT));
    require(writeSettingsFile(stationFilePath(M), M.sQSLI, kStationItems), cannotWrite(stationFilePath(M)));
    return true;
}

// The station file is found by the program settings' call; an own call that a typed change left
// in it (earlier versions took one from the card) would name other files for the log, so the
// station's call goes back into it and the user is told. The station file is written below.
void StartUp::putStationCallBack()
{
    const QString call = TrimWide(M.sQSLSET[kPrefix]);
    const QString was = stationCallPutBack(M.sQSLI[kOwnCall], call);
    if (was.isEmpty()) return;
    const Message m = stationCallRestored(stationFilePath(M), was, call);
    P.MsgBox(m.prompt, m.style, m.title);
}

// The file names follow the station file's call, trimmed: a call stored padded to a longer
// field still names the station's own files.
void StartUp::deriveFileNames()
{
    const QString call = stationFileCall(M.sQSLI[kOwnCall]);
    if (call.isEmpty()) return;
    M.sQSLIFILE = prefixedName(call, QString::fromUtf16(kStationIniBase));
    M.sQSLDFILE = prefixedName(call, QString::fromUtf16(kLogDatBase));
}

// The count and version go into both tables; with more than 500 records the list windows'
// ranges of the newest records are stored and the program settings written.
void StartUp::storeCounts()
{
    if (loaded_ == 0) {
        M.iRECCNT = 1;
        M.sCOUNT = QStringLiteral(" 1");
    }
    M.sQSLI[kRecordCount] = M.sCOUNT;
    M.sQSLSET[kSetVersion] = M.sVER;
    M.sQSLSET[kRecordTotal] = M.sCOUNT;
    if (M.iRECCNT <= 500) return;
    M.sCOUNT = blankNumber(M.iRECCNT);
    const QString from = blankNumber(M.iRECCNT - plovane::itemNumber(M.sQSLSET[kListSize]));
    const QString values[] = {from, M.sCOUNT, from, M.sCOUNT, QStringLiteral("1"), M.sCOUNT, from, M.sCOUNT};
    for (int i = 0; i < 8; ++i) M.sQSLSET[kLoadFrom + i] = values[i];
    M.sQSLSET[kSetVersion] = M.sVER;
    M.sQSLSET[kRecordTotal] = blankNumber(M.iRECCNT);
    require(writeSettingsFile(settingsFilePath(M), M.sQSLSET, kQslsetItems), cannotWrite(settingsFilePath(M)));
}

}  // namespace plovane::lifecycle
