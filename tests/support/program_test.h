// A test fixture holding a program instance on its own temporary drive C:, with fixed services and
// the user-input entry points, so a test acts exactly as a user of the real windows does.
#pragma once

#include "temp_drive.h"
#include "test_services.h"

#include "platform/ui/input.h"

#include <memory>

namespace testing_support {

template <class Program>
class ProgramTest : public TempDrive {
protected:
    void SetUp() override {
        TempDrive::SetUp();
        program = std::make_unique<Program>(svc.services());
        input = std::make_unique<ui::UserInput>(*program);
    }

    void TearDown() override {
        input.reset();
        program.reset();
        TempDrive::TearDown();
    }

    // Starts the program as its executable does: first window created, its load run.
    void start() {
        program->runEvent([&] { program->start(); });
    }

    template <class F>
    F& form() {
        return program->template form<F>();
    }

    TestServices svc;
    std::unique_ptr<Program> program;
    std::unique_ptr<ui::UserInput> input;
};

}  // namespace testing_support
