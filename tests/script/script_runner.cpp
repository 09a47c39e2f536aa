// The scenario runner's steps and expectations.
#include "script_runner.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/text/cp932.h"
#include "platform/text/vbdate.h"
#include "platform/ui/flexgrid.h"
#include "kill_at_write.h"
#include "pdf_text.h"
#include "store/logfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <random>

namespace testing_support {

namespace {
// The code the two hex digits at pos of the line give; -1 when there are no two.
int hexPair(const QString& line, int pos) {
    // Reads exactly two digits, upper or lower case, high digit first: "1A" gives 1*16+10 = 26; a
    // digit past the line's end or outside 0-9a-f gives -1.
    int code = 0;
    for (int k = pos; k < pos + 2; ++k) {
        const int digit = k < line.size() ? QStringLiteral("0123456789abcdef").indexOf(line[k].toLower()) : -1;
        if (digit < 0) return -1;
        code = code * 16 + digit;
    }
    return code;
}
}  // namespace

bool splitScriptLine(const QString& line, QStringList& words) {
    // The caller's list is cleared first; a quote starts or continues a word, so ab"c d"e is the
    // single word abc de, and "" makes an empty word.
    words.clear();
    QString cur;
    bool inWord = false, quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Only \" \\ \r \n and \x with two hex digits (a control character such as \x1A) are
            // escapes; any other backslash is itself (Windows paths).
            const QChar n = i + 1 < line.size() ? line[i + 1] : QChar();
            // code matters only when c is a backslash; the three characters it spans (x and two
            // digits) are skipped below by i += 3.
            const int code = n == QLatin1Char('x') ? hexPair(line, i + 2) : -1;
            if (c == QLatin1Char('\\') && QStringLiteral("\"\\rn").contains(n) && !n.isNull()) {
                cur += n == QLatin1Char('r') ? QChar('\r') : n == QLatin1Char('n') ? QChar('\n') : n;
                ++i;
            } else if (c == QLatin1Char('\\') && code >= 0) {
                cur += QChar(char16_t(code));
                i += 3;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cur += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = inWord = true;
        } else if (c == QLatin1Char('#') && !inWord) {
            // A # begins a comment only between words; inside a word or a quote it is kept as
            // text.
            break;
        } else if (c.isSpace()) {
            // Any blank, including the \r left on CRLF script lines, ends the current word.
            if (inWord) words << cur;
            cur.clear();
            inWord = false;
        } else {
            cur += c;
            inWord = true;
        }
    }
    // A quote still open at the end of the line makes the whole line invalid; the caller reports
    // it.
    if (quoted) return false;
    if (inWord) words << cur;
    return true;
}

namespace {
// Key names a script may give after key; Back and Backspace give the same code.
const std::map<QString, int> kKeys = {
    {"Enter", ui::vbKeyReturn}, {"Esc", ui::vbKeyEscape}, {"Tab", ui::vbKeyTab}, {"Back", ui::vbKeyBack},
    {"Backspace", ui::vbKeyBack}, {"Up", ui::vbKeyUp}, {"Down", ui::vbKeyDown}, {"Left", ui::vbKeyLeft},
    {"Right", ui::vbKeyRight}, {"Home", ui::vbKeyHome}, {"End", ui::vbKeyEnd}, {"PageUp", ui::vbKeyPageUp},
    {"PageDown", ui::vbKeyPageDown}, {"Delete", ui::vbKeyDelete}, {"Space", ui::vbKeySpace}};

// Box answers a script can queue for the program's next message boxes.
const std::map<QString, int> kAnswers = {{"Yes", ui::vbYes}, {"No", ui::vbNo}, {"OK", ui::vbOK}, {"Cancel", ui::vbCancel}};

int keyCode(const QString& name) {
    auto it = kKeys.find(name);
    if (it != kKeys.end()) return it->second;
    static const QRegularExpression fkey(QStringLiteral("^F([1-9]|1[0-2])$"));
    const auto m = fkey.match(name);
    // F1 to F12 are matched by pattern and counted from vbKeyF1, so F5 gives vbKeyF1 + 4; any
    // other name not in the table gives -1.
    return m.hasMatch() ? ui::vbKeyF1 + m.captured(1).toInt() - 1 : -1;
}

int button(const QStringList& w, int i) {
    // Word i names the mouse button: only "right" selects the right one; a missing or other word
    // means the left.
    return w.size() > i && w[i] == QLatin1String("right") ? ui::vbRightButton : ui::vbLeftButton;
}

// A whole archive of no entries, its comment the text, as the archiver writes one.
bool writeEmptyZip(const QString& winPath, const QString& text) {
    const QByteArray comment = text.toUtf8();
    // The ZIP end-of-central-directory record: its signature, then 16 zero bytes that leave every
    // disk number, entry count, directory size and offset at zero.
    QByteArray bytes("PK\x05\x06", 4);
    bytes.append(16, '\0');
    // Comment length in two little-endian bytes, e.g. a 300-byte comment gives 0x2C then 0x01.
    bytes.append(char(comment.size() & 0xFF)).append(char((comment.size() >> 8) & 0xFF));
    // A comment of 65536 bytes or more cannot fit that field, so nothing is written and false is
    // returned.
    return comment.size() < 0x10000 && plat::fs::writeFileAtomic(winPath, bytes + comment);
}

}  // namespace

