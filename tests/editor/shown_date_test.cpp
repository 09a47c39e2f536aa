// The editors store the date, time and card number they show: every road that puts a date into
// the date box puts its century into the heading with it, a date typed with its four-digit year
// is stored as typed, a time is stored as "hh:mm" or refused, and an add stores the card number
// and the date its dialog names, on a log with contacts on both sides of 2000/01/01.
#include "editor_fixture.h"

#include "editor/form16.h"
#include "editor/form26.h"
#include "editor/recordcontrols.h"
#include "mainwin/entry/form6.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"
#include "store/items.h"

#include <functional>
#include <set>

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contact;
using plovane::RecordControls;

QslRec at(int n, const char* call, const char* date, const char* time, const char* flags) {
    QslRec r = contact(n);
    r.CALL = QString::fromLatin1(call);
    r.DATE = QString::fromLatin1(date);
    r.TIME = QString::fromLatin1(time);
    r.FLAGS = QString::fromLatin1(flags);
    return r;
}

// Records 1 to 5 in date order, card n on record n.
std::vector<QslRec> turnOfTheCentury() {
    return {at(1, "JA1AAA", "1999/06/10", "12:00J", "XXCJPJ"), at(2, "JA1XYZ", "1999/12/30", "21:00J", "XXCJPJ"),
            at(3, "JA3CCC", "1999/12/31", "22:00U", "XXCUPJ"), at(4, "JA2BBB", "2000/01/01", "05:00J", "XXCJPJ"),
            at(5, "JA4DDD", "2001/03/03", "10:00J", "XXCJPJ")};
}

class ShownDate : public EditorTest {
public:
    // For the roads below, which act as the user on either editor.
    ui::UserInput& user() { return *input; }
    Form15& editor() { return e(); }
    Form26& popup() { return form<Form26>(); }
    Form25& dialog() { return form<Form25>(); }
    bool typeOver(ui::TextBox& box, const QString& text) { return retype(box, text); }
    Form16& calendar() { return form<Form16>(); }
    Form6& prompt() { return form<Form6>(); }
    Form8& lists() { return EditorTest::lists(); }
    void answerNext(int answer) { svc.dialogs.queueAnswer(answer); }

protected:
    void SetUp() override {
        EditorTest::SetUp();
        svc.clock.now = plat::text::DateSerial(2026, 12, 14) + plat::text::TimeSerial(10, 30, 0);
        startWith(turnOfTheCentury());
        svc.dialogs.autoAnswerOk = true;
    }
    void openPopup(int row) {
        pickRow(row);
        ASSERT_TRUE(input->dblClickCell(list(), row, 1));
        ASSERT_TRUE(program->isLoaded("Form26"));
    }
    // The file's record that carries the card number; a default record when none or several do.
    QslRec recordWithCard(const QString& card) {
        QslRec found;
        int hits = 0;
        for (int k = 1; k <= M().iRECCNT; ++k)
            if (trimmedField(fileRecord(k).CARDNO) == card) found = fileRecord(k), ++hits;
        EXPECT_EQ(hits, 1) << card.toStdString();
        return found;
    }
    // Every cell of the list, row by row.
    QStringList listCells() {
        QStringList cells;
        for (int r = 0; r < list().Rows(); ++r)
            for (int k = 0; k < list().Cols(); ++k) cells << list().TextMatrix(r, k);
        return cells;
    }
    void expectNoCardNumberTwice() {
        std::set<QString> cards;
        for (int k = 1; k <= M().iRECCNT; ++k) EXPECT_TRUE(cards.insert(trimmedField(fileRecord(k).CARDNO)).second) << k;
    }
    // "新規追加", the call at the prompt, Enter there and in the call box: the station's newest
    // contact is the model of the new one.
    void startAdd(const QString& call) {
        ASSERT_TRUE(input->click(e().Command11));
        ASSERT_TRUE(input->typeText(form<Form6>().Text1, call));
        ASSERT_TRUE(input->key(form<Form6>().Text1, ui::vbKeyReturn));
        ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    }
};

