// The editor's headings as buttons (each empties its box and focuses it; the call heading starts
// an add through the call-sign prompt), the status line, and the band and mode pickers.
#include "editor/form15.h"
#include "editor/colours.h"
#include "store/items.h"
#include "editor/recordcontrols.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "mainwin/entry/form6.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/modetags.h"
#include "store/qslrec.h"

namespace plovane {

using namespace plat::text;
using namespace editor;

namespace {

void emptyAndFocus(ui::TextBox& box) {
    box.setText(QString());
    box.setSelStart(0);
    box.SetFocus();
}

// The first item of the range that the field stores as the value; 0 when none does (an empty
// value never matches).
int itemOf(const Module1& M, int first, int last, const QString& value, QString QslRec::*field) {
    const QString v = TrimWide(value);
    if (v.isEmpty()) return 0;
    for (int n = first; n <= last; ++n)
        if (storedForm(M.sQSLI[n], field) == v) return n;
    return 0;
}

}  // namespace

void Form15::wireHeadings() {
    const std::pair<ui::Label*, ui::TextBox*> simple[] = {{&Label6, &Text6}, {&Label7, &Text7}, {&Label8, &Text8},
                                                         {&Label9, &Text9}, {&Label10, &Text10}, {&Label14, &Text14},
                                                         {&Label15, &Text15}, {&Label16, &Text16}, {&Label19, &Text19}};
    for (const auto& [heading, box] : simple) heading->onClick = [box] { emptyAndFocus(*box); };
    Label3.onClick = [this] {
        Label3.setCaption(QStringLiteral("CardNo"));
        Text3.SetFocus();
    };
    Label11.onClick = [this] {
        emptyAndFocus(Text11);
        Text11.IMEMode = ui::imeAlpha;
    };
    Label13.onClick = [this] {
        emptyAndFocus(Text13);
        Text15.setText(QString());
        Text16.setText(QString());
    };
    for (auto [heading, box] : {std::pair{&Label17, &Text17}, {&Label18, &Text18}})
        heading->onClick = [box] {
            emptyAndFocus(*box);
            box->setBackColor(kWhite);
        };
    Label24.onClick = [this] {
        Text6.setText(QString());
        Text7.setText(QString());
        Text6.SetFocus();
    };
    // The preset headings fill an empty digit to their left with "1".
    const std::pair<ui::TextBox*, ui::TextBox*> presets[] = {{&Text19, &Text20}, {&Text20, &Text21}, {&Text21, &Text22}};
    ui::Label* presetHeadings[] = {&Label20, &Label21, &Label22};
    for (int i = 0; i < 3; ++i)
        presetHeadings[i]->onClick = [left = presets[i].first, box = presets[i].second] {
            if (left->Text().isEmpty()) left->setText(QStringLiteral("1"));
            emptyAndFocus(*box);
        };
    Label2.onClick = [this] {
        emptyAndFocus(Text2);
        Text2.IMEMode = ui::imeHiragana;
        for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11,
                               &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18})
            t->setBackColor(kWhite);
        M.sMODE = tag::F15;
    };
    Label5.onClick = [this] {
        // Closed, not only hidden: the list it greyed answers again.
        P.Unload(QStringLiteral("Form16"));
        Show();
        if (Text4.Text().isEmpty()) showDate(nowInZone());
        for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11,
                               &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18})
            t->setBackColor(kWhite);
        emptyAndFocus(Text5);
    };
    Label1.onMouseDown = [this](int b, int s, double x, double y) { Label1_MouseDown(b, s, x, y); };
    Label23.onMouseMove = [this](int, int, double, double) {
        Label23.setForeColor(kWhite);
        Label23.setCaption(QString());
    };
    HScroll1.onChange = [this] { HScroll1_Change(); };
    HScroll2.onChange = [this] { HScroll2_Change(); };
}

