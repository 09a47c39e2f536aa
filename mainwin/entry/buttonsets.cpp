// The button sets of the entry states, as one table: a row a control, a column a state.
#include "mainwin/entry/buttonsets.h"

#include "mainwin/form1.h"

#include <initializer_list>

namespace plovane {

namespace {

// What a state does to one control: leave it, switch it off or on (enabled, or shown for the
// controls whose showing changes).
enum Set : char { Keep, Off, On };

}  // namespace

void applyButtonSet(Form1& f, EntryState state) {
    struct Entry {
        ui::Control& control;
        bool shows;
        Set set[5];
    };
    // States whose rule depends on what the handler finds (a press in the call box, the number
    // of hits) are left to that handler here.
    const Entry rows[] = {
        {f.Command1, false, {On, Keep, On, Keep, Off}},
        {f.Command2, false, {Off, Off, Off, Off, Off}},
        {f.Command3, false, {On, Off, On, Keep, Off}},
        {f.Command4, false, {On, Off, On, Keep, Off}},
        {f.Command5, false, {On, On, Off, Off, Off}},
        {f.Command6, false, {On, Off, On, Keep, Off}},
        {f.Command11, false, {On, Off, On, Off, On}},
        {f.Command14, true, {Off, Keep, Keep, Keep, On}},
        {f.Command18, false, {On, Keep, Keep, Keep, Keep}},
        {f.Command24, false, {Off, Keep, Off, On, Keep}},
        {f.Command26, false, {On, Off, On, Keep, Off}},
        {f.Command27, false, {On, Off, On, Keep, Keep}},
        {f.Command28, false, {On, Keep, On, Off, Keep}},
        {f.HScroll1, false, {Off, Off, Off, Off, Keep}},
        {f.HScroll2, false, {On, Off, On, Off, Off}},
        {f.Option2, true, {On, Keep, Keep, Off, Off}},
        {f.Option3, true, {On, Keep, Keep, Off, Off}},
    };
    const int s = int(state);
    for (const Entry& e : rows) {
        if (e.set[s] == Keep) continue;
        if (e.shows) e.control.setVisible(e.set[s] == On);
        else e.control.setEnabled(e.set[s] == On);
    }
    if (state == EntryState::NewCardPrompt) f.Command5.setCaption(QStringLiteral("新規取消"));
    else if (state == EntryState::Browse || state == EntryState::NewCardEntry) f.Command5.setCaption(QStringLiteral("新規発行"));

    if (state == EntryState::Browse) {
        // The record-number block and the call boxes in their browsing colours.
        for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Text43, &f.Label27, &f.Label33}) {
            c->setBackColor(0xFFFFFF);
            c->setForeColor(0xFF0000);
        }
        for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Text12, &f.Label84, &f.Label85, &f.Label86,
                                                                  &f.Label87, &f.Label88, &f.Label89})
            c->setBackColor(0xFFFFFF);
    }
}

}  // namespace plovane
