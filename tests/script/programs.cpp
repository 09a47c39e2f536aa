// Registers the demonstration program (and the real programs as they are built) with a runner.
#include "programs.h"

#include "app/programs.h"
#include "demo_program.h"

#ifdef PLOVANE_HAVE_INSTALLSET
#include "install/installset.h"
#endif

namespace testing_support {

void registerPrograms(ScriptRunner& runner) {
    runner.addProgram(QStringLiteral("Demo"), [](ui::Services s) { return std::make_unique<DemoProgram>(s); });
    runner.addProgram(QStringLiteral("PLOVANE"), [](ui::Services s) { return std::make_unique<plovane::Program>(s); });
#ifdef PLOVANE_HAVE_INSTALLSET
    runner.setInstaller([](const QString& drive, QString* error) { return installset::layOutInstallSet(drive, error); });
#endif
    runner.addProgram(QStringLiteral("Brondaxel"), [](ui::Services s) { return std::make_unique<brondaxel::Program>(s); });
}

}  // namespace testing_support
