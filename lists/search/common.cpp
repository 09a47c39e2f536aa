// Shared steps of the list search's handlers.
#include "lists/search/common.h"

#include "editor/form15.h"
#include "lists/search/sizing.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

namespace plovane::listsearch {

using plat::text::Trim;

// The list's state is kept only as its heading colour, so each test compares the fixed-cell
// background with one of the kHead colours.
bool headingIs(const ui::FlexGrid& list, ui::Color back) { return list.BackColorFixed() == back; }

bool isShown(const Plovane& P, const char* name)
{
    // A form that is not loaded gives null and counts as not shown, so asking never loads it.
    const ui::Form* f = P.loadedForm(QString::fromLatin1(name));
    return f && f->Visible();
}

void unloadIfShown(Plovane& P, const char* name)
{
    if (isShown(P, name)) P.Unload(QString::fromLatin1(name));
}

void enableSerialRewrite(Plovane& P)
{
    Form15& editor = P.form<Form15>();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&editor.Option1, &editor.Option2, &editor.Command12,
                                                              &editor.Command13})
        c->setEnabled(true);
}

// Whether the editor is adding is read from its call heading's colour; no other flag holds it.
bool editorAdding(Plovane& P) { return P.form<Form15>().Label1.BackColor() == kRed; }

bool BarCriteria::anyInUse() const
{
    // A criterion is in use when it differs from kUnused, so five kUnused values give false.
    return call != kUnused || jcc != kUnused || card != kUnused || mhz != kUnused || mode != kUnused;
}

BarCriteria readBar(const Form10& bar)
{
    // Fields follow the struct's order; only the call is put in capitals, and the card caption is
    // taken untrimmed.
    return {plat::text::UCase(Trim(bar.Text1.Text())), Trim(bar.Text2.Text()), bar.Label9.Caption(),
            Trim(bar.Label10.Caption()), Trim(bar.Label11.Caption())};
}

void keepCriteria(Module1& M, const BarCriteria& c)
{
    M.sKEYCALL = c.call;
    M.sKEYJCC = c.jcc;
    M.sKEYCARD = c.card;
    M.sKEYMHZ = c.mhz;
    M.sKEYMODE = c.mode;
}

int sizeListForRowsPerPage(Plovane& P, int fiftyRowsB)
{
    Module1& M = P.module1;
    Form8& window = P.form<Form8>();
    const QString spacing = Trim(P.form<Form10>().Label18.Caption());
    // The new row height is derived from the spacing letter, with the previous height passed in as
    // well.
    M.iROWH = rowHeightOf(spacing, M.iROWH);
    M.iLSTTO = plat::text::CInt(plat::text::Val(window.Label13.Caption()));
    // A negative window or list size in the result leaves that control's height as it is.
    const ListSize size = listSizeFor(M.iLSTTO, spacing == u"A", M.iROWH, M.sSCREEN, fiftyRowsB, M.iLSTHGT);
    M.iLSTHGT = size.height;
    if (size.window >= 0) window.setHeight(size.window);
    if (size.list >= 0) window.MSHFlexGrid1.setHeight(size.list);
    // The frame overlaps the list by 50 twips: a list at top 600 and height 4000 puts the frame's
    // top at 4550.
    window.Frame1.setTop(window.MSHFlexGrid1.Top() + window.MSHFlexGrid1.Height() - 50);
    return M.iROWH;
}

void setRowHeights(ui::FlexGrid& list, int twips)
{
    // The caller's redraw setting is saved and restored, so drawing stays off during the loop only
    // if it was already off.
    const bool redraw = list.Redraw();
    list.setRedraw(false);
    for (int r = 0; r < list.Rows(); ++r) list.setRowHeight(r, twips);
    list.setRedraw(redraw);
}

}  // namespace plovane::listsearch
