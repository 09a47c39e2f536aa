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

    // Creates window F from now on without its Load: for the tests of the other handlers of a
    // window whose Load is the program's start-up (the start-up has tests of its own).
    template <class F>
    void withoutLoad() {
        program->registerForm(QString::fromUtf8(F::kName), [](ui::Application& a) -> std::unique_ptr<ui::Form> {
            auto f = std::make_unique<F>(a);
            f->onLoad = nullptr;
            return f;
        });
    }

    TestServices svc;
    std::unique_ptr<Program> program;
    std::unique_ptr<ui::UserInput> input;
};

}  // namespace testing_support
