// The card picture beside the card face: the small and the large view, the five designs, the
// no-card banner switch and help picture A.
#include "platform/ui/hourglass.h"
#include "mainwin/entry/form12.h"
#include "mainwin/card/designs.h"
#include "mainwin/card/presetrows.h"
#include "mainwin/card/groups.h"
#include "mainwin/form1.h"

#include "platform/fs/lookup.h"
#include "platform/sys/picturesize.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"

#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace card;

namespace card {

int designOfLetter(const QString& letter) {
    if (letter.size() != 1) return 0;
    const char16_t c = letter.at(0).unicode();
    return c >= u'A' && c <= u'E' ? c - u'A' + 1 : 0;
}

int designOfCode(const QString& code) {
    return code.size() == 2 && code.at(0) == code.at(1) ? designOfLetter(code.left(1)) : 0;
}

QString designLetter(int design) { return QString(QChar(u'A' + design - 1)); }
QString designCode(int design) { return designLetter(design).repeated(2); }

}  // namespace card

namespace {

const QString kNoCard = QStringLiteral("QSL NO CARD");
const QString kHelpPictureA = QStringLiteral("QSLHELPa.jpg");
constexpr int kSmallPictureLimit = 6000;  // a picture box higher than this holds a large picture
const QSize kSmallPicturePlace{5295, 3675};  // the card picture's place beside the entry panel
constexpr int kHelpWidthLimit = 12255;    // wider: a help picture or list layout, not the card

// The rules, the design letter and the bottom row's buttons, which help picture A puts away.
void showCardTools(Form1& f, bool shown) {
    showAll({&f.Line3, &f.Line4, &f.Label35, &f.Label106, &f.Command1, &f.Command2, &f.Command3, &f.Command4,
                &f.Command6, &f.Command7, &f.Command8, &f.Command9, &f.Command10, &f.Command11, &f.Command16,
                &f.Command18, &f.Command21, &f.Command22, &f.Command26, &f.Command27},
               shown);
    enableAll({&f.Command28, &f.Command29}, shown);
}

}  // namespace

