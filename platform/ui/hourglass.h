// The hourglass pointer for the length of a handler, whichever way the handler leaves (also
// when the handler ends the program).
#pragma once

#include "platform/ui/application.h"

namespace ui {

class Hourglass {
public:
    explicit Hourglass(ui::Application& app) : pointer_(app.services().pointer)
    {
        if (pointer_) pointer_->setHourglass(true);
    }
    ~Hourglass()
    {
        if (pointer_) pointer_->setHourglass(false);
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    plat::sys::Pointer* pointer_;
};

}  // namespace ui
