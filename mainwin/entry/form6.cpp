// Design values of the call-sign prompt.
#include "mainwin/entry/form6.h"

#include "platform/ui/design.h"
#include "store/fieldbox.h"

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kNavy = 0xC00000;
}

Form6::Form6(ui::Application& app) : Window(app, kName) {
    // No title bar, no control box and no task-bar entry: it is dragged by its background and
    // closed by the program. Its openers place it.
    BorderStyle = 1;
    ShowInTaskbar = false;
    ControlBox = false;
    Move(0, 0, 1950, 1830);
    setBackColor(kLightCyan);

    // Laid out: only the call box's place is given; the labels stack above and below it across
    // the window, title and instruction on the window's colour.
    set(Label1).at(120, 120, 1695, 255).font(kGothic, 9.75, true).fore(kNavy).back(kLightCyan).centred().caption("Mirelka");
    set(Label2).at(120, 420, 1695, 255).fore(kBlue).back(kLightCyan).centred().caption("CALL入力　(CR)");
    // The openers switch its input method to half-width letters and empty it. It holds a call as
    // the log's call field does.
    set(Text1).at(240, 720, 1455, 330).font(kMincho, 11.25, true).back(kLightYellow).centred();
    holdField(Text1, &QslRec::CALL);
    set(Label4).at(120, 1140, 1695, 210).font(kGothic, 9, true).fore(kBlue).transparent().centred().caption("HD Recod No");
    set(Label5).at(360, 1380, 1215, 300).font(kPGothic, 12, true).back(kLightCyan).framed().centred().caption("1234567");
    // Laid out below the window's inside, so it never shows.
    set(Label3).at(120, 1920, 1695, 255);
    // One-shot after creation: shows the list window's grid again.
    set(Timer1).every(1500);

    wireCallSearch();
}

}  // namespace plovane
