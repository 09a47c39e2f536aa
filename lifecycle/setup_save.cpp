// "保 存" of the set-up panel: the own station written into the templates, the station file set
// made in the install and work folders, the new log's placeholder in the log table, the title
// screen. Nothing is changed before the install set is known to be whole.
#include "mainwin/form1.h"

#include "store/items.h"
#include "lifecycle/setup.h"
#include "lifecycle/startup.h"
#include "lists/window/form8.h"
#include "platform/fs/lookup.h"
#include "platform/fs/recordfile.h"
#include "platform/text/narrow.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/logtables.h"
#include "store/qslrec.h"
#include "store/settings.h"
#include "store/itemnumber.h"

#include <QRegularExpression>

namespace plovane {

using namespace plat::text;
using namespace lifecycle;

namespace {

constexpr ui::Color kDarkGrey = 0x404040;

void setPointerBusy(Plovane& P, bool busy)
{
    if (P.services().pointer) P.services().pointer->setHourglass(busy);
}

// The fields as the save takes them, each trimmed.
struct OwnStation {
    QString name, call, zip, qth, mail, homePage, jcc, gridLocator;
};

void fillStationTemplate(Module1& M, const OwnStation& s, double today)
{
    auto& q = M.sQSLI;
    q[kLogBegun] = FormatDate(today, QStringLiteral("yyyy/mm/dd"));
    q[kBits] = M.sBITS;
    q[kLastRecNo] = QStringLiteral("1");
    q[kYearText] = Str(Year(today) - 5);
    q[8] = q[9] = QString();
    q[kRecordCount] = QStringLiteral("1");
    q[11] = q[12] = QString();
    q[kClockMode] = QString();
    q[kOwnZip] = s.zip;
    q[kOwnQth] = s.qth;
    q[kOwnName] = s.name;
    q[kOwnCall] = s.call;
    q[kOwnMail] = s.mail;
    q[kOwnHomePage] = s.homePage;
    q[20] = QStringLiteral("AA");
    q[kFirstYear] = QStringLiteral("1");
    q[kOwnJcc] = s.jcc;
    q[kOwnGridLocator] = s.gridLocator;
}

// The log table as a new log shows it: the heading, record 1, hidden columns 19 to 21.
constexpr int kNewLogWidths[kQslRowCells] = {800, 1200, 800, 840, 1200, 740, 450, 450, 600, 420, 450,
                                             300, 750, 400, 1580, 600, 500, 1600, 1600, 0, 0, 0};

void resetLogTable(ui::FlexGrid& g, int formWidth)
{
    g.setCols(kQslRowCells);
    g.setRows(5);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setBackColorFixed(0xFFFF00);
    g.setForeColorFixed(0x000000);
    g.setScrollBars(ui::flexScrollVertical);
    g.setMergeCol(1, true);
    g.setFocusRect(ui::flexFocusNone);
    g.setAllowUserResizing(ui::flexResizeBoth);
    g.setSelectionMode(ui::flexSelectionByRow);
    g.Move(200, 510, formWidth - 420, 3600);
    for (int c = 0; c <= 20; ++c) {
        const bool right = c == 0 || c == 8 || c == 10;
        const bool left = c == 1 || c == 2;
        if (c <= 19)
            g.setColAlignmentFixed(c, right ? ui::flexAlignRightCenter : left ? ui::flexAlignLeftCenter : ui::flexAlignCenterCenter);
        const bool centred = c == 3 || c == 4 || c == 5 || c == 11;
        g.setColAlignment(c, right ? ui::flexAlignRightCenter : centred ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
    }
    const QslRow& heading = logHeaderRow();
    for (int c = 0; c <= 18; ++c) g.setTextMatrix(0, c, heading[c]);
    for (int c = 0; c < kQslRowCells; ++c) g.setColWidth(c, kNewLogWidths[c]);
}

QslRow newLogRow(const QslRec& r)
{
    QslRow row;
    row[0] = row[21] = sixDigits(1);
    const QString fields[] = {r.CALL, r.NAME, r.CARDNO, r.DATE, r.TIME, Left(r.RST, 3), Right(r.RST, 3), r.MHZ, r.MODE,
                              r.POWER, Left(r.DESIGN, 1), r.JCC, r.POSTAL, Left(r.QTH1, 8), r.QTH2, r.GL, r.MEMO1,
                              r.MEMO2, r.FLAGS, r.PRESETS};
    for (int c = 1; c <= 20; ++c) row[c] = TrimWide(fields[c - 1]);
    return row;
}

QString englishWeekday(double day)
{
    static const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday ", "Thursday", "Friday", "Saturday"};
    return QString::fromLatin1(names[Weekday(day) - 1]);
}

// The save, step by step; each step that refuses returns false and leaves the rest undone.
class SetupSave {
public:
    explicit SetupSave(Form1& form) : f(form), P(static_cast<Plovane&>(form.app())), M(P.module1) {}

    // False when nothing was saved (a field missing, the question declined) or the station
    // could not be made whole.
    bool run()
    {
        // An era name stored on the set-up screen (the era window) waits in the table for this save.
        eraName_ = M.sQSLI[kEraName];
        M.sQSLSET.fill(QString());
        M.itemsInUse = false;  // the new station's items are in its files until the start takes them
        applyLayout(M, M.sBITS);
        if (!fieldsPresent()) return false;
        const OwnStation s = takeFields();
        M.iRECCNT = 1;
        if (P.MsgBox(QStringLiteral("確認保存しますか？ はい(Y) / いいえ(N)"),
                     ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground,
                     QStringLiteral("  自局 DATAを保存しますか？")) != ui::vbYes)
            return false;
        if (!makeStation(s)) return false;
        titleScreen();
        newLogTable();
        watchPanel();
        M.sMODE = QStringLiteral("F0");
        M.sMODE2 = QStringLiteral("SETOK");
        return true;
    }

private:
    bool fieldsPresent()
    {
        if (f.Text20.Text().isEmpty()) return f.Text20.SetFocus(), false;
        if (f.Text21.Text().isEmpty()) return f.Text21.SetFocus(), false;
        f.Frame2.setVisible(true);
        // The call as its Enter takes it: typed again after the final check and saved without
        // the Enter, it is upper-cased and held to the final check's length all the same.
        M.sOWNCALL = UCase(TrimWide(NarrowAscii(f.Text21.Text())));
        if (M.sOWNCALL.isEmpty()) {
            for (ui::TextBox* box : {&f.Text20, &f.Text21, &f.Text22, &f.Text23, &f.Text24, &f.Text25, &f.Text26, &f.Text27})
                box->setText(QString());
            f.Text20.setAlignment(ui::vbLeftJustify);
            f.Text20.SetFocus();
            return false;
        }
        // The call names every file of the station: refused here, before anything is written.
        if (const QString refusal = ownCallRefusal(M.sOWNCALL); !refusal.isEmpty()) {
            f.refuseSetupField(f.Text21, refusal);
            return false;
        }
        if (!f.setupCallLongEnough()) {
            f.refuseSetupField(f.Text21, QStringLiteral("＊ 入力DATD異常です ＊"));
            return false;
        }
        f.Text21.setText(M.sOWNCALL);
        return true;
    }

    OwnStation takeFields()
    {
        // The fields stored in ASCII in half-width, also when typed so without their Enter; the
        // name and the QTH keep their characters.
        const auto ascii = [](const ui::TextBox& box) { return TrimWide(NarrowAscii(box.Text())); };
        OwnStation s{TrimWide(f.Text20.Text()), M.sOWNCALL, ascii(f.Text22), TrimWide(f.Text23.Text()),
                     ascii(f.Text24), ascii(f.Text25), ascii(f.Text26), UCase(ascii(f.Text27))};
        f.Text27.setText(s.gridLocator);
        // Seven digits typed again without the postal code's Enter are stored as the Enter shows
        // them, with the dash after the third.
        static const QRegularExpression sevenDigits(QStringLiteral("^[0-9]{7}$"));
        if (sevenDigits.match(s.zip).hasMatch()) {
            s.zip = Left(s.zip, 3) + u'-' + Right(s.zip, 4);
            f.Text22.setText(s.zip);
        }
        // A home page with nothing typed after its prefix is none; an address typed after it,
        // however short ("http://www.a.jp"), is the user's and is stored.
        if (Len(s.homePage) <= Len(QString::fromUtf16(kHomePagePrefix))) {
            f.Label36.setCaption(QString());
            f.Text25.setText(QString());
            s.homePage.clear();
        }
        M.sOWNNAME = s.name;
        M.sOWNZIP = s.zip;
        M.sOWNQTH = s.qth;
        M.sOWNMAIL = s.mail;
        M.sOWNHP = s.homePage;
        M.sOWNJCC = s.jcc;
        return s;
    }

    // The install set is checked before anything is changed; the work folder's files are kept
    // in a dated folder, never deleted. A station that cannot be made whole is reported, and
    // everything the save wrote or moved until then is taken back: the drive holds no station,
    // and the next start offers the set-up again.
    bool makeStation(const OwnStation& s)
    {
        const QString missing = missingInstallFile(M);
        if (!missing.isEmpty())
            return refuse(QStringLiteral("インストールフォルダに %1 がありません。\r"
                                         "インストールセットを配置し直すと、足りないファイルが戻ります"
                                         "（tools/run.sh で起動するか、install/lay-out.sh を実行して下さい）。")
                              .arg(missing));
        if (const QString cut = cutSettingsTemplate(M); !cut.isEmpty()) return refuse(cut);
        if (const QString damaged = damagedDesignTemplate(M); !damaged.isEmpty()) return refuse(damaged);
        const double today = P.services().clock->Date();
        SetupWrites writes(M);
        const auto stationTable = M.sQSLI;
        const QString version = M.sVER;
        const auto fail = [&](const QString& reason) {
            M.sQSLI = stationTable;
            M.sVER = version;
            return refuse(reason + takenBackText(writes.takeBack()));
        };
        if (!writes.clearWorkFolder(FormatDate(today, QStringLiteral("yyyy-mm-dd"))))
            return fail(QStringLiteral("作業フォルダ %1 を用意できませんでした。").arg(M.sTMPDIR));

        std::array<QString, 21> sQSLSETQW{};
        const QString qslset = M.sAPPDIR + QString::fromUtf16(kTemplateQslset);
        const QString station = M.sAPPDIR + QString::fromUtf16(kTemplateStation);
        if (!readSettingsFile(qslset, sQSLSETQW, kQslsetItems)) return fail(cannotRead(qslset));
        sQSLSETQW[kPrefix] = M.sOWNCALL;
        sQSLSETQW[kOpName] = M.sOWNNAME;
        sQSLSETQW[kRecordTotal] = QStringLiteral("1");
        if (!eraName_.isEmpty()) sQSLSETQW[kEraSetting] = eraName_;
        if (!writes.replace(qslset, [&] { return writeSettingsFile(qslset, sQSLSETQW, kQslsetItems); }))
            return fail(cannotWrite(qslset));
        if (!readSettingsFile(station, M.sQSLI, kStationItems)) return fail(cannotRead(station));
        fillStationTemplate(M, s, today);
        if (!eraName_.isEmpty()) M.sQSLI[kEraName] = eraName_;
        M.sVER = M.sQSLI[kVersionText];
        f.Hide();
        const bool written = writes.replace(station, [&] { return writeSettingsFile(station, M.sQSLI, kStationItems); });
        f.Frame2.setVisible(false);
        if (!written) return fail(cannotWrite(station));
        const StationSetResult copied = writes.copyStationFileSet();
        if (!copied.ok) return fail(copied.reason);
        tellSetAside(writes.kept());
        return true;
    }

    static QString cannotRead(const QString& path)
    {
        return QStringLiteral("ファイルを読めませんでした: ") + path;
    }

    static QString cannotWrite(const QString& path)
    {
        return QStringLiteral("ファイルを書き込めませんでした: ") + path;
    }

    // What a save that stopped part way says about the files it had written.
    static QString takenBackText(const QStringList& left)
    {
        if (left.isEmpty())
            return QStringLiteral("\rディスクの空きとフォルダに書き込めるかを確かめて下さい。"
                                  "途中まで書いたファイルは消し、保存の前の状態に戻しました（次の起動も初期設定から始まります）。");
        return QStringLiteral("\r次のファイルは保存の前の状態に戻せませんでした。消すか戻して下さい：\r") + left.join(u'\r');
    }

    // Whatever of an earlier station the save moved aside is said, with where it went: a log set
    // aside without a word looks lost. A save that fails puts them back and says so instead.
    void tellSetAside(const std::vector<KeptFile>& kept)
    {
        if (kept.empty()) return;
        QStringList logs;
        for (const KeptFile& k : kept)
            if (k.to.endsWith(QString::fromUtf16(kLogBakBase)) || k.to.endsWith(QString::fromUtf16(kLogDatBase)))
                logs << QStringLiteral("%1（%2 件）").arg(k.to).arg(plat::fs::FileLen(k.to) / kQslRecLength);
        const QString folder = kept.front().to.left(kept.front().to.lastIndexOf(u'\\') + 1);
        // Named by where they lay: a log or settings file of the same call may lie in the install folder.
        bool fromInstall = false, fromWork = false;
        for (const KeptFile& k : kept) (k.from.startsWith(M.sAPPDIR) ? fromInstall : fromWork) = true;
        const QString from = fromInstall && fromWork ? QStringLiteral("インストールフォルダと作業フォルダ")
                             : fromInstall           ? QStringLiteral("インストールフォルダ")
                                                     : QStringLiteral("作業フォルダ");
        const Message m = stationSetAside(from, folder, logs, int(kept.size()));
        P.MsgBox(m.prompt, m.style, m.title);
    }

    bool refuse(const QString& reason)
    {
        f.Show();
        f.Frame2.setVisible(true);
        f.Command15.setEnabled(false);
        f.Label40.setForeColor(kSetupRed);
        f.Label40.setCaption(QStringLiteral("＊ 自局DATAを保存できませんでした ＊"));
        P.MsgBox(reason + QStringLiteral("\r\r自局DATAの保存を中止しました。「スタート」は使えません。"),
                 ui::vbOKOnly + ui::vbCritical + ui::vbMsgBoxSetForeground, QStringLiteral("  自局 DATA保存 "));
        return false;
    }

    void titleScreen()
    {
        f.Move(windowPlaceItem(M.sQSLI[kWindowLeft]), windowPlaceItem(M.sQSLI[kWindowTop]), 11880, 8310);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Frame1, &f.Frame2, &f.Frame4}) c->setVisible(false);
        for (ui::CheckBox* c : {&f.Check1, &f.Check3, &f.Check5}) c->setValue(ui::vbChecked);
        f.Option4.setEnabled(true);
        f.Option5.setEnabled(true);
        f.setBackColor(kDarkGrey);
        f.Label49.setCaption(M.sQSLI[kVersionText]);
        f.Label70.setVisible(false);
        f.Label98.setVisible(true);
        f.Label98.setBackColor(kDarkGrey);
        f.Frame3.setVisible(true);
        f.Frame7.setVisible(true);
        f.Label75.setCaption(FormatDate(P.services().clock->Date(), QStringLiteral("yyyy/mm/dd")));
        f.Picture2.Move(6220, 360);
        f.Picture2.setVisible(true);
        f.Picture2.setPicture(stationPath(M.sAPPDIR, M.sOWNCALL, QString::fromUtf16(kStartPicture)));
        // The banner over the picture keeps its design text until now; the title screen shows it
        // as the start's title does.
        showTitleBanner(f);
        f.Command15.setEnabled(true);
        f.Command17.setEnabled(true);
        f.Command25.setEnabled(true);
    }

