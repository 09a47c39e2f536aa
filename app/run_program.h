// main() of both programs: real services, the Qt view, the program's start, the event loop.
#pragma once

#include "platform/ui/application.h"

#include <functional>
#include <memory>

namespace app {

using MakeProgram = std::function<std::unique_ptr<ui::Application>(ui::Services)>;

// Runs a program in a Qt application until it ends; returns the process exit code.
int runProgram(int argc, char** argv, const QString& title, const MakeProgram& make);

}  // namespace app
