// The title panel's calendar button: the watch panel's date and weekday switched between the
// Japanese era form and the Western form; the button's caption names the form on display.
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/text/weekdays.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"
#include "store/items.h"

#include <array>

namespace plovane {

using namespace plat::text;
using namespace design;

void Form1::wireEraToggle() { Command25.onClick = [this] { Command25_Click(); }; }

// The form on display is read back from the date label as the watch's own date press reads it,
// so an era date under a name other than today's item 4 (an empty name, a name reset by "スタート")
// still switches to the Western form, and the two switches never disagree about what is shown.
void Form1::Command25_Click() {
    const double today = P.services().clock->Date();
    const int weekday = Weekday(today);
    Label68.setForeColor(kBlack);
    Label111.setForeColor(kBlack);
    Label111.setFontName(QStringLiteral("MS UI Gothic"));
    if (weekday == 7) Label111.setForeColor(kBlue);
    if (weekday == 1) Label111.setForeColor(kRed);

    if (!watchShowsWesternDate()) {
        Label68.setCaption(FormatDate(today, QStringLiteral("yyyy-mm-dd")));
        Label111.setCaption(kEnglishDays[size_t(weekday - 1)]);
    } else {
        Label68.setCaption(eraDateLine(M.sQSLI[kEraName], today));
        Label111.setCaption(kJapaneseDays[size_t(weekday - 1)]);
    }
    nameCalendarForm();
}

// The button names the form the watch panel's date shows: "西 暦", or the era the date line names
// with a blank between its two characters (the calendar's era while the station holds none, never
// a caption of a blank alone).
void Form1::nameCalendarForm() {
    const QString eraName = watchEraName(M.sQSLI[kEraName], P.services().clock->Date());
    Command25.setCaption(watchShowsWesternDate() ? QStringLiteral("西 暦") : Left(eraName, 1) + u' ' + Right(eraName, 1));
}

}  // namespace plovane
