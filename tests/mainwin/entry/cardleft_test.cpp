// The card the user leaves: the save window of a new card closes with its card and stores nothing
// after; a card "TOP" emptied is no record to correct; a record shown again takes the correction
// offered on the card before with it; a browsed record turned into a new contact by its name can
// be given up.
#include "card_writes_fixture.h"
#include "lists/detail/form7.h"

#include <functional>

using namespace plovane;

namespace {

class CardLeft : public entry_testing::CardWrites {
protected:
    bool saveWindowLoaded() { return program->isLoaded("Form22"); }
    // "保存" pressed in a save window that is there again, as if the press had arrived late.
    void pressSaveAnyway() {
        form<Form22>().Show();
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(form<Form22>().Command1));
    }
};

// A new card for a station with earlier contacts, stamped by "QSL保存": each road that leaves the
// card closes its save window and takes the stamp's status away, and a "保存" that still arrives says so and stores nothing (no copy
// of the contact the card shows now, with its old date, under the next card number).
TEST_F(CardLeft, saveWindow_closesWithItsCard_andAfterItStoresNothing) {
    struct Road {
        const char* name;
        const char* call;  // the new card's; "ja1ab" finds two earlier contacts, records 11 and 1
        std::function<void()> leave;
        bool asks;  // the time entered on the card issued is asked for; the entry cancel is the user's own
    };
    const Road roads[] = {
        {"record-number jump to the station's own record", "ja5abf", [&] { browseTo(5); }, true},
        {"hit picked in the hit list", "ja1ab", [&] { pickHit(1); }, true},
        {"entry cancel back to the station's record", "ja5abf", [&] { ASSERT_TRUE(input->mouseDown(f().Command24)); }, false},
        {"TOP", "ja5abf", [&] { ASSERT_TRUE(input->click(f().Command3)); }, true},
        {"press in the call box", "ja5abf", [&] { ASSERT_TRUE(input->mouseDown(f().Text12)); }, true},
    };
    const QByteArray before = logBytes();
    const QString lastCard = M().sQSLI[123];
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        if (!f().Frame1.Visible()) openCard();
        if (!f().Command5.Enabled()) ASSERT_TRUE(input->mouseDown(f().Command24));  // back to browsing
        browseTo(5);
        newCardFor(road.call);
        typeAndEnter(f().Text29, QString());  // the time of now
        ASSERT_TRUE(input->click(f().Command2));
        ASSERT_TRUE(saveWindowLoaded());

        ASSERT_EQ(f().Label21.Caption(), " 追加保存 ");
        const size_t asked = svc.dialogs.shown().size();
        if (road.asks) svc.dialogs.queueAnswer(ui::vbYes);
        road.leave();
        EXPECT_EQ(svc.dialogs.shown().size(), asked + (road.asks ? 1 : 0));
        EXPECT_FALSE(saveWindowLoaded());
        // The stamp's status goes with its card, also once "スタート" shows the card again: no
        // save is pending.
        if (!f().Frame1.Visible()) openCard();
        EXPECT_FALSE(f().Label21.Visible() && f().Label21.Caption() == " 追加保存 ");
        pressSaveAnyway();
        EXPECT_EQ(lastTitle(), "QSL保存");
        EXPECT_EQ(logBytes(), before);
        EXPECT_EQ(M().iRECCNT, 12);
        EXPECT_EQ(M().sQSLI[123], lastCard);
    }
}