// A road that puts a date into the date box, in the editor that has it: the box, the heading over
// it, and the record the save then stores (found by its card number, as the save may move it),
// date and time byte for byte. Roads that open no save show box and heading only.
enum class Save { None, Correction, Popup };
struct DateRoad {
    const char* name;
    int row;
    Save save;
    void (*act)(ShownDate&);
    const char* box;
    const char* heading;
    const char* date;  // stored; unused when nothing is saved
    const char* time;
};

const DateRoad kDateRoads[] = {
    {"contactEditor_utcTickedOn2000_01_01_0500Jst", 4, Save::Correction,
     [](ShownDate& t) { ASSERT_TRUE(t.user().click(t.editor().Check4)); }, "99/12/31", "19' DATE", "1999/12/31", "20:00U "},
    {"contactEditor_j24TickedOn1999_12_31_2200Utc", 3, Save::Correction,
     [](ShownDate& t) { ASSERT_TRUE(t.user().click(t.editor().Check3)); }, "00/01/01", "20' DATE", "2000/01/01", "07:00J "},
    {"contactEditor_fullDateTypedAndEnter", 2, Save::Correction,
     [](ShownDate& t) {
         ASSERT_TRUE(t.typeOver(t.editor().Text4, QStringLiteral("2000/01/05")));
         ASSERT_TRUE(t.user().key(t.editor().Text4, ui::vbKeyReturn));
     },
     "00/01/05", "20' DATE", "2000/01/05", "21:00J "},
    {"contactEditor_fullDateTypedWithoutEnter", 2, Save::Correction,
     [](ShownDate& t) { ASSERT_TRUE(t.typeOver(t.editor().Text4, QStringLiteral("2000/01/05"))); }, "2000/01/05", "19' DATE",
     "2000/01/05", "21:00J "},
    {"contactEditor_emptiedDateAndEnter", 2, Save::Correction,
     [](ShownDate& t) {
         ASSERT_TRUE(t.typeOver(t.editor().Text4, QString()));
         ASSERT_TRUE(t.user().key(t.editor().Text4, ui::vbKeyReturn));
     },
     "26/12/14", "20' DATE", "2026/12/14", "21:00J "},
    {"contactEditor_dateHeadingOnAnEmptiedDate", 2, Save::Correction,
     [](ShownDate& t) {
         ASSERT_TRUE(t.typeOver(t.editor().Text4, QString()));
         ASSERT_TRUE(t.user().click(t.editor().Label4));
         ASSERT_TRUE(t.user().click(t.editor().Label4));  // the calendar closed again
     },
     "26/12/14", "20' DATE", "2026/12/14", "21:00J "},
    {"contactEditor_timeHeadingOnAnEmptiedDate", 2, Save::Correction,
     [](ShownDate& t) {
         ASSERT_TRUE(t.typeOver(t.editor().Text4, QString()));
         ASSERT_TRUE(t.user().click(t.editor().Label5));
         ASSERT_TRUE(t.user().typeText(t.editor().Text5, QStringLiteral("08:15")));
     },
     "26/12/14", "20' DATE", "2026/12/14", "08:15J "},
    {"contactEditor_calendarDayPicked", 4, Save::Correction,
     [](ShownDate& t) {
         ASSERT_TRUE(t.user().click(t.editor().Label4));
         ASSERT_TRUE(t.user().clickDay(t.calendar().MonthView1, plat::text::DateSerial(1999, 12, 31)));
     },
     "99/12/31", "19' DATE", "1999/12/31", "05:00J "},
    // The day a hundred years after the record's own: the same "yy/mm/dd" in the box, another century.
    {"contactEditor_calendarDayOfAnotherCentury", 1, Save::Correction,
     [](ShownDate& t) {
         ASSERT_TRUE(t.user().click(t.editor().Label4));
         ASSERT_TRUE(t.user().clickDay(t.calendar().MonthView1, plat::text::DateSerial(2099, 6, 10)));
     },
     "99/06/10", "20' DATE", "2099/06/10", "12:00J "},
    {"contactEditor_callSearchWithoutAContact", 2, Save::None,
     [](ShownDate& t) {
         ASSERT_TRUE(t.typeOver(t.editor().Text1, QStringLiteral("JH9QQQ")));
         ASSERT_TRUE(t.user().key(t.editor().Text1, ui::vbKeyReturn));
     },
     "26/12/14", "20' DATE", "", ""},
    {"contactEditor_newContactStarted", 2, Save::None, [](ShownDate& t) { ASSERT_TRUE(t.user().click(t.editor().Command11)); },
     "26-12-14", "20' DATE", "", ""},
    {"popupEditor_utcTickedOn2000_01_01_0500Jst", 4, Save::Popup,
     [](ShownDate& t) { ASSERT_TRUE(t.user().click(t.popup().Check4)); }, "99/12/31", "19' DATE", "1999/12/31", "20:00U "},
    {"popupEditor_j24TickedOn1999_12_31_2200Utc", 3, Save::Popup,
     [](ShownDate& t) { ASSERT_TRUE(t.user().click(t.popup().Check3)); }, "00/01/01", "20' DATE", "2000/01/01", "07:00J "},
    {"popupEditor_fullDateTyped", 2, Save::Popup,
     [](ShownDate& t) { ASSERT_TRUE(t.typeOver(t.popup().Text4, QStringLiteral("2000/01/05"))); }, "2000/01/05", "19' DATE",
     "2000/01/05", "21:00J "},
};

