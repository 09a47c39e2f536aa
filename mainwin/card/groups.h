// Groups of controls shown, hidden, enabled or disabled together, and side windows hidden only
// when they are loaded (hiding must not create them).
#pragma once

#include "platform/ui/application.h"

#include <initializer_list>

namespace plovane::card {

using Controls = std::initializer_list<ui::Control*>;

inline void showAll(Controls controls, bool visible) {
    for (ui::Control* c : controls) c->setVisible(visible);
}

inline void enableAll(Controls controls, bool enabled) {
    for (ui::Control* c : controls) c->setEnabled(enabled);
}

inline void hideIfLoaded(ui::Application& app, const char* name) {
    if (ui::Form* f = app.loadedForm(QString::fromLatin1(name))) f->Hide();
}

}  // namespace plovane::card
