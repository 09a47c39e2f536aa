// The re-entry from a list: the record screen rebuilt around the record picked there.
#include "lifecycle/startup.h"

#include "store/items.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

namespace plovane::lifecycle {

using namespace plat::text;

namespace {
constexpr ui::Color kWhite = 0xFFFFFF;
}  // namespace

// Nothing is read from disk and no table is rebuilt: the list kept them in step.
void StartUp::reEntry()
{
    f.Move(itemNumber(kWindowLeft), itemNumber(kWindowTop), 11800, 8310);
    f.Shape1.setLeft(380);
    f.Picture2.Move(6120, 360);
    f.Picture2.setVisible(true);
    f.setBackColor(kWhite);

    f.Frame2.setVisible(false);
    f.Frame3.setVisible(false);
    f.Frame7.setVisible(false);
    f.Frame1.setVisible(true);
    f.Frame4.setVisible(true);
    f.Frame4.Move(f.Frame1.Left() + f.Frame1.Width() + 60, 220, f.Frame4.Width(), 8055);
    f.Option4.setEnabled(true);
    f.Option5.setEnabled(true);
    f.Label22.setCaption(Left(M.sTODAY, 2) + QStringLiteral(" ` DATE"));
    f.Show();

    // A pick without a record number shows the newest record; the window's routines take
    // iRECNO as the record shown, so it names that record too.
    M.iRECNO = CInt(Val(M.sPKREC));
    if (M.iRECNO == 0) {
        M.sPKREC = blankNumber(count());
        M.iRECNO = count();
    }
    int shown = CInt(Val(M.sPKREC));
    f.ABCGET(shown, M.sOWNCALL);
    endTitleBanner(f);
    f.Command27.SetFocus();
}

}  // namespace plovane::lifecycle