void Form1::wireDesigns() {
    Command1.onClick = [this] { Command1_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command16.onClick = [this] { Command16_Click(); };
    Command23.onClick = [this] { Command23_Click(); };
    Label79.onMouseDown = [this](int b, int s, double x, double y) { Label79_MouseDown(b, s, x, y); };
    Label35.onMouseDown = [this](int b, int s, double x, double y) { Label35_MouseDown(b, s, x, y); };
}

// Without a marker the handler cannot know the folders. It used to end the program, and what was
// typed on the card went with it; now it says which marker is missing and does nothing, so the
// card stays as it is. The start makes a missing work-folder marker again from the install folder's.
bool Form1::findFoldersOrTell(bool inWorkFolder) {
    if (applyLayout(M, findLayout(inWorkFolder ? MarkerSearch::WorkFolder : MarkerSearch::Install))) return true;
    const QString markers = inWorkFolder
        ? QString::fromUtf16(kWorkMarker64) + QStringLiteral(" も ") + QString::fromUtf16(kWorkMarker32)
        : QString::fromUtf16(kInstallMarker64) + QStringLiteral(" も ") + QString::fromUtf16(kInstallMarker32);
    const QString remedy = inWorkFolder ? QStringLiteral("PLOVANE を終了して起動し直すと、インストールフォルダの目印から作り直します")
                                        : QStringLiteral("インストールセットを配置し直して下さい（tools/run.sh または install/lay-out.sh が、"
                                                         "無いファイルを入れ直します）");
    P.MsgBox(QStringLiteral("%1の目印 %2 もありません。\rカードはこのままにします。%3　Yes（OK) ")
                 .arg(inWorkFolder ? QStringLiteral("作業フォルダ") : QStringLiteral("インストールフォルダ"), markers, remedy),
             ui::vbOKOnly + ui::vbExclamation,
             inWorkFolder ? QStringLiteral(" ★作業フォルダの目印") : QStringLiteral(" ★インストールセットが揃っていません"));
    return false;
}

// The station's files named from the own call the run holds. The program settings file is not
// read again: it holds only what was written, and a write that failed (told at the time) would
// give back an older count, under which the next card would be written over the newest record.
void Form1::stationFilesForView() { rebuildStationFileNames(M); }

// A design picture of the station from the install folder. One missing or damaged leaves the
// picture that is up, and the user is told where its copy lies, as the start tells it.
bool Form1::showDesignPicture(int design, bool large) {
    const QString name = large ? cardLargeName(design) : cardSmallName(design);
    const QString path = stationPath(M.sAPPDIR, M.sOWNCALL, name);
    if (path.isEmpty()) return false;
    const QString copy = stationPath(M.sTMPDIR, M.sOWNCALL, name);
    const bool copyReadable = !copy.isEmpty() && plat::fs::FileExists(copy) && plat::sys::pictureWhole(copy);
    const QString remedy = copyReadable ? QStringLiteral("控えは %1 にあります（「画戻し」で戻せます）").arg(copy)
                                        : QStringLiteral("控えもありません。カードの画像を入れ直して下さい");
    if (!pictureReadableOrTell(path, QStringLiteral(" ★カードの画像"), remedy)) return false;
    Picture2.setPicture(path);
    return true;
}

// A help picture comes with the install set, which puts back a missing one; a damaged one must be
// moved out of its way first.
bool Form1::helpPictureReadableOrTell(const QString& path) {
    return pictureReadableOrTell(path, QStringLiteral(" ★ヘルプの画像"),
                                 QStringLiteral("この名前のファイルを除けてから、インストールセットを配置し直して下さい"
                                                "（tools/run.sh または install/lay-out.sh が、無いファイルを入れ直します）"));
}

bool Form1::pictureReadableOrTell(const QString& path, const QString& title, const QString& remedy) {
    const bool there = plat::fs::FileExists(path);
    if (there && plat::sys::pictureWhole(path)) return true;
    P.MsgBox((there ? QStringLiteral("%1 が壊れていて、画像として読めません。\r") : QStringLiteral("%1 がありません。\r")).arg(path)
                 + remedy + QStringLiteral("　Yes（OK) "),
             ui::vbOKOnly + ui::vbExclamation, title);
    return false;
}

void Form1::Command1_Click() {
    P.Beep();
    if (!closeListsWindowAsking(P)) return;
    // The switch writes the card face's date afresh in the view's form: a date typed there and not
    // entered yet would go with it.
    if (!mayOverwriteTypingIn({&Text1}, QStringLiteral("画面の大きさを切り替えますか"), QStringLiteral(" 画大/小"))) return;
    // The switch to the small view closes the address window.
    if (!Frame4.Visible() && !mayDropAddressTyping(QStringLiteral("画面の大きさを切り替えますか"), QStringLiteral(" 画大/小"))) return;
    const CardBeforeFill before = cardBeforeFill();
    switchView();
    // The date in the other view's form, the design shown again: the program's, not typing.
    if (before.held) holdProgramFill(before);
}

void Form1::switchView() {
    ui::Hourglass busy(P);
    if (!findFoldersOrTell(true)) return;
    stationFilesForView();
    const bool noCard = Check8.Value() == ui::vbChecked;
    Label69.setForeColor(noCard ? kRed : kBlue);
    Label65.setVisible(noCard);
    if (noCard) Label65.setForeColor(kRed);
    Label65.setCaption(kNoCard);
    if (noCard) Timer4.setEnabled(true);
    // The record to come back to is the one the card shows: the number box may hold a number
    // typed and not entered, or a search's count.
    M.iRECNO = shownRecord();
    if (M.iRECNO == 0) M.iRECNO = CInt(Val(Text43.Text()));
    if (M.iRECNO == 0) M.iRECNO = M.iRECCNT;
    Tag = QString::number(M.iRECNO);

    P.Unload(QStringLiteral("Form12"));
    Frame3.setVisible(false);
    enableAll({&Command2, &Command3, &Command4, &Command27, &Command28, &Command29}, false);
    showAll({&Command12, &Command14}, false);
    hideJccPicker();
    setHitListAside();
    showAll({&Command21, &Command22, &Command30, &Frame1}, true);

    // A deleted record keeps the view; "TOP" and "文面印刷" change together. The card's record
    // is asked, not the work row: a name entered in the address window, or a list gone over since,
    // leaves there a name without the record's mark, or another contact's.
    if (shownRecordDeleted()) {
        Label65.setVisible(true);
        const bool topOn = Command3.Enabled();
        enableAll({&Command3, &Command4}, !topOn);
        tailOfViewSwitch();
        return;
    }
    if (Frame4.Visible()) {
        switchToLargeView();
        return;
    }
    switchToSmallView();
    tailOfViewSwitch();
}

void Form1::switchToLargeView() {
    Picture2.setVisible(false);
    Command18.setEnabled(true);
    Command26.setEnabled(false);
    const QString century = Left(Label4.Caption(), 2);
    Label4.setCaption(kLargeViewDateHeading);
    Text1.setText(century + Text28.Text());
    showAll({&Text40, &Text41, &Label44, &Label21, &Label56, &Label59, &Label60, &Label61, &Label67, &Label98,
                &Label72, &Label112, &VScroll1, &VScroll2, &VScroll3, &VScroll4, &Check7},
               false);
    Picture2.BorderStyle = 1;
    Picture2.Move(5660, 260);
    setWidth(11300);
    setHeight(9130);
    // Rules above and below the card and the picture.
    Line3.setVisible(false);
    Line4.DrawMode = 2;
    Line4.setEnds(240, 8280, 11200, 8280);
    Line4.setVisible(true);
    Line8.DrawMode = 2;
    Line8.setEnds(240, 80, 11200, 80);
    Line8.setVisible(true);
    showAll({&Command21, &Command22}, false);
    smallViewDesign = M.sREC[kDesignLetterCell] = Label35.Caption();
    const int design = designOfLetter(smallViewDesign);
    if (design) takeDesign(design, true);
    Picture2.setVisible(true);
    Frame4.setVisible(false);
}

// The design is the one the card had when the large view was entered, or the shown record's.
void Form1::switchToSmallView() {
    Text12.setBackColor(kWhite);
    Frame4.setVisible(true);
    Command26.setEnabled(true);
    Line8.setVisible(false);
    P.Unload(QStringLiteral("Form3"));
    P.Beep();
    setWidth(11960);
    Picture2.Move(6160, 260);
    if (const int design = designOfLetter(smallViewDesign)) takeDesign(design, false);
    Picture2.setVisible(true);
    enableAll({&Command3, &Command4}, true);
    Command21.setVisible(true);
    nameToolRowButton();
    enableAll({&Command28, &Command29, &Command30}, true);
    Frame4.setVisible(true);
    Label4.setCaption(Label22.Caption());
    Text1.setText(Text28.Text());
    Text12.setEnabled(true);
    for (ui::TextBox* name : {&Text40, &Text41}) {
        name->setVisible(true);
        name->setAlignment(ui::vbCenter);
    }
    showAll({&Label44, &Label56, &Label98, &Label112}, true);
    if (Label105.Visible()) showAll({&Label67, &VScroll4}, true);
}

void Form1::tailOfViewSwitch() {
    showAll({&Label105, &Label59, &Label60, &Label61, &Label72, &VScroll1, &VScroll2, &VScroll3, &VScroll4}, true);
    const auto preset = [this](const ui::Label& index, int base) {
        const int item = CInt(Val(index.Caption())) + base;
        return item >= 1 && item < int(M.sQSLI.size()) ? M.sQSLI[item] : QString();
    };
    // The card shows the same contact after the switch: a line typed and not yet stored stays.
    const ui::Label* index[] = {&Label59, &Label60, &Label61, &Label67};
    for (int row = 0; row < 4; ++row)
        if (!presetLineTyped(row)) presetRow(row).line.setText(preset(*index[row], presetRow(row).base));
    if (Option4.Value()) {
        showAll({&Line3, &Line4, &Line6, &Line7}, true);
        Line4.setEnds(240, 8280, 5640, 8280);
    } else {
        showAll({&Line6, &Line7}, true);
    }
    showAll({&Check7, &Check8}, true);
    enableAll({&Command18, &Command27}, true);
    // "QSL保存" only where a press stores a card: a browsed record is not issued again.
    allowIssueSave();
    Label65.setVisible(shownRecordDeleted());
    HScroll1.setEnabled(false);
    for (ui::Control* c : Controls{&Label1, &Text12}) c->setLeft(720);
    Label1.setAlignment(ui::vbCenter);
    Text12.setAlignment(ui::vbCenter);
    Line1.setEnds(720, Line1.Y1(), 1920, Line1.Y2());
    Picture1.setVisible(true);
    Command1.setEnabled(true);
    Command1.SetFocus();
    Frame4.setVisible(true);
    bringHitListBack();
}

void Form1::Command7_Click() { pickDesign(1, kDesignCodeCellLow, true); }
void Form1::Command8_Click() { pickDesign(2, kDesignCodeCellLow, false); }
void Form1::Command9_Click() { pickDesign(3, kDesignCodeCellLow, true); }
void Form1::Command10_Click() { pickDesign(4, kDesignCodeCellHigh, true); }
void Form1::Command16_Click() { pickDesign(5, kDesignCodeCellHigh, true); }

// The picture keeps its size class: a small picture is replaced by a small one, a large by a large.
// A design whose picture cannot be shown is not taken: the letter is what a save stores, and the
// card keeps the design it shows.
void Form1::pickDesign(int design, int codeCell, bool beep) {
    if (beep) P.Beep();
    const bool small = Picture2.Height() < kSmallPictureLimit;
    if (!takeDesign(design, !small)) return;
    Label65.setVisible(false);
    Label65.setForeColor(kRed);
    Label65.setCaption(QString());
    if (design == 1 && Check8.Value() == ui::vbChecked) Label65.setVisible(true);
    setWidth(small ? 11900 : 11300);
    Picture2.setTop(260);
    M.sREC[codeCell] = designCode(design);
    setBackColor(kWhite);
}

// The one place a design is taken: its letter is what a save stores, so it changes only with the
// picture. A design whose picture cannot be shown is not taken; the card keeps the design it shows.
bool Form1::takeDesign(int design, bool large) {
    if (!showDesignPicture(design, large)) return false;
    Label35.setCaption(designLetter(design));
    Label79.setCaption(designLetter(design));
    return true;
}

void Form1::Label79_MouseDown(int, int, double, double) {
    P.Beep();
    Label65.setVisible(false);
    flipBannerSwitch();
    const int next = designOfLetter(Label79.Caption()) % 5 + 1;  // after "E" or anything else: A
    if (!takeDesign(next, false)) return;
    M.sREC[kDesignCodeCellLow] = designCode(next);
    setBackColor(kWhite);
}

// The small picture of the design the card holds: its letter is what a save stores, so a help
// picture shown and put away in between gives the card back with it (a work-row cell that once
// carried a design code holds a field of the record by then). A letter outside "A" to "E" becomes
// "A". A station picture missing on disk is told, and the card shows it as a record does.
void Form1::showOwnDesign() {
    int design = designOfLetter(Label35.Caption());
    if (!design) {
        design = 1;
        Label35.setCaption(designLetter(design));
    }
    if (!showDesignPicture(design, false)) putSmallDesignPicture(design, M.sOWNCALL);
}

// A shown record's design picture: its small picture, or, when that can't be loaded, an empty box
// in the small picture's place. No other picture (a help's, another design's) then stands for the
// card's design, and the design buttons take the empty box for the small size it stands for.
void Form1::putSmallDesignPicture(int design, const QString& call) {
    Picture2.setPicture(stationPath(M.sAPPDIR, call, cardSmallName(design)));
    if (!Picture2.pictureSize().isValid())
        Picture2.Move(Picture2.Left(), Picture2.Top(), kSmallPicturePlace.width(), kSmallPicturePlace.height());
}

void Form1::Label35_MouseDown(int, int, double, double) {
    P.Beep();
    flipBannerSwitch();
}

// "N" keeps the no-card banner away when a record is shown; the pink letters say so.
void Form1::flipBannerSwitch() {
    const bool wasOff = M.sBANNER == u"N";
    M.sBANNER = wasOff ? QStringLiteral("O") : QStringLiteral("N");
    const ui::Color colour = wasOff ? kWhite : kPink;
    Label35.setBackColor(colour);
    Label79.setBackColor(colour);
}

void Form1::Command23_Click() {
    P.Beep();
    if (!findFoldersOrTell(false)) return;
    if (Frame1.Visible()) {
        // Without a picture that can be shown the help would leave an empty window: the card stays.
        if (Width() <= kHelpWidthLimit && !helpPictureReadableOrTell(M.sAPPDIR + kHelpPictureA)) return;
        noteHelpOverLargeView();
        Frame1.setVisible(false);
        if (Width() <= kHelpWidthLimit) {
            showHelpPictureA();
            return;
        }
    } else {
        if (!mayLeaveHelpClosingAddressWindow(QStringLiteral(" Help A"))) return;
        showCardTools(*this, true);
        Frame3.setVisible(false);
        Frame1.setVisible(true);
    }
    leaveHelpPictureA();
}

void Form1::showHelpPictureA() {
    holdButtonsForHelp();
    showCardTools(*this, false);
    showAll({&Frame3, &Frame1, &Frame4}, false);
    setHeight(10100);
    setWidth(14700);
    Show();
    hideJccPicker();
    Label65.setVisible(false);
    Picture2.setEnabled(true);
    Picture2.setPicture(M.sAPPDIR + kHelpPictureA);
    Picture2.Move(10, 10);
    Picture2.BorderStyle = 0;
}

// Back to the card with the entry panel and the card's own design.
void Form1::leaveHelpPictureA() {
    Command15.setEnabled(true);
    Picture2.setLeft(6360);
    showOwnDesign();
    setWidth(12100);
    showAll({&Text40, &Frame4, &Label44, &Label56, &Label72, &Check7, &Check8}, true);
    Command3.setEnabled(true);
    Command18.setEnabled(false);
    Command27.setEnabled(true);
    Picture2.Move(6360, 240);
    Picture2.BorderStyle = 1;
    Picture2.setVisible(true);
    showAll({&Option2, &Option3, &Picture1}, true);
    giveButtonsBackAfterHelp();
    smallViewAfterHelp();
}

// The way back from a help shown over the large view, or over the card face beside the address
// window, ends in the small view, which closes the address window.
bool Form1::mayLeaveHelpClosingAddressWindow(const QString& title) {
    return !helpOverLargeView || mayDropAddressTyping(QStringLiteral("カードに戻りますか"), title);
}

void Form1::noteHelpOverLargeView() { helpOverLargeView = Frame1.Visible() && !Frame4.Visible(); }

void Form1::smallViewAfterHelp() {
    if (!helpOverLargeView) return;
    helpOverLargeView = false;
    // The date in the small view's form and the design shown again: the program's, not typing.
    const CardBeforeFill before = cardBeforeFill();
    switchToSmallView();
    tailOfViewSwitch();
    if (before.held) holdProgramFill(before);
}

}  // namespace plovane