// A record only shown (no correction offered yet) and typed over without Enter: every road that
// would put another record, an emptied card or a new card into the boxes asks first. No keeps the
// typing on the card with its save offered; Yes goes on. Before, only a correction already offered
// was asked about, and these roads dropped the typing unasked.
TEST_F(CardLeft, typingOverARecordOnlyShown_isAskedAboutByEveryRoadThatReplacesIt) {
    struct Road {
        const char* name;
        std::function<void()> take;
        std::function<void()> back;  // after Yes, to browsing again
    };
    const auto none = [] {};
    const Road roads[] = {
        {"T", [&] { ASSERT_TRUE(input->mouseDown(f().Option2)); }, none},
        {"E", [&] { ASSERT_TRUE(input->mouseDown(f().Option3)); }, none},
        {"record browser", [&] { ASSERT_TRUE(input->scroll(f().HScroll2, 3)); }, none},
        {"record-number jump", [&] {
             ASSERT_TRUE(input->mouseDown(f().Text43));
             typeAndEnter(f().Text43, QStringLiteral("7"));
         }, none},
        {"新規発行", [&] { ASSERT_TRUE(input->click(f().Command5)); }, [&] { ASSERT_TRUE(input->click(f().Command5)); }},
        {"call box 1", [&] { ASSERT_TRUE(input->mouseDown(f().Label84)); }, [&] { ASSERT_TRUE(input->mouseDown(f().Label84)); }},
        {"press in the call box", [&] { ASSERT_TRUE(input->mouseDown(f().Text12)); },
         [&] { ASSERT_TRUE(input->mouseDown(f().Command24)); }},
        {"TOP", [&] { ASSERT_TRUE(input->click(f().Command3)); }, [&] { openCard(); }},
        {"詳細 List", [&] { ASSERT_TRUE(input->click(f().Command28)); }, none},
        // The searches by the call in the call box: the call is their key, the memo a correction.
        {"検索/訂正 entered", [&] { ASSERT_TRUE(input->mouseDown(f().Command11)); },
         [&] { ASSERT_TRUE(input->mouseDown(f().Command11)); }},
        {"Enter in the call box", [&] { ASSERT_TRUE(input->key(f().Text12, ui::vbKeyReturn)); },
         [&] { ASSERT_TRUE(input->mouseDown(f().Command24)); }},
    };
    const QByteArray before = logBytes();
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        browseTo(5);
        ASSERT_FALSE(f().Command14.Visible());
        f().Text38.setText(QString());
        ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("typed memo")));

        const size_t asked = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbNo);
        road.take();
        ASSERT_EQ(svc.dialogs.shown().size(), asked + 1);
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(QStringLiteral("記録番号 000005 の訂正はまだ保存されていません。")))
            << svc.dialogs.shown().back().prompt.toStdString();
        EXPECT_EQ(f().shown.recno, 5);
        EXPECT_EQ(f().Text38.Text(), "typed memo");
        EXPECT_EQ(f().Text40.Text(), "山田");
        EXPECT_TRUE(f().Command14.Visible() && f().Command14.Enabled()) << "the kept typing can be saved";

        // Yes: the step goes on (the question is not asked again on its way).
        svc.dialogs.queueAnswer(ui::vbYes);
        road.take();
        ASSERT_GE(svc.dialogs.shown().size(), asked + 2);
        EXPECT_EQ(svc.dialogs.shown()[asked + 1].title, svc.dialogs.shown()[asked].title);
        if (svc.dialogs.shown().size() > asked + 2)
            EXPECT_FALSE(svc.dialogs.shown()[asked + 2].prompt.contains(QStringLiteral("まだ保存されていません")));
        road.back();
    }
    EXPECT_EQ(logBytes(), before);
}

