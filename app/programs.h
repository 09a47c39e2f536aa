// The two program objects: each owns its forms' registry and knows its first window.
#pragma once

#include "platform/ui/application.h"
#include "store/module1.h"

namespace plovane {

class Program : public ui::Application {
public:
    explicit Program(ui::Services services);
    void start() override;
    bool variable(const QString& name, QString& value) const override { return module1.variable(name, value); }

    // The module-wide state every window reads and writes.
    Module1 module1;
};

}  // namespace plovane

namespace brondaxel {

class Program : public ui::Application {
public:
    explicit Program(ui::Services services);
    void start() override;
};

}  // namespace brondaxel
