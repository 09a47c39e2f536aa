// The list window's "ListPrin": opens the print window over the list, or closes it when it is open.
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/print/form21.h"

namespace plovane {

void Form8::wirePrint() {
    // Any button pressed on it opens or closes the window, before the button is released.
    Command4.onMouseDown = [this](int, int, double, double) { Command4_Click(); };
}

void Form8::Command4_Click() {
    // The single-column search box would stand over the print window.
    if (ui::Form* columnSearch = P.loadedForm(QStringLiteral("Form20"))) columnSearch->Hide();
    if (P.isLoaded(QString::fromUtf8(Form21::kName)) && P.form<Form21>().Visible()) {
        P.Unload(QString::fromUtf8(Form21::kName));
        return;
    }
    Form21& printWindow = P.form<Form21>();
    const ui::Form* bar = P.loadedForm(QString::fromUtf8(Form10::kName));
    if (bar && bar->Visible()) printWindow.Move(Left() + 3800, Height() + bar->Height() - 3500);
    else printWindow.Move(Left() + 3000, Height() - 3500);
    printWindow.showEstimate(MSHFlexGrid1.Rows() - 1);
    printWindow.Show();
    printWindow.Command2.SetFocus();
}

}  // namespace plovane
