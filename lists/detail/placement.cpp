// The main window and the detailed list placed by the screen size. The size text is compared with
// the literals as text, character by character, so "800 X 600" sorts above "1920 X 1080".
#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "lists/detail/opening.h"
#include "mainwin/form1.h"

namespace plovane::detail {

namespace {

// The screen text lies in [from, below): an empty bound is open.
bool within(const QString& screen, const char16_t* from, const char16_t* below)
{
    return (!from || screen >= QStringView(from)) && (!below || screen < QStringView(below));
}

}  // namespace

void Opening::placeMainFirst()
{
    if (M.sSCREEN < u"1280 X 1024") {
        f.setTop(0);
        f.setLeft(0);
        f.setHeight(6820);
        M.sQSLI[kWindowTop] = QString::number(f.Top());
        M.sQSLI[kWindowLeft] = QString::number(f.Left());
        return;
    }
    f.setHeight(6820);
    f.setWidth(11960);
    f.Picture2.setVisible(true);
    f.Picture2.setTop(260);
    f.Picture2.setLeft(6160);
}

void Opening::dock()
{
    d.setTop(f.Top() + f.Height());
    d.setLeft(f.Left());
    d.setWidth(12000);
    d.Frame2.setTop(3540);
}

void Opening::placeMainSecond()
{
    const QString& screen = M.sSCREEN;
    const int savedTop = windowPlaceItem(M.sQSLI[kWindowTop]), savedLeft = windowPlaceItem(M.sQSLI[kWindowLeft]);
    if (within(screen, u"1920 X 1080", nullptr)) {
        f.Move(savedLeft, savedTop, 11800);
    } else if (within(screen, u"1600 X 900", u"1920 X 1080")) {
        f.Move(savedLeft, savedTop, 11960);
    } else if (within(screen, u"1280 X 800", u"1600 X 900")) {
        f.Move(savedLeft, 0, 11960);
    } else if (screen == u"1024 X 768") {
        // The list keeps the place of its first docking.
        f.Move(0, 0, 11960);
        f.Picture2.setVisible(true);
        f.Picture2.setTop(260);
        f.Picture2.setLeft(6160);
        d.Frame2.setTop(3540);
        return;
    }
    dock();
}

void Opening::placeForList8()
{
    const QString& screen = M.sSCREEN;
    const int savedTop = windowPlaceItem(M.sQSLI[kWindowTop]), savedLeft = windowPlaceItem(M.sQSLI[kWindowLeft]);
    if (within(screen, u"1920 X 1080", nullptr)) {
        f.Move(savedLeft, savedTop);
    } else if (within(screen, u"1440 X 900", u"1920 X 1080")) {
        f.Move(savedLeft, within(screen, u"1600 X 900", nullptr) ? savedTop : 0);
        d.setWidth(11960);
        d.setTop(f.Top() + 6840);
        d.Show();
    } else if (within(screen, u"1280 X 800", u"1440 X 900")) {
        f.Move(savedLeft, 0);
    } else if (within(screen, u"1024 X 768", u"1280 X 800")) {
        f.Move(0, 0);
    }
}

}  // namespace plovane::detail