// The call heading: the prompt for another contact's call, or closes it when open.
void Form15::Label1_MouseDown(int, int, double, double) {
    if (M.sMODE != tag::F15HK) {
        const QString caption = QStringLiteral(" 交信局 入力 / 訂正  ") + Str(M.iRECCNT) + QStringLiteral("件");
        ui::Form* open = P.loadedForm(QString::fromUtf8(Form6::kName));
        if (open && open->Visible()) {
            closeCallPrompt();
        } else {
            Frame1.setCaption(caption);
            Form6& prompt = P.form<Form6>();
            prompt.Move(Left() + 2000, Top());
            prompt.Text1.setBackColor(kPink);
            prompt.Show();
            prompt.Text1.setText(QString());
            prompt.Text1.IMEMode = ui::imeAlpha;
            prompt.Text1.SetFocus();
            prompt.Show();
        }
    }
    M.sMODE = tag::F15HK;
    M.iCOLSHIFT = 15;
}

void Form15::closeCallPrompt() {
    P.Unload(QString::fromUtf8(Form6::kName));
    Label1.setBackColor(kWhite);
    Command3.setBackColor(kWhite);
    Frame1.setForeColor(kBlue);
    Frame1.setCaption(QStringLiteral(" 交信局 入力 / 訂正  ") + Str(M.iRECCNT) + QStringLiteral("件"));
}

// The band picker puts its item into the MHz box; a band also resets the preset digits and
// picks the band's usual mode. The pickers keep their own value: the editor's record number
// is never touched.
void Form15::HScroll1_Change() {
    if (placingPickers) return;
    P.Beep();
    if (Visible()) {
        const int item = HScroll1.Value();
        if (TrimWide(M.sQSLI[item]).isEmpty() && item != kBandFirst) {
            HScroll1.setValue(kBandFirst);
            Text8.setText(TrimWide(M.sQSLI[kBandFirst]));
        } else {
            Text8.setText(TrimWide(M.sQSLI[item]));
            Text8.setSelStart(int(Text8.Text().size()));
            Text8.SetFocus();
        }
    }
    for (ui::TextBox* t : {&Text19, &Text20, &Text21, &Text22}) t->setText(QStringLiteral("1"));
    const int b = CInt(Val(TrimWide(Text8.Text())));
    if (b == 7 || b == 14 || b == 21) Text9.setText(QStringLiteral("SSB"));
    if (b == 50 || b == 144 || b == 430 || b == 1200) Text9.setText(QStringLiteral("FM"));
    if (b == 144) Text19.setText(QStringLiteral("2"));
}

void Form15::HScroll2_Change() {
    if (placingPickers) return;
    P.Beep();
    if (!Visible()) return;
    const int item = HScroll2.Value();
    if (TrimWide(M.sQSLI[item]).isEmpty() && item != kModeFirst) {
        HScroll2.setValue(kModeFirst);
        Text9.setText(TrimWide(M.sQSLI[kModeFirst]));
    } else {
        Text9.setText(TrimWide(M.sQSLI[item]));
        Text9.setSelStart(int(Text9.Text().size()));
        Text9.SetFocus();
    }
}

// Moves the pickers onto the band and mode given, within their ranges, without their change
// rules; a picker without a matching item stays where it is.
bool placeRecordPickers(const RecordControls& e, const Module1& M, const QString& mhz, const QString& mode) {
    e.HScroll1->setMin(kBandFirst);
    e.HScroll1->setMax(kBandLast);
    e.HScroll2->setMin(kModeFirst);
    e.HScroll2->setMax(kModeLast);
    const int band = itemOf(M, kBandFirst, kBandLast, mhz, &QslRec::MHZ);
    const int modeItem = itemOf(M, kModeFirst, kModeLast, mode, &QslRec::MODE);
    if (band) e.HScroll1->setValue(band);
    if (modeItem) e.HScroll2->setValue(modeItem);
    return band != 0;
}

bool Form15::placePickers(const QString& mhz, const QString& mode) {
    placingPickers = true;
    const bool placed = placeRecordPickers(recordControls(*this), M, mhz, mode);
    placingPickers = false;
    return placed;
}

}  // namespace plovane
