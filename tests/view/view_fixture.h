// The demonstration program shown by the real view, for the view tests.
#pragma once

#include "demo_program.h"
#include "test_services.h"
#include "view/qtview.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace view_testing {

// Each test gets a started demo program shown by its real Qt view. Members are built in
// declaration order, so the services exist before the program that uses them and the program
// before the view that shows it. They are destroyed in reverse order.
class DemoView : public ::testing::Test {
protected:
    void SetUp() override {
        // start runs inside runEvent, as a program event would. The log is cleared afterwards so
        // that a test sees only the entries its own steps add.
        program.runEvent([this] { program.start(); });
        program.log.clear();
    }

    testing_support::DemoForm& form() { return program.form<testing_support::DemoForm>(); }
    template <class W>
    W* widget(const ui::Control& c) { return qobject_cast<W*>(view.widgetOf(c)); }
    QWidget* window() { return view.widgetOf(form()); }

    testing_support::TestServices services;
    testing_support::DemoProgram program{services.services()};
    view::QtView view{program};
};

}  // namespace view_testing