// A new contact the program filled and the user typed over (a station never worked, an earlier
// contact shown as a new card's model, a searched record with a memo typed and then stamped by
// "QSL保存") is not saved yet: a press in the call box, which empties the card for another search,
// asks first; No keeps the typing, Yes goes on. Filled and not typed over, it asks nothing. Before,
// only a stored record's correction was asked for, and a new contact's typing went unasked.
TEST_F(CardLeft, typingOnANewContact_isAskedAboutBeforeTheCardIsEmptied) {
    const std::pair<const char*, std::function<void(bool)>> starts[] = {
        {"a station never worked", [&](bool type) {
             cardSearch("jq3new");
             if (type) ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("typed memo")));
         }},
        {"a new card on an earlier contact", [&](bool type) {
             newCardFor("ja5abf");
             ASSERT_EQ(f().shown.recno, 5);
             if (type) {
                 f().Text38.setText(QString());
                 ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("typed memo")));
             }
         }},
        {"a searched record stamped for issue", [&](bool type) {
             cardSearch("ja5abf");
             ASSERT_EQ(f().shown.recno, 5);
             // Enter in the memo box turns "QSL保存" on.
             if (type) typeAndEnter(f().Text38, QStringLiteral("typed memo"));
             else ASSERT_TRUE(input->key(f().Text38, ui::vbKeyReturn));
             ASSERT_TRUE(input->click(f().Command2));
             ASSERT_TRUE(program->isLoaded("Form22"));
         }},
    };
    const QByteArray before = logBytes();
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(typed ? "typed" : "untouched");
            if (!f().Command5.Enabled()) ASSERT_TRUE(input->mouseDown(f().Command24));  // back to browsing
            browseTo(5);
            start(typed);
            const size_t asked = svc.dialogs.shown().size();
            if (typed) {
                svc.dialogs.queueAnswer(ui::vbNo);
                ASSERT_TRUE(input->mouseDown(f().Text12));
                ASSERT_EQ(svc.dialogs.shown().size(), asked + 1);
                EXPECT_EQ(svc.dialogs.shown().back().prompt,
                          QStringLiteral("入力中の新しい交信はまだ保存されていません。\n保存せずにコールを検索しますか？（いいえ：入力を続けます）"));
                EXPECT_EQ(f().Text38.Text(), "typed memo");
                svc.dialogs.queueAnswer(ui::vbYes);
            }
            ASSERT_TRUE(input->mouseDown(f().Text12));
            EXPECT_EQ(svc.dialogs.shown().size(), asked + (typed ? 2 : 0));
            EXPECT_EQ(f().Text40.Text(), "") << "the card emptied for the search";
            EXPECT_FALSE(program->isLoaded("Form22"));
        }
    }
    EXPECT_EQ(logBytes(), before);
}

// The detailed list's "全 検 索" and its "CLS" put the newest record on the card again, also when the
// card shows it already: what was typed there is asked for first, and No keeps it.
TEST_F(CardLeft, detailedListsStepsShowingTheNewestRecord_askForTypingOnTheCard) {
    const std::pair<const char*, std::function<ui::Control&()>> steps[] = {
        {"全 検 索", [&]() -> ui::Control& { return form<Form7>().Label10; }},
        {"CLS", [&]() -> ui::Control& { return form<Form7>().Command4; }}};
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(input->click(f().Command28));
        ASSERT_TRUE(form<Form7>().Visible());
        const int shownRecord = f().shown.recno;
        ASSERT_GT(shownRecord, 0);
        f().Text38.setText(QString());
        ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("typed memo")));
        const size_t asked = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbNo);
        ASSERT_TRUE(input->click(step()));
        ASSERT_EQ(svc.dialogs.shown().size(), asked + 1);
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(
            QStringLiteral("記録番号 %1 の訂正はまだ保存されていません。").arg(shownRecord, 6, 10, QLatin1Char('0'))));
        EXPECT_EQ(f().Text38.Text(), "typed memo");
        EXPECT_TRUE(form<Form7>().Visible());
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(step()));
        EXPECT_NE(f().Text38.Text(), "typed memo");
        if (program->isLoaded("Form7") && form<Form7>().Visible()) ASSERT_TRUE(input->click(form<Form7>().Command4));
    }
}

