// The contact editor: one contact of the log field by field, for correction or for adding a contact.
#pragma once

#include "platform/ui/controls.h"
#include "store/logtables.h"
#include "store/plovane.h"

#include <array>

namespace plovane {

struct FileRecord;
class Form25;

// A contact being added named by its call: the call box as typed, without the received mark it
// may carry from the station's last contact.
QString callOfAdd(const QString& box);

class Form15 : public Window {
public:
    static constexpr const char* kName = "Form15";
    explicit Form15(ui::Application& app);

    // The frame round the fields; its caption is the editor's header. The record boxes, each
    // under its heading, first row then second row.
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label26{*this, "Label26", &Frame1};  // "全件数 " and the record count
    ui::Label Label1{*this, "Label1", &Frame1};    // "↓  CALL"; its red back colour marks an add
    ui::TextBox Text1{*this, "Text1", &Frame1};    // call, with the received mark in front
    ui::Label Label2{*this, "Label2", &Frame1};    // "*NAME"
    ui::TextBox Text2{*this, "Text2", &Frame1};    // name, with the delete mark in front
    ui::Label Label3{*this, "Label3", &Frame1};    // "CardNo"
    ui::TextBox Text3{*this, "Text3", &Frame1};    // card number
    ui::Label Label4{*this, "Label4", &Frame1};    // "DATE"; its first two characters are the century
    ui::TextBox Text4{*this, "Text4", &Frame1};    // date "yy/mm/dd"
    ui::Label Label5{*this, "Label5", &Frame1};    // "Time J"; its last letter is the zone
    ui::TextBox Text5{*this, "Text5", &Frame1};    // time "hh:mm"
    ui::Label Label6{*this, "Label6", &Frame1};    // "His"
    ui::TextBox Text6{*this, "Text6", &Frame1};    // report given
    ui::Label Label7{*this, "Label7", &Frame1};    // "My"
    ui::TextBox Text7{*this, "Text7", &Frame1};    // report received
    ui::Label Label8{*this, "Label8", &Frame1};    // "MHz"
    ui::TextBox Text8{*this, "Text8", &Frame1};    // band
    ui::Label Label9{*this, "Label9", &Frame1};    // "Mod"
    ui::TextBox Text9{*this, "Text9", &Frame1};    // mode
    ui::Label Label10{*this, "Label10", &Frame1};  // "Out"
    ui::TextBox Text10{*this, "Text10", &Frame1};  // power
    ui::Label Label11{*this, "Label11", &Frame1};  // "H"
    ui::TextBox Text11{*this, "Text11", &Frame1};  // card design letter
    ui::Label Label12{*this, "Label12", &Frame1};  // "  JCC": the JCC picker on and off
    ui::TextBox Text12{*this, "Text12", &Frame1};  // JCC code
    ui::Label Label13{*this, "Label13", &Frame1};  // "〒"
    ui::TextBox Text13{*this, "Text13", &Frame1};  // postal code
    ui::Label Label14{*this, "Label14", &Frame1};  // "QTH1"
    ui::TextBox Text14{*this, "Text14", &Frame1};
    ui::Label Label15{*this, "Label15", &Frame1};  // "QTH2"
    ui::TextBox Text15{*this, "Text15", &Frame1};
    ui::Label Label16{*this, "Label16", &Frame1};  // "G.L#"
    ui::TextBox Text16{*this, "Text16", &Frame1};  // grid locator
    ui::Label Label17{*this, "Label17", &Frame1};  // "Memo1"
    ui::TextBox Text17{*this, "Text17", &Frame1};
    ui::Label Label18{*this, "Label18", &Frame1};  // "Memo2"
    ui::TextBox Text18{*this, "Text18", &Frame1};
    // Preset digits: preset item = digit + 30, 40, 50, 60.
    ui::Label Label19{*this, "Label19", &Frame1};  // "Rig"
    ui::TextBox Text19{*this, "Text19", &Frame1};
    ui::Label Label20{*this, "Label20", &Frame1};  // "Antn"
    ui::TextBox Text20{*this, "Text20", &Frame1};
    ui::Label Label21{*this, "Label21", &Frame1};  // "Rmks1"
    ui::TextBox Text21{*this, "Text21", &Frame1};
    ui::Label Label22{*this, "Label22", &Frame1};  // "Rmks2"
    ui::TextBox Text22{*this, "Text22", &Frame1};
    // Buttons and pickers of the first row.
    ui::CommandButton Command6{*this, "Command6", &Frame1};  // "↓": received mark on and off
    ui::CommandButton Command9{*this, "Command9", &Frame1};  // "CLS": empties the call box
    ui::CommandButton Command5{*this, "Command5", &Frame1};  // " * ": delete mark on and off
    ui::Label Label24{*this, "Label24", &Frame1};            // "RST": empties both reports
    ui::HScrollBar HScroll1{*this, "HScroll1", &Frame1};     // band picker, items 70 to 79
    ui::HScrollBar HScroll2{*this, "HScroll2", &Frame1};     // mode picker, items 80 to 87
    ui::CheckBox Check13{*this, "Check13", &Frame1};         // "SCopy": cell copy from the list
    // The flag boxes.
    ui::CheckBox Check1{*this, "Check1", &Frame1};    // "Confirming Our OSO"
    ui::CheckBox Check2{*this, "Check2", &Frame1};    // "UrPeception Repot"
    ui::CheckBox Check3{*this, "Check3", &Frame1};    // "J24"
    ui::CheckBox Check4{*this, "Check4", &Frame1};    // "UTC"
    ui::CheckBox Check5{*this, "Check5", &Frame1};    // "Pse QSO"
    ui::CheckBox Check6{*this, "Check6", &Frame1};    // "Tnx"
    ui::CheckBox Check7{*this, "Check7", &Frame1};    // " 受 取"
    ui::CheckBox Check8{*this, "Check8", &Frame1};    // "Card NO"
    ui::Label Label30{*this, "Label30", &Frame1};     // ">"
    ui::CheckBox Check9{*this, "Check9", &Frame1};    // "I"
    ui::CheckBox Check10{*this, "Check10", &Frame1};  // "D"
    ui::CheckBox Check11{*this, "Check11", &Frame1};  // "J"
    ui::CheckBox Check12{*this, "Check12", &Frame1};  // "T"
    ui::Line Line1{*this, "Line1", &Frame1};
    ui::Line Line2{*this, "Line2", &Frame1};
    ui::Line Line3{*this, "Line3", &Frame1};
    ui::Line Line4{*this, "Line4", &Frame1};
    ui::Line Line5{*this, "Line5", &Frame1};
    ui::Line Line6{*this, "Line6", &Frame1};
    ui::CommandButton Command8{*this, "Command8", &Frame1};  // "圧縮/解凍BucUP": the backup window
    ui::Label Label25{*this, "Label25", &Frame1};            // "一 行"
    ui::CommandButton Command7{*this, "Command7", &Frame1};  // "削 除": one-line delete
    // The bulk rewrites and the date/time sort.
    ui::CommandButton Command12{*this, "Command12", &Frame1};
    ui::OptionButton Option1{*this, "Option1", &Frame1};  // "連 続"
    ui::CommandButton Command13{*this, "Command13", &Frame1};  // "開 始"
    ui::OptionButton Option2{*this, "Option2", &Frame1};  // "OFF"
    ui::CommandButton Command14{*this, "Command14", &Frame1};  // "ST"
    ui::CommandButton Command15{*this, "Command15", &Frame1};  // "ST"
    ui::CommandButton Command16{*this, "Command16", &Frame1};  // "DT/Sot"
    // Laid out hidden; nothing shows them.
    ui::CheckBox Check14{*this, "Check14", &Frame1};  // "範囲"
    ui::TextBox Text23{*this, "Text23", &Frame1};
    ui::TextBox Text24{*this, "Text24", &Frame1};
    // The bottom row.
    ui::CommandButton Command3{*this, "Command3"};   // "追加保存", add-save
    ui::CommandButton Command11{*this, "Command11"};  // "新規追加": start a new contact
    ui::Label Label27{*this, "Label27"};
    ui::Label Label23{*this, "Label23"};              // status line
    ui::CommandButton Command4{*this, "Command4"};   // "M": drag handle (element 0 of its array)
    ui::CommandButton Command1{*this, "Command1"};   // "訂正保存", correction save
    ui::CommandButton Command2{*this, "Command2"};   // "CLS"

