// The random walk and its six checks (see walk.h).
#include "walk.h"

#include "programs.h"
#include "drive_copy.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/input.h"
#include "store/qslrec.h"
#include "store/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace walk {

namespace {

const QString kWinApp = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
const QString kWinWork = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
const QString kCall = QStringLiteral("JA1ABC");
const QString kClock = QStringLiteral("clock 2026-12-14 10:30:00");

QString hostFile(const QString& winPath) { return plat::fs::hostPath(winPath); }

QByteArray readAll(const QString& winPath) {
    QFile f(hostFile(winPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// While the program runs (or was stopped while running) its files lie in the install folder;
// between runs in the work folder.
bool filesInInstallFolder() { return plat::fs::FileExists(kWinApp + "QSLSET.ini"); }
QString logPath() { return filesInInstallFolder() ? kWinApp + kCall + "QSLD.dat" : kWinWork + kCall + "QSLD.bak"; }
QString stationPath() { return filesInInstallFolder() ? kWinApp + kCall + "QSLI.ini" : kWinWork + kCall + "QSLI.bak"; }
QString settingsPath() { return filesInInstallFolder() ? kWinApp + "QSLSET.ini" : kWinWork + "QSLSET.bak"; }

std::unique_ptr<testing_support::ScriptRunner> makeRunner(const QString& drive) {
    auto runner = std::make_unique<testing_support::ScriptRunner>(drive);
    testing_support::registerPrograms(*runner);
    return runner;
}

// The awkward contacts of the station: full-width names and places, a delete mark, a call in
// lower case, a JCC number beginning with 0, empty fields, fields filled to their width, dates of
// other eras; the rest ordinary.
QByteArray awkwardLog(int& count, QString& lastCard) {
    std::vector<plovane::QslRec> recs;
    auto usual = [](int n) {
        plovane::QslRec r;
        QString letters;
        for (int v = n + 26; v > 0; v /= 26) letters.prepend(QChar(u'A' + v % 26));
        r.CALL = QStringLiteral("JA%1%2").arg(n % 10).arg(letters);
        r.NAME = QStringLiteral("Taro");
        r.CARDNO = QStringLiteral("%1").arg(n, 6, 10, QChar(u'0'));
        r.DATE = QStringLiteral("2025/%1/%2").arg(1 + n % 12, 2, 10, QChar(u'0')).arg(1 + n % 28, 2, 10, QChar(u'0'));
        r.TIME = QStringLiteral("%1:%2J").arg(n % 24, 2, 10, QChar(u'0')).arg(n * 7 % 60, 2, 10, QChar(u'0'));
        r.RST = QStringLiteral("59 59 ");
        r.MHZ = QStringLiteral(" 430");
        r.MODE = QStringLiteral("FM");
        r.JCC = QStringLiteral("100101");
        r.FLAGS = n % 3 == 0 ? QStringLiteral("UXCJPI") : QStringLiteral("XXCJPI");
        r.DESIGN = QStringLiteral("AA");
        r.QTH1 = QStringLiteral("Tokyo");
        return r;
    };
    for (int n = 1; n <= 30; ++n) recs.push_back(usual(n));
    // Dated in order: the oldest first.
    recs[0].DATE = QStringLiteral("1988/12/31");  // the era before the last
    recs[1].DATE = QStringLiteral("2019/04/30");  // the era's last day
    recs[2].NAME = QStringLiteral("山田　花子");
    recs[2].QTH1 = QStringLiteral("東京都千代田区一");  // 16 bytes: the whole field
    recs[2].QTH2 = QStringLiteral("一ツ橋１");
    recs[3].NAME = QStringLiteral("*Jiro");  // delete mark
    recs[4].CALL = QStringLiteral("ja3xyz");  // stored in lower case
    recs[5].JCC = QStringLiteral("010101");    // begins with 0
    recs[6].NAME.clear();
    recs[6].QTH1.clear();
    recs[6].MEMO1.clear();
    recs[6].JCC.clear();
    recs[7].NAME = QStringLiteral("ＡＢＣＤＥ");  // 10 bytes, full width
    recs[7].MEMO1 = QString(20, QChar(u'メ'));   // 40 bytes
    recs[7].MEMO2 = QString(40, QChar(u'M'));
    recs[8].CALL = QStringLiteral("JA1ABC/100");  // 10 characters
    recs[9].NAME = QStringLiteral("ﾀﾛｳ");  // half-width katakana
    recs[9].QTH1 = QStringLiteral("大阪府　堺市");
    std::sort(recs.begin(), recs.end(), [](const auto& x, const auto& y) { return x.DATE < y.DATE; });
    QByteArray bytes;
    for (const auto& r : recs) bytes += plovane::encodeQslRec(r);
    count = int(recs.size());
    lastCard = QStringLiteral("000030");
    return bytes;
}

// The set-up typed on a fresh drive and its first exit.
const char* kSetUp = R"(install
clock 2026-12-14 10:30:00
start PLOVANE
type Form1.Text20 "山田 太郎"
key Form1.Text20 Enter
type Form1.Text21 "ja1abc"
key Form1.Text21 Enter
type Form1.Text22 "1000001"
key Form1.Text22 Enter
type Form1.Text26 "100101"
key Form1.Text26 Enter
type Form1.Text27 "pm95ro"
key Form1.Text27 Enter
type Form1.Text23 "東京都千代田区"
key Form1.Text23 Enter
type Form1.Text24 "ja1abc@example.jp"
key Form1.Text24 Enter
key Form1.Text25 Enter
answer Yes
click Form1.Command12
click Form1.Command17
expect ended)";

// The texts typed: of every width and kind the user's keyboard gives.
QString textOfKind(std::mt19937& rng, const ui::TextBox& box) {
    static const QStringList texts = {
        QStringLiteral("JA1XYZ"), QStringLiteral("ja2abc"), QStringLiteral("１２３４"), QStringLiteral("ＡＢＣ"),
        QStringLiteral("ｱｲｳｴｵ"), QStringLiteral("　"), QStringLiteral("*"), QStringLiteral(","), QStringLiteral("\""),
        QStringLiteral("2026/12/14"), QStringLiteral("26/12/14"), QStringLiteral("12:30"), QStringLiteral("1230"),
        QStringLiteral("59"), QStringLiteral("599"), QStringLiteral("430"), QStringLiteral("東京都港区"),
        QStringLiteral("010101"), QStringLiteral("1001"), QStringLiteral("A"), QStringLiteral("9"), QStringLiteral("ja3xyz"),
        QStringLiteral("Ｊａ１ＡＢＣ"), QStringLiteral("0"), QStringLiteral("-"),
        // Calls of the station's log, so that searches find them.
        QStringLiteral("JA1BB"), QStringLiteral("JA2BC"), QStringLiteral("JA1ABC/100"), QStringLiteral("JA5BF"), QStringLiteral("JA"),
    };
    const int pick = int(rng() % (texts.size() + 2));
    if (pick < texts.size()) return texts[pick];
    // One byte too long, its last character double-byte.
    const int limit = box.MaxLength() > 0 ? box.MaxLength() : 10;
    if (box.MaxLengthInBytes() || pick == texts.size()) return QString(qMax(0, limit - 1), QChar(u'A')) + QStringLiteral("亜");
    return QString(limit, QChar(u'B')) + QStringLiteral("亜");
}

const int kKeys[] = {ui::vbKeyReturn, ui::vbKeyEscape, ui::vbKeyTab, ui::vbKeyUp, ui::vbKeyDown, ui::vbKeyLeft,
                     ui::vbKeyRight, ui::vbKeyReturn, ui::vbKeyPageUp, ui::vbKeyPageDown, ui::vbKeyBack, ui::vbKeySpace};

QString keyName(int k) {
    switch (k) {
    case ui::vbKeyReturn: return QStringLiteral("Enter");
    case ui::vbKeyEscape: return QStringLiteral("Esc");
    case ui::vbKeyTab: return QStringLiteral("Tab");
    case ui::vbKeyUp: return QStringLiteral("Up");
    case ui::vbKeyDown: return QStringLiteral("Down");
    case ui::vbKeyLeft: return QStringLiteral("Left");
    case ui::vbKeyRight: return QStringLiteral("Right");
    case ui::vbKeyPageUp: return QStringLiteral("PageUp");
    case ui::vbKeyPageDown: return QStringLiteral("PageDown");
    case ui::vbKeyBack: return QStringLiteral("Back");
    case ui::vbKeySpace: return QStringLiteral("Space");
    }
    return QString::number(k);
}

QString quoted(const QString& t) {
    QString q = t;
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

const char* answerName(int a) {
    switch (a) {
    case ui::vbOK: return "OK";
    case ui::vbCancel: return "Cancel";
    case ui::vbYes: return "Yes";
    case ui::vbNo: return "No";
    case ui::vbAbort: return "Abort";
    case ui::vbRetry: return "Retry";
    case ui::vbIgnore: return "Ignore";
    }
    return "?";
}

std::vector<int> buttonsOf(int style) {
    switch (style & 7) {
    case ui::vbOKCancel: return {ui::vbOK, ui::vbCancel};
    case ui::vbAbortRetryIgnore: return {ui::vbAbort, ui::vbRetry, ui::vbIgnore};
    case ui::vbYesNoCancel: return {ui::vbYes, ui::vbNo, ui::vbCancel};
    case ui::vbYesNo: return {ui::vbYes, ui::vbNo};
    case ui::vbRetryCancel: return {ui::vbRetry, ui::vbCancel};
    }
    return {ui::vbOK};
}

// A field cut in the middle of a double-byte character.
bool cutCharacter(const QByteArray& rec, QString* which) {
    for (const plovane::QslField& f : plovane::kQslFields) {
        for (int i = 0; i < f.width;) {
            const auto b = uchar(rec[f.offset + i]);
            const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
            if (lead && i + 1 >= f.width) {
                *which = QStringLiteral("the field at byte %1 ends in half a character").arg(f.offset);
                return true;
            }
            i += lead ? 2 : 1;
        }
    }
    return false;
}

std::vector<QByteArray> records(const QByteArray& log) {
    std::vector<QByteArray> r;
    for (int i = 0; i + plovane::kQslRecLength <= log.size(); i += plovane::kQslRecLength) r.push_back(log.mid(i, plovane::kQslRecLength));
    return r;
}

QString callOf(const QByteArray& rec) { return plovane::trimmedField(plovane::decodeQslRec(rec).CALL); }

// A success told for a save of a contact, and a failure of the log's write.
bool tellsSuccess(const QString& t) {
    return t.contains(QStringLiteral("完了")) || t.contains(QStringLiteral("保存しました")) || t.contains(QStringLiteral("書き込みました"));
}
bool tellsLogFailure(const QString& t) {
    return t.contains(QStringLiteral("何も保存していません")) || t.contains(QStringLiteral("どの記録も書き換えていません"))
        || t.contains(QStringLiteral("保存されていません"))
        || (t.contains(QStringLiteral("ログファイル")) && t.contains(QStringLiteral("書き込め")) && !tellsSuccess(t));
}

// The texts a user sees on the windows shown, to find the record a save wrote among them.
QStringList shownTexts(ui::Application& app) {
    QStringList texts;
    for (ui::Form* f : app.loadedForms()) {
        if (!f->Visible()) continue;
        for (ui::Control* c : f->controls()) {
            if (!c->shownOnScreen()) continue;
            if (auto* t = dynamic_cast<ui::TextBox*>(c)) texts << t->Text();
            else if (auto* l = dynamic_cast<ui::Label*>(c)) texts << l->Caption();
            else if (auto* lc = dynamic_cast<ui::ListControl*>(c)) texts << lc->List(lc->ListIndex());
            else if (auto* g = dynamic_cast<ui::FlexGrid*>(c); g && g->Row() >= g->FixedRows() && g->Row() < g->Rows())
                for (int col = 0; col < g->Cols(); ++col) texts << g->TextMatrix(g->Row(), col);  // the line highlighted
        }
    }
    return texts;
}

bool showsCall(const QStringList& texts, const QString& call) {
    if (call.isEmpty()) return true;
    for (QString t : texts) {
        t = t.trimmed();
        while (!t.isEmpty() && !t[0].isLetterOrNumber()) t.remove(0, 1);  // the marks in front
        if (t.compare(call, Qt::CaseInsensitive) == 0 || t.startsWith(call + QLatin1Char(' '), Qt::CaseInsensitive)) return true;
    }
    return false;
}

}  // namespace

QString describe(const Step& s) {
    const QString target = s.control.isEmpty() ? s.form : s.form + QLatin1Char('.') + s.control;
    switch (s.kind) {
    case Step::Click: return QStringLiteral("click ") + target;
    case Step::DblClick: return QStringLiteral("dblclick ") + target;
    case Step::RightClick: return QStringLiteral("press ") + target + QStringLiteral(" right");
    case Step::Type:
        return QStringLiteral("type %1 %2").arg(target, quoted(s.text)) + (s.b == 1 ? QStringLiteral("\n    key %1 Enter").arg(target) : QString());
    case Step::Clear: return QStringLiteral("clear %1   # its text selected and deleted").arg(target);
    case Step::Key: return QStringLiteral("key %1 %2").arg(target, keyName(s.a));
    case Step::Pick: return QStringLiteral("pick %1 %2").arg(target).arg(s.a);
    case Step::Cell: return QStringLiteral("cell %1 %2 %3").arg(target).arg(s.a).arg(s.b);
    case Step::DblCell: return QStringLiteral("dblcell %1 %2 %3").arg(target).arg(s.a).arg(s.b);
    case Step::Scroll: return QStringLiteral("scroll %1 %2").arg(target).arg(s.a);
    case Step::ScrollGrid: return QStringLiteral("scroll grid %1 to row %2").arg(target).arg(s.a);
    case Step::Day: return QStringLiteral("day %1 (+%2 days)").arg(target).arg(s.a);
    case Step::Close: return QStringLiteral("close %1   # its close box").arg(target);
    case Step::Tick: return QStringLiteral("tick ") + target;
    case Step::Restart: return QStringLiteral("start PLOVANE   # the running program stopped, started again");
    case Step::DiskFull: return QStringLiteral("disk full %1").arg(s.a);
    case Step::DiskFree: return QStringLiteral("disk free");
    }
    return QString();
}

bool prepareStation(const QString& dir, QString* error) {
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    {
        auto runner = makeRunner(dir);
        runner->services().dialogs.autoAnswerOk = true;
        // The archiver in place, as on the user's machine.
        QDir().mkpath(dir + QStringLiteral("/Program Files (x86)/7-Zip"));
        QFile exe(dir + QStringLiteral("/Program Files (x86)/7-Zip/7z.exe"));
        if (!exe.open(QIODevice::WriteOnly)) return false;
        exe.close();
        if (!runner->run(QString::fromUtf8(kSetUp))) {
            *error = runner->output().join(u'\n');
            return false;
        }
        int count = 0;
        QString last;
        const QByteArray log = awkwardLog(count, last);
        const QString script = QStringLiteral("write line \"%1%2QSLI.bak\" 10 \"\\\" %3\\\"\"\n"
                                              "write line \"%1%2QSLI.bak\" 123 \"\\\"%4\\\"\"\n"
                                              "write line \"%1QSLSET.bak\" 19 \"\\\"%4\\\"\"")
                                   .arg(kWinWork, kCall).arg(count).arg(last);
        if (!plat::fs::writeFileAtomic(kWinWork + kCall + "QSLD.bak", log) || !runner->run(script)) {
            *error = QStringLiteral("the log could not be written: ") + runner->output().join(u'\n');
            return false;
        }
    }
    return true;
}

struct Walker::Impl {
    QString station, drive;
    Options opt;
    std::unique_ptr<testing_support::ScriptRunner> runner;
    std::unique_ptr<ui::UserInput> input;
    ui::Application* inputApp = nullptr;
    std::mt19937 boxRng;
    std::vector<testing_support::MsgBoxRecord> boxes;  // raised by the step running
    size_t shownBefore = 0;
    int stepNo = 0;
    bool diskFull = false;
    Counts counts;
    // Checks' memory.
    QByteArray log;  // the log before the step
    std::map<QString, int> shownSince, disabledSince;
    std::set<QString> everEnabled;  // windows seen shown and enabled (a notice never is)

    ui::Application* app() { return runner ? runner->program() : nullptr; }

    ui::UserInput& in() {
        if (inputApp != app() || !input) {
            input = std::make_unique<ui::UserInput>(*app());
            inputApp = app();
        }
        return *input;
    }

    void answerBoxesBy(quint32 seed) { boxRng.seed(seed); }

    bool begin() {
        input.reset();
        inputApp = nullptr;
        runner.reset();  // and a full disk with it
        testing_support::copyDriveTree(station, drive);
        runner = makeRunner(drive);
        auto& dialogs = runner->services().dialogs;
        dialogs.chooseAnswer = [this](const testing_support::MsgBoxRecord& r) {
            const auto b = buttonsOf(r.style);
            return b[boxRng() % b.size()];
        };
        dialogs.chooseInput = [this](const testing_support::MsgBoxRecord&) {
            static const QStringList inputs = {QStringLiteral("JA1XYZ"), QString(), QStringLiteral("１２"), QStringLiteral("ｱｲｳ"), QStringLiteral("*")};
            return inputs[int(boxRng() % inputs.size())];
        };
        answerBoxesBy(1);
        shownSince.clear();
        disabledSince.clear();
        everEnabled.clear();
        diskFull = false;
        stepNo = 0;
        runner->run(kClock + QStringLiteral("\nanswer Yes\nstart PLOVANE"));
        log = readAll(logPath());
        noteWindows();
        return app() != nullptr;
    }

    // When each window was shown and disabled, for the check that none is left disabled.
    void noteWindows() {
        if (!app()) return;
        std::set<QString> seen;
        for (ui::Form* f : app()->loadedForms()) {
            seen.insert(f->name());
            if (f->Visible() && !shownSince.contains(f->name())) shownSince[f->name()] = stepNo;
            if (!f->Visible()) shownSince.erase(f->name());
            if (f->Visible() && !f->Enabled() && !disabledSince.contains(f->name())) disabledSince[f->name()] = stepNo;
            if (f->Enabled()) disabledSince.erase(f->name());
            if (f->Visible() && f->Enabled()) everEnabled.insert(f->name());
        }
        std::erase_if(shownSince, [&](const auto& e) { return !seen.contains(e.first); });
        std::erase_if(disabledSince, [&](const auto& e) { return !seen.contains(e.first); });
    }

    // The things the user can do now, as steps.
    std::vector<Step> choices(std::mt19937& rng) {
        std::vector<Step> out;
        ui::Application* a = app();
        auto add = [&](Step s, int weight = 1) {
            s.boxSeed = rng();
            for (int i = 0; i < weight; ++i) out.push_back(s);
        };
        if (!a || a->ended()) {
            add({Step::Restart});
            return out;
        }
        // A window first, then what to do in it, so that the windows with few controls are
        // reached as often as the main window with its many.
        // The main window with its many boxes is taken less often than the windows it opens.
        std::vector<ui::Form*> windows;
        for (ui::Form* f : a->loadedForms())
            if (f->Visible() && f->Enabled())
                for (int k = f->name() == QLatin1String("Form1") ? 1 : 3; k > 0; --k) windows.push_back(f);
        if (!windows.empty()) {
            ui::Form* f = windows[rng() % windows.size()];
            if (f->ControlBox && f->BorderStyle != 0) add({Step::Close, f->name()});
            if (f->onClick) add({Step::Click, f->name()});
            for (ui::Control* c : f->controls()) {
                if (!c->takesInput()) continue;
                Step s{Step::Click, f->name(), c->name()};
                if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
                    s.kind = Step::Type;
                    s.text = textOfKind(rng, *t);
                    add(s, 2);
                    s.b = 1;  // then Enter, as a user ends a box
                    add(s, 2);
                    s.b = 0;
                    s.kind = Step::Clear;
                    add(s);
                    s.kind = Step::Key;
                    s.a = kKeys[rng() % std::size(kKeys)];
                    add(s, 2);
                    if (c->onClick || c->onMouseDown) add({Step::Click, f->name(), c->name()});
                    if (c->onDblClick) add({Step::DblClick, f->name(), c->name()});
                } else if (auto* g = dynamic_cast<ui::FlexGrid*>(c)) {
                    if (g->Rows() > 0 && g->Cols() > 0) {
                        s.kind = Step::Cell;
                        s.a = int(rng() % g->Rows());
                        s.b = int(rng() % g->Cols());
                        add(s, 3);
                        s.a = 0;  // a heading
                        add(s);
                        s.kind = Step::DblCell;
                        s.a = int(rng() % g->Rows());
                        add(s);
                        s.kind = Step::ScrollGrid;
                        s.a = int(rng() % g->Rows());
                        add(s);
                    }
                    s.kind = Step::Key;
                    s.a = kKeys[rng() % std::size(kKeys)];
                    add(s);
                } else if (auto* l = dynamic_cast<ui::ListControl*>(c)) {
                    if (l->ListCount() > 0) {
                        s.kind = Step::Pick;
                        s.a = int(rng() % l->ListCount());
                        add(s, 2);
                    }
                    if (c->onDblClick) add({Step::DblClick, f->name(), c->name()});
                    s.kind = Step::Key;
                    s.a = kKeys[rng() % std::size(kKeys)];
                    add(s);
                } else if (auto* sb = dynamic_cast<ui::ScrollBar*>(c)) {
                    s.kind = Step::Scroll;
                    s.a = sb->Min() + int(rng() % uint(qMax(1, sb->Max() - sb->Min() + 1)));
                    add(s);
                } else if (dynamic_cast<ui::MonthView*>(c)) {
                    s.kind = Step::Day;
                    s.a = int(rng() % 60) - 30;
                    add(s);
                } else if (auto* t = dynamic_cast<ui::Timer*>(c)) {
                    if (t->Enabled() && t->Interval() > 0) add({Step::Tick, f->name(), c->name()});
                } else if (dynamic_cast<ui::CommandButton*>(c)) {
                    add(s, 5);
                    if (c->onMouseDown || c->onMouseUp) add({Step::RightClick, f->name(), c->name()});
                } else if (dynamic_cast<ui::CheckBox*>(c) || dynamic_cast<ui::OptionButton*>(c)) {
                    add(s, 2);
                    if (c->onMouseDown || c->onMouseUp) add({Step::RightClick, f->name(), c->name()});
                } else if (c->onClick || c->onMouseDown || c->onMouseUp) {
                    add(s);
                    if (c->onDblClick) add({Step::DblClick, f->name(), c->name()});
                }
            }
        }
        if (opt.restartSteps && rng() % 40 == 0) add({Step::Restart}, int(out.size()) + 1);
        if (opt.diskSteps && rng() % 40 == 0) {
            Step s{Step::DiskFull};
            s.a = log.size() + int(rng() % 600);
            add(s, int(out.size()) + 1);
        }
        if (opt.diskSteps && diskFull && rng() % 4 == 0) add({Step::DiskFree}, int(out.size()) + 1);
        return out;
    }

    // Runs a step through the user-input entry points; false when it could not be done now.
    bool run(const Step& s) {
        answerBoxesBy(s.boxSeed);
        if (s.kind == Step::DiskFull) diskFull = true;
        if (s.kind == Step::DiskFree) diskFull = false;
        if (s.kind == Step::Restart) {
            runner->run(QStringLiteral("start PLOVANE"));
            return true;
        }
        if (s.kind == Step::DiskFull || s.kind == Step::DiskFree) {
            runner->run(s.kind == Step::DiskFree ? QStringLiteral("disk free") : QStringLiteral("disk full %1").arg(s.a));
            return true;
        }
        ui::Application* a = app();
        if (!a || a->ended()) return false;
        ui::Form* f = a->loadedForm(s.form);
        if (!f) return false;
        if (s.control.isEmpty()) return s.kind == Step::Close ? in().closeForm(*f) : in().clickForm(*f);
        ui::Control* c = f->control(s.control);
        if (!c || !c->takesInput()) return false;
        switch (s.kind) {
        case Step::Click: return in().click(*c);
        case Step::DblClick: return in().dblClick(*c);
        case Step::RightClick: return in().click(*c, ui::vbRightButton);
        case Step::Type:
            if (!in().typeText(*c, s.text)) return false;
            if (s.b == 1 && c->takesInput()) in().key(*c, ui::vbKeyReturn);
            return true;
        case Step::Clear: {
            auto* t = dynamic_cast<ui::TextBox*>(c);
            if (!t || !in().mouseDown(*c)) return false;
            in().release(*c);
            if (!t->takesInput()) return true;
            in().select(*c, 0, int(t->Text().size()));
            return in().deleteSelection(*c);
        }
        case Step::Key: return in().key(*c, s.a);
        case Step::Pick: return in().pick(*c, s.a);
        case Step::Cell:
        case Step::DblCell: {
            auto* g = dynamic_cast<ui::FlexGrid*>(c);
            if (!g || s.a >= g->Rows() || s.b >= g->Cols()) return false;
            return s.kind == Step::Cell ? in().clickCell(*g, s.a, s.b) : in().dblClickCell(*g, s.a, s.b);
        }
        case Step::ScrollGrid: {
            auto* g = dynamic_cast<ui::FlexGrid*>(c);
            return g && s.a < g->Rows() && in().scrollGrid(*g, s.a);
        }
        case Step::Scroll: {
            auto* sb = dynamic_cast<ui::ScrollBar*>(c);
            return sb && in().scroll(*sb, qBound(sb->Min(), s.a, sb->Max()));
        }
        case Step::Day: {
            auto* m = dynamic_cast<ui::MonthView*>(c);
            return m && in().clickDay(*m, m->Value() + s.a);
        }
        case Step::Tick: {
            auto* t = dynamic_cast<ui::Timer*>(c);
            if (!t) return false;
            in().tick(*t);
            return true;
        }
        default: return false;
        }
    }

    // The checks after a step; the first rule broken.
    // The contact editor's boxes before the step, by name, when it is shown.
    std::map<QString, QString> editorBoxes() {
        std::map<QString, QString> boxes;
        ui::Form* e = app() && !app()->ended() ? app()->loadedForm(QStringLiteral("Form15")) : nullptr;
        if (!e || !e->Visible()) return boxes;
        for (ui::Control* c : e->controls())
            if (auto* t = dynamic_cast<ui::TextBox*>(c)) boxes[c->name()] = t->Text();
        return boxes;
    }
    std::map<QString, QString> editorBefore;
    bool pressedButton = false;  // the step's control is a button

    // A record the contact editor saved holds what its boxes showed: "" or what differs.
    static QString differsFromEditor(const plovane::QslRec& rec, const std::map<QString, QString>& boxes) {
        auto bare = [](QString t) {
            t = plovane::trimmedField(t);
            while (!t.isEmpty() && (t[0] == QLatin1Char('*') || t[0] == QChar(u'＊'))) t.remove(0, 1);
            return plovane::trimmedField(t);
        };
        const std::pair<const char*, QString plovane::QslRec::*> fields[] = {
            {"Text2", &plovane::QslRec::NAME},  {"Text12", &plovane::QslRec::JCC},   {"Text14", &plovane::QslRec::QTH1},
            {"Text15", &plovane::QslRec::QTH2}, {"Text16", &plovane::QslRec::GL},    {"Text17", &plovane::QslRec::MEMO1},
            {"Text18", &plovane::QslRec::MEMO2}};
        for (const auto& [box, member] : fields) {
            const auto it = boxes.find(QString::fromUtf8(box));
            if (it == boxes.end()) continue;
            if (bare(rec.*member) != bare(it->second))
                return QStringLiteral("%1 showed \"%2\", the record holds \"%3\"").arg(QString::fromUtf8(box), it->second, rec.*member);
        }
        return QString();
    }

    Fault check(const Step& s, bool ran, const QStringList& textsBefore) {
        const QByteArray now = readAll(logPath());
        const auto& shown = runner->services().dialogs.shown();
        std::vector<testing_support::MsgBoxRecord> raised(shown.begin() + qsizetype(shownBefore), shown.end());
        auto fault = [&](int rule, const QString& what) { return Fault{rule, what, stepNo}; };
        // 1. The log whole, every field whole, the settings whole.
        if (now != "<missing>") {
            if (now.size() % plovane::kQslRecLength != 0)
                return fault(1, QStringLiteral("the log is %1 bytes, not a whole number of records").arg(now.size()));
            const auto recs = records(now);
            for (size_t i = 0; i < recs.size(); ++i) {
                QString which;
                if (cutCharacter(recs[i], &which)) return fault(1, QStringLiteral("record %1: %2").arg(i + 1).arg(which));
            }
            std::array<QString, plovane::kStationItems + 1> own;
            if (plovane::wholeSettingsLines(stationPath(), plovane::kStationItems) != plovane::kStationItems)
                return fault(1, QStringLiteral("the station file is not whole"));
            if (plovane::wholeSettingsLines(settingsPath(), plovane::kQslsetItems) != plovane::kQslsetItems)
                return fault(1, QStringLiteral("the program settings file is not whole"));
            plovane::readSettingsFile(stationPath(), own, plovane::kStationItems);
            const int counted = own[10].trimmed().remove(QLatin1Char('"')).trimmed().toInt();
            if (counted != int(recs.size()))
                return fault(1, QStringLiteral("the station file counts %1 contacts, the log holds %2").arg(counted).arg(recs.size()));
        } else if (log != "<missing>") {
            return fault(1, QStringLiteral("the log is gone"));
        }
        // 2. The log changes only at a confirmed save, in the record shown.
        const bool confirmedByBox = std::any_of(raised.begin(), raised.end(), [](const auto& b) {
            const int style = b.style & 7;
            return !b.inputBox && style != ui::vbOKOnly && (b.answer == ui::vbYes || b.answer == ui::vbOK || b.answer == ui::vbRetry);
        });
        if (now != log && s.kind != Step::Restart) {
            const auto before = records(log), after = records(now);
            QString shape;
            int changedAt = -1;
            if (before.size() == after.size()) {
                std::vector<int> diff;
                for (size_t i = 0; i < before.size(); ++i)
                    if (before[i] != after[i]) diff.push_back(int(i));
                auto sb = before, sa = after;
                std::sort(sb.begin(), sb.end());
                std::sort(sa.begin(), sa.end());
                if (diff.size() == 1) changedAt = diff[0], shape = QStringLiteral("record %1 changed").arg(diff[0] + 1);
                else if (sb == sa) shape = QStringLiteral("records reordered");
                else shape = QStringLiteral("%1 records changed").arg(diff.size());
            } else if (after.size() == before.size() + 1 || after.size() + 1 == before.size()) {
                const auto& longer = after.size() > before.size() ? after : before;
                const auto& shorter = after.size() > before.size() ? before : after;
                size_t i = 0;
                while (i < shorter.size() && shorter[i] == longer[i]) ++i;
                const bool oneApart = std::equal(shorter.begin() + qsizetype(i), shorter.end(), longer.begin() + qsizetype(i) + 1);
                if (oneApart && after.size() > before.size()) changedAt = int(i), shape = QStringLiteral("contact %1 added").arg(i + 1);
                else if (oneApart) shape = QStringLiteral("contact %1 deleted").arg(i + 1);
                else shape = QStringLiteral("the log went from %1 to %2 contacts, with others changed").arg(before.size()).arg(after.size());
            } else {
                shape = QStringLiteral("the log went from %1 to %2 contacts").arg(before.size()).arg(after.size());
            }
            // A button pressed (a save button's press is the user's confirmation).
            const bool confirmed = confirmedByBox || (pressedButton && (s.kind == Step::Click || s.kind == Step::Key));
            if (!confirmed) return fault(2, QStringLiteral("the log changed without a save the user confirmed: ") + shape);
            const bool many = shape.contains(QStringLiteral("records changed")) && changedAt < 0;
            if (many && !confirmedByBox) return fault(2, QStringLiteral("a save changed more than the record shown: ") + shape);
            if (changedAt >= 0) {
                const QString call = callOf(after[size_t(changedAt)]);
                const QStringList shownAfter = app() ? shownTexts(*app()) : QStringList();
                QStringList prompts;
                for (const auto& b : raised) prompts << b.prompt;
                if (!showsCall(textsBefore, call) && !showsCall(shownAfter, call) && !std::any_of(prompts.begin(), prompts.end(), [&](const QString& p) { return p.contains(call, Qt::CaseInsensitive); }))
                    return fault(2, QStringLiteral("%1: its call \"%2\" was shown in no box").arg(shape, call));
                // Saved from the contact editor: with the values its boxes showed.
                if (s.form == QLatin1String("Form15") && editorBefore.contains(QStringLiteral("Text1"))
                    && showsCall({editorBefore[QStringLiteral("Text1")]}, call)) {
                    const QString differs = differsFromEditor(plovane::decodeQslRec(after[size_t(changedAt)]), editorBefore);
                    if (!differs.isEmpty()) return fault(2, shape + QStringLiteral(" from the contact editor: ") + differs);
                }
            }
        }
        // 3. The line highlighted in the list is the contact the editor shows.
        if (ui::Application* a = app(); a && !a->ended()) {
            ui::Form* list = a->loadedForm(QStringLiteral("Form8"));
            ui::Form* editor = a->loadedForm(QStringLiteral("Form15"));
            auto* grid = list ? dynamic_cast<ui::FlexGrid*>(list->control(QStringLiteral("MSHFlexGrid1"))) : nullptr;
            auto* callBox = editor ? dynamic_cast<ui::TextBox*>(editor->control(QStringLiteral("Text1"))) : nullptr;
            if (grid && callBox && list->Visible() && editor->Visible() && grid->takesInput() && grid->Row() >= grid->FixedRows()
                && grid->Row() < grid->Rows()) {
                int callCol = -1;
                for (int c = 0; c < grid->Cols() && callCol < 0; ++c)
                    if (grid->TextMatrix(0, c).contains(QStringLiteral("CALL"), Qt::CaseInsensitive)) callCol = c;
                QString boxCall = callBox->Text().trimmed();
                while (!boxCall.isEmpty() && !boxCall[0].isLetterOrNumber()) boxCall.remove(0, 1);
                QString rowCall = callCol >= 0 ? grid->TextMatrix(grid->Row(), callCol).trimmed() : QString();
                while (!rowCall.isEmpty() && !rowCall[0].isLetterOrNumber()) rowCall.remove(0, 1);  // the received mark
                auto* addMark = dynamic_cast<ui::Label*>(editor->control(QStringLiteral("Label1")));
                const bool adding = addMark && addMark->BackColor() == 0x0000FF;
                if (callCol >= 0 && !adding && !boxCall.isEmpty() && !rowCall.isEmpty() && rowCall.compare(boxCall, Qt::CaseInsensitive) != 0)
                    return fault(3, QStringLiteral("the list highlights row %1 \"%2\", the editor shows \"%3\"").arg(grid->Row()).arg(rowCall, boxCall));
            }
        }
        // 4. No dead state.
        if (ui::Application* a = app(); a && !a->ended()) {
            bool anyShown = false, anyWay = false;
            for (ui::Form* f : a->loadedForms()) {
                if (!f->Visible()) continue;
                anyShown = true;
                if (!f->Enabled()) {
                    if (!everEnabled.contains(f->name())) continue;  // a notice that takes no input
                    const auto since = disabledSince.find(f->name());
                    const int from = since == disabledSince.end() ? stepNo : since->second;
                    bool over = false;
                    for (ui::Form* g : a->loadedForms())
                        if (g != f && g->Visible() && g->Enabled() && shownSince.contains(g->name()) && shownSince[g->name()] >= from) over = true;
                    if (!over) return fault(4, QStringLiteral("%1 \"%2\" is left disabled with no window over it").arg(f->name(), f->Caption()));
                    continue;
                }
                if (f->ControlBox && f->BorderStyle != 0) anyWay = true;
                for (ui::Control* c : f->controls())
                    if (c->takesInput() && c->focusable()) anyWay = true;
            }
            if (!anyShown) return fault(4, QStringLiteral("the program runs with no window shown"));
            if (!anyWay) return fault(4, QStringLiteral("no window shown has a control that takes input"));
        }
        // 5. No success told for a save that changed nothing, no failure for one that stored.
        for (const auto& b : raised) {
            if (b.inputBox) continue;
            const QString text = b.title + QLatin1Char(' ') + b.prompt;
            if (tellsSuccess(text) && now == log && !tellsLogFailure(text))
                return fault(5, QStringLiteral("\"%1\" told, and the log did not change").arg(b.prompt.simplified()));
            if (tellsLogFailure(text) && now != log && s.kind != Step::Restart)
                return fault(5, QStringLiteral("\"%1\" told, and the log changed").arg(b.prompt.simplified()));
        }
        if (ran) ++counts.done;
        if (qEnvironmentVariableIsSet("WALK_TRACE"))
            for (const auto& b : raised) std::fprintf(stderr, "      box %s | %s -> %s\n", qPrintable(b.title.simplified()), qPrintable(b.prompt.simplified().left(60)), answerName(b.answer));
        counts.boxes += int(raised.size());
        if (now != log) ++counts.logChanges;
        if (s.kind == Step::Restart) ++counts.restarts;
        if (s.kind == Step::DiskFull) ++counts.fullDisks;
        log = now;
        return {};
    }

    // 6. A start now, on a copy of the drive as this moment leaves it, finds the log as it is.
    Fault checkRestart() {
        const QByteArray expected = readAll(logPath());
        int fds[2];
        if (pipe(fds) != 0) return {};
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            // The start runs on a disk with room, whatever the walk's disk is.
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_FSIZE, &limit);
            QTemporaryDir copy;
            QString problem, failed;
            if (!testing_support::copyDriveTree(drive, copy.path(), &failed)) problem = QStringLiteral("the drive could not be copied: ") + failed;
            else {
                auto r = makeRunner(copy.path());
                r->services().dialogs.autoAnswerOk = true;
                r->run(kClock + QStringLiteral("\nanswer Yes\nanswer Yes\nstart PLOVANE"));
                if (r->failed() > 0) problem = r->output().join(u' ');
                const QByteArray found = readAll(logPath());
                if (problem.isEmpty() && found != expected)
                    problem = QStringLiteral("the log a start opens is %1 bytes, not the %2 bytes it was").arg(found.size()).arg(expected.size());
                QString count;
                if (problem.isEmpty() && r->program() && r->program()->variable(QStringLiteral("iRECCNT"), count)
                    && count.toInt() * plovane::kQslRecLength != expected.size())
                    problem = QStringLiteral("the start counts %1 contacts in a log of %2").arg(count).arg(expected.size() / plovane::kQslRecLength);
            }
            const QByteArray out = problem.toUtf8();
            if (::write(fds[1], out.constData(), size_t(out.size())) < 0) _exit(3);
            _exit(0);
        }
        close(fds[1]);
        QByteArray got;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, n);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status)) got = "the start on the copy crashed";
        if (got.isEmpty()) return {};
        return Fault{6, QString::fromUtf8(got), stepNo};
    }

    void plant(Plant p) {
        switch (p) {
        case Plant::RecordBehindBack: {
            // A record changed behind the program's back.
            QByteArray bytes = readAll(logPath());
            if (bytes.size() >= plovane::kQslRecLength) {
                bytes[2] = bytes[2] == 'Z' ? 'Y' : 'Z';
                plat::fs::writeFileAtomic(logPath(), bytes);
            }
            break;
        }
        case Plant::CutLog: {
            QFile::resize(hostFile(logPath()), readAll(logPath()).size() - 7);
            break;
        }
        case Plant::DisabledWindowLeft:
            if (app()) app()->runEvent([&] { app()->form(QStringLiteral("Form1")).setEnabled(false); });
            break;
        case Plant::SuccessForNothing:
            if (app()) app()->runEvent([&] { app()->MsgBox(QStringLiteral("交信局追加完了"), ui::vbOKOnly); });
            break;
        case Plant::None: break;
        }
    }
};