ScriptRunner::ScriptRunner(QString driveRoot) : driveRoot_(std::move(driveRoot)) {
    // Drive C of the program's file paths is mapped onto the runner's root folder.
    plat::fs::Drives::setRoot(QChar('C'), driveRoot_);
    // A started program named by a batch packs step writes its archive and ends with 0, or 2 when
    // the write fails; any other program gets the shell's preset runResult.
    svc_.shell.onRun = [this](const StartedProgram& p) {
        const auto it = batchPacks_.find(p.path);
        if (it == batchPacks_.end()) return svc_.shell.runResult;
        return writeEmptyZip(it->second.first, it->second.second) ? 0 : 2;
    };
}

ScriptRunner::~ScriptRunner() {
    // The input driver was made on *app_, so it is dropped before the program it refers to.
    input_.reset();
    app_.reset();
}

void ScriptRunner::fail(const QString& message) {
    ++failed_;
    // Each failure adds two output lines: the script line number with its trimmed text, then the
    // indented message.
    output_ << QStringLiteral("line %1: %2").arg(lineNo_).arg(line_.trimmed()) << QStringLiteral("  ") + message;
}

void ScriptRunner::check(bool ok, const QString& expected, const QString& actual) {
    // Only checks that pass are counted as passed; failed steps and failed checks both count
    // through fail().
    if (ok) {
        ++passed_;
        return;
    }
    fail(QStringLiteral("expected: \"%1\"\n  actual:   \"%2\"").arg(expected, actual));
}

bool ScriptRunner::run(const QString& scriptText) {
    // Lines are split on \n only; a trailing \r is just a blank to splitScriptLine.
    const QStringList lines = scriptText.split(QLatin1Char('\n'));
    bool aborted = false;
    for (int i = 0; i < lines.size() && !aborted; ++i) {
        lineNo_ = i + 1;
        line_ = lines[i];
        QStringList words;
        // A bad line counts as a failure, but the run goes on with the next line.
        if (!splitScriptLine(line_, words)) {
            fail(QStringLiteral("unterminated quote"));
            continue;
        }
        if (words.isEmpty()) continue;
        try {
            step(words);
        } catch (const UnansweredBox& e) {
            fail(QString::fromStdString(e.what()));
            aborted = true;  // the program stopped inside a handler: nothing after it is meaningful
        }
    }
    // The summary is always the last output line; the result is true only when nothing failed.
    output_ << QStringLiteral("%1 passed, %2 failed").arg(passed_).arg(failed_);
    return failed_ == 0;
}

ui::Control* ScriptRunner::control(const QString& path, bool load) {
    if (!app_) return nullptr;
    // path is Form.Control: the part before the first dot names the form, the rest the control; a
    // path without a dot finds nothing.
    const int dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) return nullptr;
    const QString formName = path.left(dot);
    // With load asked and the form registered, the control is reached through form() inside an
    // event of the program; otherwise only findControl looks it up.
    if (load && app_->isRegistered(formName)) {
        ui::Control* c = nullptr;
        app_->runEvent([&] { c = app_->form(formName).control(path.mid(dot + 1)); });
        return c;
    }
    return app_->findControl(path);
}