void PrintTo(const DateRoad& r, std::ostream* os) { *os << r.name; }

class EveryDateRoad : public ShownDate, public ::testing::WithParamInterface<DateRoad> {};

TEST_P(EveryDateRoad, setsTheCenturyWithTheDate_andTheSaveStoresTheDayShown) {
    const DateRoad& r = GetParam();
    if (r.save == Save::Popup) openPopup(r.row);
    else pickRow(r.row);
    r.act(*this);
    const RecordControls c = r.save == Save::Popup ? recordControls(popup()) : recordControls(e());
    EXPECT_EQ(c.box(4).Text(), QString::fromLatin1(r.box));
    EXPECT_EQ(c.Label4->Caption(), QString::fromLatin1(r.heading));
    if (r.save == Save::None) return;
    if (r.save == Save::Correction) correctionSave();
    else ASSERT_TRUE(input->click(popup().Command2));
    const QslRec stored = recordWithCard(sixDigits(r.row));
    EXPECT_EQ(stored.DATE, QString::fromLatin1(r.date));
    EXPECT_EQ(stored.TIME, QString::fromLatin1(r.time));
    expectFileTablesAndListAgree(5);
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryDateRoad, ::testing::ValuesIn(kDateRoads),
                         [](const ::testing::TestParamInfo<DateRoad>& info) { return std::string(info.param.name); });

// Both roads to the add dialog from a model contact of 1999: the dialog names today's date and
// the next card number, and the record stored carries both; it is the newest contact, the last
// card number is its number, no card number is in the log twice, and the list's range labels
// name the records it lists.
enum class AddRoad { AddSaveButton, EnterInQth2 };
class AddFromAModelOf1999 : public ShownDate, public ::testing::WithParamInterface<AddRoad> {};

TEST_P(AddFromAModelOf1999, storesTheDateAndCardNumberTheDialogNames) {
    pickRow(4);
    startAdd(QStringLiteral("ja1aaa"));
    ASSERT_EQ(e().loaded.recno, 1);
    EXPECT_EQ(e().Label4.Caption(), QStringLiteral("19' DATE"));
    if (GetParam() == AddRoad::AddSaveButton) ASSERT_TRUE(input->click(e().Command3));
    else ASSERT_TRUE(input->key(e().Text15, ui::vbKeyReturn));
    ASSERT_TRUE(dialog().Visible());
    EXPECT_EQ(dialog().Label8.Caption(), QStringLiteral("2026/12/14"));
    EXPECT_EQ(dialog().Label9.Caption(), QStringLiteral("10:30"));
    EXPECT_EQ(dialog().Label12.Caption(), QStringLiteral("000006 番"));
    EXPECT_EQ(e().Text3.Text(), QStringLiteral("000006"));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(dialog().Command1));
    ASSERT_EQ(M().iRECCNT, 6);
    expectFileTablesAndListAgree(6);
    const QslRec added = fileRecord(6);
    EXPECT_EQ(trimmedField(added.CALL), QStringLiteral("JA1AAA"));
    EXPECT_EQ(added.DATE, QStringLiteral("2026/12/14"));
    EXPECT_EQ(added.TIME, QStringLiteral("10:30J "));
    EXPECT_EQ(added.CARDNO, QStringLiteral("000006"));
    EXPECT_EQ(item(kLastCard), QStringLiteral("000006"));
    expectNoCardNumberTwice();
    EXPECT_EQ(list().TextMatrix(list().Row(), QslCol::CARDNO), QStringLiteral("000006"));
    EXPECT_EQ(lists().Label9.Caption(), QStringLiteral("000001"));
    EXPECT_EQ(lists().Label5.Caption(), QStringLiteral("000006"));
    // The other records are as they were.
    const std::vector<QslRec> before = turnOfTheCentury();
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(fileRecord(k), decodeQslRec(encodeQslRec(before[size_t(k - 1)]))) << k;
}

