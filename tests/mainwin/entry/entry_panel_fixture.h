// The main window with its entry panel shown, created without the start-up, for the tests of the
// panel's boxes: typing into a box and pressing Enter as the user does.
#pragma once

#include "app/programs.h"
#include "mainwin/form1.h"
#include "program_test.h"

namespace entry_testing {

class EntryPanelTest : public testing_support::ProgramTest<plovane::Program> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<plovane::Form1>();
    }
    plovane::Form1& panel() {
        plovane::Form1& f = form<plovane::Form1>();
        f.Show();
        f.Frame4.setVisible(true);
        return f;
    }
    void typeAndEnter(ui::TextBox& box, const char* text) {
        box.setText(QString());
        input->typeText(box, QString::fromUtf8(text));
        input->key(box, ui::vbKeyReturn);
    }
};

}  // namespace entry_testing
