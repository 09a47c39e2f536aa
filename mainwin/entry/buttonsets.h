// The states of the main window's contact entry and the button set each state shows.
#pragma once

namespace plovane {

class Form1;

enum class EntryState {
    Browse,            // a record of the log is shown
    NewCardPrompt,     // the call-sign prompt is open over the window
    NewCardEntry,      // the new card's call is taken and its fields are being filled
    SearchRun,         // a new card's or a plain call search has run
    SearchAndCorrect,  // a record chosen by call for correction
};

// Writes the enabled, shown and caption state of every button the entry switches, as the state
// has it; a button the state leaves alone keeps what it has. The handler that enters a state
// makes its own exceptions after this.
void applyButtonSet(Form1& f, EntryState state);

}  // namespace plovane