// The JCC button's second press closes its picker and shows the stored record again. The place and
// its number the first press emptied are the program's own: closing with nothing else changed asks
// nothing; a memo typed beside them is asked for, and No keeps it with the picker open.
TEST_F(CardLeft, jccPickerClosed_asksOnlyForTypingBesideThePlaceAndItsNumber) {
    browseTo(5);
    const QString qth = f().Text33.Text();
    ASSERT_TRUE(input->mouseDown(f().Command29));
    ASSERT_TRUE(program->isLoaded("Form4"));
    size_t asked = svc.dialogs.shown().size();
    ASSERT_TRUE(input->mouseDown(f().Command29));
    EXPECT_EQ(svc.dialogs.shown().size(), asked);
    EXPECT_FALSE(program->isLoaded("Form4"));
    EXPECT_EQ(f().Text33.Text(), qth);

    ASSERT_TRUE(input->mouseDown(f().Command29));
    f().Text38.setText(QString());
    ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("typed memo")));
    asked = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->mouseDown(f().Command29));
    ASSERT_EQ(svc.dialogs.shown().size(), asked + 1);
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(QStringLiteral("記録番号 000005 の訂正はまだ保存されていません。")));
    EXPECT_TRUE(program->isLoaded("Form4"));
    EXPECT_EQ(f().Text38.Text(), "typed memo");
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->mouseDown(f().Command29));
    EXPECT_FALSE(program->isLoaded("Form4"));
    EXPECT_EQ(f().Text33.Text(), qth);
    EXPECT_EQ(f().shown.recno, 5);
}

// In the search and correction mode, a hit shown and typed over: "検索/訂正" pressed again and the
// status label's press, which go back to the record kept on entering, ask first as well.
TEST_F(CardLeft, typingOverASearchHit_isAskedAboutByTheWaysBack) {
    const std::pair<const char*, ui::Control*> ways[] = {{"検索/訂正", &f().Command11}, {"status label", &f().Label21}};
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        browseTo(5);
        ASSERT_TRUE(input->mouseDown(f().Command11));
        const int hit = f().shown.recno;
        ASSERT_GT(hit, 0);
        ASSERT_TRUE(f().Label21.Visible());
        f().Text38.setText(QString());
        ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("typed memo")));
        const size_t asked = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbNo);
        ASSERT_TRUE(input->mouseDown(*way));
        ASSERT_EQ(svc.dialogs.shown().size(), asked + 1);
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(
            QStringLiteral("記録番号 %1 の訂正はまだ保存されていません。").arg(hit, 6, 10, QLatin1Char('0'))))
            << svc.dialogs.shown().back().prompt.toStdString();
        EXPECT_EQ(f().shown.recno, hit);
        EXPECT_EQ(f().Text38.Text(), "typed memo");
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->mouseDown(f().Command11));  // out of the mode, the typing given up
    }
}

// "TOP" empties the contact fields of the record shown; "Help B" brings the card face back with
// that record shown whole again. A correction typed on it then keeps what the user did not
// change: no emptied field is written over the record.
TEST_F(CardLeft, cardEmptiedByTop_comesBackWhole_andACorrectionKeepsWhatWasNotChanged) {
    browseTo(11);
    memo("offered before TOP");
    ASSERT_TRUE(f().Command14.Visible());
    svc.dialogs.queueAnswer(ui::vbYes);  // the memo is given up
    ASSERT_TRUE(input->click(f().Command3));
    ASSERT_TRUE(f().Frame3.Visible());
    ASSERT_TRUE(input->click(f().Command30));  // "Help B" on the title screen: the card face again
    ASSERT_TRUE(f().Frame1.Visible());

    memo("after TOP");
    ASSERT_TRUE(f().Command14.Visible());
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(11, &QslRec::MEMO1), "after TOP");

    browseTo(11);
    memo("shown again");
    ASSERT_TRUE(f().Command14.Visible());
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(11, &QslRec::MEMO1), "shown again");
    EXPECT_EQ(stored(11, &QslRec::NAME), "山田");
    EXPECT_EQ(stored(11, &QslRec::MHZ), "430");
    EXPECT_EQ(stored(11, &QslRec::MODE), "FM");
    EXPECT_EQ(onDisk(11).RST, "599579");
}

