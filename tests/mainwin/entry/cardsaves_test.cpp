// What the main window's saves take from the card: the date with the century of the date shown and
// the time as "hh:mm" (or a refusal that says why), the call and the record the card shows (never
// the work row's last search row, a tag holding a card number, or a record the card no longer
// shows), and a failed card save that claims nothing.
#include "card_writes_fixture.h"
#include "file_size_limit.h"
#include "lists/detail/form7.h"
#include "platform/text/vbdate.h"
#include "store/logtables.h"

#include <functional>
#include <stdexcept>

using namespace plovane;

namespace {

using plat::text::FormatDate;

// Twelve contacts as the other card tests have them, but records 2 to 4 made on the last evening
// of 1999, record 9 a 7N station whose card number (4) is another record's number, and record 10
// stored without a time of day.
class CardSaves : public entry_testing::CardWrites {
protected:
    std::vector<QslRec> log() override {
        std::vector<QslRec> records = lifecycle_testing::contacts(12);
        for (int n = 2; n <= 4; ++n) {
            records[size_t(n - 1)].DATE = QStringLiteral("1999/12/31");
            records[size_t(n - 1)].TIME = QStringLiteral("23:45J");
        }
        records[8].CALL = QStringLiteral("7N4AAB");
        records[8].CARDNO = QStringLiteral("000004");
        records[9].TIME.clear();
        return records;
    }
    QString today() { return FormatDate(svc.clock.now, QStringLiteral("yyyy/mm/dd")); }
    QString lastPrompt() { return svc.dialogs.shown().empty() ? QString() : svc.dialogs.shown().back().prompt; }
    // A time typed key by key into the time box (its typing help adds the colon), then Enter.
    void typeTime(const char* keys) {
        ASSERT_TRUE(input->mouseDown(f().Text29));
        typeAndEnter(f().Text29, QString::fromUtf8(keys));
    }
    // A correction the save refuses: its message, and not a byte of the log written.
    void expectRefused(const char* start) {
        const QByteArray before = logBytes();
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(f().Command14));
        EXPECT_EQ(logBytes(), before);
        EXPECT_EQ(lastTitle(), "訂正保存");
        EXPECT_TRUE(lastPrompt().startsWith(QString::fromUtf8(start))) << lastPrompt().toStdString();
        EXPECT_TRUE(lastPrompt().endsWith(QStringLiteral("記録は書き換えていません。"))) << lastPrompt().toStdString();
    }
};

// The correction reads the date and time boxes as the editors' saves do: a time left half typed
// ("12:3") or a date that names no day is refused with a message, a date typed with one-digit
// month and day is stored "yyyy/mm/dd", a 12-hour time in 24 hours, and a record stored without a
// time keeps it when its time box is left alone.
TEST_F(CardSaves, correction_storesTheDateAndTimeShown_whole_orRefusesThem) {
    browseTo(12);
    svc.dialogs.queueAnswer(ui::vbOK);  // its Enter tells it already
    typeTime("123");
    ASSERT_EQ(f().Text29.Text(), "12:3");
    memo("half a time");
    expectRefused("時刻「12:3」は時刻として読めません。");
    EXPECT_TRUE(f().Command14.Visible()) << "the correction waits for the time";

    typeTime("1234");
    f().Text28.setText(QStringLiteral("24/13/01"));
    expectRefused("日付「24/13/01」は日付として読めません。");

    f().Text28.setText(QStringLiteral("24/5/3"));
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(12, &QslRec::DATE), "2024/05/03");
    EXPECT_EQ(stored(12, &QslRec::TIME), "12:34J");

    M().sQSLI[13] = QStringLiteral("12");  // the 12-hour clock
    browseTo(11);
    ASSERT_EQ(f().Text29.Text(), "10:11 AM");
    typeTime("0330 PM");
    memo("afternoon");
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(11, &QslRec::TIME), "15:30J");

    browseTo(10);
    ASSERT_EQ(f().Text29.Text().trimmed(), "");
    memo("no time of day");
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(10, &QslRec::MEMO1), "no time of day");
    EXPECT_EQ(onDisk(10).TIME.left(5).trimmed(), "") << "a record without a time keeps none";
}

