// A started station with its card view open, and the user's steps on the main window that the
// tests of what a save writes walk: browsing, a new card, a card search, a memo, the correction.
#pragma once

#include "card_view_fixture.h"
#include "jcc/form4.h"
#include "mainwin/entry/form22.h"
#include "mainwin/entry/form5.h"
#include "mainwin/entry/form6.h"
#include "platform/fs/drives.h"
#include "store/folders.h"
#include "store/logfile.h"

#include <QFile>

namespace entry_testing {

using namespace plovane;

// A started station of twelve contacts (record n: call "JA" & n mod 10 & "AB" & a letter, card n),
// its card view open on the newest record.
class CardWrites : public CardView {
protected:
    void SetUp() override {
        CardView::SetUp();
        openCard();
        svc.beeper.count = 0;
    }
    QByteArray logBytes() {
        QFile file(plat::fs::hostPath(logFilePath(M())));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QslRec onDisk(int n) { return LogFile(logFilePath(M())).read(n); }
    QString stored(int n, QString QslRec::*field) { return trimmedField(onDisk(n).*field); }
    Form6* prompt() { return static_cast<Form6*>(program->loadedForm(QStringLiteral("Form6"))); }
    void typeAndEnter(ui::TextBox& box, const QString& text) {
        box.setText(QString());
        if (!text.isEmpty()) {
            ASSERT_TRUE(input->typeText(box, text)) << box.name().toStdString();
        }
        ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
    }
    void browseTo(int n) {
        ASSERT_TRUE(input->mouseDown(f().Text43));
        typeAndEnter(f().Text43, QString::number(n));
        ASSERT_EQ(f().shown.recno, n);
    }
    void newCard() {
        ASSERT_TRUE(input->click(f().Command5));
        ASSERT_TRUE(prompt() && prompt()->Visible());
    }
    // "新規発行", the call typed into the prompt, Enter there and in the call box (the search).
    void newCardFor(const char* call) {
        newCard();
        typeAndEnter(prompt()->Text1, QString::fromUtf8(call));
        ASSERT_TRUE(input->key(f().Text12, ui::vbKeyReturn));
    }
    // A press in the call box, the call typed, Enter.
    void cardSearch(const char* call) {
        ASSERT_TRUE(input->mouseDown(f().Text12));
        typeAndEnter(f().Text12, QString::fromUtf8(call));
    }
    void pickHit(int line) {
        ASSERT_TRUE(input->pick(form<Form5>().List1, line));
        ASSERT_TRUE(input->mouseDown(form<Form5>().List1));
    }
    void memo(const char* text) {
        f().Text38.setText(QString());
        typeAndEnter(f().Text38, QString::fromUtf8(text));
    }
    void correctAnswering(int answer) {
        svc.dialogs.queueAnswer(answer);
        ASSERT_TRUE(input->click(f().Command14));
    }
    // "QSL保存", then "保存" in the save window.
    void saveNewCard() {
        ASSERT_TRUE(input->click(f().Command2));
        ASSERT_TRUE(input->click(form<Form22>().Command1));
    }
    void pressJcc() { ASSERT_TRUE(input->click(f().Command29)); }
    bool pickerShown() { return program->isLoaded("Form4") && form<Form4>().Visible(); }
    QString lastTitle() { return svc.dialogs.shown().empty() ? QString() : svc.dialogs.shown().back().title; }
};

}  // namespace entry_testing
