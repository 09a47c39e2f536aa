// The editors' date box and its century heading, set together and read together, and the moment
// "now" in the zone the editor shows.
#include "editor/recordcontrols.h"

#include "editor/form15.h"

#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"
#include "store/plovane.h"

namespace plovane {

using namespace plat::text;

namespace {
constexpr double kUtcBehindJst = 0.375;  // nine hours
}

void showContactDate(const RecordControls& e, double day, const QString& pattern) {
    e.Label4->setCaption(centuryOf(day) + QStringLiteral("' DATE"));
    e.box(4).setText(FormatDate(day, pattern));
}

std::optional<QString> shownDate(const RecordControls& e) {
    return storedDate(Left(e.Label4->Caption(), 2), e.box(4).Text());
}

double nowInShownZone(Plovane& P, const RecordControls& e) {
    const double now = P.services().clock->Now();
    return e.on(3) ? now : now - kUtcBehindJst;
}

void Form15::showDate(double day, const QString& pattern) { showContactDate(recordControls(*this), day, pattern); }

double Form15::nowInZone() { return nowInShownZone(P, recordControls(*this)); }

}  // namespace plovane
