// The main window: the card face, the entry panel and the tool rows. Its controls are declared here
// in the order of the window's design; the subsystems define their handlers in their own folders.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"
#include "store/qslrec.h"

#include <optional>
#include <utility>
#include <vector>

namespace plovane {

// The watch panel's date line in the era form, one text for every road that draws it (the start,
// the calendar button, the date press, the day change, the era window, "TOP"). Before the era
// began on 2019-05-01 the calendar's own era of the day ("平成31年4月30日"): a name that did not
// yet exist would date the day wrongly. From then on the
// station's era name (the calendar's while none is held), a blank, the era year (the year less
// 2018, no blank before it) and the day as "年m月d日" ("令和 1年5月1日", "令和 8年12月17日").
QString eraDateLine(const QString& eraName, double day);

// The era the date line names on that day: the calendar's before 2019-05-01 and while the station
// holds no name, the station's name otherwise. The calendar button names the same era.
QString watchEraName(const QString& eraName, double day);

// Whether the line is a Western date: "yyyy-mm-dd", or four digits alone (the design's "2022").
// Told by the whole shape, not by a leading "2", for an era name may begin with that digit.
bool isWesternDateLine(const QString& line);

class Form1 : public Window {
public:
    static constexpr const char* kName = "Form1";
    explicit Form1(ui::Application& app);

    // Title panel (Frame3), black, with the layout options "A" / "B" in Frame5
    ui::Frame Frame3{*this, "Frame3"};
    ui::Shape Shape1{*this, "Shape1", &Frame3};
    ui::Label Label45{*this, "Label45", &Frame3};
    ui::Label Label73{*this, "Label73", &Frame3};
    ui::Label Label75{*this, "Label75", &Frame3};
    ui::Frame Frame5{*this, "Frame5", &Frame3};
    ui::OptionButton Option4{*this, "Option4", &Frame5};
    ui::OptionButton Option5{*this, "Option5", &Frame5};
    ui::CommandButton Command15{*this, "Command15", &Frame3};
    ui::CommandButton Command17{*this, "Command17", &Frame3};
    ui::CommandButton Command25{*this, "Command25", &Frame3};
    ui::Label Label49{*this, "Label49", &Frame3};
    ui::Label Label94{*this, "Label94", &Frame3};