    void newLogTable()
    {
        Form8& lists = P.form<Form8>();
        ui::FlexGrid& g = lists.MSHFlexGrid2;
        resetLogTable(g, lists.Width());
        rebuildStationFileNames(M);
        plat::fs::RecordFile log(M.sAPPDIR + M.sQSLDFILE, kQslRecLength);
        g.setRows(2);
        g.setRowHeight(0, 340);
        g.setRowHeight(1, 240);
        if (log.isOpen()) setTableRow(g, 1, newLogRow(decodeQslRec(log.read(1))));
    }

    void watchPanel()
    {
        const double today = P.services().clock->Date();
        f.Command25.setCaption(QStringLiteral("西 暦"));
        f.Label68.setCaption(FormatDate(today, QStringLiteral("yyyy-mm-dd")));
        f.Label111.setCaption(englishWeekday(today));
        f.Timer5.setEnabled(true);
    }

    Form1& f;
    Plovane& P;
    Module1& M;
    QString eraName_;
};

}  // namespace

void Form1::Command12_Click()
{
    P.Beep();
    setPointerBusy(P, true);
    const bool made = SetupSave(*this).run();
    setPointerBusy(P, false);
    // A save refused or declined leaves the start button alone: the start reads files that only
    // a completed save makes.
    if (!made) return;
    P.Beep();
    Show();
    Command15.setEnabled(true);
    Command15.SetFocus();
}

}  // namespace plovane