// Today put on a card that showed a contact of 1999 is stored in today's century, on every road
// that puts today into the date box, and the heading shows that century before the question.
TEST_F(CardSaves, todayPutOnTheCardOfAnOlderCentury_isStoredInTodaysCentury) {
    const struct {
        const char* road;
        int recno;
        std::function<void()> walk;
    } roads[] = {
        {"the date box emptied and Enter", 2, [this] { typeAndEnter(f().Text28, QString()); }},
        {"the date heading's calendar opened and closed", 3,
         [this] {
             ASSERT_TRUE(input->click(f().Label22));
             ASSERT_TRUE(input->click(f().Label22));
         }},
        // The name box leaves the placeholder on a new card only; a date box still holding it
        // (as a new card's name left it) takes today at a press in the time box.
        {"the date box's placeholder, then a press in the time box", 4,
         [this] {
             cardSearch("ja4abe");
             ASSERT_EQ(f().shown.recno, 4);
             f().Text28.setText(QStringLiteral(" ? ? ?"));
             ASSERT_TRUE(input->mouseDown(f().Text29));
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        browseTo(r.recno);
        ASSERT_EQ(f().Label22.Caption(), "19'  DATE");
        r.walk();
        EXPECT_EQ(f().Label22.Caption(), "20'  DATE");
        EXPECT_EQ(f().Label4.Caption(), "20'  DATE");
        typeTime("2200");
        memo(r.road);
        correctAnswering(ui::vbYes);
        EXPECT_EQ(stored(r.recno, &QslRec::DATE), today());
    }
}

// A date typed on the card face with its year whole, or confirmed in the large view (which shows
// it so), reaches the entry panel's eight-character box whole as "yy/mm/dd" with its century in
// the heading; a text that names no day is told and changes nothing.
TEST_F(CardSaves, cardFaceDate_withItsYearWhole_reachesTheSaveWhole) {
    browseTo(12);
    typeAndEnter(f().Text1, QStringLiteral("1999/12/30"));
    EXPECT_EQ(f().Text28.Text(), "99/12/30");
    EXPECT_EQ(f().Label22.Caption(), "19'  DATE");
    memo("typed on the card");
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(12, &QslRec::DATE), "1999/12/30");
    // A two-digit year goes to the century nearest the contact's date, as in the entry panel:
    // 00/01/01 on a contact of 1999 is of 2000, not of 1900 under the heading's "19".
    typeAndEnter(f().Text1, QStringLiteral("00/01/01"));
    EXPECT_EQ(f().Label22.Caption(), "20'  DATE");
    memo("the next day");
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(12, &QslRec::DATE), "2000/01/01");

    browseTo(11);
    ASSERT_TRUE(input->click(f().Command1));  // the large view
    ASSERT_EQ(f().Text1.Text(), "2023/05/12");
    ASSERT_TRUE(input->key(f().Text1, ui::vbKeyReturn));
    EXPECT_EQ(f().Text28.Text(), "23/05/12");
    ASSERT_TRUE(input->click(f().Command1));
    EXPECT_EQ(f().Text1.Text(), "23/05/12");
    memo("large view");
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(11, &QslRec::DATE), "2023/05/12");

    svc.dialogs.queueAnswer(ui::vbOK);
    typeAndEnter(f().Text1, QStringLiteral("99/13/01"));
    EXPECT_EQ(lastTitle(), " DATE");
    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("日付「99/13/01」は日付として読めません。"))) << lastPrompt().toStdString();
    EXPECT_EQ(f().Text28.Text(), "23/05/12");
}