    // Own-station set-up panel (Frame2) and its heading
    ui::Label Label70{*this, "Label70"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::PictureBox Picture7{*this, "Picture7", &Frame2};
    ui::Label Label37{*this, "Label37", &Frame2};
    ui::Label Label41{*this, "Label41", &Frame2};
    ui::Label Label93{*this, "Label93", &Frame2};
    ui::Label Label83{*this, "Label83", &Frame2};
    ui::Label Label74{*this, "Label74", &Frame2};
    ui::Label Label38{*this, "Label38", &Frame2};
    ui::TextBox Text20{*this, "Text20", &Frame2};
    ui::Label Label39{*this, "Label39", &Frame2};
    ui::TextBox Text21{*this, "Text21", &Frame2};
    ui::Label Label42{*this, "Label42", &Frame2};
    ui::TextBox Text22{*this, "Text22", &Frame2};
    ui::Label Label90{*this, "Label90", &Frame2};
    ui::TextBox Text26{*this, "Text26", &Frame2};
    ui::Label Label96{*this, "Label96", &Frame2};
    ui::TextBox Text27{*this, "Text27", &Frame2};
    ui::Label Label43{*this, "Label43", &Frame2};
    ui::TextBox Text23{*this, "Text23", &Frame2};
    ui::Label Label53{*this, "Label53", &Frame2};
    ui::TextBox Text24{*this, "Text24", &Frame2};
    ui::Label Label54{*this, "Label54", &Frame2};
    ui::TextBox Text25{*this, "Text25", &Frame2};
    ui::CommandButton Command20{*this, "Command20", &Frame2};
    ui::CommandButton Command19{*this, "Command19", &Frame2};
    ui::CommandButton Command12{*this, "Command12", &Frame2};
    ui::Label Label40{*this, "Label40", &Frame2};

    // Card face (Frame1), top to bottom: addressee block, call boxes, confirmation
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label21{*this, "Label21", &Frame1};
    ui::CommandButton Command14{*this, "Command14", &Frame1};
    ui::TextBox Text40{*this, "Text40", &Frame1};
    ui::Label Label56{*this, "Label56", &Frame1};
    ui::Label Label44{*this, "Label44", &Frame1};
    ui::Shape Shape2{*this, "Shape2", &Frame1};
    ui::Shape Shape3{*this, "Shape3", &Frame1};
    ui::Shape Shape4{*this, "Shape4", &Frame1};
    ui::Shape Shape5{*this, "Shape5", &Frame1};
    ui::Shape Shape6{*this, "Shape6", &Frame1};
    ui::Shape Shape7{*this, "Shape7", &Frame1};
    ui::PictureBox Picture1{*this, "Picture1", &Frame1};
    ui::Label Label1{*this, "Label1", &Frame1};
    ui::Label Label72{*this, "Label72", &Frame1};
    ui::Label Label85{*this, "Label85", &Frame1};
    ui::Label Label86{*this, "Label86", &Frame1};
    ui::Label Label87{*this, "Label87", &Frame1};
    ui::Label Label88{*this, "Label88", &Frame1};
    ui::Label Label89{*this, "Label89", &Frame1};
    ui::Label Label84{*this, "Label84", &Frame1};
    ui::TextBox Text12{*this, "Text12", &Frame1};
    ui::CheckBox Check7{*this, "Check7", &Frame1};
    ui::Line Line1{*this, "Line1", &Frame1};
    ui::Label Label2{*this, "Label2", &Frame1};
    ui::CheckBox Check1{*this, "Check1", &Frame1};
    ui::CheckBox Check2{*this, "Check2", &Frame1};
    ui::Line Line2{*this, "Line2", &Frame1};

    // Card face (Frame1): contact row, request boxes, card number and power
    ui::Label Label4{*this, "Label4", &Frame1};
    ui::CheckBox Check3{*this, "Check3", &Frame1};
    ui::CheckBox Check4{*this, "Check4", &Frame1};
    ui::Label Label7{*this, "Label7", &Frame1};
    ui::Label Label8{*this, "Label8", &Frame1};
    ui::Label Label6{*this, "Label6", &Frame1};
    ui::TextBox Text1{*this, "Text1", &Frame1};
    ui::TextBox Text2{*this, "Text2", &Frame1};
    ui::TextBox Text3{*this, "Text3", &Frame1};
    ui::TextBox Text4{*this, "Text4", &Frame1};
    ui::TextBox Text5{*this, "Text5", &Frame1};
    ui::TextBox Text6{*this, "Text6", &Frame1};
    ui::CheckBox Check5{*this, "Check5", &Frame1};
    ui::CheckBox Check6{*this, "Check6", &Frame1};
    ui::Label Label3{*this, "Label3", &Frame1};
    ui::Label Label12{*this, "Label12", &Frame1};
    ui::TextBox Text8{*this, "Text8", &Frame1};
    ui::Label Label34{*this, "Label34", &Frame1};
    ui::Line Line11{*this, "Line11", &Frame1};

    // Card face (Frame1): preset rows Rig, Ant, Rmks1, Rmks2
    ui::TextBox Text7{*this, "Text7", &Frame1};
    ui::Label Label59{*this, "Label59", &Frame1};
    ui::VScrollBar VScroll1{*this, "VScroll1", &Frame1};
    ui::Label Label10{*this, "Label10", &Frame1};
    ui::TextBox Text9{*this, "Text9", &Frame1};
    ui::Label Label60{*this, "Label60", &Frame1};
    ui::VScrollBar VScroll2{*this, "VScroll2", &Frame1};
    ui::Label Label11{*this, "Label11", &Frame1};
    ui::TextBox Text10{*this, "Text10", &Frame1};
    ui::Label Label61{*this, "Label61", &Frame1};
    ui::VScrollBar VScroll3{*this, "VScroll3", &Frame1};
    ui::Label Label9{*this, "Label9", &Frame1};
    ui::TextBox Text11{*this, "Text11", &Frame1};
    ui::Label Label67{*this, "Label67", &Frame1};
    ui::VScrollBar VScroll4{*this, "VScroll4", &Frame1};
    ui::Label Label105{*this, "Label105", &Frame1};

    // Card face (Frame1): sender line and own-station block, postal-view frame and stamp box
    ui::TextBox Text13{*this, "Text13", &Frame1};
    ui::Label Label29{*this, "Label29", &Frame1};
    ui::TextBox Text44{*this, "Text44", &Frame1};
    ui::Label Label30{*this, "Label30", &Frame1};
    ui::TextBox Text45{*this, "Text45", &Frame1};
    ui::PictureBox Picture6{*this, "Picture6", &Frame1};
    ui::TextBox Text14{*this, "Text14", &Frame1};
    ui::TextBox Text15{*this, "Text15", &Frame1};
    ui::PictureBox Picture3{*this, "Picture3", &Frame1};
    ui::TextBox Text16{*this, "Text16", &Frame1};
    ui::TextBox Text17{*this, "Text17", &Frame1};
    ui::Line Line9{*this, "Line9", &Frame1};
    ui::TextBox Text18{*this, "Text18", &Frame1};
    ui::Label Label32{*this, "Label32", &Frame1};
    ui::TextBox Text19{*this, "Text19", &Frame1};
    ui::Label Label36{*this, "Label36", &Frame1};
    ui::Frame Frame9{*this, "Frame9", &Frame1};
    ui::Shape Shape8{*this, "Shape8", &Frame9};
    ui::PictureBox Picture5{*this, "Picture5", &Frame1};

    // Entry panel (Frame4): flag boxes and design switch down its left edge
    ui::Frame Frame4{*this, "Frame4"};
    ui::Line Line6{*this, "Line6", &Frame4};
    ui::Line Line7{*this, "Line7", &Frame4};
    ui::Label Label63{*this, "Label63", &Frame4};
    ui::Label Label69{*this, "Label69", &Frame4};
    ui::CheckBox Check8{*this, "Check8", &Frame4};
    ui::CheckBox Check9{*this, "Check9", &Frame4};
    ui::CheckBox Check10{*this, "Check10", &Frame4};
    ui::CheckBox Check11{*this, "Check11", &Frame4};
    ui::CheckBox Check12{*this, "Check12", &Frame4};
    ui::Label Label79{*this, "Label79", &Frame4};

    // Entry panel (Frame4): name, date, time, reports, band and mode
    ui::TextBox Text41{*this, "Text41", &Frame4};
    ui::Label Label57{*this, "Label57", &Frame4};
    ui::Label Label31{*this, "Label31", &Frame4};
    ui::Label Label22{*this, "Label22", &Frame4};
    ui::TextBox Text28{*this, "Text28", &Frame4};
    ui::Label Label24{*this, "Label24", &Frame4};
    ui::TextBox Text29{*this, "Text29", &Frame4};
    ui::Label Label25{*this, "Label25", &Frame4};
    ui::TextBox Text30{*this, "Text30", &Frame4};
    ui::TextBox Text31{*this, "Text31", &Frame4};
    ui::Label Label5{*this, "Label5", &Frame4};
    ui::Label Label103{*this, "Label103", &Frame4};
    ui::Label Label16{*this, "Label16", &Frame4};
    ui::Label Label104{*this, "Label104", &Frame4};
    ui::ComboBox Combo1{*this, "Combo1", &Frame4};
    ui::ComboBox Combo2{*this, "Combo2", &Frame4};

    // Entry panel (Frame4): postal code, address, call correction, JCC, grid locator, memos
    ui::Label Label14{*this, "Label14", &Frame4};
    ui::TextBox Text32{*this, "Text32", &Frame4};
    ui::Label Label102{*this, "Label102", &Frame4};
    ui::TextBox Text33{*this, "Text33", &Frame4};
    ui::TextBox Text34{*this, "Text34", &Frame4};
    ui::Label Label19{*this, "Label19", &Frame4};
    ui::TextBox Text35{*this, "Text35", &Frame4};
    ui::Label Label91{*this, "Label91", &Frame4};
    ui::TextBox Text36{*this, "Text36", &Frame4};
    ui::Label Label92{*this, "Label92", &Frame4};
    ui::TextBox Text37{*this, "Text37", &Frame4};
    ui::Label Label18{*this, "Label18", &Frame4};
    ui::TextBox Text38{*this, "Text38", &Frame4};
    ui::Label Label20{*this, "Label20", &Frame4};
    ui::TextBox Text39{*this, "Text39", &Frame4};
    ui::Label Label80{*this, "Label80", &Frame4};

    // Entry panel (Frame4): record block, browser, hit stepper and the entry buttons
    ui::Label Label58{*this, "Label58", &Frame4};
    ui::Label Label13{*this, "Label13", &Frame4};
    ui::Label Label27{*this, "Label27", &Frame4};
    ui::Label Label17{*this, "Label17", &Frame4};
    ui::Label Label112{*this, "Label112", &Frame4};
    ui::OptionButton Option2{*this, "Option2", &Frame4};
    ui::Label Label28{*this, "Label28", &Frame4};
    ui::OptionButton Option3{*this, "Option3", &Frame4};
    ui::TextBox Text43{*this, "Text43", &Frame4};
    ui::Label Label33{*this, "Label33", &Frame4};
    ui::Label Label15{*this, "Label15", &Frame4};
    ui::Label Label55{*this, "Label55", &Frame4};
    ui::HScrollBar HScroll2{*this, "HScroll2", &Frame4};
    ui::HScrollBar HScroll1{*this, "HScroll1", &Frame4};
    ui::CommandButton Command11{*this, "Command11", &Frame4};
    ui::CommandButton Command5{*this, "Command5", &Frame4};
    ui::CommandButton Command24{*this, "Command24", &Frame4};
    ui::Timer Timer1{*this, "Timer1", &Frame4};
    ui::Timer Timer3{*this, "Timer3", &Frame4};
    ui::Timer Timer4{*this, "Timer4", &Frame4};
    ui::Timer Timer7{*this, "Timer7", &Frame4};

    // Card picture (Picture2) with its banner; it lies over the top of the entry panel
    ui::PictureBox Picture2{*this, "Picture2"};
    ui::Label Label65{*this, "Label65", &Picture2};

    // Watch panel (Frame7) and the era-window label under the picture
    ui::Frame Frame7{*this, "Frame7"};
    ui::Label Label68{*this, "Label68", &Frame7};
    ui::Label Label111{*this, "Label111", &Frame7};
    ui::Label Label62{*this, "Label62", &Frame7};
    ui::Label Label101{*this, "Label101", &Frame7};
    ui::Timer Timer5{*this, "Timer5", &Frame7};
    ui::Label Label98{*this, "Label98"};

    // Rules of the window and the bottom row of buttons under the card
    ui::Line Line3{*this, "Line3"};
    ui::Line Line4{*this, "Line4"};
    ui::Line Line8{*this, "Line8"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command18{*this, "Command18"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command6{*this, "Command6"};
    ui::CommandButton Command26{*this, "Command26"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command28{*this, "Command28"};
    ui::CommandButton Command29{*this, "Command29"};
    ui::Label Label106{*this, "Label106"};
    ui::CommandButton Command7{*this, "Command7"};
    ui::CommandButton Command8{*this, "Command8"};
    ui::CommandButton Command9{*this, "Command9"};
    ui::CommandButton Command10{*this, "Command10"};
    ui::CommandButton Command16{*this, "Command16"};
    ui::Label Label35{*this, "Label35"};
    ui::CommandButton Command27{*this, "Command27"};

    // Tool row (shown by "D↑"/"D↓"): converter, version, clocks, picture copies, help
    ui::Line Line13{*this, "Line13"};
    ui::CommandButton Command31{*this, "Command31"};
    ui::Label Label95{*this, "Label95"};
    ui::Label Label78{*this, "Label78"};
    ui::Label Label100{*this, "Label100"};
    ui::Label Label99{*this, "Label99"};
    ui::Timer Timer6{*this, "Timer6"};
    ui::CommandButton Command21{*this, "Command21"};
    ui::CommandButton Command22{*this, "Command22"};
    ui::Label Label81{*this, "Label81"};
    ui::CheckBox Check14{*this, "Check14"};
    ui::CheckBox Check13{*this, "Check13"};
    ui::Label Label107{*this, "Label107"};
    ui::CommandButton Command23{*this, "Command23"};
    ui::CommandButton Command30{*this, "Command30"};

    // Entry panel (mainwin/entry): the handlers the panel's boxes and timers run on their own.
    void Text29_Change();
    void showTypedTimeOnCard(const QString& typed);
 // typing help of the time box
    void Combo1_Change();
    void Combo2_Change();
    void Timer3_Timer();
    void Timer4_Timer();

    // QSL flag boxes (mainwin/entry/flagboxes.cpp): presses on the pairs, the received box,
    // the no-card box and the route boxes.
    void wireFlagBoxes();
    void Check1_MouseDown();
    void Check2_MouseDown();
    void Check5_MouseDown();
    void Check6_MouseDown();
    void Check7_MouseDown();
    void Check8_MouseDown();
    void Check9_MouseDown();
    void Check10_MouseDown();
    void Check11_MouseDown();
    void Check12_MouseDown();
    void pressPair(ui::CheckBox& partner);
    void pressRoute(ui::CheckBox& pressed, ui::CheckBox* passTo, bool beep);
    void showCardNumberAgain();

    // Date and time of the contact (mainwin/entry/dateentry.cpp): Enter and presses in the date
    // and time boxes. The "now" of a contact is UTC when the "U" box is ticked.
    void wireDateEntry();
    // What the name box leaves in the date box until a date is given; no save stores it.
    static inline const QString kDatePlaceholder = QStringLiteral(" ? ? ?");
    // What a call search without contacts leaves in the name boxes until a name is given (a new
    // card, a card search); no save stores the card search's, which reads as the delete mark.
    static inline const QString kNewStationName = QStringLiteral("???");
    static inline const QString kCardSearchNoName = QStringLiteral("***");
    // The card face's date heading in the large view, where its date box carries the century.
    static inline const QString kLargeViewDateHeading = QStringLiteral("    DATE");
    void Text28_KeyPress(int& KeyAscii);
    void Text28_MouseDown();
    void Text29_KeyPress(int& KeyAscii);
    void Text29_MouseDown();
    double contactNow();
    QString contactTimeNow();  // "hh:mm"
    void putContactDate(const QString& date);  // both date boxes; the heading's century stays
    void takeTypedDate(const QString& typed);  // read with its century, or kept as typed
    std::optional<double> typedDay(const QString& typed);  // the day a typed date names, if any
    // A day put on the card: both date boxes "yy/mm/dd" and the headings' century, that of the
    // day, so that the save stores the day shown and not the same date in the century of the
    // record shown before it.
    void putContactDay(double day);
    void putCurrentTime();
    bool timeAfterTypedDate(const QString& t);        // false: the focus stays or moved on already
    bool timeAfterPlaceholderDate(const QString& t);

    // Signal reports (mainwin/entry/reports.cpp): his and my report, and their heading.
    void wireReports();
    void Text30_KeyPress(int& KeyAscii);
    void Text31_KeyPress(int& KeyAscii);
    void Text30_MouseDown();
    void Text31_MouseDown();
    void Label25_MouseDown();

    // Contact fields (mainwin/entry/contactfields.cpp): postal code, QTH, call correction, grid
    // locator, memos and the two name boxes; Enter moves on, presses clear or focus.
    void wireContactFields();
    void moveToField(ui::TextBox& done, ui::TextBox& next, int caret);
    void showCallBoxes(const QString& call);
    void showCardCall(const QString& call);
    void Text32_KeyPress(int& KeyAscii);
    // A postal code the record's field holds whole; otherwise told (nothing changed) and false.
    bool postalCodeFits(const QString& code);
    void Text33_KeyPress(int& KeyAscii);
    void Text34_KeyPress(int& KeyAscii);
    void Text35_KeyPress(int& KeyAscii);
    void Text37_KeyPress(int& KeyAscii);
    void Text38_KeyPress(int& KeyAscii);
    void Text39_KeyPress(int& KeyAscii);
    void Text40_KeyPress(int& KeyAscii);
    void Text41_KeyPress(int& KeyAscii);
    void Text32_MouseDown();
    void Text33_MouseDown();
    void Text34_MouseDown();
    void Text35_MouseDown();
    void Text40_MouseDown();
    void Text41_MouseDown();

    // Issuing the card (mainwin/entry/issuesave.cpp): "QSL保存" and what the save window's
    // "保存" and "取消" do on the main window. A save that cannot write changes no count.
    void wireIssueSave();
    void Command2_Click();
    void openSaveWindow();
    bool cardIssuedFor(const QString& call) const;  // cardStillIssued without its message
    bool cardStillIssued(const QString& call);
    // The call box retyped without Enter after the save window named the card's call.
    bool callRetypedSinceIssued(const QString& call) const;
    void tellCallRetyped(const QString& call);
    // The call box retyped without Enter to a call the six call boxes do not show.
    bool callTypedPastCallBoxes() const;
    QString callBoxesText() const;
    void saveIssuedCard(const QString& call);
    bool placeholderOnly(const QString& log);
    // The log holds only the placeholder record of an empty log, which the first new card replaces.
    bool logHoldsOnlyPlaceholder();
    bool reportSaveFailure(const QString& why);  // always false
    bool appendIssuedCard(const QString& log);
    bool saveOverPlaceholder(const QString& log);
    void showSavedCardWindow();
    void blackenEntryTexts();
    void storeSettingsAfterAppend();
    void finishIssueSave();
    void cancelIssuedCard();

    // "TOP" (mainwin/entry/topreturn.cpp): back to the title screen with a fresh card picture.
    void wireTopReturn();
    void Command3_Click();
    QString yearTextForTitle();
    void topWindowLayout();
    void topPanels();
    void topTitlePanel();
    // The title panel's record count, in one form on every road to the title screen.
    void showTitleCount(int count);
    void topCardPicture();

    // Calendar of the date heading (mainwin/entry/calendar.cpp).
    void wireCalendar();
    void Label22_Click();
    // The date boxes hold a date the user typed (entered or not) over what the card was given;
    // an empty box or the placeholder holds none.
    bool dateTypedOnCard() const;
    void putTodayUnlessDateTyped();
    void takeCalendarDay(double day);

    // Time zone and clock form (mainwin/entry/timezone.cpp): presses on the JST/UTC boxes, the
    // 24/12 boxes and the time heading convert or re-write the contact's date and time.
    void wireTimeZone();
    void Check3_MouseDown();
    void Check4_MouseDown();
    void Check13_MouseDown();
    void Check14_MouseDown();
    void Label24_MouseDown();
    void showContactTime(const QString& time);
    void pressClockBox(bool twelve);
    void rewriteInClockForm(bool twelve);
    void writeStationFileForZone();
    // The zone of the date and time the boxes show (a record's own, or the last zone press's),
    // which a save stores as the contact's zone letter, and the zone of the date and time kept
    // for the JST press. The zone boxes alone cannot tell: a press on the ticked box leaves both
    // unticked, and some roads tick them without touching the date and time.
    bool contactTimeInUtc = false;
    bool keptTimeInUtc = false;
    // The date "yyyy/mm/dd" and time "hh:mm" the JST press shows again: the record display's, a
    // date or time entered on the card face, the card's before a UTC press. The card keeps them
    // itself: the work row, which gets them too, is overwritten by every scan and list fill with
    // rows of other contacts while the card stays.
    QString keptDate, keptTime;
    void keepContactTime(const QString& date, const QString& time, bool inUtc);
    QString keptSenderLine;  // the postal view's sender line last confirmed
    void showKeptTimeIn(bool utc, bool twelve);
    void showTypedTimeIn(bool utc, bool twelve);
    // Whether the contact's date or time was typed on the card and not entered yet.
    bool contactTimeTyped() const;
    bool panelTimeChanged() const;
    // The zone boxes and the time heading set to the zone of the date and time the boxes show.
    void showZoneOfTimeShown();

    // Era and Western calendar (mainwin/entry/eratoggle.cpp): the watch panel's date and weekday.
    void wireEraToggle();
    void Command25_Click();
    void nameCalendarForm();

    // Entry panel housekeeping (mainwin/entry/housekeeping.cpp): the pointer over the panel and
    // the card picture, and the correction toggles "DATA入力" and call box 6.
    void wireHousekeeping();
    bool sideWindowShowing(const char* name);  // loaded and visible; never loads it
    void Frame4_MouseMove();
    void resetEntryColours();
    void Label31_MouseDown();
    void Label89_MouseDown();
    void hideCorrectionStatus();
    void setStatus(const QString& caption);  // the status label's caption, readable on its colour

    // Field clear labels (mainwin/entry/clearlabels.cpp): captions that empty their boxes.
    void wireClearLabels();
    void putCaretAtEnd(ui::TextBox& box);
    void clearForRetyping(ui::TextBox& box);
    void offerCorrectionSave(const QString& status);
    void clearWithHiddenCaption(ui::Label& caption, ui::TextBox& box);
    void Label14_MouseDown();
    void Label102_MouseDown();
    void Label19_MouseDown();
    void Label92_MouseDown();
    void Label18_MouseDown();
    void Label20_MouseDown();

    // Picture help (mainwin/entry/picturehelp.cpp): "Help B" shows the help picture over the
    // window and brings the card view back.
    void wirePictureHelp();
    void Command30_Click();
    std::vector<ui::Control*> helpHiddenTools();
    void showHelpPicture();
    void bringToolsBack();
    void restoreCardView();
    void takeCardBackFromTitle();
    // The buttons a help picture turns off come back as the help found them: a search or a
    // correction running under it keeps the buttons it wants off.
    std::vector<std::pair<ui::CommandButton*, bool>> buttonsBeforeHelp;
    void holdButtonsForHelp();
    void giveButtonsBackAfterHelp();
    // The hit list of a running search steps aside for a view without the entry panel (a help
    // picture, the large view) and comes back with the panel.
    bool hitListSetAside = false;
    // A help picture shown over the large view gives back the small view whole: the panel it
    // brings back is laid out for the small view, its date form and buttons with it.
    bool helpOverLargeView = false;
    void noteHelpOverLargeView();
    void smallViewAfterHelp();
    void setHitListAside();
    void bringHitListBack();

    // JCC lookup (jcc/form1_jcc.cpp): "JCC#" (button and label) opens the JCC picker on the
    // call's area or closes it and shows the record again; Enter in the JCC box takes a typed
    // number, or opens or closes the picker when the box is empty.
    void wireJccLookup();
    void Command29_MouseDown(int Button, int Shift, double X, double Y);
    void Command29_Click();
    void Label91_MouseDown(int Button, int Shift, double X, double Y);
    void Label91_Click();
    void Label91_MouseMove(int Button, int Shift, double X, double Y);
    void Text36_KeyPress(int& KeyAscii);
    void pressJccButton(bool fromLabel);
    void closeJccPicker(bool fromLabel);
    void takeTypedJcc();
    void toggleJccPickerFromBox();
    void enableRecordButtonsUnlessNumbered();
    // What QTH1 and the JCC box held when "JCC#" emptied them for the picker. While the picker
    // shows and both boxes are still empty, the card holds these, not an empty place; a picker
    // left without a pick gives them back.
    struct JccKept {
        QString qth1, jcc;
        bool offered = false;
    };
    JccKept jccKept;
    bool jccOffered() const;
    void giveBackJccOffer();
    void hideJccPicker();  // put aside while the card stays: what it offered to replace comes back

    // Record transfer (transfer/): show record iNO on the window, save the window into it.
    // Both take their arguments by reference and change neither. ABCPUT returns false when the
    // record could not be written; the tables, the lists and the window are then as they were
    // (callers that need to know check it and tell the user).
    void ABCGET(int& iNO, QString& sKORU);
    void showRecordDate(const QString& dateCell);  // "yyyy/mm/dd": the date boxes and the century heading
    // The delete mark of the record shown: its texts in red under the banner "削 除 フアイル", or,
    // for a record without it, the card's own colours and no banner.
    // The banner speaks of record `recno` (the record being shown; by default the one shown).
    void showDeleteMark(bool marked, int recno = -1);
    bool deleteMarkShown = false;
    // Label65 shows a delete banner: the mark's, the browser's or the call correction's spelling.
    bool deleteBannerShown() const;
    // The banner over the card picture either speaks of a record (a search's count or outcome, the
    // delete or no-card mark) or is a message of the moment (a typing slip, a copy's outcome). One
    // that speaks of a record is bound to it when put up: a display of another record takes it
    // down, and while it stands over its own record the time box may keep it up. A message of the
    // moment goes after its time, whatever record is shown meanwhile.
    void bindBannerTo(int recno);
    void bindBannerToHits(int hits);  // a search's count: it speaks of every hit listed
    bool bannerSpeaksOfARecord() const;
    struct RecordBanner {
        QString caption;
        QList<int> records;
    };
    std::optional<RecordBanner> recordBanner;
    bool ABCPUT(int& iNO, QString& sTA);
    // What a save of record iNO stores as the contact's date ("yyyy/mm/dd") and time ("hh:mm") for
    // the boxes as they stand; nothing for a box that names no day or no time of day.
    std::optional<QString> dateToStore(int iNO) const;
    std::optional<QString> timeToStore(int iNO) const;
    // Why the card cannot be stored as record iNO (a date or time that does not read), for the
    // message; empty when it can. sTA is the writer's mark argument ("11" marks the record deleted).
    QString refusalToStore(int iNO, const QString& sTA = QString()) const;
    // The card face's contact row is typed on its own and handed to the entry panel, which the
    // save reads, by Enter; so are the panel's call and name corrections handed to the card's call
    // and name boxes. Before a save of record iNO stores what the save reads, a box showing another
    // value (typed and not handed over, or refused at Enter) is named in one question: Yes stores
    // as the boxes read stand, No stores nothing and puts the focus in the first such box. True
    // when the save may go on. title: the save's own title.
    bool mayStoreOverFaceTyping(int iNO, const QString& title);
    // A call correction typed with "*" in front, on a record the save leaves without the delete
    // mark: asked whether to store it all the same (No: nothing is stored, the caret goes to the
    // call correction). Asked by mayStoreOverFaceTyping once the boxes agree.
    bool mayStoreWithoutDeleteMark(int iNO, const QString& title);
    // Whether the window shows record iNO as it was loaded (its call and name cells still the log's).
    bool showsRecordAsLoaded(int iNO) const;
    // The name cell a save of record iNO stores: the mark ("*", or a blank) and the name, the
    // record's own name while the box shows it as loaded. sTA "11" sets the delete mark and "00"
    // takes it off; any other keeps the record's mark.
    QString nameCellToStore(int iNO, const QString& sTA) const;

    // What ABCGET last showed, so that a save keeps what the window only shows shortened.
    struct ShownRecord {
        int recno = 0;
        QString nameBox, callBox;  // the boxes' texts as shown
        QString nameCell, callCell;  // the record's own cells
        QString cardCell, flagsCell;  // its card number and flag letters as stored
        // The date and time boxes, the date heading and the zone as shown, and the record's own
        // date and time: boxes left so keep the record's text (one the readers may not take).
        QString dateBox, dateHeading, timeBox, dateCell, timeCell;
        bool timeInUtc = false;
        // The entry-panel name started a new contact's fields over the record (today, now, no
        // address): the card no longer shows it, and no correction may store it there.
        bool startedAfresh = false;
    } shown;
    void rememberShownDateAndTime(const QString& dateCell, const QString& timeCell);
    // The stored record the card shows, 0 when it shows none.
    int shownRecord() const;
    // The card shows a stored record that carries the delete mark (as the record holds it, whatever
    // name was typed over it since).
    bool shownRecordDeleted() const;
    // The record a correction writes: the stored record the card shows, by its own number; 0 when
    // the card shows none (emptied for a search, a new station, a new card being issued). The
    // record-number box may hold the count or a hit number meanwhile and names nothing here.
    int correctableRecord() const;
    // The stored record the card shows; when it shows none, the number the record-number label
    // holds.
    int shownOrLabelledRecord() const;
    // The card no longer shows a stored record (emptied for a search, a new station, a new card,
    // or "TOP"): what was opened or offered for the card it showed goes with it.
    void forgetShownRecord();
    // The card is about to show another record, or none: the save window of an issued card closes,
    // and a correction offered goes (the search modes offer each hit they show, and keep it).
    void leaveShownCard(int next = 0);  // next: the record the card shows next, 0 for none
    // The address window serves the card it was opened for: it closes when the card is about to
    // show another record, or none.
    void closeAddressWindowUnlessFor(int next);
    // Asked by the gates below before the card may be left: a postal code or a name typed in the
    // address window and not handed to the card. True when the step may go on.
    bool mayDropAddressTyping(const QString& step, const QString& title);
    bool mayLeaveHelpClosingAddressWindow(const QString& title);
    void withdrawCorrection();  // "訂正/保存" and its status put away
    // The gate of every step that puts another record on the card, or an emptied or new card, or
    // opens the detailed list over it: when the user has changed what the card showed of a stored
    // record (typingPending), it asks first. True when the step may go on (nothing typed, or Yes:
    // the typed values go, and a stored record is shown again as stored), false to stay (No: the
    // typing stays, "訂正/保存" offered).
    // step: what the question names ("詳細 List を開きますか"), title: the box's title.
    bool mayLeaveCorrection(const QString& step, const QString& title);
    // The gate without showing the record again: on Yes the boxes keep what was typed, taken
    // from then on as what the card shows (for a step whose own keys stay typed).
    bool mayGiveUpTyping(const QString& step, const QString& title);
    // The gate's question itself: true on Yes; on No a stored record's correction is offered.
    bool askToGiveUpTyping(const QString& step, const QString& title);
    // The same gate for a step whose own boxes (keys) are not a correction: a search by the call
    // typed in the call box, the JCC picker closed after its press emptied the place and its
    // number. Only what was changed in the other boxes is asked for.
    bool mayLeaveTypingBeside(std::initializer_list<const ui::TextBox*> keys, const QString& step, const QString& title);
    // The same gate for a step that overwrites only some boxes and keeps the rest: asked when one
    // of those boxes holds what the user typed.
    bool mayOverwriteTypingIn(std::initializer_list<const ui::TextBox*> overwritten, const QString& step, const QString& title);
    // The boxes a save reads differ from what the card holds: the stored record it shows (as
    // ABCGET or the last save put it there), or the new contact the program filled.
    bool typingPending() const;
    // The boxes a save reads, as they stand; kept when the card shows a record, so that what the
    // user changed since is known.
    QStringList recordBoxValues() const;
    QStringList shownBoxValues;
    // The card holds a new contact the program filled (the defaults of a new station, a hit shown
    // as the model of a new card, a card stamped for issue): shownBoxValues then holds what the
    // program put there, and what the user typed over it is asked for as a correction is.
    bool freshCardHeld = false;
    // The program filled the card for a new contact: all it shows is held as the program's.
    void holdFreshCard();
    // The program changes some boxes of the card in hand: taken before, then held after, the
    // boxes it changed are held as the program's and what the user typed in the others stays
    // typed. A card not held before is held whole.
    struct CardBeforeFill {
        QStringList values;
        bool held = false;
    };
    CardBeforeFill cardBeforeFill() const;
    void holdProgramFill(const CardBeforeFill& before);
    // The card the save window names is on screen from "QSL保存" until the card is left; a "保存"
    // that arrives after stores nothing.
    bool issuedCardShown = false;
    void leaveIssuedCard();
    // "訂正/保存" shown and enabled for the record the card shows, or hidden when it shows none;
    // false when it was not offered.
    bool offerCorrection();
    // "QSL保存" is the new card's save: on only while a new card is issued, a call searched, or a
    // new contact started over the card by the entry panel's name; a browsed record is never
    // stored a second time as a new card.
    bool issuingCard() const;
    void allowIssueSave();
    // The record an entry or a search goes back to, taken once when it begins; the call-box
    // search switched on by a press (not a record jump), and whether any did so in this run.
    int entryReturn = 0;
    bool callBoxSearchActive = false;
    bool callBoxRecordKept = false;
    bool entryRunning() const;
    void beginEntry();
    void keepEntryReturn();  // the record shown becomes the one the entry goes back to
    int recordToGoBackTo() const;  // what the cancel and the status label's press go back to
    // A card number typed into the card-number box and confirmed, for the next correction.
    QString typedCardNumber;
    void showFlags(const QString& flags, int recno);  // ABCGET's flag boxes from the flags cell of record recno
    // ABCGET's preset rows from the presets cell; sameCard: the record the card holds, shown again
    // (after its save), which keeps a line typed and not yet stored.
    void showPresets(const QString& presets, bool sameCard = false);

    // Card face fields (mainwin/card): Enter in the contact row, the own-station block and the
    // sender line, the presses that clear a field and the presses that hide a picture.
    void wireCardFace();  // connects them; the constructor calls it after the design
    void Text1_KeyPress(int& KeyAscii);
    void Text2_KeyPress(int& KeyAscii);
    void tellTimeNotRead(ui::TextBox& box);
    void Text3_KeyPress(int& KeyAscii);
    void Text4_KeyPress(int& KeyAscii);
    void Text5_KeyPress(int& KeyAscii);
    void Text6_KeyPress(int& KeyAscii);
    void Text8_KeyPress(int& KeyAscii);
    void Text13_KeyPress(int& KeyAscii);
    void Text14_KeyPress(int& KeyAscii);
    void Text15_KeyPress(int& KeyAscii);
    void Text16_KeyPress(int& KeyAscii);
    void Text17_KeyPress(int& KeyAscii);
    void Text18_KeyPress(int& KeyAscii);
    void Text19_KeyPress(int& KeyAscii);
    void Text44_KeyPress(int& KeyAscii);
    void Text45_KeyPress(int& KeyAscii);
    void Label3_MouseDown(int Button, int Shift, double X, double Y);
    void Label6_MouseDown(int Button, int Shift, double X, double Y);
    void Label7_MouseDown(int Button, int Shift, double X, double Y);
    void Label8_MouseDown(int Button, int Shift, double X, double Y);
    void Label9_MouseDown(int Button, int Shift, double X, double Y);
    void Label10_MouseDown(int Button, int Shift, double X, double Y);
    void Label11_MouseDown(int Button, int Shift, double X, double Y);
    void Label29_MouseDown(int Button, int Shift, double X, double Y);
    void Label30_MouseDown(int Button, int Shift, double X, double Y);
    void Label36_MouseDown(int Button, int Shift, double X, double Y);
    void Label44_MouseDown(int Button, int Shift, double X, double Y);
    void Picture1_MouseDown(int Button, int Shift, double X, double Y);
    void Picture3_MouseDown(int Button, int Shift, double X, double Y);
    void Picture6_MouseDown(int Button, int Shift, double X, double Y);
    void Text2_MouseDown(int Button, int Shift, double X, double Y);
    void Text3_MouseDown(int Button, int Shift, double X, double Y);
    void Text6_MouseDown(int Button, int Shift, double X, double Y);
    void Text8_MouseDown(int Button, int Shift, double X, double Y);
    void Text14_MouseDown(int Button, int Shift, double X, double Y);
    void Text44_MouseDown(int Button, int Shift, double X, double Y);
    void Text45_MouseDown(int Button, int Shift, double X, double Y);
    void Label32_Click();
    void Label105_Click();

    // Preset rows (mainwin/card/presetrows.cpp): Rig, Ant, Rmks1 and Rmks2 pick one of nine
    // preset texts of the station settings with their pickers.
    struct PresetRow;
    PresetRow presetRow(int row);  // 0 Rig, 1 Ant, 2 Rmks1, 3 Rmks2
    // Whether row's line shows its preset: the postal view lends the Rmks2 line to the own address.
    bool presetLineHeld(int row) const;
    // Whether the user typed in row's line and neither stored it with Enter nor answered No: the
    // next record shown puts its own preset there.
    bool presetLineTyped(int row);
    // Whether the user typed in an own-station box (Text14 to Text19, Text44, Text45) a text that
    // differs from the stored item and did not store it with Enter: the next record shown, and
    // the way back from the postal view, show the stored item there again.
    bool ownLineTyped(const ui::TextBox& box) const;
    // The own-station boxes with the names the question gives them.
    std::vector<std::pair<QString, ui::TextBox*>> ownLines();
    // An own-station box shows text, unless it holds typing not yet stored.
    void showOwnItem(ui::TextBox& box, const QString& text);
    // Asked by the gates before the card may be left: the typing of preset lines and own-station
    // boxes, stored only by their Enter, that the next record would replace. True when the step
    // may go on (none, or Yes); No keeps it, in focus.
    // ownBlock false: the preset rows alone (the postal view hides the own block and gives it back).
    bool mayDropPresetTyping(const QString& step, const QString& title, std::initializer_list<int> rows = {0, 1, 2, 3},
                             bool ownBlock = true);
    void wirePresetRows();
    void PresetPicker_Change(int row);
    void PresetIndex_Click(int row);
    void PresetLine_KeyPress(int row, int& KeyAscii);
    void PresetLine_MouseDown(int row);

    // Card designs and picture views (mainwin/card/designs.cpp): the size button between the
    // small and the large picture, the five design buttons, the design switch, the banner switch
    // and help picture A.
    void wireDesigns();
    void Command1_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command16_Click();
    void Label79_MouseDown(int Button, int Shift, double X, double Y);
    void Label35_MouseDown(int Button, int Shift, double X, double Y);
    void Command23_Click();
    // The folders by the marker picture; none: the user is told which marker is missing, and false.
    bool findFoldersOrTell(bool inWorkFolder);
    void stationFilesForView();  // the file names from the own call in memory
    void switchView();  // the size button's switch itself
    void switchToLargeView();
    void switchToSmallView();
    // The design letter the small view gives the card back with: the card's when the large view was
    // entered, or the design of the record shown or saved since. The window keeps it itself: the
    // work row's cell, which gets it too, holds the last row a list or a search went over by then.
    QString smallViewDesign;
    void tailOfViewSwitch();
    void pickDesign(int design, int codeCell, bool beep);
    void flipBannerSwitch();
    void showHelpPictureA();
    void leaveHelpPictureA();
    // false: the picture file is missing or cannot be read as a picture, which the user is told.
    bool showDesignPicture(int design, bool large);
    bool takeDesign(int design, bool large);
    void showOwnDesign();  // the small picture of the card's own design letter
    void putSmallDesignPicture(int design, const QString& call);
    // True when the picture file at path is there and reads as a picture; otherwise the user is
    // told which file is missing or damaged (title: the box's title; remedy: what to do), and false.
    bool pictureReadableOrTell(const QString& path, const QString& title, const QString& remedy);
    bool helpPictureReadableOrTell(const QString& path);  // the same for a help picture of the install set

    // Card picture save and restore (mainwin/card/picturecopies.cpp): "画保存" and "画戻し".
    void wirePictureCopies();
    void Command21_Click();
    void Command22_Click();
    void reportInBanner(const QString& text, ui::Color colour);  // shown, with the timer
    bool copyStationPictures(const QString& from, const QString& to, const QStringList& names);

    // Postal-code frame and sender block (mainwin/card/postalframe.cpp): the postal view and
    // back, the frame's switch and the address window opened and closed from the frame.
    void wirePostalFrame();
    void Command6_Click();
    void Command6_MouseMove(int Button, int Shift, double X, double Y);
    void Command26_Click();
    void Frame9_MouseDown(int Button, int Shift, double X, double Y);
    void Picture5_MouseDown(int Button, int Shift, double X, double Y);
    void switchToPostalView();
    void loadPostalFrame();  // the frame's picture from the install folder, once per folder
    void switchToCardView();
    void refillOwnStationBlock();
    // The own-station boxes Text14 to Text19, Text44 and Text45 from the station items, the postal
    // code after its mark. An item longer than its box takes typed is shown whole.
    // keepTyped: the card's own record shown again, whose own-station typing stays for its Enter.
    void showOwnStationItems(bool keepTyped = false);
    // The characters the own block's boxes take typed: the room the card has for the postal code
    // with its mark, the address, the name, the mail and home page addresses. The set-up takes
    // longer items, which the boxes show whole.
    static constexpr int kOwnZipTyped = 9, kOwnQthTyped = 16, kOwnNameTyped = 6, kOwnMailTyped = 45, kOwnHomePageTyped = 45;
    void hideForAddressWindow();
    void openAddressWindow(bool readAddressFirst);
    void returnToTaggedRecord();
    // The address window takes the main window over (half its width, the entry panel's marks
    // hidden); whichever way it closes, the width and those controls come back as they were.
    void holdLayoutForAddressWindow();
    void restoreLayoutAfterAddressWindow();
    struct AddressLayout {
        bool held = false;
        int width = 0;
        std::vector<std::pair<ui::Control*, bool>> shown;
    } addressLayout;

    // Clocks and watch panel (mainwin/card/clocks.cpp): the watch's tick, its time and date
    // switches and highlights, and the status clock of the bottom row.
    void wireClocks();
    void Timer5_Timer();
    void Timer6_Timer();
    void Label62_MouseDown(int Button, int Shift, double X, double Y);
    void Label68_MouseDown(int Button, int Shift, double X, double Y);
    void drawWatchTime();
    void drawWatchDate(int weekday, bool western);
    // The form the watch's date is in, read from the date label alone: a line of a Western date's
    // shape is the Western form; anything else (an era date under whatever name) is the era form.
    // The date press, the calendar button and the day change all ask this one question.
    bool watchShowsWesternDate() const;
    // The day drawn last; 0 before the first. The whole date, not its weekday: a watch stopped
    // for a week comes back on the same weekday.
    double watchDay = 0;

    // Window dragging, size and position (mainwin/card/windowplace.cpp): the drag by the card
    // face, the title panel and "M", the place kept in the station items, layouts "A" and "B".
    void wireWindowPlace();
    void Frame1_MouseDown(int Button, int Shift, double X, double Y);
    void Frame1_MouseMove(int Button, int Shift, double X, double Y);
    void Frame2_MouseMove(int Button, int Shift, double X, double Y);
    void Frame3_MouseMove(int Button, int Shift, double X, double Y);
    void Label107_MouseDown(int Button, int Shift, double X, double Y);
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Timer1_Timer();
    void Label45_Click();
    void Option4_MouseDown(int Button, int Shift, double X, double Y);
    void Option5_MouseDown(int Button, int Shift, double X, double Y);
    void storeWindowPlace(bool asStr);

    // Card-face capture through Paint (mainwin/card/paintcapture.cpp): the capture view, "文面印刷"
    // and "Painｔ 起動".
    void wirePaintCapture();
    void CAPTUREVIEW();
    void Command4_MouseMove(int Button, int Shift, double X, double Y);
    void Command4_Click();
    void Command18_MouseMove(int Button, int Shift, double X, double Y);
    void Command18_MouseDown(int Button, int Shift, double X, double Y);
    void narrowToCardFace();
    // The window's width as the mouse passed over "文面印刷", for its click: kept here, not in a
    // module variable that holds another window's state (the sort's "SOT" of the lists and the
    // editor). 0 before the first pass.
    int captureWidth = 0;

    // "詳細 List" (lists/detail/form1_detail.cpp): opens the detailed list under the window, any
    // mouse button, and puts the window into its card-issuing state.
    void wireDetailList();
    void Command28_MouseDown(int Button, int Shift, double X, double Y);

    // Start-up, title screen and exit (lifecycle)
    void wireLifecycle();   // connects them; the constructor calls it after the design
    void Form_Load();       // the program's start-up, or the re-entry from a list
    void ABCSET(int& iNO);  // turns the window into the own-station set-up screen (iNO unused)
    void Command17_Click();  // "終　了": the exit
    void Command17_MouseDown(int Button, int Shift, double X, double Y);  // keeps the window's place
    // Own-station set-up panel (lifecycle/setup_fields.cpp, setup_save.cpp): each field's Enter,
    // the clearing presses, "取 消", "END" and "保 存".
    void wireSetupScreen();
    void acceptSetupField(ui::TextBox& done, ui::TextBox* next);
    void Text20_KeyPress(int& KeyAscii);
    void Text21_KeyPress(int& KeyAscii);
    void Text22_KeyPress(int& KeyAscii);
    void Text23_KeyPress(int& KeyAscii);
    void Text24_KeyPress(int& KeyAscii);
    void Text25_KeyPress(int& KeyAscii);
    void Text26_KeyPress(int& KeyAscii);
    void Text27_KeyPress(int& KeyAscii);
    void setupField_MouseDown(ui::TextBox& box);
    void refuseSetupField(ui::TextBox& box, const QString& why);
    bool setupCallLongEnough() const;
    void setupLabel_Clear(ui::TextBox& box);
    void Command19_Click();
    void Command20_Click();
    void Command12_Click();
    // The era window opened and closed from the main window (lifecycle/form23.cpp), and the
    // hand-off of the working files to the converter (lifecycle/handoff.cpp).
    void Label98_MouseDown(int Button, int Shift, double X, double Y);
    void Frame3_MouseDown(int Button, int Shift, double X, double Y);
    void Command31_Click();
    bool handFilesToConverter();
    // "スタート" and the tool-row toggle (lifecycle/startbutton.cpp).
    void wireStartButton();
    void Command15_Click();
    void showWorkingScreen();
    void offerMouseTool();
    int readStationForStart(QStringList& unwritten);  // the record count; files not written added
    void settleListWindow(int count, QStringList& unwritten);
    void openWorkingWindow(int count);
    void showNewestRecord(int count);
    void Command27_Click();
    // The window's heights with the bottom tool row closed and opened; "D↓" and "D↑" name the
    // next press of Command27.
    static constexpr int kToolRowClosedHeight = 9150;
    static constexpr int kToolRowOpenHeight = 10040;
    // The tool row lies within the window: the window is at least as tall as the row opened.
    bool toolRowShown() const { return Height() >= kToolRowOpenHeight; }
    // Command27's caption names what its next press does to the row as the window shows it; the
    // only writer of that caption, run at every change of the window's size.
    void nameToolRowButton();
    // Record browser (mainwin/entry/form1_browse.cpp): the change step of HScroll2, and its
    // placing on a record already shown (range 1 to the count, up to the bar's 32767), quietly.
    void wireRecordBrowser();
    void HScroll2_Change();
    void showBrowsedRecord(int recno);
    void placeRecordBrowser(int count, int recno);
    void browseToNewest(bool show);
    static constexpr int kBrowserLimit = 32767;  // the bar's 16-bit range

    // Record navigation (mainwin/entry/navigation.cpp): "T" and "E" jump to the first and the
    // last record, Enter in the record-number box to a typed one; moveRecordBrowser sets the
    // browser's range and value, its change step showing the record when the value moves.
    void wireRecordNavigation();
    void Option2_MouseDown();
    void Option3_MouseDown();
    void Text43_KeyPress(int& KeyAscii);
    void Text43_MouseDown();
    void jumpToEnd(int recno);
    void moveRecordBrowser(int recno);
    void browseToRecord(int recno);
    void showBrowseRecordBlock();
    void endSearchOnBrowser();

    // Call-box search (mainwin/entry/callboxsearch.cpp): call box 1 or 2 empties the card for a
    // call to search and, pressed again, brings back the record kept.
    void wireCallBoxSearch();
    void Label84_MouseDown();
    void Label85_MouseDown();
    void pressCallBox(bool firstBox);
    void callBoxSearchOn(bool firstBox);
    void callBoxSearchOff(bool firstBox);

    // Search-and-correct (mainwin/entry/searchcorrect.cpp): "検索/訂正" lists the earlier
    // contacts with the card's call and loads the newest, or leaves; the status label goes back.
    void wireSearchAndCorrect();
    void Command11_MouseDown();
    void Label21_MouseDown();
    void enterSearchAndCorrect();
    void markSearchAndCorrect();
    int scanForCorrection();  // fills the hit list and sHITNO; the number of hits, at most 50
    void showSingleCorrectionHit();
    void showCorrectionHits(int hits);
    void openCorrectionList(int hits);
    void leaveSearchAndCorrect();

    // Correction save and entry cancel (mainwin/entry/correctionsave.cpp).
    void wireCorrectionSave();
    void Command14_Click();  // "訂正/保存": the record shown written back under its number
    int cardNumberOfCorrection(int recno);
    static constexpr int kCardNumbersUsedUp = -1;
    bool saveCorrection(int recno);
    void browseAfterCorrection(int recno);
    // After a save or a cancel that ended an entry: the browsing tools a search switched off.
    void giveBackBrowseTools();
    void refuseCorrection(const QString& why);
    void dropCorrection(int recno);
    // An entry or a correction has ended: the messages of its search over the card picture go with
    // it (the record shown next puts up its own banner).
    void takeDownEntryBanner();
    void showStoredLetterBoxes();  // "Our QSO", "Pse QSL", no card: as the record holds them
    QString shownRecordCall();
    void Command24_MouseDown();  // " 入 力   取 消": back to the record kept when the entry began
    void showEntryStart();
    void cancelledPanel();
    void cancelledButtons();

    // New card, call search and hit stepper: wireCallSearch (mainwin/entry/newcard.cpp)
    // connects the three blocks below; the constructor calls it after the design.
    void wireCallSearch();

    // New card (mainwin/entry/newcard.cpp): the prompt opened over a blanked card, or abandoned.
    void Command5_Click();  // "新規発行" opens the call prompt for a new card; "新規取消" abandons it
    void startNewCard();
    void abandonNewCard();
    void clearContactFields();

    // Call search (mainwin/entry/callsearch.cpp): the press and the Enter of the call box.
    void Text12_MouseDown(int Button, int Shift, double X, double Y);  // a card search begins
    void Text12_KeyPress(int& KeyAscii);  // Enter: search the log for the call typed
    void prepareCallSearch();
    // The entry panel brought back for a call search begun in the large view; false when the
    // switch could not be made (and was told).
    bool smallViewForCallSearch();
    int scanForCall();  // fills the hit list and sHITNO; the number of hits, at most 50
    void openHitList(int hits);
    void showCardSearchOutcome(int hits);
    void showNewCardSearchOutcome(int hits);
    void showHit(int hit);  // the record of hit `hit` on the window (iRECNO follows)
    void prepareNewStation();

    // Hit stepper (mainwin/entry/hitlist.cpp, with the hit list window's own handlers).
    void HScroll1_Change();  // the hit stepper: the hit of its value on the window
    void setHitStepperRange(int value);
    void standHitStepperOnFirstHit(int hits);  // a fresh list: the stepper on hit 1, nothing loaded

    // Band and mode pickers (mainwin/entry/bandmode.cpp): each focus offers the station's list
    // afresh, Enter moves on; "  MHz" and "MODE" show or hide the lists window Form12 filled from
    // the station file; the "C" labels empty a list in the station file at once.
    void wireBandMode();
    void Combo1_GotFocus();
    void Combo2_GotFocus();
    void Combo1_KeyPress(int& KeyAscii);
    void Combo2_KeyPress(int& KeyAscii);
    void Label5_MouseDown(int Button, int Shift, double X, double Y);
    void Label16_MouseDown(int Button, int Shift, double X, double Y);
    void Label103_MouseDown(int Button, int Shift, double X, double Y);
    void Label104_MouseDown(int Button, int Shift, double X, double Y);
    void offerStationList(ui::ComboBox& combo, ui::TextBox& face, int first, int last, int width, QString QslRec::*field);
    void toggleListsWindow(bool bands);
    void fillListsForBands();
    void fillListsForModes();
    void emptyStationList(ui::ComboBox& combo, ui::TextBox& face, int first, int last);
    // What a picker and its card-face mirror showed when the picker took the focus, given back
    // when it is left empty without a change of its own: passing through never blanks a band.
    struct PickerKept {
        QString text, face;
        bool changed = true;
    };
    PickerKept bandKept, modeKept;
    QString timeBoxBefore;  // the time box's text before its last change, for the typing help
    bool restoringPicker = false;  // a given-back value is no change of the user's
    void leavePicker(ui::ComboBox& combo, ui::TextBox& face, PickerKept& kept);

private:
    void wireEntryPanel();

    // Design values, one panel a function (form1_design_*.cpp).
    void designTitlePanel();
    void designSetupPanel();
    void designCardFaceTop();
    void designCardFaceBottom();
    void designEntryPanel();
    void designRecordBlock();
    void designPictureAndWatch();
    void designBottomRows();
    // The card face's and entry panel's record boxes take their lengths from the record's fields.
    void holdRecordFields();
};

}  // namespace plovane