    // The record the editor shows as the load left it: its number (0 while none is loaded,
    // after a delete and while adding), the row it came from, and the texts the load put into
    // the boxes. A save writes this record whatever the shared picked-row state says, and a
    // box still showing the load's text saves the record's own value (boxes shorten some).
    struct Loaded {
        int recno = 0;
        QslRow row;
        std::array<QString, 23> shown;  // Text1 to Text22 as loaded
        QString dateHeading;            // Label4 as loaded: the century of the date box
        bool zoneJst = true;            // the record's zone as loaded
        QString keptCard;               // the card number the no-card box put aside
        std::array<int, 13> checks{};   // Check1 to Check12 as loaded
        // True once the program filled the boxes (a record loaded, an add begun, the defaults of a
        // call without contacts): shown and checks then hold what it put there, also without a
        // record, and typing is measured against them.
        bool held = false;
        // The card number the contact shows when the no-card box or a route gives it a card: the
        // record's own, or, for a contact without one (stored without a card, or no record behind
        // the boxes), the next one to issue after lastCard, which the save then counts as issued.
        QString cardGivenBack(const QString& lastCard) const;
    };
    Loaded loaded;
    // True while the load places the band and mode pickers: the pickers then only move.
    bool placingPickers = false;

    // Window (editor/window.cpp).
    void Form_Load();
    void Command4_MouseDown(int Button, int Shift, double X, double Y);
    void Command4_MouseMove(int Button, int Shift, double X, double Y);
    void Command9_Click();
    void Command2_Click();
    void Command5_MouseDown(int Button, int Shift, double X, double Y);
    void Command6_Click();
    void Command8_Click();
    void Command1_MouseMove(int Button, int Shift, double X, double Y);
    // Whatever closes the editor gives the list window back (editor/window.cpp).
    void wireClose();
    // The record in hand changes (a load or the editor's close): the windows tied to the one
    // before (the add dialog, the pop-up editor) go with it.
    void closeWindowsOfRecord();
    // True when the boxes hold typing not yet saved: what the user changed since the program last
    // filled them (a record loaded, an add begun, the defaults of a call without contacts). The
    // call box is left out when it holds the key of a call search.
    bool typingPending(bool besideCallBox = false) const;
    // Before a record is loaded over the boxes (another, or the one in hand afresh): typing not
    // yet saved is dropped only after the user's Yes. True when the step may go on.
    bool mayPutInHand(int recno);
    // The same question before the call search (Enter in the call box) loads over the other boxes,
    // also while adding, and before an add empties them for a new contact (the call the prompt
    // handed over, or none yet for "新規追加").
    bool maySearchOverTyping(const QString& key);
    bool mayBeginAdd(const QString& call = QString());
    // The same before a step of another window closes the editor over typing not yet saved; the
    // pop-up editor closes with it, so its typing is asked for too, unless the step only hides
    // the editor and leaves the pop-up as it is.
    // The copy window's own cancel drops its values by the user's choice: nothing is asked for them.
    bool mayClose(bool popupClosesToo = true, bool collectedGoToo = true);
    // Values collected in the cell-copy window and not yet transferred: dropped only after the
    // user's Yes. True when the step may go on. The step is named in the question: the editor's
    // close, or a search that puts another contact into the boxes the values were collected for.
    bool mayDropCollected(const QString& step = QStringLiteral("閉じますか"));
    // The one question of the three: what is held, then the step named; No shows the editor again.
    bool askDropTyping(const QString& step, bool callBoxIsKey = false);
    // The call heading's prompt closed without a call, the heading as before it opened.
    void closeCallPrompt();
    bool addMarkOn() const;
    bool addUnderWay() const;
    void applyMarkRule(bool coloured);
    void applyModeRule();
    // The record's snapshot after GETF15 filled the boxes (with the record transfer, transfer/).
    void rememberLoaded(int recno);
    // The header numbers the record the boxes hold (set by the snapshot above, and again where a
    // step gave the header another text while the boxes kept their record).
    void showHeader();
    // The header after a list row opened the record in hand (or left it there): the correction's
    // record number as the list's picks write it (the Enter key's with two blanks before it); an
    // add under way, or no stored record, keeps the header above.
    void showPickedHeader(int blanks = 3);
    // Correction save (editor/correctionsave.cpp).
    void Command1_Click();
    // The status line tells the result of the last save asked for: a save asked for empties it,
    // and only one made writes it again.
    void clearSaveResult();
    // Adding a contact (editor/addcontact.cpp).
    void Command11_Click();
    // The editor prepared for a new contact, as "新規追加" does, also for a call handed over by
    // the call heading's prompt.
    void beginAdd();
    // The call the prompt hands over goes into the call box. While adding it is part of the add's
    // start, not typing over it: nothing is asked for it alone.
    void takeHandedCall(const QString& call);
    void Command3_Click();
    void openAddDialog();
    bool mayNumberAddedCard();
    double stampNow();
    // The record the editor showed when a new contact was started (until the next record is
    // loaded or saved): shown again when the add is abandoned.
    int recnoBeforeAdd = 0;
    // The stored contact the editor stands for: the record in hand, or while a new contact is
    // being added the record shown before the add (0 when there is none).
    int recordStoodFor() const { return loaded.recno > 0 ? loaded.recno : recnoBeforeAdd; }
    // True once the add dialog has given the boxes the new contact's card number, date and time,
    // until a record is loaded or saved: the boxes then hold a contact to add, no record to correct.
    bool boxesHoldAnAdd = false;
    // One-line delete (editor/linedelete.cpp).
    void Command7_Click();
    // Call search (editor/callsearch.cpp).
    void Text1_KeyPress(int& KeyAscii);
    void Text1_MouseDown(int Button, int Shift, double X, double Y);
    // Field entry (editor/fieldentry.cpp).
    void wireFieldEntry();
    void goTo(ui::TextBox& from, ui::TextBox& to);
    // Headings and pickers (editor/headings.cpp).
    void wireHeadings();
    void Label1_MouseDown(int Button, int Shift, double X, double Y);
    void HScroll1_Change();
    void HScroll2_Change();
    bool placePickers(const QString& mhz, const QString& mode);  // true when a band item matched
    // Flag boxes (editor/flagboxes.cpp).
    void wireFlagBoxes();
    void Check3_Click();
    void Check4_Click();
    // JCC box and heading (jcc/form15_jcc.cpp).
    void wireJcc();
    void Label12_MouseDown(int Button, int Shift, double X, double Y);
    void Text12_MouseDown(int Button, int Shift, double X, double Y);
    void Text12_KeyPress(int& KeyAscii);
    // The date box with its century heading, and now in the zone the editor shows
    // (editor/datebox.cpp).
    void showDate(double day, const QString& pattern = QStringLiteral("yy/mm/dd"));
    double nowInZone();
    // Calendar (editor/calendar.cpp).
    void Label4_Click();
    void takePickedDate(const QString& date);  // "yyyy/mm/dd"
    // Date-time sort (editor/datesort.cpp).
    void Command16_Click();
    // The date-and-time sort of the log tables and the whole-file rewrite of the log, also run by
    // the contact editor's save, the backup window and the pack (editor/logsort.cpp).
    // F15SC orders rows 1 to iRECCNT of both log tables by date, time and list number (oldest
    // first, letter case ignored, equal keys keeping their order) and renumbers them: list number
    // "00000#" and record number " k". HDISK then writes the log file from the table when rows
    // moved, when a saved record is given (written as its bytes, in the same replace), or whenever
    // the backup window's sort button reads " 記 録 " (its rewrite option), so the file never lies
    // in another order than the tables. sEND holds the count. A refused rewrite puts the tables,
    // the lists and the record numbers back in the file's order and is told (by the caller when a
    // saved record was given): false then.
    static bool F15SC(Plovane& P, int& sEND, FileRecord* saved = nullptr);
    // Rewrites records 1 to sEND (a count, as a number text) of sKORU's log file from rows 1 to
    // sEND of the log table, after finding the folders again by the install marker. It is replaced
    // whole or not at all; a failure is reported and leaves it as it was. False then.
    static bool HDISK(Plovane& P, const QString& sEND, const QString& sKORU);

    // Bulk rewrites over the listed records (editor/bulkrewrite.cpp).
    void wireBulkRewrites();
    void Option1_MouseDown(int Button, int Shift, double X, double Y);
    void Option2_MouseDown(int Button, int Shift, double X, double Y);
    void Option1_Click();
    void Option2_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    // What the last press made of Option1 and Option2: the click that follows a press must
    // not select a switch the press turned off.
    std::array<bool, 2> rewriteSwitchOn{};
    // Cell copy from the list (editor/cellcopy.cpp).
    void wireCellCopy();
    void Check13_Click();

    // The card number of the contact open in the editor, for the flag boxes that restore it: while
    // the add dialog is open, the one the add gives the new contact; otherwise the loaded record's
    // (Loaded::cardGivenBack).
    QString cardOfLoaded() const;
    // The add dialog while it stands beside the editor; nullptr otherwise.
    Form25* addDialogShown() const;

private:
    void design();
    void wire();
};

}  // namespace plovane