// Back from the postal view the current record is the one the card shows. The view browses too,
// and a 7N station's record shown on the way put its card number where the record to come back
// to was kept: the detailed list's delete mark then asked about, and marked, record 4.
// A date the card cannot store (no day, or a year before 100 that the date type would take for
// 1999) is told, and the card face shows again the date its save keeps and then stores.
TEST_F(CardSaves, cardFaceDate_thatCannotBeStored_isToldAndTheCardShowsTheDateKept) {
    for (const char* typed : {"0099/12/30", "99/13/01"}) {
        SCOPED_TRACE(typed);
        browseTo(11);
        svc.dialogs.queueAnswer(ui::vbOK);
        typeAndEnter(f().Text1, QString::fromLatin1(typed));
        EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("日付「%1」は日付として読めません。").arg(QLatin1String(typed))))
            << lastPrompt().toStdString();
        EXPECT_EQ(f().Text1.Text(), "23/05/12");
        EXPECT_EQ(f().Text28.Text(), "23/05/12");
        memo(typed);
        correctAnswering(ui::vbYes);
        EXPECT_EQ(stored(11, &QslRec::DATE), "2023/05/12");
    }
}

TEST_F(CardSaves, backFromThePostalView_theCurrentRecordIsTheOneShown) {
    ASSERT_TRUE(input->click(f().Command28));
    Form7& list = form<Form7>();
    ASSERT_TRUE(list.Visible());
    ASSERT_TRUE(input->clickCell(list.MSHFlexGrid1, 1, 1));
    ASSERT_TRUE(list.Command6.Enabled());
    for (int shownThere : {9, 11}) {
        SCOPED_TRACE(shownThere);
        ASSERT_TRUE(input->click(f().Command6));
        ASSERT_FALSE(f().Label105.Visible()) << "the postal view";
        ASSERT_TRUE(input->scroll(f().HScroll2, shownThere));
        ASSERT_EQ(f().shown.recno, shownThere);
        ASSERT_TRUE(input->click(f().Command6));
        EXPECT_EQ(M().iRECNO, shownThere);

        svc.dialogs.queueAnswer(ui::vbNo);
        ASSERT_TRUE(input->click(list.Command6));
        EXPECT_TRUE(lastTitle().contains(QStringLiteral("RecdNo") + sixDigits(shownThere))) << lastTitle().toStdString();
    }
    EXPECT_EQ(onDisk(4).NAME.trimmed(), "山田") << "no other record marked";
}

// The call-correction box offers the card's own call, never the work row's, which a card search
// that found no earlier contact leaves on the last row it read (record 1, another station): not
// back from the postal view, and not when the box is emptied and confirmed. The new station's
// card is stored with its own call.
TEST_F(CardSaves, callCorrectionBox_onANewStation_offersItsCall_notTheLastRowSearched) {
    cardSearch("jq3new");
    ASSERT_EQ(f().Text12.Text(), "JQ3NEW");
    ASSERT_TRUE(input->click(f().Command6));
    ASSERT_TRUE(input->click(f().Command6));
    EXPECT_EQ(f().Text35.Text(), "JQ3NEW");
    typeAndEnter(f().Text35, QString());
    EXPECT_EQ(f().Text12.Text(), "JQ3NEW");
    EXPECT_EQ(f().Text35.Text(), "JQ3NEW");

    typeAndEnter(f().Text41, QStringLiteral("Taro"));
    memo("new station");
    saveNewCard();
    ASSERT_EQ(M().iRECCNT, 13);
    EXPECT_EQ(stored(13, &QslRec::CALL), "JQ3NEW");
    EXPECT_EQ(stored(1, &QslRec::CALL), "JA1ABB");
}

