// Date patterns (Format with a date) and the default text of a date.
#include "platform/text/vbdate.h"

#include <cmath>

namespace plat::text {
namespace {

// Indexed by Weekday - 1, Sunday first.
const char16_t* const kWeekdayShort[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString weekdayName(double date, bool full) {
    QString day = QString::fromUtf16(kWeekdayShort[Weekday(date) - 1]);
    return full ? day + QStringLiteral(u"曜日") : day;
}

// The calendar day alone, after rounding the time to the second as the parts do.
double dayOf(double date) { return DateSerial(Year(date), Month(date), Day(date)); }

// DateSerial(year, 1, 0) is the last day of the previous year, so January 1 counts as 1.
int dayOfYear(double date) { return static_cast<int>(dayOf(date) - DateSerial(Year(date), 1, 0)); }

// No character but these ASCII letters, in either case, lowers to one of them.
bool isTokenLetter(QChar c)
{
    switch (char16_t(c.unicode() | 0x20)) {
    case u'y': case u'm': case u'd': case u'h': case u'n': case u's': case u'g': case u'e': case u'a': return true;
    default: return false;
    }
}

// Where the quoted literal opened at `open` ends (the pattern's end when it is not closed).
qsizetype closingQuote(const QString& pattern, qsizetype open) {
    qsizetype end = pattern.indexOf(u'"', open + 1);
    return end < 0 ? pattern.size() : end;
}

bool startsAmPm(const QString& pattern, qsizetype at) {
    return pattern.mid(at, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0;
}

// Walks a pattern and writes each token's value; literals are copied.
class DateWriter {
public:
    // The mark may stand anywhere in the pattern, so an hour token before "am/pm" is already read
    // on the 12-hour clock.
    DateWriter(double date, const QString& pattern)
        : date_(date), pattern_(pattern), twelveHour_(pattern.contains(u"am/pm", Qt::CaseInsensitive)) {}

    QString run() {
        while (at_ < pattern_.size()) step();
        return out_;
    }

private:
    void step() {
        QChar c = pattern_[at_];
        // Quotes, escapes and "am/pm" are checked before token letters because "am/pm" begins with
        // the token letter a.
        if (c == u'"') return quoted();
        if (c == u'\\') return escaped();
        if (startsAmPm(pattern_, at_)) return amPm();
        if (!isTokenLetter(c)) return literal(1);
        // A run joins the same letter in either case, so "Yyyy" is one four-letter year token.
        qsizetype run = 1;
        while (at_ + run < pattern_.size() && pattern_[at_ + run].toLower() == c.toLower()) ++run;
        token(c.toLower().unicode(), static_cast<int>(run));
        at_ += run;
    }

    void token(char16_t letter, int run) {
        if (letter == u'a' && run < 3) {
            out_ += pattern_.mid(at_, run);  // "a" and "aa" are no tokens
            return;
        }
        // Only tokens update afterHour_, so the literal ":" in "h:mm" keeps m as minutes, while
        // any token between them, such as "hdm", makes m a month again.
        bool minuteHere = letter == u'm' && afterHour_;
        afterHour_ = letter == u'h';
        if (minuteHere) return number(Minute(date_), run >= 2);
        switch (letter) {
        case u'y': return year(run);
        case u'm': return number(Month(date_), run >= 2);
        // d or dd gives the day, ddd the short weekday and dddd the weekday with 曜日.
        case u'd': return run >= 3 ? void(out_ += weekdayName(date_, run >= 4)) : number(Day(date_), run >= 2);
        case u'a': return void(out_ += weekdayName(date_, run >= 4));
        case u'h': return number(hour(), run >= 2);
        case u'n': return number(Minute(date_), run >= 2);
        case u's': return number(Second(date_), run >= 2);
        case u'g': return era(run);
        case u'e': return number(EraYear(date_), run >= 2);
        }
    }

    void year(int run) {
        if (run >= 4) return number(Year(date_), false);
        // For 2026, "yy" gives "26" and "y" alone gives the day of the year.
        if (run >= 2) return number(Year(date_) % 100, true);
        number(dayOfYear(date_), false);
    }

    void era(int run) {
        auto era = EraOf(date_);
        if (!era) return;  // before Meiji there is no era to show
        // For 令和, ggg writes "令和", gg writes "令" and g writes "R".
        out_ += run >= 3 ? era->name : run == 2 ? era->name.left(1) : QString(era->letter);
    }

    int hour() const {
        int h = Hour(date_);
        if (!twelveHour_) return h;
        // Hours 0 and 12 show as 12, and 13 shows as 1.
        return h % 12 == 0 ? 12 : h % 12;
    }

    void number(int n, bool twoDigit) { out_ += twoDigit ? twoDigits(n) : QString::number(n); }

    void amPm() {
        QString mark = Hour(date_) < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
        // The case of the mark's first letter decides the case of the output, so "am/pm" writes
        // "pm" and "AM/PM" writes "PM".
        out_ += pattern_[at_].isLower() ? mark.toLower() : mark;
        at_ += 5;
    }

    void quoted() {
        qsizetype end = closingQuote(pattern_, at_);
        // When the quote is never closed, end is the pattern's size: the rest is copied and at_
        // moves past the end, which stops run().
        out_ += pattern_.mid(at_ + 1, end - at_ - 1);
        at_ = end + 1;
    }

    void escaped() {
        at_ += 1;
        // A backslash at the pattern's end copies nothing.
        if (at_ < pattern_.size()) literal(1);
    }

    void literal(qsizetype n) {
        out_ += pattern_.mid(at_, n);
        at_ += n;
    }

    double date_;
    const QString& pattern_;
    bool twelveHour_;
    bool afterHour_ = false;
    qsizetype at_ = 0;
    QString out_;
};

}  // namespace

QString FormatDate(double date, const QString& pattern) { return DateWriter(date, pattern).run(); }

bool IsDatePattern(const QString& pattern) {
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Escaped characters and quoted contents are skipped in the same way DateWriter copies
        // them, so "\d" or "\"yy\"" alone is no date pattern.
        if (pattern[i] == u'\\') ++i;
        else if (pattern[i] == u'"') i = closingQuote(pattern, i);
        else if (isTokenLetter(pattern[i])) return true;
    }
    return false;
}

QString DateText(double date) {
    // dayOf rounds the time first, so a time just before midnight on day 0 counts as day 1 and is
    // written with its date.
    bool hasDay = dayOf(date) != 0;
    bool hasTime = Hour(date) || Minute(date) || Second(date);
    if (!hasDay) return FormatDate(date, QStringLiteral("h:mm:ss"));
    return FormatDate(date, hasTime ? QStringLiteral("yyyy/mm/dd h:mm:ss") : QStringLiteral("yyyy/mm/dd"));
}

}  // namespace plat::text