Walker::Walker(QString stationDir, QString driveDir, Options options) : d(std::make_unique<Impl>()) {
    d->station = std::move(stationDir);
    d->drive = std::move(driveDir);
    d->opt = options;
}

const Counts& Walker::counts() const { return d->counts; }

const QString& Walker::drive() const {
    if (d->runner) d->runner->run(QStringLiteral("disk free"));
    return d->drive;
}

Walker::~Walker() {
    if (d) {
        d->input.reset();
        d->runner.reset();
    }
}

namespace {
// Runs one step with its checks.
Fault stepAndCheck(Walker::Impl& d, const Step& s, bool restartCheck, const Options& opt) {
    const QStringList before = d.app() ? shownTexts(*d.app()) : QStringList();
    d.editorBefore = d.editorBoxes();
    d.pressedButton = d.app() && dynamic_cast<ui::CommandButton*>(d.app()->findControl(s.form + QLatin1Char('.') + s.control));
    d.shownBefore = d.runner->services().dialogs.shown().size();
    bool ran = false;
    try {
        ran = d.run(s);
    } catch (const testing_support::UnansweredBox&) {
    }
    ++d.stepNo;
    if (opt.plantAt == d.stepNo - 1) d.plant(opt.plant);
    d.noteWindows();
    Fault f = d.check(s, ran, before);
    if (f.rule == 0 && restartCheck) {
        f = d.checkRestart();
        ++d.counts.restartChecks;
    }
    f.step = d.stepNo - 1;
    return f;
}
}  // namespace

