// Presses on captions and fields that clear a field, and on pictures that hide them: only the
// boxes change, never the record, the work row or the settings.
#include "card_face_fixture.h"

namespace card_test {
namespace {

// name titles the test instance, pressed is the control clicked, and expected lists the property
// values after the press.
struct PressCase {
    const char* name;
    const char* pressed;
    std::vector<Expect> expected;
    const char* focus;  // nullptr: the press leaves the focus where it was
};

// Makes gtest print a case by its name instead of its bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

// Every row starts from all boxes holding "x". The QRA caption clears Text39 but leaves Text40,
// and the card-number press keeps its text and only moves the caret from 0 to 1.
const PressCase kPresses[] = {
    {"cardNumberCaption_clearsCardNumber", "Label3", {{"Text6.Text", ""}}, "Text6"},
    {"reportCaption_clearsReport", "Label6", {{"Text3.Text", ""}}, "Text3"},
    {"bandCaption_clearsBand", "Label7", {{"Text4.Text", ""}}, "Text4"},
    {"modeCaption_clearsMode", "Label8", {{"Text5.Text", ""}}, "Text5"},
    {"rigCaption_clearsRigLine", "Label10", {{"Text7.Text", ""}}, "Text7"},
    {"antennaCaption_clearsAntennaLine", "Label11", {{"Text9.Text", ""}}, "Text9"},
    {"remarks1Caption_clearsRemarks1", "Label9", {{"Text10.Text", ""}}, "Text10"},
    {"remarks2Caption_clearsRemarks2", "Label105", {{"Text11.Text", ""}}, "Text11"},
    {"jccCaption_clearsOwnJcc", "Label29", {{"Text44.Text", ""}}, nullptr},
    {"locatorCaption_clearsOwnLocator", "Label30", {{"Text45.Text", ""}}, nullptr},
    {"mailCaption_stepsAsideAndClearsMail", "Label32",
     {{"Label32.Visible", "False"}, {"Text18.Text", ""}, {"Text18.BackColor", kWhite}}, "Text18"},
    {"homePageCaption_stepsAsideAndClearsHomePage", "Label36",
     {{"Label36.Visible", "False"}, {"Text19.Text", ""}, {"Text19.BackColor", kWhite}}, "Text19"},
    {"qraCaption_clearsMemo2_notTheName", "Label44", {{"Text39.Text", ""}, {"Text40.Text", "x"}}, nullptr},
    {"time_clearsCardAndPanelTime", "Text2",
     {{"Text2.Text", ""}, {"Text29.Text", ""}, {"Text2.BackColor", kWhite}, {"Text29.BackColor", kWhite}}, "Text2"},
    {"report_clearsItself", "Text3", {{"Text3.Text", ""}}, "Text3"},
    {"power_clearsItself", "Text8", {{"Text8.Text", ""}}, "Text8"},
    {"ownPostal_clearsItself", "Text14", {{"Text14.Text", ""}}, "Text14"},
    {"ownJcc_clearsItselfAndSetsCaption", "Text44", {{"Text44.Text", ""}, {"Label29.Caption", "JCC#"}}, "Text44"},
    {"ownLocator_clearsItselfAndSetsCaption", "Text45", {{"Text45.Text", ""}, {"Label30.Caption", "G.L:"}}, "Text45"},
    {"cardNumber_keptWithCaretAtItsEnd", "Text6", {{"Text6.Text", "x"}, {"Text6.SelStart", "1"}}, "Text6"},
};

class ClearingPress : public CardFace, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ClearingPress, clearsOnlyTheBox) {
    const PressCase& c = GetParam();
    // Every box holds a text; the record's work row and the settings hold their own.
    program->runEvent([&] {
        // All boxes are filled inside one event, so each press shows which single box it clears.
        for (const char* name : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
                                 "Text11", "Text14", "Text18", "Text19", "Text29", "Text39", "Text40", "Text44", "Text45"})
            textBox(name).setText(u8("x"));
        // The caret starts at 0, so the card-number case can show the press moving it to the end.
        textBox("Text6").setSelStart(0);
        f->Label44.setVisible(true);  // shown with a record; hidden at design
    });
    // Sentinel values in the work row and the settings prove that no press writes them back.
    m->sREC[2] = u8("row");
    m->sQSLI[26] = u8("1001");
    // The focus is first put on Text15, so a null focus in a case means it stays there.
    input->click(f->Text15);  // somewhere else to start from
    ASSERT_TRUE(input->click(*f->control(u8(c.pressed))));
    expectAll(c.expected);
    EXPECT_EQ(focusedName(), u8(c.focus ? c.focus : "Text15"));
    EXPECT_EQ(m->sREC[2], u8("row"));
    EXPECT_EQ(m->sQSLI[26], u8("1001"));
    // The station file never appears, so no press saved the settings.
    EXPECT_FALSE(present(u8(kStationFile)));
}

// Each instance is named after its case, e.g.
// Card/ClearingPress.clearsOnlyTheBox/timeClearsCardAndPanelTime.
INSTANTIATE_TEST_SUITE_P(Card, ClearingPress, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

// The program icon gives its place to the addressee line.
TEST_F(CardFace, iconPress_hidesIconAndMovesAddresseeLine) {
    ASSERT_TRUE(input->click(f->Picture1));
    expectAll({{"Picture1.Visible", "False"},
               {"Label1.Left", "530"}, {"Label1.Alignment", "0"},
               {"Text12.Left", "300"}, {"Text12.Alignment", "2"},
               {"Line1.X1", "200"}, {"Line1.X2", "1600"}, {"Line1.Y1", "1080"}, {"Line1.Y2", "1080"}});
}

TEST_F(CardFace, ownPicturePresses_hideThePicture) {
    // Picture6 is shown first; each of the two pictures must be hidden by its own press.
    program->runEvent([&] { f->Picture6.setVisible(true); });
    for (ui::PictureBox* picture : {&f->Picture3, &f->Picture6}) {
        ASSERT_TRUE(input->click(*picture));
        EXPECT_FALSE(picture->Visible()) << picture->name().toStdString();
    }
}

}  // namespace
}  // namespace card_test
