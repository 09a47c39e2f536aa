// Brondaxel: converts HAMLOG's LogList.csv into PLOVANE's log and starts PLOVANE.
#include "app/programs.h"
#include "app/run_program.h"

int main(int argc, char** argv) {
    return app::runProgram(argc, argv, QStringLiteral("Brondaxel"),
                           [](ui::Services s) { return std::make_unique<brondaxel::Program>(s); });
}
