// Scripted dialogs and the recording printer.
#include "test_services.h"

#include "platform/text/cp932.h"

namespace testing_support {

// A queued answer goes first, then the automatic OK, then chooseAnswer. With none of them the box
// is still recorded in shown() before UnansweredBox is thrown, so a failing test can see which box
// went unanswered.
int ScriptedDialogs::MsgBox(const QString& prompt, int style, const QString& title) {
    MsgBoxRecord r{title, prompt, style, 0, false};
    if (!answers_.empty()) {
        r.answer = answers_.front();
        answers_.pop_front();
    } else if (autoAnswerOk && (style & 7) == ui::vbOKOnly) {
        r.answer = ui::vbOK;
    } else if (chooseAnswer) {
        r.answer = chooseAnswer(r);
    } else {
        shown_.push_back(r);
        throw UnansweredBox("no answer queued for the message box \"" + title.toStdString() + "\": " +
                            prompt.toStdString());
    }
    shown_.push_back(r);
    return r.answer;
}

// The box is recorded before it is answered, with answer 0 and inputBox set. A queued input wins,
// and chooseInput is asked only when the queue is empty.
QString ScriptedDialogs::InputBox(const QString& prompt, const QString& title, const QString& def) {
    MsgBoxRecord r{title, prompt, 0, 0, true};
    shown_.push_back(r);
    if (inputs_.empty() && chooseInput) return chooseInput(r);
    if (inputs_.empty())
        throw UnansweredBox("no input queued for the input box \"" + title.toStdString() + "\": " + prompt.toStdString());
    QString t = inputs_.front();
    inputs_.pop_front();
    return t;
}

void RecordingPrinter::setFont(const plat::sys::PrintFont& f) {
    font = f;
    ops << QStringLiteral("font %1 %2%3").arg(f.name).arg(f.size).arg(f.bold ? QStringLiteral(" bold") : QString());
}

void RecordingPrinter::text(double x, double y, const QString& t) {
    ops << QStringLiteral("text %1 %2 %3").arg(x).arg(y).arg(t);
}

void RecordingPrinter::line(double x1, double y1, double x2, double y2) {
    ops << QStringLiteral("line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
}

// A point is 20 twips, so size * 10 is half an em per CP932 byte. Two ASCII letters at size 12
// measure 2 * 12 * 10 = 240 twips, and so does one kanji.
double RecordingPrinter::textWidth(const QString& t) { return plat::text::cp932Width(t) * font.size * 10.0; }

// One em in twips whatever the text: size 10 gives 200.
double RecordingPrinter::textHeight(const QString&) { return font.size * 20.0; }

}  // namespace testing_support
