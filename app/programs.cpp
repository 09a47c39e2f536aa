// Form registration and the start of both programs.
#include "app/programs.h"

#include "converter/form1.h"
#include "editor/form11.h"
#include "editor/form15.h"
#include "editor/form16.h"
#include "editor/form25.h"
#include "editor/form26.h"
#include "jcc/form4.h"
#include "lifecycle/form17.h"
#include "lifecycle/form18.h"
#include "lifecycle/form23.h"
#include "lists/detail/form7.h"
#include "lists/search/form13.h"
#include "lists/search/form14.h"
#include "lists/search/form20.h"
#include "lists/window/form10.h"
#include "lists/stats/form9.h"
#include "lists/window/form8.h"
#include "lists/window/print/form21.h"
#include "mainwin/form1.h"
#include "mainwin/card/form3.h"
#include "mainwin/entry/form5.h"
#include "mainwin/entry/form6.h"
#include "mainwin/entry/form12.h"
#include "mainwin/entry/form22.h"

namespace plovane {

// Registers every form class of the main program with the registry it inherits through Plovane.
// This lets form<T>() find each one by type. All registration happens here in the constructor,
// before start() asks for Form1.
Program::Program(ui::Services services) : Plovane(services) {
    registerForm<Form1>();
    registerForm<Form3>();
    registerForm<Form4>();
    registerForm<Form5>();
    registerForm<Form6>();
    registerForm<Form12>();
    registerForm<Form22>();
    registerForm<Form7>();
    registerForm<Form8>();
    registerForm<Form10>();
    registerForm<Form21>();
    registerForm<Form13>();
    registerForm<Form14>();
    registerForm<Form20>();
    registerForm<Form9>();
    registerForm<Form15>();
    registerForm<Form11>();
    registerForm<Form16>();
    registerForm<Form25>();
    registerForm<Form26>();
    registerForm<Form17>();
    registerForm<Form18>();
    registerForm<Form23>();
}

// The main window's Load does the start-up; it is shown when the Load lets it.
void Program::start() { form<Form1>().Show(); }

}  // namespace plovane

namespace brondaxel {

// Registers the converter's single form, the one start() below shows.
Program::Program(ui::Services services) : Brondaxel(services) { registerForm<Form1>(); }

// Inside namespace brondaxel, Form1 names the converter's own window, not the main program's
// Form1.
void Program::start() { form<Form1>().Show(); }

}  // namespace brondaxel