// A new card left by "TOP" comes back by "Help B" as the new card still being issued: what is
// typed on it is asked about before a browse drops it, as on any new card.
TEST_F(CardLeft, newCardBackAfterTop_holdsWhatIsTypedOnIt) {
    newCardFor("jq1new");
    ASSERT_EQ(M().sMODE, "HK");
    ASSERT_TRUE(input->click(f().Command3));
    ASSERT_TRUE(f().Frame3.Visible());
    ASSERT_TRUE(input->click(f().Command30));
    ASSERT_TRUE(f().Frame4.Visible());
    ASSERT_EQ(M().sMODE, "HK");

    ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("memo")));
    const auto asked = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);  // the new card is kept
    ASSERT_TRUE(input->mouseDown(f().Option2));
    ASSERT_EQ(svc.dialogs.shown().size(), asked + 1) << "the typed memo is not dropped without a question";
    EXPECT_EQ(f().Text38.Text(), "memo");
    EXPECT_EQ(M().sMODE, "HK");
}

// A new card's fields typed before its call search (while the prompt shows, or after the call
// was handed to the call box) are the user's: the search, which fills the card anew, asks first;
// No keeps them and searches nothing, Yes searches. The prompt's "新規取消" gives the card up unasked.
TEST_F(CardLeft, newCardTypedBeforeItsCallSearch_isAskedAboutBeforeTheSearchFillsIt) {
    const QString asked = QStringLiteral("入力中の新しい交信はまだ保存されていません。\n保存せずにコールを検索しますか？（いいえ：入力を続けます）");
    for (const bool whilePrompt : {true, false}) {
        SCOPED_TRACE(whilePrompt ? "typed while the prompt shows" : "typed after the call was handed over");
        if (!f().Command5.Enabled()) ASSERT_TRUE(input->mouseDown(f().Command24));  // back to browsing
        newCard();
        if (whilePrompt) ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("typed memo")));
        typeAndEnter(prompt()->Text1, QStringLiteral("ja1ab"));
        if (!whilePrompt) ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("typed memo")));
        const size_t before = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbNo);
        ASSERT_TRUE(input->key(f().Text12, ui::vbKeyReturn));
        ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
        EXPECT_EQ(svc.dialogs.shown().back().prompt, asked);
        EXPECT_EQ(f().Text38.Text(), "typed memo");
        EXPECT_FALSE(program->isLoaded("Form5")) << "no search ran";

        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->key(f().Text12, ui::vbKeyReturn));
        EXPECT_EQ(svc.dialogs.shown().size(), before + 2);
        EXPECT_TRUE(program->isLoaded("Form5")) << "the search ran";
    }
    ASSERT_TRUE(input->mouseDown(f().Command24));
    newCard();
    ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("typed memo")));
    const size_t before = svc.dialogs.shown().size();
    ASSERT_TRUE(input->click(f().Command5));  // "新規取消"
    EXPECT_EQ(svc.dialogs.shown().size(), before);
    EXPECT_FALSE(prompt() && prompt()->Visible());
}

// A new card that "TOP" empties, after the question that says it goes unsaved, is no card to issue
// when "Help B" brings the card face back: "QSL保存" stores nothing, also after more typing, and a
// call searched again in the call box starts the card afresh.
TEST_F(CardLeft, newCardEmptiedByTop_isNoCardToIssue_untilACallIsSearchedAgain) {
    newCardFor("ja5abf");
    memo("typed memo");
    ASSERT_TRUE(f().Command2.Enabled());
    const QByteArray before = logBytes();
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(f().Command3));
    ASSERT_EQ(svc.dialogs.shown().back().prompt,
              QStringLiteral("入力中の新しい交信はまだ保存されていません。\n保存せずにTOP に戻りますか？（いいえ：入力を続けます）"));
    ASSERT_TRUE(input->click(f().Command30));  // "Help B" on the title screen: the card face again
    ASSERT_TRUE(f().Frame1.Visible());

    EXPECT_FALSE(f().Command2.Enabled());
    memo("after TOP");
    EXPECT_FALSE(f().Command2.Enabled());
    f().Command2.setEnabled(true);  // a press that still arrives
    ASSERT_TRUE(input->click(f().Command2));
    EXPECT_FALSE(program->isLoaded("Form22"));
    EXPECT_EQ(logBytes(), before);
    EXPECT_EQ(M().iRECCNT, 12);

    svc.dialogs.queueAnswer(ui::vbYes);  // the memo typed after TOP is given up for the search
    typeAndEnter(f().Text12, QStringLiteral("ja5abf"));
    memo("afresh");
    saveNewCard();
    EXPECT_EQ(M().iRECCNT, 13);
    EXPECT_EQ(stored(13, &QslRec::CALL), "JA5ABF");
    EXPECT_EQ(stored(13, &QslRec::MEMO1), "afresh");
}