INSTANTIATE_TEST_SUITE_P(Roads, AddFromAModelOf1999, ::testing::Values(AddRoad::AddSaveButton, AddRoad::EnterInQth2),
                         [](const ::testing::TestParamInfo<AddRoad>& info) {
                             return std::string(info.param == AddRoad::AddSaveButton ? "addSaveButton" : "enterInQth2");
                         });

// A date and a time typed into either editor, over the newest contact (of 2001, under "20' DATE"):
// stored in the record's form ("yyyy/mm/dd", "hh:mm" and the zone), or refused with a message and
// nothing written.
TEST_F(ShownDate, typedDateOrTime_isStoredInTheRecordsForm_orRefused_inBothEditors) {
    struct Case {
        int box;  // 4 date, 5 time
        const char* typed;
        const char* stored;  // empty: refused
    };
    const Case cases[] = {
        {5, "1905", "19:05J "},    {5, "905", ""},                  {5, "9:05", "09:05J "},
        {5, "19:", ""},            {5, "2405", ""},                 {5, "", ""},
        {4, "2000/1/5", "2000/01/05"}, {4, "01/1/5", "2001/01/05"}, {4, "01/02/29", ""},
        {4, "3/4", ""},
    };
    for (const bool inPopup : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(inPopup ? "pop-up editor, " : "contact editor, ") + (c.box == 4 ? "date " : "time ") + c.typed);
            if (inPopup) openPopup(5);
            else pickRow(5);
            const RecordControls controls = inPopup ? recordControls(popup()) : recordControls(e());
            ASSERT_TRUE(retype(controls.box(c.box), QString::fromLatin1(c.typed)));
            const QByteArray before = logFile();
            const size_t shown = boxes().size();
            if (inPopup) ASSERT_TRUE(input->click(popup().Command2));
            else correctionSave();
            if (*c.stored == 0) {
                ASSERT_GT(boxes().size(), shown);
                EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("何も保存していません"))) << boxes().back().prompt.toStdString();
                EXPECT_EQ(logFile(), before);
                if (inPopup) {
                    svc.dialogs.queueAnswer(ui::vbYes);  // the refused text is given up by the close
                    ASSERT_TRUE(input->click(popup().Command3));
                }
                continue;
            }
            // The contact stays the newest: record 5.
            EXPECT_EQ(trimmedField(fileRecord(5).CARDNO), QStringLiteral("000005"));
            EXPECT_EQ(c.box == 4 ? fileRecord(5).DATE : fileRecord(5).TIME, QString::fromLatin1(c.stored));
        }
    }
}

// Enter in the contact editor's time box shows a time typed without its colon as it is stored.
TEST_F(ShownDate, timeTypedWithoutItsColon_isShownAsStoredOnEnter) {
    pickRow(5);
    ASSERT_TRUE(retype(e().Text5, QStringLiteral("1905")));
    ASSERT_TRUE(input->key(e().Text5, ui::vbKeyReturn));
    EXPECT_EQ(e().Text5.Text(), QStringLiteral("19:05"));
    ASSERT_TRUE(retype(e().Text5, QStringLiteral("19")));
    ASSERT_TRUE(input->key(e().Text5, ui::vbKeyReturn));
    EXPECT_EQ(e().Text5.Text(), QStringLiteral("19:"));
}

