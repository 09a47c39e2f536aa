// The single-column search: the switch on the bar that locks the five criteria and opens the
// search box, and the box's own controls.
#include "lists/search/common.h"
#include "lists/search/form20.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/fieldbox.h"
#include "store/logtables.h"
#include "store/modetags.h"

namespace plovane {

using namespace listsearch;
using plat::text::Trim;

void Form10::Check1_Click()
{
    if (takingTickBack_) return;
    // A contact being added keeps the list as it is; unticking comes back here and stops too.
    if (editorAdding(P)) {
        Check1.setValue(ui::vbUnchecked);
        return;
    }
    if (Check1.Value() != ui::vbChecked) return columnSearchOff();
    // The switch closes the contact editor: typing in it goes only after the user's Yes. A No
    // takes the tick back and leaves everything else as it was.
    if (!listmode::editorMayClose(P)) {
        takingTickBack_ = true;
        Check1.setValue(ui::vbUnchecked);
        takingTickBack_ = false;
        return;
    }
    columnSearchOn();
}

void Form10::columnSearchOff()
{
    P.Unload(QStringLiteral("Form20"));
    setWidth(kBarWidth);
    for (ui::Control* c : criteriaControls()) c->setEnabled(true);
    setCriteriaUnused();
    VScroll1.setEnabled(true);
    VScroll2.setEnabled(true);
    Check2.setValue(ui::vbUnchecked);
    showScanSize(500);
    Form8& window = P.form<Form8>();
    window.setHeading(kHeadNormal, kBlack);
    window.Label13.setBackColor(kWhite);
    // The box is created again, hidden, as it was designed: its next showing starts afresh.
    Form20& box = P.form<Form20>();
    box.Option1.setValue(true);
    box.Option2.setValue(false);
}

void Form10::columnSearchOn()
{
    P.Unload(QStringLiteral("Form14"));
    P.Unload(QStringLiteral("Form15"));
    M.sMODE2 = tag::ListNo;
    Form8& window = P.form<Form8>();
    window.Check1.setEnabled(false);
    // 40 and 50 rows a page leave no room for the box under the list.
    if (window.Label13.Caption() >= u"40") {
        Check1.setValue(ui::vbUnchecked);
        return;
    }
    setCriteriaUnused();
    for (ui::Control* c : criteriaControls()) c->setEnabled(false);
    VScroll1.setEnabled(false);
    VScroll2.setEnabled(false);
    Check2.setValue(ui::vbChecked);
    Text3.setText(plat::text::Str(M.iRECCNT));
    setWidth(kBarWidth);
    window.setHeading(kHeadColumn, kWhite);
    Form20& box = P.form<Form20>();
    box.setTop(Height() + window.Height());
    box.setLeft(Left() + 9000);
    box.Text1.setBackColor(kWhite);
    box.Text1.setForeColor(kBlue);
    box.Show();
    window.Label13.setBackColor(kWhite);
}

std::array<ui::Control*, 5> Form10::criteriaControls()
{
    return {&Text1, &Text2, &Label9, &Label10, &Label11};
}

void Form10::setCriteriaUnused()
{
    Text1.setText(kUnused);
    Text2.setText(kUnused);
    Label9.setCaption(kUnused);
    Label10.setCaption(kUnused);
    Label11.setCaption(kUnused);
}

void Form20::wire()
{
    onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    Text1.onMouseDown = [this](int b, int s, double x, double y) { Text1_MouseDown(b, s, x, y); };
    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    // The box takes kana input: a call or number typed in full-width finds what its half-width
    // text finds.
    foldTypedWidth(Text1);
    Command1.onClick = [this] { Command1_Click(); };
}

void Form20::Form_MouseMove(int, int, double, double)
{
    Text1.IMEMode = ui::imeHiragana;
    Text1.setText(Trim(Text1.Text()));
}

// A press in the box means a part of the cell: "含文字". The band column is typed afresh: the
// box's own column decides, not the last cell or heading clicked, so a text typed for another
// column is never emptied by it.
void Form20::Text1_MouseDown(int, int, double, double)
{
    Option2.setValue(true);
    Text1.setBackColor(listsearch::kWhite);
    if (column == QslCol::MHZ) {
        Text1.IMEMode = ui::imeOff;
        Text1.setText(QString());
    } else {
        Text1.setSelStart(int(Text1.Text().size()));
        Text1.SetFocus();
    }
}

void Form20::Option1_Click()
{
    Option1.setValue(true);
    Option2.setValue(false);
}

void Form20::Option2_Click()
{
    Option1.setValue(false);
    Option2.setValue(true);
    Text1.setSelStart(int(Text1.Text().size()));
    Text1.SetFocus();
}

void Form20::Text1_KeyPress(int& KeyAscii)
{
    if (KeyAscii != ui::vbKeyReturn) return;
    Text1.setText(plat::text::UCase(Trim(Text1.Text())));
    P.form<Form10>().Command6.SetFocus();
}

// "CLS" ends the single-column search; the heading keeps the single-column colours.
void Form20::Command1_Click()
{
    Form10& bar = P.form<Form10>();
    bar.Check1.setValue(ui::vbUnchecked);
    P.Unload(*this);
    P.form<Form8>().setHeading(kHeadColumn, kWhite);
}

}  // namespace plovane
