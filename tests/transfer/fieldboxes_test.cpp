// Every box that shows or takes a contact record field holds that field whole: its length is the
// field's width in the record (counted in CP932 bytes, after the places of a mark), typing and
// text set by the program stop at the field's last whole character, and a stored value is shown
// whole by the main window's record transfer.
#include "app/programs.h"
#include "editor/form15.h"
#include "editor/form26.h"
#include "lists/detail/form7.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "mainwin/entry/form6.h"
#include "mainwin/form1.h"
#include "platform/text/cp932.h"
#include "program_test.h"
#include "qstring_print.h"
#include "store/folders.h"
#include "store/logfile.h"
#include "store/logtables.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace plovane;

namespace {

class FieldBoxes : public testing_support::ProgramTest<Program> {
public:
    template <class F>
    F& window() {
        return form<F>();
    }

protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<Form1>();
        withoutLoad<Form6>();
        withoutLoad<Form7>();
        withoutLoad<Form10>();
        withoutLoad<Form15>();
        withoutLoad<Form26>();
    }
};

struct BoxCase {
    const char* name;
    std::function<ui::TextBox&(FieldBoxes&)> box;
    QString QslRec::*field;
    int markPlaces;
};

// The box of window F named by member.
template <class F>
std::function<ui::TextBox&(FieldBoxes&)> boxOf(ui::TextBox F::*member) {
    return [member](FieldBoxes& t) -> ui::TextBox& { return t.template window<F>().*member; };
}

// Every box of the program that shows a record field, or takes one as a search key.
const std::vector<BoxCase>& everyFieldBox() {
    static const std::vector<BoxCase> cases = {
        // The card face.
        {"card call", boxOf(&Form1::Text12), &QslRec::CALL, 0},
        {"card name", boxOf(&Form1::Text40), &QslRec::NAME, 0},
        {"card number", boxOf(&Form1::Text6), &QslRec::CARDNO, 0},
        // The card's band and mode boxes are longer than their fields: what is typed there is seen
        // whole and refused at Enter when it does not fit (tests/mainwin/card).
        {"card power", boxOf(&Form1::Text8), &QslRec::POWER, 0},
        // The entry panel.
        {"entry name", boxOf(&Form1::Text41), &QslRec::NAME, 0},
        {"entry postal", boxOf(&Form1::Text32), &QslRec::POSTAL, 0},
        {"entry QTH1", boxOf(&Form1::Text33), &QslRec::QTH1, 0},
        {"entry QTH2", boxOf(&Form1::Text34), &QslRec::QTH2, 0},
        {"entry call", boxOf(&Form1::Text35), &QslRec::CALL, 0},
        {"entry JCC", boxOf(&Form1::Text36), &QslRec::JCC, 0},
        {"entry grid", boxOf(&Form1::Text37), &QslRec::GL, 0},
        {"entry memo1", boxOf(&Form1::Text38), &QslRec::MEMO1, 0},
        {"entry memo2", boxOf(&Form1::Text39), &QslRec::MEMO2, 0},
        // The call prompt.
        {"prompt call", boxOf(&Form6::Text1), &QslRec::CALL, 0},
        // The lists' criteria boxes that take a field's value.
        {"detailed list call", boxOf(&Form7::Text1), &QslRec::CALL, 0},
        {"detailed list JCC", boxOf(&Form7::Text2), &QslRec::JCC, 0},
        {"list bar call", boxOf(&Form10::Text1), &QslRec::CALL, 0},
        {"list bar JCC", boxOf(&Form10::Text2), &QslRec::JCC, 0},
        // The contact editor and the pop-up record editor.
        {"editor call", boxOf(&Form15::Text1), &QslRec::CALL, 2},
        {"editor name", boxOf(&Form15::Text2), &QslRec::NAME, 2},
        {"editor card", boxOf(&Form15::Text3), &QslRec::CARDNO, 0},
        {"editor date", boxOf(&Form15::Text4), &QslRec::DATE, 0},
        {"editor band", boxOf(&Form15::Text8), &QslRec::MHZ, 0},
        {"editor mode", boxOf(&Form15::Text9), &QslRec::MODE, 0},
        {"editor power", boxOf(&Form15::Text10), &QslRec::POWER, 0},
        {"editor JCC", boxOf(&Form15::Text12), &QslRec::JCC, 1},
        {"editor postal", boxOf(&Form15::Text13), &QslRec::POSTAL, 0},
        {"editor QTH1", boxOf(&Form15::Text14), &QslRec::QTH1, 0},
        {"editor QTH2", boxOf(&Form15::Text15), &QslRec::QTH2, 0},
        {"editor grid", boxOf(&Form15::Text16), &QslRec::GL, 0},
        {"editor memo1", boxOf(&Form15::Text17), &QslRec::MEMO1, 0},
        {"editor memo2", boxOf(&Form15::Text18), &QslRec::MEMO2, 0},
        {"pop-up call", boxOf(&Form26::Text1), &QslRec::CALL, 2},
        {"pop-up name", boxOf(&Form26::Text2), &QslRec::NAME, 2},
        {"pop-up mode", boxOf(&Form26::Text9), &QslRec::MODE, 0},
        {"pop-up QTH1", boxOf(&Form26::Text14), &QslRec::QTH1, 0},
        {"pop-up memo2", boxOf(&Form26::Text18), &QslRec::MEMO2, 0},
    };
    return cases;
}

