// The outside facilities the program uses besides windows and files: clock, random numbers,
// screen size, beep, hourglass pointer, starting programs, printing. Each is an interface with a
// real implementation and a fixed or recording one for tests.
#pragma once

#include <QSizeF>
#include <QString>

namespace plat::sys {

// The system clock as day counts (day 0 = 1899-12-30; 0.375 = nine hours).
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
    double Date();    // today, whole days
    double Time();    // the time of day, a fraction of a day
    double Timer();   // seconds since midnight
};

// Random numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual void Randomize() = 0;
    virtual double Rnd() = 0;
};

// The screen size in logical pixels, as the text "W X H".
class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() = 0;
    virtual int height() = 0;
    QString sizeText();
};

// The system beep.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

// The mouse pointer: normal or hourglass.
class Pointer {
public:
    virtual ~Pointer() = default;
    virtual void setHourglass(bool busy) = 0;
};

// Window styles for starting a program.
enum WindowStyle { vbHide = 0, vbNormalFocus = 1, vbMinimizedFocus = 2, vbMaximizedFocus = 3,
                   vbNormalNoFocus = 4, vbMinimizedNoFocus = 6 };

// Starts an outside program (a Windows path on the program's drive) without waiting, or runs one
// and waits for its end where a caller must know whether it did its work.
class Shell {
public:
    virtual ~Shell() = default;
    // Returns false when the program could not be started.
    virtual bool start(const QString& winPath, const QString& arguments, int windowStyle) = 0;
    // Some programs on the drive stand in for Windows programs and hand over to a program of the
    // host (an image editor for Paint). When none of the host programs such a stand-in can use is
    // installed: what is missing and how to install it, for the user (Japanese); otherwise, and
    // for any other program, empty.
    virtual QString missingHostProgram(const QString& winPath) { (void)winPath; return {}; }

    // What runAndWait gives besides the program's own exit code (0 and up).
    static constexpr int kNotStarted = -1;
    static constexpr int kTimedOut = -2;  // still running after timeoutMs: it was stopped
    static constexpr int kCrashed = -3;
    // Runs the program without a window and waits up to timeoutMs for its end.
    virtual int runAndWait(const QString& winPath, const QString& arguments, int timeoutMs) = 0;
};

struct PrintFont {
    QString name = QStringLiteral("ＭＳ 明朝");
    double size = 10;
    bool bold = false;
    bool operator==(const PrintFont&) const = default;
};

// A page printer; positions and sizes in twips from the top left corner of the printable area
// (the whole sheet on a PDF file). A document begins with its first drawing.
class Printer {
public:
    virtual ~Printer() = default;
    virtual QSizeF pageSize() = 0;  // A4 portrait
    virtual void setFont(const PrintFont& font) = 0;
    virtual void text(double x, double y, const QString& text) = 0;  // y is the top of the text
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual double textWidth(const QString& text) = 0;
    virtual double textHeight(const QString& text) = 0;
    virtual void newPage() = 0;
    // Ends the document. False when it did not reach the printer or its file whole (no printer,
    // a file that cannot be written, a printer error): the caller tells the user.
    virtual bool endDoc() = 0;
    // The PDF file the current or last document went to, in the host's own spelling, when there
    // was no printer to send it to or the user chose a file; "" when it went to a printer.
    virtual QString pdfFile() const { return {}; }
};

}  // namespace plat::sys
