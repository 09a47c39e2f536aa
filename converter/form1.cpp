// The converter window's design values.
#include "converter/form1.h"

namespace brondaxel {

Form1::Form1(ui::Application& app) : ui::Form(app, kName) {
    setCaption(QStringLiteral("Mirelka"));
    BorderStyle = 1;  // fixed single, close box only
    Move(0, 0, 2910, 6795);
    setBackColor(0x8000000B);  // the system's inactive-border colour
}

}  // namespace brondaxel