// Search-and-correct finding the record shown alone leaves the work row on record 1 as well: the
// emptied call-correction box brings back the record's own call, and the correction stores it.
TEST_F(CardSaves, callCorrectionBox_afterASearchFindingTheRecordAlone_bringsBackItsOwnCall) {
    browseTo(5);
    ASSERT_TRUE(input->mouseDown(f().Command11));
    ASSERT_EQ(f().shown.recno, 5);
    typeAndEnter(f().Text35, QString());
    EXPECT_EQ(f().Text12.Text(), "JA5ABF");
    memo("searched alone");
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(5, &QslRec::CALL), "JA5ABF");
    EXPECT_EQ(stored(5, &QslRec::MEMO1), "searched alone");
}

// The entry-panel name starts a new contact over the card: today, now, no address. The card no
// longer shows the browsed record, so no correction is offered that would store today's date
// over that contact and empty its address; the new card's road saves the new contact as before.
TEST_F(CardSaves, nameStartingANewContact_offersNoCorrectionOfTheRecordItReplaced) {
    browseTo(5);
    memo("offered first");
    ASSERT_TRUE(f().Command14.Visible());
    const QByteArray before = logBytes();
    // The new contact's fields would replace the memo typed: asked first, No keeps it.
    svc.dialogs.queueAnswer(ui::vbNo);
    typeAndEnter(f().Text41, QStringLiteral("Ken"));
    EXPECT_EQ(lastTitle(), "NAME");
    EXPECT_EQ(f().Text38.Text(), "offered first");
    EXPECT_EQ(f().Text28.Text(), "23/05/06");
    svc.dialogs.queueAnswer(ui::vbYes);
    typeAndEnter(f().Text41, QStringLiteral("Ken"));
    EXPECT_EQ(f().Text28.Text(), FormatDate(svc.clock.now, QStringLiteral("yy/mm/dd")));
    EXPECT_EQ(f().Text33.Text(), "");
    EXPECT_FALSE(f().Command14.Visible());
    EXPECT_FALSE(f().Label21.Visible()) << "nor its status";
    memo("after the name");
    EXPECT_FALSE(f().Command14.Visible());
    EXPECT_EQ(logBytes(), before);
    EXPECT_EQ(stored(5, &QslRec::DATE), "2023/05/06");
    EXPECT_EQ(stored(5, &QslRec::QTH1), "東京都千代田区");

    // The new contact typed there is not saved: the new card asks before it drops it.
    svc.dialogs.queueAnswer(ui::vbYes);
    newCardFor("ja5abf");
    EXPECT_EQ(svc.dialogs.shown().back().title, "新規発行");
    ASSERT_EQ(f().shown.recno, 5);
    typeAndEnter(f().Text41, QStringLiteral("Ken"));
    memo("a new contact");
    saveNewCard();
    ASSERT_EQ(M().iRECCNT, 13);
    EXPECT_EQ(stored(13, &QslRec::CALL), "JA5ABF");
    EXPECT_EQ(stored(13, &QslRec::NAME), "Ken");
    EXPECT_EQ(stored(13, &QslRec::DATE), today());
    EXPECT_EQ(stored(5, &QslRec::NAME), "山田");
}

// The card's name on a new contact puts the date still to come in the date box: a date the user
// typed there first is asked for; No keeps it and the name waits, Yes goes on. Nothing typed there,
// nothing is asked.
TEST_F(CardSaves, cardNameOnANewContact_asksBeforeItClearsATypedDate) {
    for (const bool typedDate : {false, true}) {
        SCOPED_TRACE(typedDate ? "a date typed" : "no date typed");
        cardSearch("jq3new");
        if (typedDate) {
            f().Text28.setText(QString());
            ASSERT_TRUE(input->typeText(f().Text28, QStringLiteral("26/12/01")));
        }
        const size_t asked = svc.dialogs.shown().size();
        if (typedDate) {
            svc.dialogs.queueAnswer(ui::vbNo);
            typeAndEnter(f().Text40, QStringLiteral("Ken"));
            ASSERT_EQ(svc.dialogs.shown().size(), asked + 1);
            EXPECT_EQ(lastTitle(), "NAME");
            EXPECT_EQ(f().Text28.Text(), "26/12/01");
            svc.dialogs.queueAnswer(ui::vbYes);
        }
        typeAndEnter(f().Text40, QStringLiteral("Ken"));
        EXPECT_EQ(svc.dialogs.shown().size(), asked + (typedDate ? 2 : 0));
        EXPECT_EQ(f().Text28.Text(), Form1::kDatePlaceholder);
        EXPECT_EQ(f().Text41.Text(), "Ken");
        if (!typedDate) svc.dialogs.queueAnswer(ui::vbYes);  // "Ken" is given up for the next round's search
    }
}