bool ScriptRunner::step(const QStringList& w) {
    const QString& verb = w[0];
    // need(n) wants n words including the verb, and when short reports n - 1 as the number of
    // arguments.
    auto need = [&](int n) {
        if (w.size() >= n) return true;
        fail(QStringLiteral("%1 needs %2 words").arg(verb).arg(n - 1));
        return false;
    };
    if (verb == QLatin1String("expect")) return need(2) && expect(w);
    // folder, gone, readonly and writable take only a path (3 words); every other write kind needs
    // at least a path and one value (4).
    if (verb == QLatin1String("write"))
        return need(w.size() > 1 && (w[1] == QLatin1String("folder") || w[1] == QLatin1String("gone")
                                     || w[1] == QLatin1String("readonly") || w[1] == QLatin1String("writable"))
                        ? 3
                        : 4)
            && writeFile(w);
    if (verb == QLatin1String("batch")) {
        // batch PROGRAM packs ZIP TEXT: from now on PROGRAM, run and waited for, writes the archive
        // ZIP (as "write zip" does) and ends with 0, or 2 when it cannot write it; batch PROGRAM
        // ends: it ends with 0 and writes nothing, as every program does unless told.
        if (!need(3)) return false;
        // ends forgets a pack, so the program again returns the shell's runResult.
        if (w[2] == QLatin1String("ends")) batchPacks_.erase(w[1]);
        else if (w[2] == QLatin1String("packs") && need(5)) batchPacks_[w[1]] = {w[3], w[4]};
        else return fail(QStringLiteral("batch PROGRAM packs ZIP TEXT, or batch PROGRAM ends")), false;
        return true;
    }
    if (verb == QLatin1String("keep")) {
        if (!need(2) || w[1] != QLatin1String("files")) return fail(QStringLiteral("keep files")), false;
        // Snapshot of every drive file, compared later by expect files kept.
        keptFiles_ = driveFiles();
        return true;
    }
    if (verb == QLatin1String("disk")) {
        // disk full N: no file grows past N bytes, a write beyond fails half way; disk free
        if (need(2) && w[1] == QLatin1String("free")) diskFull_.reset();
        else if (w.size() >= 3 && w[1] == QLatin1String("full")) {
            // The old limit is released before the new one is built, so only one FileSizeLimit
            // exists at a time.
            diskFull_.reset();
            diskFull_ = std::make_unique<FileSizeLimit>(w[2].toLongLong());
            // A limit that could not be set is reported, but the step still returns true.
            if (!diskFull_->active()) fail(QStringLiteral("the file size limit cannot be set"));
        } else {
            fail(QStringLiteral("disk full N, or disk free"));
        }
        return true;
    }
    if (verb == QLatin1String("killed")) {
        // killed N STEP...: the step runs in a copy of this process, killed at the first write
        // taking a file past N bytes; this run goes on as before the step.
        if (!need(3)) return false;
        // The words after N form the inner step: killed 100 write text C:\a.txt x runs write text
        // C:\a.txt x.
        const QStringList inner = w.mid(2);
        const bool killed = killedAtWriteBeyond(w[1].toLongLong(), [&] { step(inner); });
        svc_.dialogs.dropPending();  // what was queued for the killed program is no longer asked
        // Passes only when the copy was killed; a step that finished without crossing N bytes
        // fails.
        check(killed, QStringLiteral("killed at a write past %1 bytes").arg(w[1]), QStringLiteral("the step ran to its end"));
        return true;
    }
    if (verb == QLatin1String("install")) {
        QString error;
        // Without a registered installer, or when it reports an error, install counts a failure;
        // either way the run continues.
        if (!installer_) fail(QStringLiteral("no install set is known to this runner"));
        else if (!installer_(driveRoot_, &error)) fail(QStringLiteral("install failed: ") + error);
        return true;
    }
    if (verb == QLatin1String("clock")) {
        if (!need(2)) return false;
        // Every word after clock is joined with one space, so a date and a time given as two words
        // are read as one value.
        const auto d = plat::text::CDate(w.mid(1).join(QLatin1Char(' ')));
        if (!d) fail(QStringLiteral("not a date and time"));
        else svc_.clock.now = *d;
        return true;
    }
    if (verb == QLatin1String("screen")) {
        if (!need(4)) return false;
        // Width is word 1 and height word 3; word 2 is not read.
        svc_.screen.w = w[1].toInt();
        svc_.screen.h = w[3].toInt();
        return true;
    }
    if (verb == QLatin1String("random")) {
        if (!need(2)) return false;
        // Fixed value the program's random source returns from now on.
        svc_.random.value = w[1].toDouble();
        return true;
    }
    if (verb == QLatin1String("start")) {
        if (!need(2)) return false;
        auto it = programs_.find(w[1]);
        if (it == programs_.end()) {
            fail(QStringLiteral("unknown program ") + w[1]);
            return false;
        }
        // Any earlier input driver is dropped before app_ is replaced, since it refers to the old
        // program.
        input_.reset();
        ui::Services services = svc_.services();
        // The program prints through printer_, so every document is recorded and, after printer
        // pdf, also sent to the PDF file.
        services.printer = &printer_;
        app_ = it->second(services);
        input_ = std::make_unique<ui::UserInput>(*app_);
        // beforeStart, when set, sees the program before its start() runs as an event.
        if (beforeStart) beforeStart(*app_);
        app_->runEvent([&] { app_->start(); });
        return true;
    }
    if (verb == QLatin1String("printer")) {
        // printer pdf "C:\...": what the program prints from now on also goes to that PDF file
        if (!need(3) || w[1] != QLatin1String("pdf")) return fail(QStringLiteral("printer pdf \"C:\\...pdf\"")), false;
        // hostPath gives an empty string for a path not on a mapped drive.
        const QString host = plat::fs::hostPath(w[2]);
        if (host.isEmpty()) return fail(QStringLiteral("not a path on a drive: ") + w[2]), false;
        printer_.toPdf(host);
        return true;
    }
    if (verb == QLatin1String("answer")) {
        if (!need(2)) return false;
        auto it = kAnswers.find(w[1]);
        // Unknown answer names fail; known ones are queued in order for the boxes to come.
        if (it == kAnswers.end()) fail(QStringLiteral("answer Yes, No, OK or Cancel"));
        else svc_.dialogs.queueAnswer(it->second);
        return true;
    }
    if (verb == QLatin1String("input")) {
        if (need(2)) svc_.dialogs.queueInput(w[1]);
        return true;
    }
    // Every verb below this point acts on the running program's windows.
    if (!app_) {
        fail(QStringLiteral("no program started"));
        return false;
    }
    return act(verb, w);
}

