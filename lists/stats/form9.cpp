// The statistics table window: design values, its own small handlers and the layout rules.
#include "lists/stats/form9.h"

#include "platform/ui/design.h"

#include <algorithm>

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kPaleCyan = 0xFFFFC0;    // the window, RGB(192, 255, 255)
constexpr ui::Color kPaleYellow = 0xC0FFFF;  // totals, RGB(255, 255, 192)
constexpr ui::Color kPaleGreen = 0xC0FFC0;   // headings, RGB(192, 255, 192)

constexpr int kColumnStep = 720;
constexpr int kRowStep = 360;
constexpr int kFirstColumn = 960;
constexpr int kFirstRow = 960;

// Window widths for 6 to 10 band items; five columns or fewer all fit in the narrow one.
constexpr int kNarrowWidth = 4580;
constexpr int kWideWidths[] = {5310, 6030, 6740, 7470, 8190};
constexpr int kVisibleColumnsMin = 5;
constexpr int kRowsShownMin = 3;
constexpr int kHeightThreeRows = 2440;
constexpr int kFrameAboveBottom = 510;
// The title row's right end: the grand total with its heading, and "CLS".
constexpr int kTotalLeft = 3240;
constexpr int kTotalWidth = 1095;
constexpr int kNarrowTotalWidth = 640;
constexpr int kHeadingLeft = 3480;
constexpr int kHeadingWidth = 615;
constexpr int kClsLeft = 4560;
constexpr int kClsWidth = 615;
}  // namespace

Form9::Form9(ui::Application& app) : Window(app, kName) {
    // A thin border without title bar or task-bar entry: the window is dragged by its picture.
    BorderStyle = 1;
    ControlBox = false;
    ShowInTaskbar = false;
    setWidth(8205);
    setHeight(3885);
    setBackColor(kPaleCyan);
    design();
    designGrid();
    showHeadingsAtDesign();
    wire();
}

void Form9::design() {
    set(Picture1).at(160, 40, 630, 560).programIcon(true).tip("M 移動");
    set(Label89).at(960, 240, 2175, 255).font(kPGothic, 9.75, true).fore(kBlue).back(kPaleCyan).centred()
        .caption("QSL　Card 受取詳細");
    set(Command1).at(kClsLeft, 240, kClsWidth, 375).caption("CLS");
    set(Label101).at(kHeadingLeft, 60, kHeadingWidth, 255).font(kPGothic, 9, true).fore(kBlue).transparent().centred().caption("統 計");
    set(Label102).at(kTotalLeft, 300, kTotalWidth, 255).font(kPGothic, 9.75, true).fore(kBlue).back(kPaleYellow).framed().centred()
        .caption("0");
    set(Label81).at(120, 660, 735, 255).font(kPGothic, 9, true).fore(kBlue).back(kPaleGreen).framed().centred()
        .caption("Md/Hz");
    // The frame covers every row below the totals, whatever the height the count gives the window
    // (its height is chosen: from the highest top it takes to past the design height).
    set(Frame1).at(120, 3370, 8175, 2295).back(kPaleCyan).borderless();
    set(Label90).at(0, 120, 735, 255).font(kPGothic, 9, true).fore(kBlue).back(kPaleYellow).framed().centred()
        .caption("合 計");
}