// The size button's way back to the small view leaves "QSL保存" as it was: off on a browsed record
// (a press would only beep), on while a new card is issued.
TEST_F(CardSaves, sizeButton_leavesTheIssueSaveWhereItStores) {
    browseTo(5);
    ASSERT_FALSE(f().Command2.Enabled());
    ASSERT_TRUE(input->click(f().Command1));
    ASSERT_TRUE(input->click(f().Command1));
    EXPECT_FALSE(f().Command2.Enabled());

    newCardFor("ja5abf");
    memo("a new contact");
    ASSERT_TRUE(f().Command2.Enabled());
    ASSERT_TRUE(input->click(f().Command1));
    ASSERT_TRUE(input->click(f().Command1));
    EXPECT_TRUE(f().Command2.Enabled());
}

// A card that cannot be written (the disk full) is said, and nothing on the window claims it was
// saved: no " 追加保存OK ", the record count as it is.
TEST_F(CardSaves, cardSaveThatCannotWrite_claimsNothing) {
    newCardFor("jq3new");
    typeAndEnter(f().Text41, QStringLiteral("Taro"));
    memo("disk full");
    ASSERT_TRUE(input->click(f().Command2));
    const QByteArray before = logBytes();
    {
        FileSizeLimit full(before.size());
        ASSERT_TRUE(full.active());
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(form<Form22>().Command1));
    }
    EXPECT_EQ(logBytes(), before);
    EXPECT_EQ(M().iRECCNT, 12);
    EXPECT_TRUE(lastPrompt().contains(QStringLiteral("カードは保存されていません"))) << lastPrompt().toStdString();
    EXPECT_NE(f().Label21.Caption().trimmed(), "追加保存OK");
    EXPECT_EQ(f().Label27.Caption(), "000012");
    EXPECT_EQ(f().Text43.Text(), "000012");
}

// A card search for a station without contacts leaves "***" in the name boxes: no save stores it,
// for a name that begins with "*" reads back as the delete mark and the new contact would be
// listed as deleted. The save is refused with a message and nothing written; a name given is then
// stored, and so is the "NoNeme" that Enter in the emptied box gives.
TEST_F(CardSaves, cardSearchsNameMark_isNotStored_aNameGivenOrNoneIs) {
    struct Case { const char* call; const char* name; } cases[] = {{"jq5nac", "Hana"}, {"jq5nad", ""}};
    const auto shownName = [](const Case& c) {
        return *c.name ? QString::fromUtf8(c.name) : QStringLiteral("NoNeme");
    };
    int records = M().iRECCNT;
    for (const Case& c : cases) {
        const std::string which = std::string("then \"") + c.name + "\"";
        cardSearch(c.call);
        ASSERT_EQ(f().Text40.Text(), "***") << which;
        memo("no name yet");
        const QByteArray before = logBytes();
        svc.dialogs.queueAnswer(ui::vbOK);
        saveNewCard();
        EXPECT_EQ(logBytes(), before) << which;
        EXPECT_EQ(M().iRECCNT, records) << which;
        EXPECT_TRUE(lastPrompt().contains(QStringLiteral("名前が「***」のままです")))
            << which << ": " << lastPrompt().toStdString();

        ASSERT_TRUE(input->mouseDown(f().Text41)) << which;
        // A name given: the memo typed goes with the new contact's fields, asked first.
        if (*c.name) svc.dialogs.queueAnswer(ui::vbYes);
        typeAndEnter(f().Text41, QString::fromUtf8(c.name));
        if (*c.name) EXPECT_EQ(lastTitle(), "NAME") << which;
        memo("name given");
        saveNewCard();
        ASSERT_EQ(M().iRECCNT, ++records) << which;
        EXPECT_EQ(stored(records, &QslRec::CALL), QString::fromUtf8(c.call).toUpper()) << which;
        EXPECT_EQ(f().Text40.Text(), shownName(c)) << which;
        EXPECT_EQ(stored(records, &QslRec::NAME), shownName(c)) << which;
        EXPECT_EQ(stored(records, &QslRec::MEMO1), "name given") << which;
    }
}

