// The statistics table window: received cards by mode (rows) and band (columns), with totals.
#pragma once

#include "lists/stats/qslcount.h"
#include "platform/ui/controls.h"
#include "store/plovane.h"

#include <array>

namespace plovane {

// A passive window: the received-card count sizes and fills it; its own controls only hide it
// and let the user drag it.
class Form9 : public Window {
public:
    static constexpr const char* kName = "Form9";
    explicit Form9(ui::Application& app);

    static constexpr int kBands = 10;
    static constexpr int kModes = 7;

    // Title strip: drag handle, title, "CLS", and the grand total under its heading
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label89{*this, "Label89"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Label Label101{*this, "Label101"};
    ui::Label Label102{*this, "Label102"};

    // Corner heading, band headings (columns 1 to 10), mode headings (rows 1 to 7)
    ui::Label Label81{*this, "Label81"};
    ui::Label Label71{*this, "Label71"}; ui::Label Label72{*this, "Label72"}; ui::Label Label73{*this, "Label73"}; ui::Label Label74{*this, "Label74"}; ui::Label Label75{*this, "Label75"};
    ui::Label Label76{*this, "Label76"}; ui::Label Label77{*this, "Label77"}; ui::Label Label78{*this, "Label78"}; ui::Label Label79{*this, "Label79"}; ui::Label Label80{*this, "Label80"};
    ui::Label Label82{*this, "Label82"}; ui::Label Label83{*this, "Label83"}; ui::Label Label84{*this, "Label84"}; ui::Label Label85{*this, "Label85"}; ui::Label Label86{*this, "Label86"}; ui::Label Label87{*this, "Label87"}; ui::Label Label88{*this, "Label88"};

    // Cells: mode row k, band column b is Label(10 * (k - 1) + b)
    ui::Label Label1{*this, "Label1"}; ui::Label Label2{*this, "Label2"}; ui::Label Label3{*this, "Label3"}; ui::Label Label4{*this, "Label4"}; ui::Label Label5{*this, "Label5"};
    ui::Label Label6{*this, "Label6"}; ui::Label Label7{*this, "Label7"}; ui::Label Label8{*this, "Label8"}; ui::Label Label9{*this, "Label9"}; ui::Label Label10{*this, "Label10"};
    ui::Label Label11{*this, "Label11"}; ui::Label Label12{*this, "Label12"}; ui::Label Label13{*this, "Label13"}; ui::Label Label14{*this, "Label14"}; ui::Label Label15{*this, "Label15"};
    ui::Label Label16{*this, "Label16"}; ui::Label Label17{*this, "Label17"}; ui::Label Label18{*this, "Label18"}; ui::Label Label19{*this, "Label19"}; ui::Label Label20{*this, "Label20"};
    ui::Label Label21{*this, "Label21"}; ui::Label Label22{*this, "Label22"}; ui::Label Label23{*this, "Label23"}; ui::Label Label24{*this, "Label24"}; ui::Label Label25{*this, "Label25"};
    ui::Label Label26{*this, "Label26"}; ui::Label Label27{*this, "Label27"}; ui::Label Label28{*this, "Label28"}; ui::Label Label29{*this, "Label29"}; ui::Label Label30{*this, "Label30"};
    ui::Label Label31{*this, "Label31"}; ui::Label Label32{*this, "Label32"}; ui::Label Label33{*this, "Label33"}; ui::Label Label34{*this, "Label34"}; ui::Label Label35{*this, "Label35"};
    ui::Label Label36{*this, "Label36"}; ui::Label Label37{*this, "Label37"}; ui::Label Label38{*this, "Label38"}; ui::Label Label39{*this, "Label39"}; ui::Label Label40{*this, "Label40"};
    ui::Label Label41{*this, "Label41"}; ui::Label Label42{*this, "Label42"}; ui::Label Label43{*this, "Label43"}; ui::Label Label44{*this, "Label44"}; ui::Label Label45{*this, "Label45"};
    ui::Label Label46{*this, "Label46"}; ui::Label Label47{*this, "Label47"}; ui::Label Label48{*this, "Label48"}; ui::Label Label49{*this, "Label49"}; ui::Label Label50{*this, "Label50"};
    ui::Label Label51{*this, "Label51"}; ui::Label Label52{*this, "Label52"}; ui::Label Label53{*this, "Label53"}; ui::Label Label54{*this, "Label54"}; ui::Label Label55{*this, "Label55"};
    ui::Label Label56{*this, "Label56"}; ui::Label Label57{*this, "Label57"}; ui::Label Label58{*this, "Label58"}; ui::Label Label59{*this, "Label59"}; ui::Label Label60{*this, "Label60"};
    ui::Label Label61{*this, "Label61"}; ui::Label Label62{*this, "Label62"}; ui::Label Label63{*this, "Label63"}; ui::Label Label64{*this, "Label64"}; ui::Label Label65{*this, "Label65"};
    ui::Label Label66{*this, "Label66"}; ui::Label Label67{*this, "Label67"}; ui::Label Label68{*this, "Label68"}; ui::Label Label69{*this, "Label69"}; ui::Label Label70{*this, "Label70"};

    // Totals row, moved up under the last row shown; it covers the rows below
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label90{*this, "Label90", &Frame1};
    ui::Label Label91{*this, "Label91", &Frame1}; ui::Label Label92{*this, "Label92", &Frame1}; ui::Label Label93{*this, "Label93", &Frame1}; ui::Label Label94{*this, "Label94", &Frame1}; ui::Label Label95{*this, "Label95", &Frame1};
    ui::Label Label96{*this, "Label96", &Frame1}; ui::Label Label97{*this, "Label97", &Frame1}; ui::Label Label98{*this, "Label98", &Frame1}; ui::Label Label99{*this, "Label99", &Frame1}; ui::Label Label100{*this, "Label100", &Frame1};

    // By position, all 1-based.
    ui::Label& cell(int k, int b) { return *cells_[size_t(10 * (k - 1) + b - 1)]; }
    ui::Label& bandHeading(int b) { return *bandHeadings_[size_t(b - 1)]; }
    ui::Label& modeHeading(int k) { return *modeHeadings_[size_t(k - 1)]; }
    ui::Label& bandTotal(int b) { return *bandTotals_[size_t(b - 1)]; }

    // Sizes the window for nb band items and nm mode items (each counted up to the first
    // empty one): the width shows at least five columns, the height at least three rows, the
    // totals row stands under the last row shown. Unused headings of the first five columns
    // read "X"; the third row reads "XX" when the third mode item counts as empty
    // (thirdModeEmpty).
    void layOut(int nb, int nm, const std::array<QString, kModes>& modeItems, bool thirdModeEmpty);
    void placeCls();
    // The headings a fresh window is drawn with, which the layout and the fill write over only in
    // part ("430", "144", "1200", then "X"; "FM", "SSB", "CW", then empty).
    void showHeadingsAtDesign();
    // The run whose count the table shows: a recount lays it out the same way.
    StatsRun countedRun = StatsRun::ListBar;
    // After a write that can change what the table counts (a card received, a band or mode, a
    // contact added or deleted): the table on screen counts the log file again where it stands. A
    // table not shown is left alone; the next press counts afresh all the same
    // (lists/stats/qslcount.cpp).
    static void recountShown(Plovane& P);

    void Command1_Click();
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Picture1_MouseMove(int Button, int Shift, double X, double Y);

private:
    void design();
    void designGrid();
    void wire();
    std::array<ui::Label*, kBands * kModes> cells_{};
    std::array<ui::Label*, kBands> bandHeadings_{};
    std::array<ui::Label*, kModes> modeHeadings_{};
    std::array<ui::Label*, kBands> bandTotals_{};
};

}  // namespace plovane
