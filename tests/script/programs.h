// The programs and the install set the scenario runner knows.
#pragma once

#include "script_runner.h"

namespace testing_support {
void registerPrograms(ScriptRunner& runner);
}
