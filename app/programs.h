// The two program objects: each owns its forms' registry and knows its first window.
#pragma once

#include "platform/ui/application.h"

namespace plovane {

class Program : public ui::Application {
public:
    explicit Program(ui::Services services);
    void start() override;
};

}  // namespace plovane

namespace brondaxel {

class Program : public ui::Application {
public:
    explicit Program(ui::Services services);
    void start() override;
};

}  // namespace brondaxel
