// The two program objects: each owns its forms' registry and knows its first window.
#pragma once

#include "converter/brondaxel.h"
#include "platform/ui/application.h"
#include "store/plovane.h"

namespace plovane {

// Knows the main program's windows and its first one.
class Program : public Plovane {
public:
    explicit Program(ui::Services services);
    void start() override;
};

}  // namespace plovane

namespace brondaxel {

// Knows the converter's window and its module-wide state.
class Program : public Brondaxel {
public:
    explicit Program(ui::Services services);
    void start() override;
};

}  // namespace brondaxel
