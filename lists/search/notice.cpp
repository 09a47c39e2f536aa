// ABCFF138: the please-wait notice put up over the list window with the first year shown and
// the criteria in use.
#include "lists/search/common.h"
#include "lists/search/form13.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "platform/text/vbstring.h"

namespace plovane {

using namespace listsearch;
using plat::text::Trim;

namespace {

// Lines 1 and 2 from the year label and the bar's controls as they stand; the module's criteria
// are the search's to take.
void nameCriteria(Plovane& P, Form10& bar, Form13& notice)
{
    // The year label names the first year shown only while it holds a year: the whole list leaves
    // a colour number there as a plain box, and no list is shown from such a year.
    const QString year = P.form<Form8>().Label2.Caption();
    notice.Label2.setCaption(listmode::isYearCaption(year) ? u' ' + Trim(year) + QStringLiteral("年以降表示") : QString());
    notice.Label3.setCaption(plat::text::UCase(Trim(bar.Text1.Text())) + u' ' + Trim(bar.Text2.Text()) + u' '
                             + bar.Label9.Caption() + u' ' + Trim(bar.Label10.Caption()) + u' '
                             + Trim(bar.Label11.Caption()) + QStringLiteral(" ＝ 検索項目"));
}

}  // namespace

void listsearch::keepNoticeTrue(Plovane& P)
{
    auto* notice = dynamic_cast<Form13*>(P.loadedForm(QStringLiteral("Form13")));
    auto* bar = dynamic_cast<Form10*>(P.loadedForm(QStringLiteral("Form10")));
    if (!notice || !bar || !notice->namesBarCriteria || !notice->Visible()) return;
    if (bar->Check1.Value() == ui::vbChecked) P.Unload(*notice);
    else nameCriteria(P, *bar, *notice);
}

// iT = 0 asks for the default place, over the list window's top left corner.
void Form10::ABCFF138(int& iT, int& iL)
{
    M.sKEYCALL = plat::text::UCase(Trim(Text1.Text()));
    Text1.setText(M.sKEYCALL);
    M.sKEYJCC = Trim(Text2.Text());
    M.sKEYCARD = Label9.Caption();
    M.sKEYMHZ = Trim(Label10.Caption());
    M.sKEYMODE = Trim(Label11.Caption());

    Form8& window = P.form<Form8>();
    Form13& notice = P.form<Form13>();
    if (iT == 0) {
        notice.setTop(window.Top() + 1200);
        notice.setLeft(window.Left() + 3000);
    } else {
        notice.setTop(iT);
        notice.setLeft(iL);
    }
    notice.Label2.setForeColor(kRed);
    notice.namesBarCriteria = true;
    nameCriteria(P, *this, notice);
    notice.Label4.setCaption(QStringLiteral("交信ファイル検索中お待ち下さい ？"));
    notice.Show();
    window.Show();
}

}  // namespace plovane