bool ScriptRunner::act(const QString& verb, const QStringList& w) {
    // Every act verb needs a control or window as word 1.
    if (w.size() < 2) {
        fail(verb + QStringLiteral(" needs a control"));
        return false;
    }
    if (verb == QLatin1String("set")) {
        // The last dot splits off the property: Main.Name.Text sets Text on control Main.Name,
        // while Main.Caption sets a form property, allowed only for a registered form.
        const int last = w[1].lastIndexOf(QLatin1Char('.'));
        if (w.size() < 3 || last < 0) {
            fail(QStringLiteral("set F.C.Prop \"value\""));
            return false;
        }
        const QString target = w[1].left(last), prop = w[1].mid(last + 1);
        bool ok = false;
        if (target.contains(QLatin1Char('.'))) {
            // Setting a control may load its form first (load = true); the reading and input steps
            // below do not.
            ui::Control* c = control(target, true);
            if (c) app_->runEvent([&] { ok = c->setProperty(prop, w[2]); });
        } else if (app_->isRegistered(target)) {
            app_->runEvent([&] { ok = app_->form(target).setProperty(prop, w[2]); });
        }
        if (!ok) fail(QStringLiteral("cannot set ") + w[1]);
        return ok;
    }
    if (verb == QLatin1String("dump")) {
        ui::Control* c = control(w[1], false);
        // dump looks without loading, so a control of an unloaded form reports that it is not
        // loaded instead of loading it.
        output_ << (c ? c->dump() : w[1] + QStringLiteral(" is not loaded"));
        return true;
    }
    // A window named alone: a press on its background (how a window without a title bar is dragged).
    if (!w[1].contains(QLatin1Char('.')) && (verb == QLatin1String("click") || verb == QLatin1String("press") ||
                                             verb == QLatin1String("down"))) {
        // A form named alone is pressed only when already loaded; down presses without a release,
        // while click and press give a whole click.
        ui::Form* f = app_->loadedForm(w[1]);
        const bool took = f && (verb == QLatin1String("down") ? input_->mouseDownForm(*f, button(w, 2))
                                                              : input_->clickForm(*f, button(w, 2)));
        if (!took) fail(w[1] + QStringLiteral(" did not take the ") + verb);
        return took;
    }
    // Controls of forms that are not loaded are not found here.
    ui::Control* c = control(w[1], false);
    if (!c) {
        fail(w[1] + QStringLiteral(" is not a control of a loaded window"));
        return false;
    }
    bool took = false;
    if (verb == QLatin1String("click") || verb == QLatin1String("press")) took = input_->click(*c, button(w, 2));
    else if (verb == QLatin1String("dblclick")) took = input_->dblClick(*c);
    else if (verb == QLatin1String("down")) took = input_->mouseDown(*c, button(w, 2));
    else if (verb == QLatin1String("up")) took = input_->release(*c, button(w, 2));
    else if (verb == QLatin1String("move")) took = input_->mouseMove(*c);
    else if (verb == QLatin1String("type") && w.size() >= 3) took = input_->typeText(*c, w[2]);
    else if (verb == QLatin1String("paste") && w.size() >= 3) {
        // The text put on the clipboard by another program, then pasted with the box's menu.
        const auto clipboard = input_->readClipboard;
        // The previous reader is saved and put back after the paste, so later steps see the
        // earlier clipboard.
        input_->readClipboard = [text = w[2]] { return text; };
        took = input_->paste(*c);
        input_->readClipboard = clipboard;
    }
    else if (verb == QLatin1String("key") && w.size() >= 3) {
        const int k = keyCode(w[2]);
        if (k < 0) {
            fail(QStringLiteral("unknown key ") + w[2]);
            return false;
        }
        took = input_->key(*c, k);
    } else if (verb == QLatin1String("pick") && w.size() >= 3) took = input_->pick(*c, w[2].toInt());
    else if (verb == QLatin1String("cell") && w.size() >= 4) {
        auto* g = dynamic_cast<ui::FlexGrid*>(c);
        // A control that is not a FlexGrid does not take cell clicks; the two numbers are passed
        // on in script order.
        took = g && input_->clickCell(*g, w[2].toInt(), w[3].toInt());
    } else if (verb == QLatin1String("dblcell") && w.size() >= 4) {
        auto* g = dynamic_cast<ui::FlexGrid*>(c);
        took = g && input_->dblClickCell(*g, w[2].toInt(), w[3].toInt());
    } else if (verb == QLatin1String("day") && w.size() >= 3) {
        auto* m = dynamic_cast<ui::MonthView*>(c);
        // A word that DateValue cannot read, or a control that is not a MonthView, leaves the step
        // not taken.
        const auto d = plat::text::DateValue(w[2]);
        took = m && d && input_->clickDay(*m, *d);
    } else if (verb == QLatin1String("tick")) {
        auto* t = dynamic_cast<ui::Timer*>(c);
        // Only a Timer can be ticked; any other control fails as not taken.
        if (t) input_->tick(*t);
        took = t != nullptr;
    } else {
        fail(QStringLiteral("unknown step ") + verb);
        return false;
    }
    // A verb given too few words for its arguments fell to unknown step above, not to this
    // message.
    if (!took) fail(w[1] + QStringLiteral(" did not take the ") + verb);
    return took;
}