// A name typed with "*" in front (blanks before it aside) would read back as the delete mark, the
// contact listed as deleted: neither the new card's save nor the correction stores it. Each says
// so and writes nothing; the name given without the "*" is stored.
TEST_F(CardSaves, nameBeginningWithTheDeleteMark_isNotStored_byTheNewCardNorTheCorrection) {
    const QString says = QStringLiteral("」は「*」で始まっています。");
    int records = M().iRECCNT;
    bool refusedBefore = false;
    for (const char* typed : {"*太郎", " *Hana"}) {
        const QString name = QString::fromUtf8(typed).trimmed();
        SCOPED_TRACE(typed);
        if (refusedBefore) svc.dialogs.queueAnswer(ui::vbYes);  // the refused correction is given up
        refusedBefore = true;
        cardSearch("jq3new");
        typeAndEnter(f().Text41, QString::fromUtf8(typed));
        memo("marked name");
        const QByteArray before = logBytes();
        svc.dialogs.queueAnswer(ui::vbOK);
        saveNewCard();
        EXPECT_EQ(logBytes(), before);
        EXPECT_EQ(M().iRECCNT, records);
        EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("名前「") + name + says)) << lastPrompt().toStdString();
        EXPECT_TRUE(lastPrompt().contains(QStringLiteral("カードは保存されていません"))) << lastPrompt().toStdString();

        svc.dialogs.queueAnswer(ui::vbYes);  // the memo typed goes with the new contact's fields
        typeAndEnter(f().Text41, name.mid(1));
        memo("name given");
        saveNewCard();
        ASSERT_EQ(M().iRECCNT, ++records);
        EXPECT_EQ(onDisk(records).NAME.trimmed(), name.mid(1));

        browseTo(5);
        ASSERT_TRUE(input->mouseDown(f().Text40));
        typeAndEnter(f().Text40, QString::fromUtf8(typed));
        memo("marked name");
        expectRefused((QStringLiteral("名前「") + name + says).toUtf8().constData());
        EXPECT_EQ(onDisk(5).NAME.trimmed(), "山田");
    }
}

}  // namespace

// A box of the card face's contact row typed and not handed to the entry panel by Enter (or
// refused at its Enter), or the entry panel's call or name correction typed and not handed to the
// card: the save would store another value than the box shows. Both saves ask first, naming the
// box and its text. No stores nothing and leaves the typing with the focus in its box; Yes stores
// the value the save reads, and the window then shows what was stored.
struct FaceTypingCase {
    const char* box;
    const char* name;  // as the question names the box
    const char* typed;
    QString QslRec::*field;
    bool refusedAtEnter = false;
    bool inThePanel = false;
};

