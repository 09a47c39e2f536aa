// The main program object and the base of its windows: every window reaches the module-wide state
// as `M` and the program (services, other windows) as `P`, the way its handlers name them.
#pragma once

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/text/vbstring.h"
#include "store/module1.h"

namespace plovane {

class Plovane : public ui::Application {
public:
    using ui::Application::Application;
    bool variable(const QString& name, QString& value) const override { return module1.variable(name, value); }

    // The module-wide state every window reads and writes.
    Module1 module1;
};

class Window : public ui::Form {
public:
    Window(ui::Application& app, QString name)
        : ui::Form(app, std::move(name)), P(static_cast<Plovane&>(app)), M(P.module1) {}

    // Handlers use both the window's place Left() and the text function Left(text, n).
    using ui::Form::Left;
    static QString Left(const QString& text, int n) { return plat::text::Left(text, n); }

protected:
    Plovane& P;
    Module1& M;
};

}  // namespace plovane
