// Registers the demonstration program (and the real programs as they are built) with a runner.
#include "programs.h"

#include "app/programs.h"
#include "demo_program.h"

namespace testing_support {

void registerPrograms(ScriptRunner& runner) {
    runner.addProgram(QStringLiteral("Demo"), [](ui::Services s) { return std::make_unique<DemoProgram>(s); });
    runner.addProgram(QStringLiteral("PLOVANE"), [](ui::Services s) { return std::make_unique<plovane::Program>(s); });
    runner.addProgram(QStringLiteral("Brondaxel"), [](ui::Services s) { return std::make_unique<brondaxel::Program>(s); });
}

}  // namespace testing_support