void Form9::designGrid() {
    for (int b = 1; b <= kBands; ++b) {
        const int x = kFirstColumn + kColumnStep * (b - 1);
        bandHeadings_[size_t(b - 1)] = static_cast<ui::Label*>(control(QStringLiteral("Label%1").arg(70 + b)));
        set(bandHeading(b)).at(x, 660, 615, 255).font(kPGothic, 9.75, true).fore(kBlue).back(kPaleGreen).framed()
            .centred();
        bandTotals_[size_t(b - 1)] = static_cast<ui::Label*>(control(QStringLiteral("Label%1").arg(90 + b)));
        set(bandTotal(b)).at(x - 120, 120, 615, 255).font(kPGothic, 9.75, true).fore(kBlue).back(kPaleYellow)
            .framed().centred().caption("0");
    }
    for (int k = 1; k <= kModes; ++k) {
        const int y = kFirstRow + kRowStep * (k - 1);
        modeHeadings_[size_t(k - 1)] = static_cast<ui::Label*>(control(QStringLiteral("Label%1").arg(81 + k)));
        set(modeHeading(k)).at(120, y, 735, 255).font(kPGothic, 9.75, true).fore(kBlue).back(kPaleGreen).framed()
            .centred();
        for (int b = 1; b <= kBands; ++b) {
            const int n = 10 * (k - 1) + b;
            cells_[size_t(n - 1)] = static_cast<ui::Label*>(control(QStringLiteral("Label%1").arg(n)));
            set(cell(k, b)).at(kFirstColumn + kColumnStep * (b - 1), y, 615, 255).font(kPGothic, 9.75).back(kWhite)
                .framed().centred();
        }
    }
}

void Form9::showHeadingsAtDesign() {
    const char* bandsAtDesign[] = {"430", "144", "1200", "X", "X", "X", "X", "X", "X", "X"};
    const char* modesAtDesign[] = {"FM", "SSB", "CW", "", "", "", ""};
    for (int b = 1; b <= kBands; ++b) bandHeading(b).setCaption(QString::fromLatin1(bandsAtDesign[b - 1]));
    for (int k = 1; k <= kModes; ++k) modeHeading(k).setCaption(QString::fromLatin1(modesAtDesign[k - 1]));
}

void Form9::wire() {
    Command1.onClick = [this] { Command1_Click(); };
    onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    Picture1.onMouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
}

// "CLS" stands where it was drawn while the window is wide enough; a narrower window (five band
// columns or fewer) would cut it off at its right edge, so there it moves inside, the grand total
// and its heading narrowed beside it.
void Form9::placeCls() {
    constexpr int kEdges = 60;  // the thin border on both sides
    const bool fits = kClsLeft + kClsWidth <= Width() - kEdges;
    Label102.setWidth(fits ? kTotalWidth : kNarrowTotalWidth);
    Label101.setWidth(fits ? kHeadingWidth : kNarrowTotalWidth);
    Label101.setLeft(fits ? kHeadingLeft : kTotalLeft);
    Command1.setLeft(fits ? kClsLeft : Width() - kEdges - kClsWidth);
}

// Hidden, not unloaded: the next press of a statistics button counts again all the same.
void Form9::Command1_Click() { Hide(); }

void Form9::Form_MouseMove(int, int, double, double) { Show(); }

// Only the left button alone drags; the right one or both held do nothing.
void Form9::Picture1_MouseMove(int Button, int, double, double) {
    if (Button == ui::vbLeftButton) DragMove();
}

void Form9::layOut(int nb, int nm, const std::array<QString, kModes>& modeItems, bool thirdModeEmpty) {
    if (nb >= 1 && nb <= kVisibleColumnsMin) {
        setWidth(kNarrowWidth);
        for (int b = nb + 1; b <= kVisibleColumnsMin; ++b) bandHeading(b).setCaption(QStringLiteral("X"));
    } else if (nb > kVisibleColumnsMin) {
        setWidth(kWideWidths[std::min(nb, kBands) - kVisibleColumnsMin - 1]);
    }
    placeCls();
    const int rows = std::clamp(nm, kRowsShownMin, kModes);
    setHeight(kHeightThreeRows + kRowStep * (rows - kRowsShownMin));
    Frame1.setTop(Height() - kFrameAboveBottom);
    for (int k = 1; k <= rows; ++k) modeHeading(k).setCaption(modeItems[size_t(k - 1)]);
    if (rows == kRowsShownMin && thirdModeEmpty) modeHeading(3).setCaption(QStringLiteral("XX"));
}

}  // namespace plovane
