// The converter's only window.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace brondaxel {

class Form1 : public ui::Form {
public:
    static constexpr const char* kName = "Form1";
    explicit Form1(ui::Application& app);
};

}  // namespace brondaxel