// A date typed with a four-digit year that names no real day stays as typed on Enter (cut to
// "yy/mm/dd" under the heading it would be a real day of another century), and the save refuses it.
TEST_F(ShownDate, fullDateOfNoRealDay_staysAsTypedOnEnter_andIsRefused) {
    for (const char* typed : {"1900/02/29", "2100/02/29", "1999/02/29"}) {
        SCOPED_TRACE(typed);
        pickRow(4);
        ASSERT_EQ(e().Label4.Caption(), QStringLiteral("20' DATE"));
        ASSERT_TRUE(retype(e().Text4, QString::fromLatin1(typed)));
        ASSERT_TRUE(input->key(e().Text4, ui::vbKeyReturn));
        EXPECT_EQ(e().Text4.Text(), QString::fromLatin1(typed));
        const QByteArray before = logFile();
        const size_t shown = boxes().size();
        correctionSave();
        ASSERT_GT(boxes().size(), shown);
        EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("何も保存していません"))) << boxes().back().prompt.toStdString();
        EXPECT_EQ(logFile(), before);
    }
}

// While the add dialog is open the editor's no-card and delivery boxes change what the card box
// shows; the contact added still takes the next card number, never the number of the model contact
// or of another record. (The pop-up editor cannot stand beside the dialog: the row it is opened on
// is loaded into the editor, and the dialog closes with the contact it named.)
struct CardRoad {
    const char* name;
    bool beforeDialog;  // act before "追加保存" (the dialog not yet open)
    void (*act)(ShownDate&);
};

const CardRoad kCardRoads[] = {
    {"noCardBoxOnAndOff", false,
     [](ShownDate& t) {
         ASSERT_TRUE(t.user().click(t.editor().Check8));
         ASSERT_TRUE(t.user().click(t.editor().Check8));
     }},
    {"iBoxOffAndOn", false,
     [](ShownDate& t) {
         ASSERT_TRUE(t.user().click(t.editor().Check9));
         ASSERT_TRUE(t.user().click(t.editor().Check9));
     }},
    // The no-card box pressed on the model keeps the model's card number aside.
    {"noCardBoxOnTheModel_thenIBoxOffAndOn", true,
     [](ShownDate& t) { ASSERT_TRUE(t.user().click(t.editor().Check8)); }},
};

void PrintTo(const CardRoad& r, std::ostream* os) { *os << r.name; }

class CardOfTheAdd : public ShownDate, public ::testing::WithParamInterface<CardRoad> {};

TEST_P(CardOfTheAdd, isTheNextCardNumber_whateverTheCardBoxesDid) {
    const CardRoad& r = GetParam();
    pickRow(4);
    startAdd(QStringLiteral("ja1xyz"));
    ASSERT_EQ(e().loaded.recno, 2);
    if (r.beforeDialog) r.act(*this);
    ASSERT_TRUE(input->click(e().Command3));
    ASSERT_TRUE(dialog().Visible());
    if (r.beforeDialog) {
        ASSERT_TRUE(input->click(e().Check9));
        ASSERT_TRUE(input->click(e().Check9));
    } else {
        r.act(*this);
    }
    EXPECT_NE(dialog().Label12.Caption(), QStringLiteral("000002"));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(dialog().Command1));
    ASSERT_EQ(M().iRECCNT, 6);
    EXPECT_EQ(fileRecord(6).CARDNO, QStringLiteral("000006"));
    EXPECT_EQ(item(kLastCard), QStringLiteral("000006"));
    expectNoCardNumberTwice();
}

INSTANTIATE_TEST_SUITE_P(Roads, CardOfTheAdd, ::testing::ValuesIn(kCardRoads),
                         [](const ::testing::TestParamInfo<CardRoad>& info) { return std::string(info.param.name); });

