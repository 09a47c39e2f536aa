// The hourglass pointer for the length of a handler, restored however the handler ends.
#pragma once

#include "platform/ui/application.h"

namespace plovane::card {

class Hourglass {
public:
    explicit Hourglass(ui::Application& app) : pointer_(app.services().pointer) { set(true); }
    ~Hourglass() { set(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    void set(bool busy) {
        if (pointer_) pointer_->setHourglass(busy);
    }
    plat::sys::Pointer* pointer_;
};

}  // namespace plovane::card