bool ScriptRunner::readProperty(const QString& path, QString& value) {
    // path is Form.Property or Form.Control.Property; the last dot splits off the property.
    const int last = path.lastIndexOf(QLatin1Char('.'));
    if (last < 0) return false;
    const QString target = path.left(last), prop = path.mid(last + 1);
    if (!target.contains(QLatin1Char('.'))) {
        // A form's own property. Looking does not load it.
        if (prop == QLatin1String("Loaded")) {
            // Loaded answers through boolText and never loads the form.
            value = ui::boolText(app_->isLoaded(target));
            return true;
        }
        ui::Form* f = app_->loadedForm(target);
        if (!f) {
            // An unloaded form's properties read as (not loaded), a value an expectation can
            // compare against, rather than a failure.
            value = QStringLiteral("(not loaded)");
            return true;
        }
        return f->getProperty(prop, value);
    }
    ui::Control* c = app_->findControl(target);
    if (!c) {
        // The form part before the first dot tells a missing control of a loaded form from a form
        // that is not loaded.
        value = app_->loadedForm(target.left(target.indexOf(QLatin1Char('.')))) ? QStringLiteral("(no such control)")
                                                                                : QStringLiteral("(not loaded)");
        return true;
    }
    // false only when the control does not know the property; the caller reports it.
    return c->getProperty(prop, value);
}

QString ScriptRunner::fileCheck(const QStringList& w, QString& expected) {
    const QString kind = w[1];
    // An empty host path makes the file count as missing.
    const QString host = plat::fs::hostPath(w[2]);
    QFile f(host);
    const bool exists = !host.isEmpty() && f.exists();
    if (kind == QLatin1String("file")) {
        // expected is word 3, plus word 4 when given: expect file C:\x size 12 expects "size 12",
        // compared with the file's real size; any other word 3 is compared with exists or missing.
        expected = w.size() > 4 ? w[3] + QLatin1Char(' ') + w[4] : w[3];
        if (w[3] == QLatin1String("size")) return exists ? QStringLiteral("size %1").arg(f.size()) : QStringLiteral("missing");
        return exists ? QStringLiteral("exists") : QStringLiteral("missing");
    }
    // line and bytes compare against word 4; word 3 is the line number or the byte offset.
    expected = w[4];
    if (!exists || !f.open(QIODevice::ReadOnly)) return QStringLiteral("(file missing)");
    const QByteArray bytes = f.readAll();
    if (kind == QLatin1String("line")) {
        // Lines are split on \n with a trailing \r cut and counted from 1; a file ending in \n has
        // one extra empty last line.
        const QList<QByteArray> lines = bytes.split('\n');
        const int n = w[3].toInt();
        if (n < 1 || n > lines.size()) return QStringLiteral("(no line %1)").arg(n);
        QByteArray l = lines[n - 1];
        if (l.endsWith('\r')) l.chop(1);
        return plat::text::fromCp932(l);
    }
    // bytes: the CP932 bytes of the expected text at the offset
    const QByteArray want = plat::text::toCp932(expected);
    // As many bytes as the expected text takes in CP932 are read at the offset and decoded back,
    // so multi-byte characters compare as text; a read cut short at the file's end compares short.
    return plat::text::fromCp932(bytes.mid(w[3].toInt(), want.size()));
}