// "JCC#" offers the JCC correction and empties QTH1 and JCC for the pick; the picker closed
// without a pick, "詳細 List" shows the record again from the log, the newest as the list opens.
// The correction offered on the card before goes with it, whether the browser moved or stood on
// the newest record already.
TEST_F(CardLeft, recordShownAgainByTheDetailedList_takesTheOfferedCorrectionAway) {
    for (int recno : {5, 12}) {
        SCOPED_TRACE(recno);
        browseTo(recno);
        pressJcc();
        ASSERT_TRUE(pickerShown());
        ASSERT_TRUE(f().Command14.Visible());
        ASSERT_EQ(f().Label21.Caption(), " JCC 訂正 ");
        ASSERT_TRUE(input->click(form<Form4>().Command1));  // the picker closed, nothing picked
        ASSERT_EQ(f().Text36.Text(), "100101");
        f().Text36.setText(QString());  // then rubbed out by hand: a correction

        svc.dialogs.queueAnswer(ui::vbYes);  // the correction offered is left after asking
        ASSERT_TRUE(input->mouseDown(f().Command28));
        EXPECT_EQ(svc.dialogs.shown().back().title, "詳細 List");
        EXPECT_EQ(f().shown.recno, 12);
        EXPECT_EQ(f().Text36.Text(), "100101") << "the record shown whole";
        EXPECT_FALSE(f().Command14.Visible());
        EXPECT_FALSE(f().Label21.Visible());
        if (program->isLoaded("Form7")) program->Unload(QStringLiteral("Form7"));
    }
}

// "JCC#" empties QTH1 and JCC to offer a place; the "QTH1" caption pressed then clears the whole
// address, those two with it: the correction saved stores the address as the card shows it,
// empty, not the QTH1 and JCC the offer had set aside.
TEST_F(CardLeft, addressClearedWhileThePickerOffersAPlace_isStoredEmpty) {
    browseTo(11);
    pressJcc();
    ASSERT_TRUE(pickerShown());
    ASSERT_TRUE(input->mouseDown(f().Label102));
    ASSERT_TRUE(f().Command14.Visible());
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(11, &QslRec::POSTAL), "");
    EXPECT_EQ(stored(11, &QslRec::QTH1), "");
    EXPECT_EQ(stored(11, &QslRec::JCC), "");
}

// A name in the entry panel's name box starts a new contact over a browsed record; the entry
// cancel gives it up and shows the record again, which can then be corrected as stored.
TEST_F(CardLeft, nameStartingANewContact_canBeGivenUp_backToTheRecordShown) {
    browseTo(5);
    const QByteArray before = logBytes();
    typeAndEnter(f().Text41, QStringLiteral("Ken"));
    ASSERT_TRUE(f().shown.startedAfresh);
    ASSERT_TRUE(input->mouseDown(f().Command24));

    EXPECT_EQ(f().shown.recno, 5);
    EXPECT_FALSE(f().shown.startedAfresh);
    EXPECT_EQ(f().Text41.Text(), "山田");
    EXPECT_EQ(f().Text28.Text(), "23/05/06");
    EXPECT_EQ(f().Text33.Text(), "東京都千代田区");
    EXPECT_EQ(logBytes(), before);

    memo("given up");
    ASSERT_TRUE(f().Command14.Visible());
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(5, &QslRec::MEMO1), "given up");
    EXPECT_EQ(stored(5, &QslRec::NAME), "山田");
    EXPECT_EQ(stored(5, &QslRec::DATE), "2023/05/06");
    EXPECT_EQ(stored(5, &QslRec::QTH1), "東京都千代田区");
}

}  // namespace

