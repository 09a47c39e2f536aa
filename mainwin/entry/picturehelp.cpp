// "Help B": the help picture shown over the whole main window in place of the card face and its
// tools, and the card face, the entry panel and the current design's picture brought back.
#include "mainwin/card/designs.h"
#include "mainwin/card/groups.h"
#include "mainwin/form1.h"
#include "platform/fs/lookup.h"
#include "store/folders.h"
#include "store/modetags.h"

#include <vector>

namespace plovane {

using namespace card;

namespace {

constexpr int kNarrowWindow = 12255;  // wider windows are already showing something else
constexpr int kHelpWidth = 19800;
constexpr int kHelpHeight = 10100;
constexpr int kCardWindowWidth = 12100;
// The card view's heights with the bottom tool row closed and opened, as "D↓"/"D↑" set them.
constexpr int kCardViewHeight = Form1::kToolRowClosedHeight;
constexpr int kCardViewOpenHeight = Form1::kToolRowOpenHeight;
const QString kHelpPicture = QStringLiteral("QSLHELPb.jpg");

}  // namespace

void Form1::wirePictureHelp() { Command30.onClick = [this] { Command30_Click(); }; }

// The tools that make no sense over the help picture.
std::vector<ui::Control*> Form1::helpHiddenTools() {
    return {&Line3,    &Line4,     &Label35,   &Label106,  &Command1,  &Command2,  &Command3,  &Command4,
            &Command6, &Command7,  &Command8,  &Command9,  &Command10, &Command11, &Command16, &Command18,
            &Command21, &Command22, &Command26, &Command27, &Command28, &Command29};
}

void Form1::Command30_Click() {
    P.Beep();
    // The install folder is taken again from its marker, either layout's; in the other layout the
    // layout text is left as it was. Without any marker the folders stay as they were: going to
    // the help the user is told which marker is missing and the card stays; coming back, the card
    // returns on the folders it had, rather than on a layout nobody found.
    const QString bits = M.sBITS;
    if (Frame1.Visible()) {
        if (!findFoldersOrTell(false)) return;
    } else {
        if (!mayLeaveHelpClosingAddressWindow(QStringLiteral(" Help B"))) return;
        applyLayout(M, findLayout(MarkerSearch::Install));
    }
    if (M.sBITS != u"64") M.sBITS = bits;

    if (Frame1.Visible()) {
        const bool helpFits = Width() <= kNarrowWindow;
        // Without a picture that can be shown the help would leave an empty window: the card
        // stays, and the user is told what is wrong with the picture.
        if (helpFits && !helpPictureReadableOrTell(M.sAPPDIR + kHelpPicture)) return;
        noteHelpOverLargeView();
        Frame1.setVisible(false);
        if (helpFits) {
            showHelpPicture();
            return;
        }
        restoreCardView();
        return;
    }
    const bool fromTitle = Frame3.Visible();
    bringToolsBack();
    restoreCardView();
    // From the title screen the window is shorter than the card view: without this the entry
    // panel's lower rows and the tool row would lie below the window's edge.
    const int cardHeight = Command27.Caption() == u"D↑" ? kCardViewOpenHeight : kCardViewHeight;
    if (Height() < cardHeight) setHeight(cardHeight);
    smallViewAfterHelp();
    if (fromTitle) takeCardBackFromTitle();
}

// The title screen holds no record on the card: "TOP" emptied its fields and the title put its
// sample contact there, each leaving the call and the record number of the record shown before.
// The card comes back showing the record its number names, whole, as browsing shows it: half of
// one under its number would take typing that no save stores. A new card "TOP" left being issued
// comes back as that new card, what is typed on it held from here as on any new card.
void Form1::takeCardBackFromTitle() {
    if (issuingCard()) {
        if (!freshCardHeld) holdFreshCard();
        return;
    }
    if (shownRecord() == 0 && M.iRECNO >= 1 && M.iRECNO <= M.iRECCNT) showBrowsedRecord(M.iRECNO);
}

void Form1::holdButtonsForHelp() {
    if (!buttonsBeforeHelp.empty()) return;  // already held by the help shown
    for (ui::CommandButton* b : {&Command2, &Command3, &Command11, &Command27, &Command28, &Command29})
        buttonsBeforeHelp.emplace_back(b, b->Enabled());
}

void Form1::giveButtonsBackAfterHelp() {
    for (const auto& [button, enabled] : buttonsBeforeHelp) button->setEnabled(enabled);
    buttonsBeforeHelp.clear();
}

void Form1::showHelpPicture() {
    holdButtonsForHelp();
    for (ui::Control* c : helpHiddenTools()) c->setVisible(false);
    enableAll({&Command28, &Command29}, false);
    Frame3.setVisible(false);
    Picture2.setEnabled(false);
    setHeight(kHelpHeight);
    setWidth(kHelpWidth);
    hideJccPicker();
    // The hit list would lie under the help picture, out of reach: it steps aside while the help
    // is shown and comes back with the card.
    setHitListAside();
    showAll({&Label65, &Frame4}, false);
    Picture2.BorderStyle = 0;
    Picture2.setPicture(M.sAPPDIR + kHelpPicture);
    Picture2.Move(60, 100);
    Picture2.setEnabled(true);
}

void Form1::bringToolsBack() {
    for (ui::Control* c : helpHiddenTools()) c->setVisible(true);
    Command29.setEnabled(true);
    // The title screen's watch stands over the entry panel's boxes: it goes with the title panel.
    Frame3.setVisible(false);
    Frame7.setVisible(false);
    Frame1.setVisible(true);
}

// The card face comes back with its own design.
void Form1::restoreCardView() {
    Command15.setEnabled(true);
    setWidth(kCardWindowWidth);
    Picture2.Move(6360, 240);
    showOwnDesign();
    showAll({&Text40, &Frame4, &Label44, &Label56, &Label72, &Check7, &Check8, &Option2, &Option3, &Picture1}, true);
    enableAll({&Command3, &Command27, &Command28}, true);
    Command18.setEnabled(false);
    Picture2.BorderStyle = 1;
    giveButtonsBackAfterHelp();
    bringHitListBack();
}

void Form1::setHitListAside() {
    if (ui::Form* hits = P.loadedForm(QStringLiteral("Form5")); hits && hits->Visible()) {
        hits->Hide();
        hitListSetAside = true;
    }
}

// Only while the search that listed the hits still runs: a search ended meanwhile (the call boxes'
// search, a save) leaves no hits to pick.
void Form1::bringHitListBack() {
    const bool searching = M.sMODE == tag::CR || M.sMODE == tag::HK || M.sMODE == tag::SK;
    if (ui::Form* hits = P.loadedForm(QStringLiteral("Form5")); hits && hitListSetAside && searching) hits->Show();
    hitListSetAside = false;
}

}  // namespace plovane
