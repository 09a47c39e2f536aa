// "開  始": HAMLOG's LogList.csv converted into the station's log in the work folder.
#include "converter/form1.h"

#include "converter/jccpass.h"
#include "converter/loglist.h"
#include "store/items.h"
#include "store/logcheck.h"
#include "store/logfile.h"
#include "store/jcclistformat.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/fs/textfiles.h"
#include "platform/sys/largememory.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "platform/ui/hourglass.h"
#include "store/fieldbox.h"
#include "store/folders.h"
#include "store/settings.h"
#include "store/stationset.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <optional>

namespace brondaxel {

using plat::fs::FileExists;

namespace {

constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kRed = 0x0000FF;
const QString kStopTitle = QStringLiteral("  ★変換中止");
constexpr int kNewestWindow = 500;  // the newest records the lists open on

// Where a contact's item stands, for the messages: the line and the item's column.
QString placeOf(const ExportLines& lines, size_t contact, int column)
{
    return QStringLiteral("LogList.csv の %1 行目（%2 件目の交信の %3 項目目）")
        .arg(lines[size_t(column - 1)])
        .arg(contact + 1)
        .arg(column);
}

// "12 行目：モード「RTTY」→「RTT」、周波数「14.074」→「14.0」"
QString cutLine(const ExportLines& lines, const std::vector<FieldCut>& cuts)
{
    QStringList fields;
    for (const FieldCut& cut : cuts)
        fields << QStringLiteral("%1「%2」→「%3」").arg(columnName(cut.column), shownValue(cut.exported), shownValue(cut.kept));
    return QStringLiteral("%1 行目：").arg(lines[size_t(cuts.front().column - 1)]) + fields.join(QStringLiteral("、"));
}

// The contacts with cut texts that the word at the end of a conversion names.
constexpr int kCutsShown = 5;

// The word at the end of a conversion that kept texts shorter than exported: how many contacts,
// and the first of them by line.
QString cutsText(qsizetype cutContacts, const QStringList& firstCuts)
{
    QString text = QStringLiteral("%1 件の交信で、ログの欄に入りきらない分を切って記録しました"
                                  "（モードは先頭 3 文字を残します）。\r")
                       .arg(cutContacts);
    text += firstCuts.join(QStringLiteral("\r"));
    if (cutContacts > kCutsShown) text += QStringLiteral("\rほか %1 件").arg(cutContacts - kCutsShown);
    return text;
}

}  // namespace

ConvertedExport convertExport(const QString& logList, const QString& power, int thisYear)
{
    ConvertedExport converted;
    // Each contact is made into its record as it is read, so that no contact outlives its record.
    // The first contact that cannot be converted is told only once the whole file has been read:
    // what keeps the file from being read is told first.
    size_t contacts = 0;
    QString contactProblem;
    const auto room = [&](qsizetype lines) {
        // The log and the QTHs beside it are the conversion's large pieces of memory, all of it fresh.
        converted.log.reserve(lines * plovane::kQslRecLength);
        plat::sys::preferHugePages(converted.log.data(), size_t(converted.log.capacity()));
        converted.qths.reserve(size_t(lines));
        plat::sys::preferHugePages(converted.qths.data(), converted.qths.capacity() * sizeof(QString));
    };
    const LogListRead read = readLogList(logList, room, [&](const ExportContact& exported, const ExportLines& lines) {
        const size_t n = contacts++;
        if (!contactProblem.isEmpty()) return;
        const ContactConversion contact = convertContact(exported, power, thisYear);
        if (!contact.record) {
            contactProblem = placeOf(lines, n, contact.problem.column) + QStringLiteral("の") + contact.problem.reason
                             + QStringLiteral("。");
            return;
        }
        const qsizetype at = converted.log.size();
        converted.log.resize(at + plovane::kQslRecLength);
        plovane::encodeQslRecInto(*contact.record, converted.log.data() + at);
        // The JCC pass leaves a record with a code without reading its QTH.
        converted.qths.push_back(holdsJccCode(QByteArrayView(converted.log).sliced(at)) ? QString() : plat::text::Trim(exported[11]));
        if (!contact.cuts.empty() && converted.cutContacts++ < kCutsShown) converted.firstCuts << cutLine(lines, contact.cuts);
    });
    converted.fingerprint = read.fingerprint;
    if (!read.problem.isEmpty()) converted.problem = read.problem;
    else if (contacts == 0) converted.problem = QStringLiteral("LogList.csv に交信がありません。");
    else converted.problem = contactProblem;
    if (!converted.problem.isEmpty()) {
        converted.log = {};
        converted.qths = {};
        converted.cutContacts = 0;
        converted.firstCuts = {};
    }
    return converted;
}

// The JCC city list of the layout's install folder into sJCCA, whatever the main program's block
// index holds. An empty text when it was read whole, else what is wrong with it.
QString Form1::readCityList()
{
    const QString folder = M.sBITS == u"64" ? QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\")
                                            : QStringLiteral("C:\\Program Files\\PLOVANE\\");
    return brondaxel::readCityList(folder + QString::fromUtf16(plovane::jcc::kCityListFile), M.sJCCA);
}

// The lists' windows and pages in the settings copy follow the new log: the newest 500 records,
// or the whole log when it holds fewer. Pages a longer log left would name records it no longer
// holds. False when the copy cannot be written (it stays as it was).
bool Form1::resetListPages(int count)
{
    const QString from = plat::text::Str(std::max(count - kNewestWindow, 1));
    const QString to = plat::text::Str(count);
    for (int item : {plovane::kLoadFrom, plovane::kF7From, plovane::kF8From}) M.sQSLSET[item] = from;
    for (int item : {plovane::kLoadTo, plovane::kF7To, plovane::kWinSize2, plovane::kF8To}) M.sQSLSET[item] = to;
    M.sQSLSET[plovane::kPageOne] = QStringLiteral("1");
    return plovane::writeSettingsFile(settingsBakPath(M), M.sQSLSET, plovane::kQslsetItems);
}

QString Form1::chosenSuffix() const
{
    if (Option2.Value()) return QStringLiteral("郡");
    if (Option3.Value()) return QStringLiteral("市");
    return QStringLiteral("区");
}

void Form1::Command1_Click()
{
    ui::Hourglass busy(P);  // for the whole run, also when the run ends the program
    // The status lines tell this conversion's end: an earlier one's "変換成功" does not stay beside
    // a conversion that stops.
    showStartTexts();
    if (M.sQLIST[1].isEmpty() || M.sQLIST[11].isEmpty()) {
        int items = 20;
        // The settings change no converted record: the conversion goes on, and says how it ends.
        QLISTPUT(items, QStringLiteral("\rログの変換はこのあと続けます（変換の結果は窓の表示か次の知らせで分かります）。"));
    }
    // The power box shows what every converted contact will store: its text in half-width.
    plovane::foldedText(Text21);
    if (const auto problem = powerProblem(Text21.Text())) return stopConversion(*problem);
    if (!FileExists(logListPath(M))) {
        P.MsgBox(QStringLiteral("DATA無しです　（OK) "), ui::vbCritical + ui::vbOKOnly, QStringLiteral("  ★DATA無し"));
        // The end drops settings typed and not saved only when the user says so, as "終 了" does.
        if (!mayDropSettingsTyped()) return;
        P.End();
    }
    // A main program started meanwhile works on the station's files, and its exit copies them over
    // the work folder's: a log converted now would be overwritten, and its export is deleted when
    // the converter ends.
    if (mainProgramHoldsFiles(M))
        return stopConversion(mainProgramHoldsFilesText()
                              + QStringLiteral("PLOVANE を（起動していなければ起動して）「終了」で終えてから、もう一度「開  始」を押して下さい。"));
    // The settings copy names the log: one the main program's start would refuse names no log.
    if (const QStringList problems = plovane::settingsFileProblems(settingsBakPath(M)); !problems.isEmpty())
        return stopConversion(problems.join(u'\r') + QStringLiteral("。"));
    plovane::readSettingsFile(settingsBakPath(M), M.sQSLSET, plovane::kQslsetItems);
    const QString ownCall = plat::text::Trim(M.sQSLSET[plovane::kPrefix]);
    const QString logBak = plovane::stationPath(M.sTMPDIR, ownCall, QString::fromUtf16(plovane::kLogBakBase));
    if (logBak.isEmpty())
        return stopConversion(QStringLiteral("作業フォルダーの QSLSET.bak の自局コール「%1」はファイル名に使えない文字を含みます。").arg(ownCall));
    // A station copy the main program's start would refuse stops that start after the hand-back,
    // with the export gone: the contacts are converted only into a station it can load.
    const QString stationBak = plovane::stationPath(M.sTMPDIR, ownCall, QString::fromUtf16(plovane::kStationBakBase));
    if (const QStringList problems = plovane::stationFileProblems(stationBak); !problems.isEmpty())
        return stopConversion(problems.join(u'\r') + QStringLiteral("。"));
    ConvertedExport converted = convertExport(logListPath(M), Text21.Text(), plat::text::Year(P.services().clock->Date()));
    if (!converted.problem.isEmpty()) return stopConversion(converted.problem);
    const QString listProblem = readCityList();
    if (listProblem.isEmpty()) assignJccNumbers(converted.log, converted.qths, M.sJCCA, chosenSuffix(), Text21.Text());
    QString kept;
    int keptContacts = 0;
    if (!keepReplacedLog(logBak, converted.fingerprint, converted.log, kept, keptContacts))
        return stopConversion(QStringLiteral("今のログ %1 を %2 に残せません。").arg(logBak, kept));
    if (!writeCountedLog(logBak, stationBak, converted.log))
        return stopConversion(QStringLiteral("%1 か %2 に書き込めません。").arg(logBak, stationBak));
    M.convertedExport = converted.fingerprint;
    M.convertedLog = QCryptographicHash::hash(converted.log, QCryptographicHash::Sha1);
    const int count = int(converted.log.size() / plovane::kQslRecLength);
    const bool pagesReset = resetListPages(count);
    reportConversion(count, listProblem.isEmpty());
    if (!kept.isEmpty()) tellReplacedLogKept(kept, keptContacts, count);
    if (!pagesReset)
        P.MsgBox(QStringLiteral("ログは変換しましたが、%1 の一覧の範囲を新しいログに合わせて書けませんでした。"
                                "PLOVANE の一覧は新しいログの範囲で開きます。")
                     .arg(settingsBakPath(M)),
                 ui::vbExclamation + ui::vbOKOnly, QStringLiteral("  ★設定の注意"));
    if (converted.cutContacts > 0)
        P.MsgBox(cutsText(converted.cutContacts, converted.firstCuts), ui::vbInformation + ui::vbOKOnly, QStringLiteral("  ★変換の注意"));
    if (!listProblem.isEmpty())
        P.MsgBox(listProblem + QStringLiteral("\rJCC は付けずに変換しました。"), ui::vbExclamation + ui::vbOKOnly, QStringLiteral("  ★JCC 無し"));
    if (Option3.Value()) Command3.SetFocus();
    P.Beep();
}

// The log a conversion replaces is copied into a folder beside the work folder named by the
// date ("QSLTMP 2024-05-03", with a number when that is taken), as the set-up keeps the files
// it replaces. kept names the folder and contacts counts the log's records. Nothing is kept (kept
// stays empty) when there is no log yet, when it holds only an empty log's placeholder, when it is
// the log this run wrote from the export converted again, or when it is the very log being
// written: converting gives those back, and a copy of each would only pile up beside the work
// folder.
bool Form1::keepReplacedLog(const QString& logBak, const QByteArray& exportConverted, const QByteArray& log,
                            QString& kept, int& contacts)
{
    if (!FileExists(logBak)) return true;
    if (!M.convertedLog.isEmpty() && exportConverted == M.convertedExport && fileFingerprint(logBak) == M.convertedLog)
        return true;
    if (QFile file(plat::fs::hostPath(logBak)); file.size() == log.size() && file.open(QIODevice::ReadOnly) && file.readAll() == log)
        return true;
    const plovane::LogCheck old = plovane::checkLog(logBak);
    if (old.whole == 1 && !old.cutOffTail) {
        if (plovane::isPlaceholderCall(plat::text::TrimWide(plovane::LogFile(logBak).read(1).CALL))) return true;
    }
    contacts = old.whole;
    const QString today = plat::text::FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd"));
    kept = plovane::datedFolderBeside(M.sTMPDIR, today);
    const QString name = logBak.mid(logBak.lastIndexOf(u'\\') + 1);
    return plat::fs::MkDir(kept.chopped(1)) && plat::fs::FileCopy(logBak, kept + name);
}

// The contacts the log held before are no longer in it: the user is told where they lie.
void Form1::tellReplacedLogKept(const QString& kept, int contacts, int count)
{
    P.MsgBox(QStringLiteral("ログは LogList.csv の %1 件の交信に置き換わりました。\r"
                            "変換前のログ（%2 件の記録）は %3 に残してあります。")
                 .arg(count)
                 .arg(contacts)
                 .arg(kept),
             ui::vbInformation + ui::vbOKOnly, QStringLiteral("  ★変換前のログ"));
}

// The log holds exactly the exported contacts, written whole or not at all.
bool Form1::writeLog(const QString& logBak, const QByteArray& log)
{
    return plat::fs::writeFileAtomic(logBak, log);
}

// The JCC line claims the codes only when the pass ran: without a whole city list the contacts
// were converted without them, and the line says so.
void Form1::reportConversion(int count, bool jccAssigned)
{
    Label2.setForeColor(kRed);
    Label2.setCaption(QStringLiteral("交信数%1局 変換成功 ").arg(count));
    Label3.setForeColor(kBlue);
    Label3.setCaption(QStringLiteral(" >  C:///\\QSLTMP\\QSLD.bak"));
    Label18.setForeColor(kRed);
    if (!jccAssigned) {
        Label18.setCaption(jccNotRecordedLine());
        return;
    }
    if (Option2.Value()) Label18.setCaption(QStringLiteral(" 　 郡記録ＯＫ"));
    else if (Option3.Value()) Label18.setCaption(QStringLiteral(" 　 市記録ＯＫ"));
    else Label18.setCaption(QStringLiteral("　  区記録ＯＫ"));
}

// Nothing was written: the log stays as it was, and the window says why.
void Form1::stopConversion(const QString& problem)
{
    P.MsgBox(problem + QStringLiteral("\r変換しませんでした。"), ui::vbExclamation + ui::vbOKOnly, kStopTitle);
}

}  // namespace brondaxel
