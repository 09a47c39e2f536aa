// "開  始": HAMLOG's LogList.csv converted into the station's log in the work folder.
#include "converter/form1.h"

#include "converter/jccpass.h"
#include "converter/loglist.h"
#include "jcc/listformat.h"
#include "jcc/listload.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

#include <memory>
#include <optional>

namespace brondaxel {

using plat::fs::FileExists;

namespace {

constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kRed = 0x0000FF;
const QString kStopTitle = QStringLiteral("  ★変換中止");

// The hourglass for the whole run, also when the run ends the program.
class Hourglass {
public:
    explicit Hourglass(plat::sys::Pointer* pointer) : pointer_(pointer) { if (pointer_) pointer_->setHourglass(true); }
    ~Hourglass() { if (pointer_) pointer_->setHourglass(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    plat::sys::Pointer* pointer_;
};

// The records of every contact of the export, or the reason why the export cannot be converted.
struct Converted {
    std::vector<QByteArray> records;
    QString problem;
};

Converted convertExport(const QString& logList, const QString& power)
{
    const LogListRead read = readLogList(logList);
    Converted converted;
    if (read.cutShortItems > 0) {
        converted.problem = QStringLiteral("LogList.csv の最後の交信が途中で切れています（%1 項目）。")
                                .arg(read.cutShortItems);
        return converted;
    }
    for (size_t n = 0; n < read.contacts.size(); ++n) {
        const auto rec = contactRecord(read.contacts[n], power);
        if (!rec) {
            converted.problem = QStringLiteral("LogList.csv の %1 件目の日付「%2」が日付として読めません。")
                                    .arg(n + 1)
                                    .arg(read.contacts[n][1]);
            return converted;
        }
        converted.records.push_back(plovane::encodeQslRec(*rec));
    }
    return converted;
}

QByteArray joined(const std::vector<QByteArray>& records)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * plovane::kQslRecLength);
    for (const QByteArray& record : records) bytes += record;
    return bytes;
}

}  // namespace

// The JCC city list of the layout's install folder into sJCCA, read by the same load as the main
// program's; an empty text when it was read, else what is wrong with it.
QString Form1::readCityList()
{
    auto lists = std::make_unique<plovane::Module1>();
    plovane::applyLayout(*lists, M.sBITS == u"64" ? QStringLiteral("64") : QStringLiteral("32"));
    const plovane::JccListLoad result = plovane::loadJccLists(*lists);
    M.sJCCA.fill(QString());
    if (plovane::jccListLoadFailed(result)) return plovane::jccListLoadMessage(result, lists->sAPPDIR);
    for (int line = 1; line <= plovane::jcc::kCityListLines; ++line) M.sJCCA[size_t(line)] = lists->sJCCA[size_t(line)];
    return {};
}

QString Form1::chosenSuffix() const
{
    if (Option2.Value()) return QStringLiteral("郡");
    if (Option3.Value()) return QStringLiteral("市");
    return QStringLiteral("区");
}

void Form1::Command1_Click()
{
    Hourglass busy(P.services().pointer);
    if (M.sQLIST[1].isEmpty() || M.sQLIST[11].isEmpty()) {
        int items = 20;
        QLISTPUT(items);
    }
    if (plat::text::RoundHalfEven(plat::text::Val(Text21.Text())) < 1) P.End();
    if (!FileExists(logListPath(M))) {
        P.MsgBox(QStringLiteral("DATA無しです　（OK) "), ui::vbCritical + ui::vbOKOnly, QStringLiteral("  ★DATA無し"));
        P.End();
    }
    plovane::readSettingsFile(settingsBakPath(M), M.sQSLSET, plovane::kQslsetItems);
    const QString ownCall = plat::text::Trim(M.sQSLSET[1]);
    const QString logBak = plovane::stationPath(M.sTMPDIR, ownCall, QString::fromUtf16(plovane::kLogBakBase));
    if (ownCall.isEmpty() || logBak.isEmpty())
        return stopConversion(QStringLiteral("作業フォルダーの QSLSET.bak の自局コールがないか、ファイル名に使えない文字を含みます。"));
    Converted converted = convertExport(logListPath(M), Text21.Text());
    if (!converted.problem.isEmpty()) return stopConversion(converted.problem);
    const QString listProblem = converted.records.empty() ? QString() : readCityList();
    if (listProblem.isEmpty()) assignJccNumbers(converted.records, M.sJCCA, chosenSuffix(), Text21.Text());
    if (!writeLog(logBak, converted.records))
        return stopConversion(QStringLiteral("%1 に書き込めません。").arg(logBak));
    reportConversion(int(converted.records.size()));
    if (!listProblem.isEmpty())
        P.MsgBox(listProblem + QStringLiteral("\rJCC は付けずに変換しました。"), ui::vbExclamation + ui::vbOKOnly, QStringLiteral("  ★JCC 無し"));
    if (Option3.Value()) Command3.SetFocus();
    P.Beep();
}

// The log holds exactly the exported contacts, written whole or not at all. An empty export
// leaves an existing log as it was.
bool Form1::writeLog(const QString& logBak, const std::vector<QByteArray>& records)
{
    if (records.empty() && FileExists(logBak)) return true;
    return plat::fs::writeFileAtomic(logBak, joined(records));
}

void Form1::reportConversion(int count)
{
    Label2.setForeColor(kRed);
    Label2.setCaption(QStringLiteral("交信数%1局 変換成功 ").arg(count));
    Label3.setForeColor(kBlue);
    Label3.setCaption(QStringLiteral(" >  C:///\\QSLTMP\\QSLD.bak"));
    Label18.setForeColor(kRed);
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