const FaceTypingCase kFaceTyping[] = {
    {"Text1", "DATE", "01/02/03", &QslRec::DATE},
    {"Text2", "TIME", "25:61", &QslRec::TIME, true},
    {"Text3", "RST", "51", &QslRec::RST},
    {"Text4", "MHz", "2400", &QslRec::MHZ},
    {"Text4", "MHz", "14.175", &QslRec::MHZ, true},
    {"Text5", "MODE", "am", &QslRec::MODE},
    {"Text5", "MODE", "rtty", &QslRec::MODE, true},
    {"Text35", "コール訂正", "jh1qqq", &QslRec::CALL, false, true},
    {"Text41", "名前訂正", "Jiro", &QslRec::NAME, false, true},
};

ui::TextBox& faceBox(Form1& f, const char* name) {
    for (ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text35, &f.Text41})
        if (box->name() == QLatin1String(name)) return *box;
    throw std::invalid_argument(name);
}

QString faceTypingPrompt(const FaceTypingCase& c) {
    return QStringLiteral("%1%2「%3」はまだ Enter で渡していません。\n渡さずに保存しますか？（いいえ：入力を続けます）")
        .arg(c.inThePanel ? QString() : QStringLiteral("カードの "), QString::fromUtf8(c.name), QLatin1String(c.typed));
}

TEST_F(CardSaves, faceTypingNotHandedOver_isAskedForByTheCorrection) {
    for (const FaceTypingCase& c : kFaceTyping) {
        SCOPED_TRACE(c.typed);
        browseTo(12);
        const QString storedBefore = stored(12, c.field);
        ui::TextBox& box = faceBox(f(), c.box);
        const QString shownBefore = box.Text();
        memo(c.box);
        box.setText(QString());
        ASSERT_TRUE(input->typeText(box, QString::fromLatin1(c.typed)));
        if (c.refusedAtEnter) {
            svc.dialogs.queueAnswer(ui::vbOK);
            ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
            ASSERT_EQ(lastTitle(), QLatin1Char(' ') + QLatin1String(c.name));
        }
        const QByteArray before = logBytes();
        correctAnswering(ui::vbNo);
        EXPECT_EQ(lastTitle(), "訂正保存");
        EXPECT_EQ(lastPrompt(), faceTypingPrompt(c));
        EXPECT_EQ(logBytes(), before);
        EXPECT_EQ(box.Text(), QLatin1String(c.typed));
        EXPECT_TRUE(box.hasFocus());
        EXPECT_TRUE(f().Command14.Visible());

        svc.dialogs.queueAnswer(ui::vbYes);
        correctAnswering(ui::vbYes);
        EXPECT_EQ(lastTitle(), "  RecodNo 000012 訂正保存しますか？");
        EXPECT_EQ(stored(12, &QslRec::MEMO1), QLatin1String(c.box));
        EXPECT_EQ(stored(12, c.field), storedBefore);
        EXPECT_EQ(box.Text(), shownBefore);
    }
}

TEST_F(CardSaves, faceTypingNotHandedOver_isAskedForByTheIssueSave) {
    newCardFor("jq3new");
    typeAndEnter(f().Text41, QStringLiteral("Jiro"));
    memo("issued");
    ASSERT_TRUE(f().Command2.Enabled());
    ASSERT_TRUE(input->click(f().Command2));
    ASSERT_TRUE(form<Form22>().Visible());
    ui::TextBox& box = f().Text3;
    box.setText(QString());
    ASSERT_TRUE(input->typeText(box, QStringLiteral("51")));
    const QByteArray before = logBytes();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(form<Form22>().Command1));
    EXPECT_EQ(lastTitle(), "QSL保存");
    EXPECT_EQ(lastPrompt(), faceTypingPrompt(kFaceTyping[2]));
    EXPECT_EQ(logBytes(), before);
    EXPECT_EQ(M().iRECCNT, 12);
    EXPECT_TRUE(box.hasFocus());
    ASSERT_TRUE(form<Form22>().Visible()) << "the save is still at hand";

    // Handed over, the save stores it without a question (none is answered here).
    ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
    ASSERT_TRUE(input->click(form<Form22>().Command1));
    ASSERT_EQ(M().iRECCNT, 13);
    EXPECT_EQ(stored(13, &QslRec::CALL), "JQ3NEW");
    EXPECT_EQ(stored(13, &QslRec::RST).left(2), "51");
}

