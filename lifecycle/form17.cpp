// The list sort notice: its design, the sort of the shown list by date and time, and its close.
#include "lifecycle/form17.h"

#include "lifecycle/form18.h"
#include "platform/ui/hourglass.h"
#include "store/items.h"
#include "lists/window/form8.h"
#include "platform/ui/design.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"
#include "store/itemnumber.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plovane {

using namespace design;

namespace {

constexpr ui::Color kLightGrey = 0xC0C0C0;

QString sortKey(const ui::FlexGrid& list, int row)
{
    return plat::text::Trim(list.cell(row, QslCol::DATE)) + plat::text::Trim(list.cell(row, QslCol::TIME));
}

// Ascending by date and time, equal keys in their order; rows without a date and time (the
// empty rows a longer list gets) stay behind the listed ones instead of rising above them.
bool earlier(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return !a.isEmpty() && b.isEmpty();
    return a < b;
}

// Rows 1 .. rows put in that order; each row's texts move whole, the list's colours stay in place.
void sortRows(ui::FlexGrid& list, int rows)
{
    if (rows < 1) return;
    std::vector<QString> keys(size_t(rows) + 1);
    std::vector<int> order(static_cast<size_t>(rows));
    for (int r = 1; r <= rows; ++r) {
        keys[size_t(r)] = sortKey(list, r);
        order[size_t(r - 1)] = r;
    }
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return earlier(keys[size_t(x)], keys[size_t(y)]); });
    list.applyRowOrderToTexts(1, order);
}

}  // namespace

Form17::Form17(ui::Application& app) : Window(app, kName) {
    BorderStyle = 1;
    ControlBox = false;
    setWidth(1260);
    setHeight(1650);

    set(Label1).at(120, 120, 1095, 255).back(kWhite).fore(kBlue).font(kPGothic, 9, true).caption("DATA 並替");
    set(Command1).at(100, 480, 975, 375).caption("Command1");
    set(Command2).at(100, 1080, 975, 375).caption("Command2");

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onMouseDown = [this](int Button, int Shift, double X, double Y) { Command2_MouseDown(Button, Shift, X, Y); };
}

// The records not marked deleted are the rows ordered; the backup window stands as a busy notice.
void Form17::Command1_Click() {
    P.Beep();
    P.Unload(QStringLiteral("Form15"));
    ui::Hourglass busy(P);
    const int rows = M.iRECCNT - recordNumberItem(M.sQSLI[kDeletedCount]);
    Form18& notice = P.form<Form18>();
    Form8& lists = P.form<Form8>();
    ui::FlexGrid& list = lists.MSHFlexGrid1;
    list.setCols(kQslRowCells);
    list.setRows(std::max(rows, 0) + 1);
    list.setBackColorFixed(kLightGrey);
    lists.Show();
    notice.Show();
    list.setRedraw(false);
    sortRows(list, rows);
    list.setRedraw(true);
    lists.Show();
    P.Unload(notice);
}

void Form17::Command2_MouseDown(int, int, double, double) {
    P.Unload(*this);
    P.Beep();
}

}  // namespace plovane
