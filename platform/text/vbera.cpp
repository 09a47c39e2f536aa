// The Japanese era of a date, from ICU's Japanese calendar.
#include "platform/text/vbdate.h"

#include <QtGlobal>
#include <memory>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace plat::text {
namespace {

struct EraEntry {
    int icuEra;
    const char16_t* name;
    char16_t letter;
};

// ICU numbers the eras from Taika (645) on; the program shows the modern ones only.
constexpr EraEntry kEras[] = {
    {232, u"明治", u'M'}, {233, u"大正", u'T'}, {234, u"昭和", u'S'}, {235, u"平成", u'H'}, {236, u"令和", u'R'},
};

// The calendar is costly to create, so each thread keeps one, in UTC so that a day is a day.
icu::Calendar& japaneseCalendar() {
    thread_local std::unique_ptr<icu::Calendar> calendar = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(), icu::Locale("ja_JP@calendar=japanese"), status));
        if (U_FAILURE(status) || !cal) qFatal("ICU has no Japanese calendar: %s", u_errorName(status));
        return cal;
    }();
    return *calendar;
}

// Milliseconds since 1970 at noon of the date's calendar day.
UDate noonOf(double date) {
    double day = DateSerial(Year(date), Month(date), Day(date));
    return (day - 25569.0) * 86400000.0 + 43200000.0;
}

}  // namespace

std::optional<JapaneseEra> EraOf(double date) {
    icu::Calendar& calendar = japaneseCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(noonOf(date), status);
    int era = calendar.get(UCAL_ERA, status);
    int year = calendar.get(UCAL_YEAR, status);
    if (U_FAILURE(status)) return std::nullopt;
    for (const EraEntry& entry : kEras)
        if (entry.icuEra == era) return JapaneseEra{QString::fromUtf16(entry.name), QChar(entry.letter), year};
    return std::nullopt;
}

QString EraName(double date) {
    auto era = EraOf(date);
    return era ? era->name : QString();
}

int EraYear(double date) {
    auto era = EraOf(date);
    return era ? era->year : Year(date);
}

}  // namespace plat::text
