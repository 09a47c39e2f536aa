// A station of twelve contacts started to its title screen, and its card view opened by "スタート".
#pragma once

#include "station_drive.h"

#include "mainwin/form1.h"

namespace entry_testing {

class CardView : public lifecycle_testing::StationDrive {
protected:
    void SetUp() override
    {
        StationDrive::SetUp();
        installArchiver();
        stopStation(log());
        startAnswering(ui::vbYes);
    }
    // The station's contacts; twelve made alike unless a test needs others.
    virtual std::vector<plovane::QslRec> log() { return lifecycle_testing::contacts(12); }
    // The card face and the entry panel with the newest record, as the start button shows them.
    void openCard()
    {
        svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
        ASSERT_TRUE(input->click(f().Command15));
        ASSERT_TRUE(f().Frame1.Visible());
    }
    plovane::Form1& f() { return form<plovane::Form1>(); }
};

}  // namespace entry_testing