TEST_F(FieldBoxes, everyBox_stopsTypingAndProgramText_atItsFieldsLastWholeCharacter) {
    for (const BoxCase& c : everyFieldBox()) {
        SCOPED_TRACE(c.name);
        ui::TextBox& box = c.box(*this);
        const int holds = qslField(c.field).width + c.markPlaces;

        // Typed letters stop at the field's bytes; typed kanji at its last whole one.
        box.setText(QString());
        for (int i = 0; i < holds + 3; ++i) box.typeChar(QChar(u'W'));
        EXPECT_EQ(box.Text(), QString(holds, QChar(u'W')));
        box.setText(QString());
        for (int i = 0; i < holds; ++i) box.typeChar(QChar(u'山'));
        EXPECT_EQ(box.Text(), QString(holds / 2, QChar(u'山')));
        box.setText(QStringLiteral("W"));
        box.setSelStart(1);
        for (int i = 0; i < holds; ++i) box.typeChar(QChar(u'山'));
        EXPECT_EQ(plat::text::cp932Width(box.Text()), 1 + 2 * ((holds - 1) / 2)) << box.Text().toStdString();

        // Text set by the program: a value as long as the field shows whole, a longer one stops at
        // the same place typing does.
        const QString whole = QString(c.markPlaces, QChar(u' ')) + QString(holds - c.markPlaces, QChar(u'Z'));
        box.setText(whole);
        EXPECT_EQ(box.Text(), whole);
        box.setText(whole + QStringLiteral("Z"));
        EXPECT_EQ(box.Text(), whole);
        box.setText(QString(holds, QChar(u'あ')));
        EXPECT_EQ(box.Text(), QString(holds / 2, QChar(u'あ')));
    }
}

// A record whose every field is full, as the converter and the editors write them, shown by the
// main window's transfer: each box shows its field whole, and a save of what is shown leaves the
// record's bytes as they were.
class FullRecordOnTheMainWindow : public FieldBoxes {
protected:
    void SetUp() override {
        FieldBoxes::SetUp();
        makeFolder(QStringLiteral("PLOVANE"));
        Module1& m = program->module1;
        m.sQSLI[17] = QStringLiteral("ZZ0XYZ");
        form<Form8>();
        m.sAPPDIR = QStringLiteral("C:\\PLOVANE\\");
        m.sOWNCALL = QStringLiteral("ZZ0XYZ");
        rebuildStationFileNames(m);
        full.CALL = QStringLiteral("JA1ABC/QRP");
        full.NAME = QStringLiteral("Yamamotoko");
        full.CARDNO = QStringLiteral("000012");
        full.DATE = QStringLiteral("2024/05/03");
        full.TIME = QStringLiteral("12:34J");
        full.RST = QStringLiteral("59 59 ");
        full.MHZ = QStringLiteral("1200");
        full.MODE = QStringLiteral("RTT");
        full.POWER = QStringLiteral("100");
        full.JCC = QStringLiteral("100105");
        full.GL = QStringLiteral("PM95RO12");
        full.FLAGS = QStringLiteral("XXCJPJ");
        full.PRESETS = QStringLiteral("31415161");
        full.DESIGN = QStringLiteral("A ");
        full.POSTAL = QStringLiteral("300-0134");
        full.QTH1 = QStringLiteral("茨城県かすみがう");
        full.QTH2 = QStringLiteral("下稲吉一丁");
        full.MEMO1 = QString(20, QChar(u'あ'));
        full.MEMO2 = QStringLiteral("X") + QString(39, QChar(u'Y'));
        ASSERT_TRUE(LogFile(logFilePath(m)).write(1, full));
        Form8& f8 = form<Form8>();
        m.iRECCNT = loadLogTables(logFilePath(m), f8.MSHFlexGrid2, f8.MSHFlexGrid3);
        ASSERT_EQ(m.iRECCNT, 1);
    }
    QslRec full;
};

TEST_F(FullRecordOnTheMainWindow, everyBoxShowsItsFieldWhole_andASaveOfItKeepsTheBytes) {
    Form1& f = form<Form1>();
    int n = 1;
    QString call = program->module1.sOWNCALL;
    program->runEvent([&] { f.ABCGET(n, call); });
    const std::pair<ui::TextBox*, QString> shown[] = {
        {&f.Text12, full.CALL},  {&f.Text35, full.CALL},  {&f.Text40, full.NAME},  {&f.Text41, full.NAME},
        {&f.Text6, full.CARDNO}, {&f.Text4, full.MHZ},    {&f.Text5, full.MODE},   {&f.Text8, full.POWER},
        {&f.Text33, full.QTH1},  {&f.Text34, full.QTH2},  {&f.Text36, full.JCC},   {&f.Text37, full.GL},
        {&f.Text38, full.MEMO1}, {&f.Text39, full.MEMO2},
    };
    for (const auto& [box, value] : shown) EXPECT_EQ(box->Text(), value) << box->name().toStdString();

    const QByteArray before = encodeQslRec(full);
    QString ta = call;
    program->runEvent([&] { f.ABCPUT(n, ta); });
    EXPECT_EQ(encodeQslRec(LogFile(logFilePath(program->module1)).read(1)), before);
    EXPECT_EQ(form<Form8>().MSHFlexGrid2.TextMatrix(1, QslCol::NAME), QStringLiteral(" Yamamotoko"));
}

}  // namespace
