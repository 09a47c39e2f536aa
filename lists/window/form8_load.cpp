// The list window's load: own call and file names from the station file, its labels, and the contact editor loaded hidden under it.
#include "lists/window/form8.h"

#include "editor/form15.h"
#include "lists/window/form10.h"
#include "store/items.h"
#include "store/logtables.h"

#include "platform/text/vbstring.h"

namespace plovane {

// Runs at the start-up's first use of a log table, before the log is read: the count is the
// one the station file holds, and nothing here may rely on the tables being filled.
void Form8::Form_Load() {
    M.sOWNCALL = plat::text::TrimWide(M.sQSLI[kOwnCall]);
    M.sQSLIFILE = M.sOWNCALL + QStringLiteral("QSLI.ini");
    M.sQSLDFILE = M.sOWNCALL + QStringLiteral("QSLD.dat");
    Label13.setCaption(QStringLiteral("10"));
    Label4.setCaption(sixDigits(M.iRECCNT));
    Label5.setCaption(QString::number(M.iRECCNT));
    Label14.setCaption(M.sQSLI[kVersionText]);
    preloadContactEditor();
    P.form<Form15>().Label3.setCaption(QStringLiteral("CardNo"));
    M.sMODE = QString();
}

// An editor the user has open stays where it is; otherwise it is loaded under the bar and this
// window, with its add-save button off, and left hidden.
void Form8::preloadContactEditor() {
    const ui::Form* open = P.loadedForm(QString::fromUtf8(Form15::kName));
    if (open && open->Visible()) return;
    const int top = P.form<Form10>().Height() + Height();
    Form15& editor = P.form<Form15>();
    editor.setTop(top);
    editor.setLeft(Left());
    editor.setWidth(9540);
    editor.setHeight(3645);
    editor.Command3.setEnabled(false);
    editor.Hide();
}

}  // namespace plovane