// "新規保存" in the pop-up editor adds a copy of the record it shows: the copy is stored with the
// next card number (told), not the number the record keeps; a number no record holds, typed into
// the card box, is stored as typed. The last card number follows either.
TEST_F(ShownDate, popupNewSave_storesACardNumberNoOtherRecordHolds) {
    struct Case {
        const char* typed;  // nullptr: the card box as loaded
        const char* stored;
        bool told;
    };
    const Case cases[] = {{nullptr, "000006", true}, {"000009", "000009", false}};
    int count = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "as loaded");
        openPopup(2);
        if (c.typed) ASSERT_TRUE(retype(popup().Text3, QString::fromLatin1(c.typed)));
        const size_t shown = boxes().size();
        ASSERT_TRUE(input->click(popup().Command1));
        ASSERT_EQ(M().iRECCNT, ++count);
        // The copy, of 1999/12/30, is stored in its place in time.
        const QslRec copy = recordWithCard(QString::fromLatin1(c.stored));
        EXPECT_EQ(trimmedField(copy.CALL), QStringLiteral("JA1XYZ"));
        EXPECT_EQ(copy.DATE, QStringLiteral("1999/12/30"));
        EXPECT_EQ(item(kLastCard), QString::fromLatin1(c.stored));
        EXPECT_EQ(boxes().size() > shown, c.told);
        if (c.told)
            EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("次のカード番号 %1").arg(QString::fromLatin1(c.stored))))
                << boxes().back().prompt.toStdString();
        expectNoCardNumberTwice();
    }
}

// Once "新規追加" has emptied the boxes for a new contact no stored record stands behind them: a
// correction save, whose button comes back after a call refused at the prompt or once the add mark
// is pressed off, writes nothing over the record shown before.
TEST_F(ShownDate, newContactStarted_isNoRecordToCorrect) {
    const std::pair<const char*, void (*)(ShownDate&)> roads[] = {
        {"a call refused at the prompt, a name typed",
         [](ShownDate& t) {
             ASSERT_TRUE(t.user().typeText(t.prompt().Text1, QStringLiteral("ja1")));
             ASSERT_TRUE(t.user().key(t.prompt().Text1, ui::vbKeyReturn));
             ASSERT_TRUE(t.typeOver(t.editor().Text2, QStringLiteral("Jiro")));
             ASSERT_TRUE(t.user().key(t.editor().Text2, ui::vbKeyReturn));
         }},
        {"a call taken at the prompt, the add mark pressed off",
         [](ShownDate& t) {
             ASSERT_TRUE(t.user().typeText(t.prompt().Text1, QStringLiteral("ja1aaa")));
             ASSERT_TRUE(t.user().key(t.prompt().Text1, ui::vbKeyReturn));
             ASSERT_TRUE(t.user().mouseDown(t.editor().Text1));
             ASSERT_TRUE(t.user().typeText(t.editor().Text6, QStringLiteral("5")));
         }},
    };
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        pickRow(4);
        const QByteArray before = logFile();
        ASSERT_TRUE(input->click(e().Command11));
        road(*this);
        ASSERT_TRUE(e().Command1.Enabled());
        const size_t shown = boxes().size();
        correctionSave();
        EXPECT_EQ(logFile(), before);
        ASSERT_GT(boxes().size(), shown);
        EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("何も保存していません"))) << boxes().back().prompt.toStdString();
        ASSERT_TRUE(input->click(e().Command2));
    }
}

