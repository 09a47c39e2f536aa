// A window that appears takes the keyboard: the form tells the program it was shown, and the
// program's outermost event gives the focus to that window's first control that can take it once
// it is over, unless a handler put the focus somewhere itself after the window was shown.
#pragma once

namespace ui {

class Application;
class Form;

void formAppeared(Application& app, Form& f);
// Called when the outermost event is over.
void focusWindowShown(Application& app);

}  // namespace ui
