// PLOVANE: the QSL card and log program.
#include "app/programs.h"
#include "app/run_program.h"

int main(int argc, char** argv) {
    return app::runProgram(argc, argv, QStringLiteral("PLOVANE"),
                           [](ui::Services s) { return std::make_unique<plovane::Program>(s); });
}
