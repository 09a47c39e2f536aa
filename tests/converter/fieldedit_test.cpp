// The converter window's boxes: Enter, mouse presses, the power box's reset and the suffix options.
#include "converter_drive.h"

namespace converter_testing {
namespace {

class FieldEditing : public ConverterDrive {};

TEST_F(FieldEditing, enter_movesToTheBoxBelowOrTheNamedTarget)
{
    using F = brondaxel::Form1;
    struct Case {
        ui::TextBox F::*from;
        ui::Control* (*to)(F&);
    } cases[] = {
        {&F::Text1, [](F& f) -> ui::Control* { return &f.Text2; }},
        {&F::Text3, [](F& f) -> ui::Control* { return &f.Text4; }},
        {&F::Text9, [](F& f) -> ui::Control* { return &f.Text10; }},
        {&F::Text10, [](F& f) -> ui::Control* { return &f.Text11; }},
        {&F::Text20, [](F& f) -> ui::Control* { return &f.Text12; }},
        {&F::Text21, [](F& f) -> ui::Control* { return &f.Command1; }},
        {&F::Text2, [](F& f) -> ui::Control* { return &f.Text2; }},
        {&F::Text11, [](F& f) -> ui::Control* { return &f.Text11; }},
    };
    writeLogList({});
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE((f().*c.from).name().toStdString());
        ASSERT_TRUE(input->key(f().*c.from, ui::vbKeyReturn));
        ui::Control* target = c.to(f());
        EXPECT_TRUE(target->hasFocus());
        if (auto* box = dynamic_cast<ui::TextBox*>(target)) EXPECT_EQ(box->SelStart(), box->Text().size());
    }
    EXPECT_FALSE(present(kWork + "JA1ABCQSLD.bak"));  // Enter in the power box does not convert
}

TEST_F(FieldEditing, mouseDown_emptiesTheFirstBoxOfAColumn_elseCaretAtEnd)
{
    start();
    ASSERT_TRUE(input->mouseDown(f().Text11));
    EXPECT_EQ(f().Text11.Text(), "");
    EXPECT_TRUE(f().Text11.hasFocus());
    ASSERT_TRUE(input->mouseDown(f().Text17));
    EXPECT_EQ(f().Text17.Text(), "1200");
    EXPECT_EQ(f().Text17.SelStart(), 4);
    EXPECT_TRUE(f().Text17.hasFocus());
}

// The press resets the suffix and the status lines; the folders stay those where start-up found
// the station's files by the work folder's marker, whatever marker the install folder holds, so
// the conversion after it still reads the export and writes the station's log.
TEST_F(FieldEditing, powerBoxPress_resetsSuffixAndStatus_keepsTheStationsFolders)
{
    // Start-up chose "64" by the work folder; the "(x86)" install folder has no marker.
    QFile::remove(host(kApp + "kousin.jpg"));
    writeLogList({"JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,Taro,,,,"});
    start();
    ASSERT_TRUE(input->click(f().Option3));
    ASSERT_TRUE(input->click(f().Command1));
    ASSERT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
    ASSERT_TRUE(input->mouseDown(f().Text21));
    EXPECT_TRUE(f().Option1.Value());
    EXPECT_FALSE(f().Option3.Value());
    EXPECT_EQ(f().Text21.Text(), "");
    EXPECT_TRUE(f().Text21.hasFocus());
    EXPECT_EQ(f().Label2.Caption(), " 変 換 開 始 ");
    EXPECT_EQ(f().Label18.Caption(), " >  保存 C://\\QSLTMP\\QSLD.bak");
    EXPECT_EQ(f().Label18.ForeColor(), 0xFF0000u);
    QString bits, tmpDir;
    program->variable("sBITS", bits);
    program->variable("sTMPDIR", tmpDir);
    EXPECT_EQ(bits, "64");
    EXPECT_EQ(tmpDir, "C:\\Program Files (x86)\\QSLTMP\\");
    // An empty power box then stops the conversion with a message.
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command1));
    EXPECT_FALSE(program->ended());
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].prompt, "出力「」が 1 以上の数ではありません。\r変換しませんでした。");
    // A power typed converts the export into the station's log again.
    ASSERT_TRUE(input->typeText(f().Text21, "50"));
    svc.dialogs.autoAnswerOk = true;
    ASSERT_TRUE(input->click(f().Command1));
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
    EXPECT_EQ(record(1).mid(56, 3), " 50");
}

}  // namespace
}  // namespace converter_testing