// expect pdf "C:\..." pages N: how many pages the file holds;
// expect pdf "C:\..." page N "text": page N holds the text (pdftotext's reading, blanks kept).
QString ScriptRunner::pdfCheck(const QStringList& w, QString& expected) {
    QStringList pages;
    QString error;
    const QString host = plat::fs::hostPath(w[2]);
    // pages compares the number of pages pdfPageTexts finds with word 4; a read error becomes the
    // actual value.
    if (w[3] == QLatin1String("pages")) {
        expected = w[4];
        if (!QFile::exists(host)) return QStringLiteral("(file missing)");
        return pdfPageTexts(host, pages, error) ? QString::number(pages.size()) : error;
    }
    // Any other form reports its usage as expected and the words given as actual, so the check
    // fails.
    if (w[3] != QLatin1String("page") || w.size() < 6) {
        expected = QStringLiteral("pages N, or page N \"text\"");
        return QStringLiteral("expect pdf \"C:\\...\" ") + w.mid(3).join(QLatin1Char(' '));
    }
    expected = w[5];
    if (!QFile::exists(host)) return QStringLiteral("(file missing)");
    if (!pdfPageTexts(host, pages, error)) return error;
    const int n = w[4].toInt();
    if (n < 1 || n > pages.size()) return QStringLiteral("(no page %1 of %2)").arg(n).arg(pages.size());
    // When the page holds the text anywhere, expected itself is returned so the check passes;
    // otherwise the trimmed page is shown as actual.
    return pages[n - 1].contains(expected) ? expected : pages[n - 1].trimmed();
}

namespace {
plovane::QslRec usualContact(const QString& call, const QString& date, const QString& cardNo) {
    // Fields the scenario does not name get fixed values, the same for each contact written.
    plovane::QslRec r;
    r.CALL = call;
    r.DATE = date;
    r.CARDNO = cardNo;
    r.NAME = QStringLiteral("Taro");
    r.TIME = QStringLiteral("12:34J");
    r.RST = QStringLiteral("59 59 ");
    r.MHZ = QStringLiteral(" 430");
    r.MODE = QStringLiteral("FM");
    r.FLAGS = QStringLiteral("XXCJPI");
    r.DESIGN = QStringLiteral("AA");
    return r;
}
}  // namespace

// A log of count contacts, for scenarios on large logs: record n is "JA" and n in letters, card
// n, dated over the years from 2015 in order, received on every third record, and marked
// deleted ("*" before the name) on every 500th.
static QByteArray generatedLog(int count) {
    QByteArray bytes;
    // Room for count fixed-length records is reserved up front.
    bytes.reserve(qsizetype(count) * plovane::kQslRecLength);
    for (int n = 1; n <= count; ++n) {
        plovane::QslRec r;
        QString letters;
        // Base-26 digits of n with A as 0, most significant first: n = 27 gives BB, so record 27
        // is called JA7BB.
        for (int v = n; v > 0; v /= 26) letters.prepend(QChar(u'A' + v % 26));
        r.CALL = QStringLiteral("JA") + QString::number(n % 10) + letters;
        r.NAME = n % 500 == 0 ? QStringLiteral("*Taro") : QStringLiteral("Taro");
        r.CARDNO = QStringLiteral("%1").arg(n, 6, 10, QChar(u'0'));
        // Day offsets spread evenly over 3650 days; the product is taken in 64 bits because n *
        // 3650 passes the int range above about 588,000 records.
        const int day = int((qint64(n) - 1) * 3650 / count);
        // Month is 1 + (day mod 365) / 31, giving 1 to 12, and day of month 1 + day mod 28, so
        // every date exists; e.g. day 400 falls in the second year, month 2, day 9.
        r.DATE = QStringLiteral("%1/%2/%3").arg(2015 + day / 365).arg(1 + day % 365 / 31, 2, 10, QChar(u'0')).arg(1 + day % 28, 2, 10, QChar(u'0'));
        r.TIME = QStringLiteral("%1:%2J").arg(n % 24, 2, 10, QChar(u'0')).arg(n % 60, 2, 10, QChar(u'0'));
        r.RST = QStringLiteral("59 59 ");
        r.MHZ = QStringLiteral(" 430");
        r.MODE = QStringLiteral("FM");
        // Every third record starts its flags with U instead of X.
        r.FLAGS = n % 3 == 0 ? QStringLiteral("UXCJPI") : QStringLiteral("XXCJPI");
        r.DESIGN = QStringLiteral("AA");
        bytes += plovane::encodeQslRec(r);
    }
    return bytes;
}