// An add whose boxes name no station is refused with a message and writes nothing: the name a
// search without contacts puts there ("交信無"), or no call sign (a call refused at the prompt).
// The refusal leaves the editor, the list and the dialog as the press found them, the add still
// to be saved (no correction armed, the list not searched again); once the box is put right the
// dialog's "保 存" adds the contact under the numbers it names.
TEST_F(ShownDate, addWithoutAStation_isRefused_andSavedOnceTheBoxIsPutRight) {
    struct Road {
        const char* call;
        const char* told;
        ui::TextBox Form15::*box;
        const char* typed;
        const char* stored;  // the field the typing fills, as stored
    };
    const Road roads[] = {{"ja9zzz", "交信無", &Form15::Text2, "Jiro", "Jiro"}, {"ja1", "CALL", &Form15::Text1, "ja1zzz", "JA1ZZZ"}};
    int count = 5;
    for (const Road& r : roads) {
        SCOPED_TRACE(r.call);
        pickRow(4);
        // A correction saved first: its status line is no word on the add that follows.
        ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
        correctionSave();
        ASSERT_EQ(e().Label23.Caption(), QStringLiteral(" 4番　訂 正 完 了"));
        const QByteArray before = logFile();
        ASSERT_TRUE(input->click(e().Command11));
        ASSERT_TRUE(input->typeText(prompt().Text1, QString::fromLatin1(r.call)));
        ASSERT_TRUE(input->key(prompt().Text1, ui::vbKeyReturn));
        if (e().Text1.Text().size() > 0) ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
        ASSERT_TRUE(input->click(e().Command3));
        ASSERT_TRUE(dialog().Visible());
        // What the press finds.
        const RecordControls c = recordControls(e());
        std::vector<QString> shown;
        for (int n = 1; n <= 22; ++n) shown.push_back(c.box(n).Text());
        const auto checks = c.flagValues();
        const QString mode = M().sMODE, header = e().Frame1.Caption(), bar = form<Form10>().Frame1.Caption();
        const auto mark = e().Label1.BackColor();
        const bool correction = e().Command1.Enabled(), add = e().Command3.Enabled();
        const QStringList listed = listCells();
        const QString status = lists().Label18.Caption();
        const QString day = dialog().Label8.Caption(), card = dialog().Label12.Caption();

        svc.dialogs.queueAnswer(ui::vbYes);
        const size_t told = boxes().size();
        ASSERT_TRUE(input->click(dialog().Command1));
        EXPECT_EQ(logFile(), before);
        EXPECT_EQ(M().iRECCNT, count);
        EXPECT_EQ(item(kLastCard), sixDigits(count));
        ASSERT_GT(boxes().size(), told);
        EXPECT_TRUE(boxes().back().prompt.contains(QString::fromUtf8(r.told))) << boxes().back().prompt.toStdString();
        EXPECT_EQ(e().Label23.Caption(), QString());
        for (int n = 1; n <= 22; ++n) EXPECT_EQ(c.box(n).Text(), shown[size_t(n - 1)]) << "Text" << n;
        EXPECT_EQ(c.flagValues(), checks);
        EXPECT_EQ(M().sMODE, mode);
        EXPECT_EQ(e().Frame1.Caption(), header);
        EXPECT_EQ(form<Form10>().Frame1.Caption(), bar);
        EXPECT_EQ(e().Label1.BackColor(), mark);
        EXPECT_EQ(e().Command1.Enabled(), correction);
        EXPECT_EQ(e().Command3.Enabled(), add);
        EXPECT_EQ(listCells(), listed);
        EXPECT_EQ(lists().Label18.Caption(), status);
        ASSERT_TRUE(dialog().Visible());
        EXPECT_EQ(dialog().Label8.Caption(), day);
        EXPECT_EQ(dialog().Label12.Caption(), card);

        ASSERT_TRUE(retype(e().*r.box, QString::fromLatin1(r.typed)));
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(dialog().Command1));
        ASSERT_FALSE(program->isLoaded("Form25"));
        ++count;
        expectFileTablesAndListAgree(count);
        const QslRec added = recordWithCard(sixDigits(count));
        EXPECT_EQ(trimmedField(r.box == &Form15::Text2 ? added.NAME : added.CALL), QString::fromLatin1(r.stored));
        EXPECT_EQ(added.DATE, QStringLiteral("2026/12/14"));
        EXPECT_EQ(item(kLastCard), sixDigits(count));
        expectNoCardNumberTwice();
    }
}

// Once the add dialog has given the boxes the new contact's card number, date and time, they are
// no record to correct: the correction save, whose button comes back once the add mark is pressed
// off and a name confirmed, writes nothing over the contact that served as the model, after a
// No at the dialog's question or a save refused there.
TEST_F(ShownDate, addDialogsBoxes_areNoCorrectionOfTheModelContact) {
    const std::pair<const char*, void (*)(ShownDate&)> roads[] = {
        {"No at the question",
         [](ShownDate& t) {
             t.answerNext(ui::vbNo);
             ASSERT_TRUE(t.user().click(t.dialog().Command1));
         }},
        {"the call emptied, the save refused, the call typed again",
         [](ShownDate& t) {
             ASSERT_TRUE(t.user().mouseDown(t.editor().Text1));
             ASSERT_TRUE(t.typeOver(t.editor().Text1, QString()));
             t.answerNext(ui::vbYes);
             ASSERT_TRUE(t.user().click(t.dialog().Command1));
             ASSERT_TRUE(t.typeOver(t.editor().Text1, QStringLiteral("JA1AAA")));
         }},
    };
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        pickRow(4);
        const QByteArray before = logFile();
        startAdd(QStringLiteral("ja1aaa"));
        ASSERT_EQ(e().loaded.recno, 1);
        ASSERT_TRUE(input->click(e().Command3));
        road(*this);
        ASSERT_TRUE(input->mouseDown(e().Text1));
        ASSERT_TRUE(input->key(e().Text2, ui::vbKeyReturn));
        ASSERT_TRUE(e().Command1.Enabled());
        const size_t shown = boxes().size();
        ASSERT_TRUE(input->click(e().Command1));
        EXPECT_EQ(logFile(), before);
        EXPECT_EQ(item(kLastCard), QStringLiteral("000005"));
        ASSERT_EQ(boxes().size(), shown + 1);
        EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("何も保存していません"))) << boxes().back().prompt.toStdString();
        ASSERT_TRUE(input->click(dialog().Command2));
    }
}

