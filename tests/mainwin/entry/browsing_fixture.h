// A small log browsed on the main window with the record browser placed as the start-up places it,
// for the tests of the browser, the searches that leave it and the correction save.
#pragma once

#include "card_log_fixture.h"

namespace testing_support {

class BrowsingLog : public CardLog {
protected:
    // Record n shown through the browser, which stood on the newest record; no beep counted yet.
    plovane::Form1& onRecord(int n) {
        plovane::Form1& f = browse();
        f.placeRecordBrowser(M().iRECCNT, M().iRECCNT);
        if (n != M().iRECCNT) EXPECT_TRUE(input->scroll(f.HScroll2, n));
        svc.beeper.count = 0;
        return f;
    }
};

}  // namespace testing_support