// Prepares a file the way another run of the program (or another program) would have left it:
// a whole CP932 text file, one line of one, or one contact of a log file (the fields the
// scenario does not name get usual values).
bool ScriptRunner::writeFile(const QStringList& w) {
    const QString host = plat::fs::hostPath(w[2]);
    bool ok = false;
    if (w[1] == QLatin1String("text")) {
        // Whole-file text is written through the drive path, CP932-encoded, replacing any file
        // there.
        ok = plat::fs::writeFileAtomic(w[2], plat::text::toCp932(w[3]));
    } else if (w[1] == QLatin1String("line") && w.size() >= 5) {
        QFile f(host);
        QList<QByteArray> lines;
        if (!host.isEmpty() && f.open(QIODevice::ReadOnly)) lines = f.readAll().split('\n');
        const int n = w[3].toInt();
        // Only an existing line can be replaced; a missing file has no lines, so the step fails.
        if (n >= 1 && n <= lines.size()) {
            // A CRLF line keeps its \r, so the file's line ends stay as they were.
            lines[n - 1] = plat::text::toCp932(w[4]) + (lines[n - 1].endsWith('\r') ? "\r" : "");
            ok = plat::fs::writeFileAtomic(w[2], lines.join('\n'));
        }
    } else if (w[1] == QLatin1String("record") && w.size() >= 7) {
        const plovane::LogFile log(w[2]);
        const int n = w[3].toInt();
        ok = n >= 1 && n <= log.count() + 1 && log.write(n, usualContact(w[4], w[5], w[6]));  // a log is written without gaps
    } else if (w[1] == QLatin1String("folder")) {
        // mkpath also makes any missing parent folders and succeeds when the folder already
        // exists.
        ok = !host.isEmpty() && QDir().mkpath(host);
    } else if (w[1] == QLatin1String("gone")) {
        // A file deleted by the user or another program.
        ok = !host.isEmpty() && QFile::remove(host);
    } else if (w[1] == QLatin1String("readonly") || w[1] == QLatin1String("writable")) {
        // The read-only mark set or taken off, as the user or another program does it.
        const QFileDevice::Permissions read = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // readonly leaves the read bits for everyone; writable adds only the owner's write bit.
        // Folders and missing paths fail.
        ok = !host.isEmpty() && QFileInfo(host).isFile()
          && QFile::setPermissions(host, w[1] == QLatin1String("readonly") ? read : read | QFileDevice::WriteOwner);
    } else if (w[1] == QLatin1String("size") && w.size() >= 4) {
        // A file cut (or lengthened with zero bytes) as a crash or a full disk leaves it.
        ok = !host.isEmpty() && QFile::resize(host, w[3].toLongLong());
    } else if (w[1] == QLatin1String("records") && w.size() >= 7) {
        const plovane::LogFile log(w[2]);
        const int from = w[3].toInt(), to = w[4].toInt();
        // from must lie within the log or just after it, so the range appends without gaps; a to
        // below from fails.
        ok = from >= 1 && from <= log.count() + 1 && to >= from;
        // Each call is word 5 with n appended and the card number n padded to six digits, e.g. n =
        // 7 gives 000007; the first failed write stops the loop.
        for (int n = from; ok && n <= to; ++n)
            ok = log.write(n, usualContact(w[5] + QString::number(n), w[6], QStringLiteral("%1").arg(n, 6, 10, QChar('0'))));
    } else if (w[1] == QLatin1String("log") && w.size() >= 4) {
        // A count of 0, or a word that is not a number, gives an empty byte array.
        ok = plat::fs::writeFileAtomic(w[2], generatedLog(w[3].toInt()));
    } else if (w[1] == QLatin1String("filled") && w.size() >= 5) {
        // Every byte the same, as erased flash (0xFF) or a zeroed block reads back.
        const QByteArray bytes(w[3].toInt(), char(w[4].toInt(nullptr, 16)));
        // Word 3 is the byte count and word 4 the byte in hex, e.g. filled C:\x 4 ff writes four
        // 0xFF bytes; a count of 0 fails.
        ok = bytes.size() > 0 && plat::fs::writeFileAtomic(w[2], bytes);
    } else if (w[1] == QLatin1String("zip") && w.size() >= 4) {
        ok = writeEmptyZip(w[2], w[3]);
    } else if (w[1] == QLatin1String("random") && w.size() >= 4) {
        // Bytes that are no file of the program, as a damaged disk leaves them; the same every run.
        std::mt19937 random(20261215);
        // The generator is seeded with a constant, so the same count gives the same bytes every
        // run; each byte is the low 8 bits of one draw.
        QByteArray bytes(w[3].toInt(), Qt::Uninitialized);
        for (char& b : bytes) b = char(random() & 0xFF);
        ok = bytes.size() > 0 && plat::fs::writeFileAtomic(w[2], bytes);
    }
    // Every unmatched kind, and any kind given too few words, lands here as cannot write.
    if (!ok) fail(QStringLiteral("cannot write ") + w.mid(1).join(QLatin1Char(' ')));
    return ok;
}