// Once the add dialog has stamped the boxes with the new contact, "削 除" has no record shown to
// delete: the contact that served as the model (record 1, which the user never picked) stays,
// whichever road opened the dialog and also after a No at its question.
TEST_F(ShownDate, addDialogsBoxes_deleteNoRecord) {
    const std::pair<const char*, void (*)(ShownDate&)> roads[] = {
        {"追加保存", [](ShownDate& t) { ASSERT_TRUE(t.user().click(t.editor().Command3)); }},
        {"Enter in QTH2", [](ShownDate& t) { ASSERT_TRUE(t.user().key(t.editor().Text15, ui::vbKeyReturn)); }},
        {"追加保存, then No at the question",
         [](ShownDate& t) {
             ASSERT_TRUE(t.user().click(t.editor().Command3));
             t.answerNext(ui::vbNo);
             ASSERT_TRUE(t.user().click(t.dialog().Command1));
         }},
    };
    const QByteArray before = logFile();
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        pickRow(4);
        startAdd(QStringLiteral("ja1aaa"));
        ASSERT_EQ(e().loaded.recno, 1);
        road(*this);
        ASSERT_TRUE(dialog().Visible());
        const size_t shown = boxes().size();
        ASSERT_TRUE(input->click(e().Command7));
        EXPECT_EQ(logFile(), before);
        EXPECT_EQ(M().iRECCNT, 5);
        ASSERT_EQ(boxes().size(), shown + 1);
        EXPECT_EQ(boxes().back().title, QStringLiteral(" ★ 一行削除"));
        EXPECT_TRUE(boxes().back().prompt.endsWith(QStringLiteral("何も削除していません。"))) << boxes().back().prompt.toStdString();
        ASSERT_TRUE(input->click(dialog().Command2));
    }
}

// A "新規保存" of the pop-up editor refused at its boxes leaves the window showing its record with
// its own card number (the next one was meant for the copy): a correction then keeps the record's
// card number.
TEST_F(ShownDate, popupNewSaveRefused_keepsTheRecordsOwnCardNumber) {
    openPopup(2);
    ASSERT_TRUE(retype(popup().Text5, QStringLiteral("99:99")));
    const QByteArray before = logFile();
    const QString mode = M().sMODE;
    ASSERT_TRUE(input->click(popup().Command1));
    EXPECT_EQ(logFile(), before);
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("Time「99:99」"))) << boxes().back().prompt.toStdString();
    EXPECT_EQ(popup().Text3.Text(), QStringLiteral("000002"));
    EXPECT_EQ(item(kLastCard), QStringLiteral("000005"));
    EXPECT_EQ(M().sMODE, mode);
    ASSERT_TRUE(retype(popup().Text5, QStringLiteral("21:05")));
    ASSERT_TRUE(input->click(popup().Command2));
    const QslRec corrected = fileRecord(2);
    EXPECT_EQ(corrected.CARDNO, QStringLiteral("000002"));
    EXPECT_EQ(corrected.TIME, QStringLiteral("21:05J "));
    EXPECT_EQ(item(kLastCard), QStringLiteral("000005"));
    expectNoCardNumberTwice();
}

}  // namespace
}  // namespace editor_testing