// The date heading's clicks put today on the card, but never over a date the user typed, in the
// entry panel or on the card face, entered or not: the calendar's day pick, or the box emptied,
// brings today.
TEST_F(CardSaves, dateHeading_leavesADateTypedWhereItIs) {
    const struct {
        const char* box;
        bool entered;
    } cases[] = {{"Text28", false}, {"Text28", true}, {"Text1", false}, {"Text1", true}};
    bool typed = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.entered ? " entered" : " not entered"));
        if (typed) svc.dialogs.queueAnswer(ui::vbYes);  // the last round's date is given up
        browseTo(11);
        typed = true;
        ui::TextBox& box = QByteArray(c.box) == "Text1" ? f().Text1 : f().Text28;
        box.setText(QString());
        ASSERT_TRUE(input->typeText(box, QStringLiteral("01/02/03")));
        if (c.entered) ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
        for (int click = 1; click <= 2; ++click) {
            ASSERT_TRUE(input->click(f().Label22));
            EXPECT_EQ(box.Text(), "01/02/03") << "click " << click;
        }
        EXPECT_FALSE(program->isLoaded("Form16"));
    }
    // Emptied, the date box takes today.
    svc.dialogs.queueAnswer(ui::vbYes);
    browseTo(10);
    f().Text28.setText(QString());
    ASSERT_TRUE(input->click(f().Label22));
    EXPECT_EQ(f().Text28.Text(), FormatDate(svc.clock.now, QStringLiteral("yy/mm/dd")));
}

TEST_F(CardSaves, callCorrectionNotHandedOver_isAskedForByTheIssueSave) {
    newCardFor("jq3new");
    typeAndEnter(f().Text41, QStringLiteral("Jiro"));
    ui::TextBox& box = f().Text35;
    box.setText(QString());
    ASSERT_TRUE(input->typeText(box, QStringLiteral("jq3nex")));
    memo("issued");
    ASSERT_TRUE(input->click(f().Command2));
    ASSERT_TRUE(form<Form22>().Visible());
    const QByteArray before = logBytes();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(form<Form22>().Command1));
    EXPECT_EQ(lastTitle(), "QSL保存");
    EXPECT_EQ(lastPrompt(), faceTypingPrompt({"Text35", "コール訂正", "jq3nex", &QslRec::CALL, false, true}));
    EXPECT_EQ(logBytes(), before);
    EXPECT_TRUE(box.hasFocus());
    ASSERT_TRUE(form<Form22>().Visible()) << "the save is still at hand";

    // Yes: the call the card shows is stored, and the window shows it.
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(form<Form22>().Command1));
    ASSERT_EQ(M().iRECCNT, 13);
    EXPECT_EQ(stored(13, &QslRec::CALL), "JQ3NEW");
    EXPECT_EQ(box.Text(), "JQ3NEW");
}

// On the 12-hour clock a time typed with its "AM" or "PM" after a blank is eight characters, which
// Enter leaves as typed: the card face shows the time the save stores, not the first five
// characters typed.
TEST_F(CardSaves, twelveHourTimeTypedWithItsMarker_showsOnTheCardAsStored) {
    M().sQSLI[13] = QStringLiteral("12");  // the 12-hour clock
    const struct {
        const char* keys;
        const char* card;
        const char* stored;
    } cases[] = {
        {"0330 PM", "03:30 PM", "15:30J"},
        {"1205 AM", "12:05 AM", "00:05J"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        browseTo(11);
        typeTime(c.keys);
        EXPECT_EQ(f().Text2.Text(), c.card);
        memo(c.keys);
        correctAnswering(ui::vbYes);
        EXPECT_EQ(stored(11, &QslRec::TIME), c.stored);
    }
}