// Every file below the drive's root with its bytes, by its path from the root.
std::map<QString, QByteArray> ScriptRunner::driveFiles() const {
    std::map<QString, QByteArray> files;
    // Hidden files are included and subfolders walked; only files, not folders, are listed.
    QDirIterator it(driveRoot_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Keys are paths relative to the root; a file that cannot be opened is stored as the
        // marker (unreadable), so it still counts as present.
        files[QDir(driveRoot_).relativeFilePath(f.fileName())] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

bool ScriptRunner::expect(const QStringList& w) {
    const QString& what = w[1];
    if (what == QLatin1String("msg")) {
        if (w.size() < 4) return fail(QStringLiteral("expect msg \"title\" \"prompt\"")), false;
        const auto& shown = svc_.dialogs.shown();
        // Only the latest box is compared, as title | prompt.
        const QString actual = shown.empty() ? QStringLiteral("(no box)") : shown.back().title + QStringLiteral(" | ") + shown.back().prompt;
        check(!shown.empty() && shown.back().title == w[2] && shown.back().prompt == w[3], w[2] + QStringLiteral(" | ") + w[3], actual);
    } else if (what == QLatin1String("msgs") && w.size() >= 3) {
        // msgs compares the number of boxes in shown() with word 2.
        check(int(svc_.dialogs.shown().size()) == w[2].toInt(), w[2], QString::number(svc_.dialogs.shown().size()));
    } else if (what == QLatin1String("beeps") && w.size() >= 3) {
        check(svc_.beeper.count == w[2].toInt(), w[2], QString::number(svc_.beeper.count));
    } else if (what == QLatin1String("started") && w.size() >= 3) {
        const auto& s = svc_.shell.started;
        const QString actual = s.empty() ? QStringLiteral("(nothing started)") : s.back().path;
        check(!s.empty() && s.back().path == w[2], w[2], actual);
    } else if (what == QLatin1String("ended")) {
        // Without a started program this fails, reporting running.
        check(app_ && app_->ended(), QStringLiteral("ended"), QStringLiteral("running"));
    } else if (what == QLatin1String("var") && w.size() >= 4) {
        QString v;
        // A variable the program does not report reads as (unknown variable).
        if (!app_ || !app_->variable(w[2], v)) v = QStringLiteral("(unknown variable)");
        check(v == w[3], w[3], v);
    } else if ((what == QLatin1String("file") && w.size() >= 4) || ((what == QLatin1String("line") || what == QLatin1String("bytes")) && w.size() >= 5)) {
        QString expected;
        const QString actual = fileCheck(w, expected);
        check(actual == expected, expected, actual);
    } else if (what == QLatin1String("files") && w.size() >= 3 && w[2] == QLatin1String("kept")) {
        // Every file of the drive byte for byte as "keep files" found it: the first that differs.
        const std::map<QString, QByteArray> now = driveFiles();
        QString actual = QStringLiteral("kept");
        // Kept files are walked in path order and the first missing or changed one is reported;
        // new files are looked for only when all kept ones match.
        for (const auto& [path, bytes] : keptFiles_) {
            const auto it = now.find(path);
            if (it == now.end()) actual = path + QStringLiteral(" missing");
            else if (it->second != bytes) actual = path + QStringLiteral(" changed");
            if (actual != QLatin1String("kept")) break;
        }
        for (const auto& entry : now)
            if (actual == QLatin1String("kept") && !keptFiles_.contains(entry.first)) actual = entry.first + QStringLiteral(" new");
        check(actual == QLatin1String("kept"), QStringLiteral("kept"), actual);
    } else if (what == QLatin1String("pdf") && w.size() >= 5) {
        QString expected;
        const QString actual = pdfCheck(w, expected);
        check(actual == expected, expected, actual);
    } else if (w.size() >= 3 && what.contains(QLatin1Char('.'))) {
        // Any other dotted word is a property read, with word 2 the expected text.
        if (!app_) return fail(QStringLiteral("no program started")), false;
        QString v;
        if (!readProperty(what, v)) {
            fail(QStringLiteral("unknown property ") + what);
            return false;
        }
        check(v == w[2], w[2], v);
    } else {
        fail(QStringLiteral("unknown expectation"));
        return false;
    }
    return true;
}

}  // namespace testing_support