namespace {

// The band or mode picker entered empties itself to offer a fresh choice: that is no typing, and
// a step that leaves the record asks nothing about it; a band typed there is asked about.
TEST_F(CardLeft, pickerEnteredAndLeftEmpty_isNoTyping_aBandTypedThereIs) {
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "a band typed" : "only entered");
        browseTo(5);
        ASSERT_TRUE(input->click(f().Combo1));
        ASSERT_EQ(f().Combo1.Text(), "") << "the picker offers a fresh choice";
        if (typed) ASSERT_TRUE(input->typeText(f().Combo1, QStringLiteral("144")));
        EXPECT_EQ(f().typingPending(), typed);
        const size_t asked = svc.dialogs.shown().size();
        if (typed) svc.dialogs.queueAnswer(ui::vbYes);
        browseTo(6);
        EXPECT_EQ(svc.dialogs.shown().size(), asked + (typed ? 1 : 0));
    }
}

}  // namespace

namespace {

// "JCC#" empties QTH1 and the JCC box for the picker's pick: that offer is no typing, and a place
// typed before the press stays typing, on a stored record and on a new contact alike.
TEST_F(CardLeft, jccPickerOffer_isNoTyping_aPlaceTypedBeforeItStaysTyping) {
    for (const bool newContact : {false, true})
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(newContact ? "a new contact" : "a stored record",
                                                      typed ? "a place typed" : "nothing typed").toStdString());
            browseTo(5);
            if (newContact) newCardFor("jq3new");
            const QString held = f().Text33.Text();
            if (typed) {
                f().Text33.setText(QString());
                ASSERT_TRUE(input->typeText(f().Text33, QStringLiteral("大阪市")));
            }
            const bool pending = f().typingPending();
            ASSERT_EQ(pending, typed);
            pressJcc();
            ASSERT_TRUE(pickerShown());
            ASSERT_EQ(f().Text33.Text(), "");
            EXPECT_EQ(f().typingPending(), pending);
            ASSERT_TRUE(input->click(form<Form4>().Command1));
            if (typed) EXPECT_EQ(f().Text33.Text(), QStringLiteral("大阪市"));
            EXPECT_EQ(f().typingPending(), pending);
            f().Text33.setText(held);
            if (!f().Command5.Enabled()) ASSERT_TRUE(input->mouseDown(f().Command24));  // back to browsing
        }
}

}  // namespace

// The size button writes the card face's date in the other view's form: that is no typing, so
// a step after it leaves the card unasked; a date typed there and not entered is asked for.
TEST_F(CardLeft, sizeButton_rewritesTheDateAsTheProgramsOwn_andAsksForADateTypedThere) {
    for (const bool newContact : {false, true}) {
        SCOPED_TRACE(newContact ? "a station never worked" : "a stored record");
        if (!f().Command5.Enabled()) ASSERT_TRUE(input->mouseDown(f().Command24));
        browseTo(5);
        if (newContact) newCardFor("jq3new");
        const size_t asked = svc.dialogs.shown().size();
        ASSERT_TRUE(input->click(f().Command1));
        ASSERT_FALSE(f().Frame4.Visible()) << "the large view";
        EXPECT_FALSE(f().typingPending());
        ASSERT_TRUE(input->click(f().Command1));
        ASSERT_TRUE(f().Frame4.Visible());
        EXPECT_FALSE(f().typingPending());
        EXPECT_EQ(svc.dialogs.shown().size(), asked);

        f().Text1.setText(QString());
        ASSERT_TRUE(input->typeText(f().Text1, QStringLiteral("99/01/02")));
        svc.dialogs.queueAnswer(ui::vbNo);
        ASSERT_TRUE(input->click(f().Command1));
        ASSERT_EQ(svc.dialogs.shown().size(), asked + 1);
        EXPECT_TRUE(f().Frame4.Visible()) << "No keeps the view";
        EXPECT_EQ(f().Text1.Text(), "99/01/02");
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(f().Command1));
        EXPECT_FALSE(f().Frame4.Visible());
        ASSERT_TRUE(input->click(f().Command1));
    }
}