Fault Walker::walk(quint32 seed, int count, std::vector<Step>& steps) {
    steps.clear();
    std::mt19937 rng(seed);
    d->begin();
    for (int i = 0; i < count; ++i) {
        auto options = d->choices(rng);
        // Disk steps: a full disk lasts a few steps at most.
        if (options.empty()) break;
        Step s = options[rng() % options.size()];
        if (s.kind == Step::DiskFull && i + 1 < count) s.a = qMax(s.a, 1);
        steps.push_back(s);
        ++stepsRun_;
        if (qEnvironmentVariableIsSet("WALK_TRACE")) std::fprintf(stderr, "%s\n", qPrintable(describe(s)));
        const bool restartCheck = (i + 1) % d->opt.restartCheckEvery == 0 || i + 1 == count;
        Fault f = stepAndCheck(*d, s, restartCheck, d->opt);
        if (f.rule != 0) return f;
    }
    return {};
}

Fault Walker::replay(const std::vector<Step>& steps) {
    d->begin();
    Options opt = d->opt;
    for (size_t i = 0; i < steps.size(); ++i) {
        Fault f = stepAndCheck(*d, steps[i], i + 1 == steps.size(), opt);
        if (f.rule != 0) return f;
    }
    return {};
}

std::vector<Step> Walker::shrink(std::vector<Step> steps, const Fault& fault, int budget) {
    if (fault.step >= 0 && fault.step + 1 < int(steps.size())) steps.resize(size_t(fault.step + 1));
    const Options saved = d->opt;
    d->opt.plant = Plant::None;  // planted faults are not shrunk
    for (size_t chunk = std::max<size_t>(steps.size() / 2, 1); chunk >= 1 && budget > 0; chunk /= 2) {
        for (size_t at = 0; at < steps.size() && budget > 0;) {
            std::vector<Step> fewer = steps;
            fewer.erase(fewer.begin() + qsizetype(at), fewer.begin() + qsizetype(std::min(at + chunk, fewer.size())));
            --budget;
            const Fault f = fewer.empty() ? Fault{} : replay(fewer);
            if (f.rule == fault.rule) {
                if (f.step + 1 < int(fewer.size())) fewer.resize(size_t(f.step + 1));
                steps = fewer;
            } else {
                at += chunk;
            }
        }
        if (chunk == 1) break;
    }
    d->opt = saved;
    return steps;
}

}  // namespace walk
