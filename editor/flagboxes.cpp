// The editor's flag boxes: the exclusive pairs, the zone pair that re-shows the date and time in
// JST or UTC, the received box, the no-card and delivery boxes with the card number.
#include "editor/form15.h"
#include "editor/recordcontrols.h"
#include "editor/form25.h"
#include "editor/colours.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"

namespace plovane {

using namespace plat::text;
using namespace editor;

namespace {

bool on(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }
void set(ui::CheckBox& c, bool v) { c.setValue(v ? ui::vbChecked : ui::vbUnchecked); }

}  // namespace

void Form15::wireFlagBoxes() {
    // Press rules read the box's value from before the press; the click then toggles it.
    const auto pair = [](ui::CheckBox& box, ui::CheckBox& partner) {
        box.onMouseDown = [&box, &partner](int, int, double, double) { set(partner, on(box)); };
    };
    pair(Check1, Check2);
    pair(Check2, Check1);
    pair(Check5, Check6);
    pair(Check6, Check5);
    Check3.onClick = [this] { Check3_Click(); };
    Check4.onClick = [this] { Check4_Click(); };

    Check7.onMouseDown = [this](int, int, double, double) {
        QString call = Text1.Text();
        if (call.startsWith(kReceivedMark) || call.startsWith(kIdeographicSpace)) call = call.mid(1);
        // The whole call: one of nine or ten characters keeps its last letters.
        call = TrimWide(call);
        if (on(Check7)) {
            Text1.setText(QString(kIdeographicSpace) + call);
            Text1.setBackColor(kWhite);
        } else {
            Text1.setText(QString(kReceivedMark) + call);
            Text1.setBackColor(kPink);
        }
    };
    // The add window names the card its save stores: the card box as the no-card and delivery
    // boxes leave it, so "D", "J" or "T" giving a contact its number back names it there too.
    const auto dialogFollows = [this] {
        if (Form25* dialog = addDialogShown()) dialog->Label12.setCaption(Text3.Text());
    };
    Check8.onMouseDown = [this, dialogFollows](int, int, double, double) {
        M.sCELL3 = TrimWide(Text3.Text());
        loaded.keptCard = M.sCELL3;
        if (TrimWide(Label3.Caption()) == QStringLiteral("NOCard")) {
            Text3.setText(TrimWide(Text3.Text()));
            Text3.setBackColor(kWhite);
        } else {
            if (on(Check8)) {
                Text3.setBackColor(kWhite);
                Text3.setText(cardOfLoaded());
                set(Check9, true);
            } else {
                Text3.setText(QStringLiteral("NOCard"));
                Text3.setBackColor(kPink);
                set(Check9, false);
            }
            for (ui::CheckBox* c : {&Check10, &Check11, &Check12}) set(*c, false);
        }
        dialogFollows();
    };
    // The card number a delivery box brings back: the one the no-card box kept, or the open
    // contact's own; while a contact is being added always its own (the box may have kept the
    // number of a record shown before).
    const auto restore = [this] {
        const QString kept = loaded.keptCard;
        const bool own = addDialogShown() || kept.isEmpty() || kept == QStringLiteral("NOCard");
        Text3.setText(own ? cardOfLoaded() : kept);
    };
    Check9.onMouseDown = [this, restore, dialogFollows](int, int, double, double) {
        if (!on(Check9)) {
            restore();
            for (ui::CheckBox* c : {&Check8, &Check10, &Check11, &Check12}) set(*c, false);
            Text3.setBackColor(kWhite);
        } else {
            Text3.setText(QStringLiteral("NOCard"));
            Text3.setBackColor(kPink);
            set(Check8, true);
        }
        dialogFollows();
        static const QString letters = QStringLiteral("ABCDE");
        const int at = Text11.Text().size() == 1 ? int(letters.indexOf(Text11.Text())) : -1;
        if (at >= 0) Text11.setText(letters.mid((at + 1) % 5, 1));
    };
    Check10.onMouseDown = [this, restore, dialogFollows](int, int, double, double) {
        if (!on(Check10)) {
            restore();
            for (ui::CheckBox* c : {&Check8, &Check9, &Check11, &Check12}) set(*c, false);
        } else {
            set(Check8, false);
            set(Check9, true);
            set(Check11, false);
            set(Check12, false);
            restore();
        }
        Text3.setBackColor(kWhite);
        dialogFollows();
    };
    Check11.onMouseDown = [this, restore, dialogFollows](int, int, double, double) {
        if (!on(Check11)) {
            restore();
            set(Check8, false);
            set(Check9, false);
        } else {
            set(Check9, true);
        }
        for (ui::CheckBox* c : {&Check10, &Check12, &Check8}) set(*c, false);
        Text3.setBackColor(kWhite);
        dialogFollows();
    };
    Check12.onMouseDown = [this, restore, dialogFollows](int, int, double, double) {
        if (!on(Check12)) {
            restore();
            set(Check8, false);
            set(Check9, false);
        } else {
            set(Check9, true);
        }
        for (ui::CheckBox* c : {&Check10, &Check11}) set(*c, false);
        Text3.setBackColor(kWhite);
        dialogFollows();
    };
}

void Form15::Check3_Click() { zoneBoxClick(recordControls(*this), loaded, on(Check3)); }

void Form15::Check4_Click() { zoneBoxClick(recordControls(*this), loaded, !on(Check4)); }

// Setting the partner box clicks it, which runs these steps once more and finds the pair as it
// should be. A date or time typed since the load is no longer the record's: the boxes then show
// the moment they hold in the zone chosen, or, when it does not read as a day and a time, stay as
// typed; the stored moment would drop the typing unasked.
void zoneBoxClick(const RecordControls& e, const Form15::Loaded& loaded, bool jst) {
    const bool typed = loaded.held && (e.box(4).Text() != loaded.shown[4] || e.box(5).Text() != loaded.shown[5] ||
                                       e.Label4->Caption() != loaded.dateHeading);
    const bool shownJst = !e.Label5->Caption().endsWith(u'U');
    std::optional<double> moment;
    if (typed) {
        const std::optional<QString> day = shownDate(e);
        const auto d = day ? DateValue(*day) : std::nullopt;
        const auto t = TimeValue(TrimWide(e.box(5).Text()));
        if (d && t) moment = DateAddDays(*d, *t);
    }
    e.Label5->setCaption(jst ? QStringLiteral(" Time J") : QStringLiteral(" Time U"));
    set(e.flag(3), jst);
    set(e.flag(4), !jst);
    if (!typed) {
        showStoredZone(e, loaded.row, jst);
    } else if (moment) {
        const double shown = DateAddDays(*moment, jst == shownJst ? 0.0 : (jst ? 0.375 : -0.375));
        showContactDate(e, shown);
        e.box(5).setText(FormatDate(shown, QStringLiteral("hh:mm")));
    }
    e.window->Show();
}

void showStoredZone(const RecordControls& e, const QslRow& row, bool jst) {
    if (row[QslCol::DATE].isEmpty() && row[QslCol::TIME].isEmpty()) return;
    const auto d = DateValue(Left(TrimWide(row[QslCol::DATE]), 10));
    const auto t = TimeValue(Right(row[QslCol::TIME], 5));
    if (!d || !t) {
        e.box(4).setText(Mid(TrimWide(row[QslCol::DATE]), 3, 8));
        e.box(5).setText(TrimWide(row[QslCol::TIME]));
        return;
    }
    // The record holds its time in its own zone (flag letter 4), as the main window stores it:
    // shown in that zone it is shown as stored, in the other one nine hours apart.
    const bool storedJst = Mid(row[QslCol::FLAGS], 4, 1) != QLatin1String("U");
    const double shift = jst == storedJst ? 0.0 : (jst ? 0.375 : -0.375);
    // Nine hours can cross into another century (2000/01/01 05:00 JST is 1999/12/31 20:00 UTC):
    // the heading goes with the date.
    const double shown = DateAddDays(*d, *t + shift);
    showContactDate(e, shown);
    e.box(5).setText(FormatDate(shown, QStringLiteral("hh:mm")));
}

}  // namespace plovane
