// The card face's four preset rows: each picker names the station item whose text its line shows;
// the index label shows the number within the row; Enter in a line rewrites that preset.
#include "mainwin/card/presetrows.h"
#include "mainwin/card/station_file.h"
#include "mainwin/form1.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

#include <QStringList>
#include <vector>

namespace plovane {

using namespace plat::text;


Form1::PresetRow Form1::presetRow(int row) {
    switch (row) {
    case 0: return {30, "Rig", Text7, VScroll1, Label59, M.iCARDNO};
    case 1: return {40, "Ant", Text9, VScroll2, Label60, M.iANTPOS};
    case 2: return {50, "Rmks1", Text10, VScroll3, Label61, M.iRMK1POS};
    default: return {60, "Rmks2", Text11, VScroll4, Label67, M.iRMK2POS};
    }
}

void Form1::wirePresetRows() {
    for (int row = 0; row < 4; ++row) {
        PresetRow r = presetRow(row);
        r.picker.onChange = [this, row] { PresetPicker_Change(row); };
        r.index.onClick = [this, row] { PresetIndex_Click(row); };
        r.line.onKeyPress = [this, row](int& KeyAscii) { PresetLine_KeyPress(row, KeyAscii); };
        r.line.onMouseDown = [this, row](int, int, double, double) { PresetLine_MouseDown(row); };
    }
}

void Form1::PresetPicker_Change(int row) {
    PresetRow r = presetRow(row);
    P.Beep();
    r.kept = r.picker.Value();
    r.index.setCaption(Str(r.kept - r.base));
    card::showPresetLine(*this, row, r.kept >= 1 && r.kept < int(M.sQSLI.size()) ? M.sQSLI[r.kept] : QString());
}

// The postal view lends the Rmks2 line to the own address (the postal view is the one layout that
// hides the "Rmks2" caption): there the preset only waits in its picker, and the way back to the
// card view shows it.
bool Form1::presetLineHeld(int row) const { return row != 3 || Label105.Visible(); }

void card::showPresetLine(Form1& f, int row, const QString& text) {
    if (!f.presetLineHeld(row)) return;
    f.presetRow(row).line.setText(text);
}

// "1" without the blank, then the picker back to the row's first item: its change shows the
// first preset, unless the picker stood there already.
void Form1::PresetIndex_Click(int row) {
    PresetRow r = presetRow(row);
    r.index.setCaption(QStringLiteral("1"));
    r.picker.setMin(r.base + 1);
    r.picker.setMax(r.base + 9);
    r.picker.setValue(r.base + 1);
}

void Form1::PresetLine_KeyPress(int row, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    // The own address the postal view lends the Rmks2 line is no preset: Enter there stores
    // nothing, and asks nothing.
    if (!presetLineHeld(row)) return;
    PresetRow r = presetRow(row);
    const QString name = QString::fromUtf8(r.name);
    const int answer = P.MsgBox(name + QStringLiteral("の書替え保存しますか？ はい(Y) / いいえ(N)"),
                                ui::vbYesNo + ui::vbQuestion, QStringLiteral("書替え保存します？"));
    // Answered, the line is the user's own: stored, or kept on this card alone by No. A rewrite
    // that failed (told) leaves it typing still to be stored.
    bool settled = true;
    if (answer == ui::vbYes) {
        const int item = r.picker.Value();
        if (item >= 1 && item < int(M.sQSLI.size())) {
            const StationItems before = M.sQSLI;
            M.sQSLI[item] = Trim(r.line.Text());
            settled = storeStationItems(P, before);
        }
    }
    if (settled) r.line.setModified(false);
    r.line.setBackColor(0xFFFFC0);
    if (row == 3) Command6.SetFocus();
}

bool Form1::presetLineTyped(int row) {
    if (!presetLineHeld(row)) return false;
    PresetRow r = presetRow(row);
    if (!r.line.Modified()) return false;
    const int item = r.picker.Value();
    return r.line.Text() != (item >= 1 && item < int(M.sQSLI.size()) ? M.sQSLI[item] : QString());
}

// A preset is stored only by Enter in its line, an own-station item by Enter in its box: typed
// there and left, either would go without a word when the next record fills the card again.
bool Form1::mayDropPresetTyping(const QString& step, const QString& title, std::initializer_list<int> rows, bool ownBlock) {
    QStringList names;
    std::vector<ui::TextBox*> typed;
    for (int row : rows) {
        if (!presetLineTyped(row)) continue;
        names << QString::fromUtf8(presetRow(row).name);
        typed.push_back(&presetRow(row).line);
    }
    for (const auto& [name, box] : ownLines()) {
        if (!ownBlock || !ownLineTyped(*box)) continue;
        names << name;
        typed.push_back(box);
    }
    if (typed.empty()) return true;
    const QString prompt = QStringLiteral("%1の行に入力した文字は、まだ Enter で書替え保存していません。\n"
                                          "保存せずに%2？（いいえ：入力を続けます）")
                               .arg(names.join(QStringLiteral("、")), step);
    if (P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, title) == ui::vbYes) {
        for (ui::TextBox* line : typed) line->setModified(false);
        return true;
    }
    ui::TextBox& line = *typed.front();
    line.setSelStart(int(line.Text().size()));
    line.SetFocus();
    return false;
}

void Form1::PresetLine_MouseDown(int row) { presetRow(row).line.setBackColor(0xFFFFFF); }

}  // namespace plovane
