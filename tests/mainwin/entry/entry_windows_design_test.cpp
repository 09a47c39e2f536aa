// Tests of the design of the contact entry's small windows: hit list, call prompt, band and mode
// lists and issue save.
#include "mainwin/entry/form12.h"
#include "mainwin/entry/form22.h"
#include "mainwin/entry/form5.h"
#include "mainwin/entry/form6.h"
#include "platform/ui/controls.h"

#include "app/programs.h"
#include "form_design_checks.h"
#include "qstring_print.h"
#include "test_services.h"

#include <QSize>
#include <QStringList>
#include <ostream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using testing_support::colourText;
using testing_support::DesignSample;

// Wraps QString::fromUtf8 so the table below can write its Japanese captions and font names inline
// as UTF-8 literals.
QString u(const char* s) { return QString::fromUtf8(s); }

// One row per window. name is both the expected form name and the test-name suffix, size is
// compared against Width() and Height(), and samples go to expectDesignSamples. transparentLabels
// lists the labels whose BackStyle is 0, in controls() order; the comparison is an ordered list
// equality, and a row that omits it expects none.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<ui::Form>(ui::Application&)> make;
    QSize size;
    unsigned backColour;
    std::vector<DesignSample> samples;
    QStringList transparentLabels;
};

// gtest calls this to print a failing parameter, so a failure shows the window's name instead of
// the struct's raw bytes.
void PrintTo(const WindowCase& w, std::ostream* os) { *os << w.name; }

// Each instantiation decays to a plain function that std::function accepts. The form is built
// against the application it is handed.
template <class F>
std::unique_ptr<ui::Form> make(ui::Application& app) {
    return std::make_unique<F>(app);
}

// Built once on first call, then shared by the parameterised suite and the program test at the
// end. In each sample the third field is the container, so Form12's text boxes name Frame1 rather
// than the window.
const std::vector<WindowCase>& windows() {
    static const std::vector<WindowCase> table = {
        {"Form5", make<plovane::Form5>, {2560, 2400}, 0xFFFFC0, {
            {"Label1", "Label", "Form5", {{"Left", "120"}, {"Width", "1335"}, {"FontBold", "True"}, {"Caption", ""}}},
            {"Label2", "Label", "Form5", {{"Caption", u("2000年")}, {"Left", "1785"}, {"Height", "180"}}},
            {"Label3", "Label", "Form5", {{"Caption", u("  枚　 RecdNo    交信日")}, {"Top", "480"}}},
            {"List1", "ListBox", "Form5", {{"Top", "680"}, {"Width", "2380"}, {"ForeColor", colourText(0xFF0000)}, {"BackColor", colourText(0xFFFFFF)}, {"FontSize", "9.75"}, {"ListCount", "0"}}},
            {"Label4", "Label", "Form5", {{"BorderStyle", "1"}, {"Alignment", "2"}, {"ForeColor", colourText(0x0000FF)}, {"BackColor", colourText(0xC0FFFF)}, {"Caption", ""}}},
            {"Label5", "Label", "Form5", {{"FontSize", "8.25"}, {"Caption", ""}}},
            {"Command1", "CommandButton", "Form5", {{"Caption", "CLS"}, {"Left", "1080"}, {"Top", "2040"}, {"Visible", "True"}}},
        }, {"Label5"}},
        {"Form6", make<plovane::Form6>, {1950, 1830}, 0xFFFFC0, {
            {"Label1", "Label", "Form6", {{"Caption", "Mirelka"}, {"ForeColor", colourText(0xC00000)}, {"FontName", u("ＭＳ ゴシック")}, {"FontSize", "9.75"}, {"Alignment", "2"}}},
            {"Label2", "Label", "Form6", {{"Caption", u("CALL入力　(CR)")}, {"ForeColor", colourText(0xFF0000)}}},
            {"Text1", "TextBox", "Form6", {{"Left", "240"}, {"Top", "720"}, {"Width", "1455"}, {"Height", "330"}, {"MaxLength", "10"}, {"Alignment", "2"}, {"BackColor", colourText(0xC0FFFF)}, {"FontName", u("ＭＳ 明朝")}, {"FontSize", "11.25"}}},
            {"Label4", "Label", "Form6", {{"Caption", "HD Recod No"}, {"FontBold", "True"}}},
            {"Label5", "Label", "Form6", {{"Caption", "1234567"}, {"BorderStyle", "1"}, {"BackColor", colourText(0xFFFFC0)}, {"FontSize", "12"}}},
            {"Label3", "Label", "Form6", {{"Caption", ""}}},
            {"Timer1", "Timer", "Form6", {{"Interval", "1500"}, {"Enabled", "True"}}},
        }, {"Label4"}},
        {"Form12", make<plovane::Form12>, {2445, 3720}, 0xC0FFFF, {
            {"Label1", "Label", "Form12", {{"Caption", u("MHz / Mode 登録")}, {"Left", "240"}, {"Top", "120"}, {"ForeColor", colourText(0xFF0000)}, {"FontBold", "True"}}},
            {"Frame1", "Frame", "Form12", {{"Caption", "----MHz--------Mode"}, {"Left", "120"}, {"Top", "360"}, {"Width", "2175"}, {"Height", "2775"}}},
            {"Text1", "TextBox", "Frame1", {{"Text", "430"}, {"MaxLength", "5"}, {"Alignment", "1"}, {"Left", "360"}, {"Top", "240"}}},
            {"Text3", "TextBox", "Frame1", {{"Text", "1200"}, {"Top", "720"}, {"FontSize", "9.75"}, {"FontBold", "True"}}},
            {"Text10", "TextBox", "Frame1", {{"Text", ""}, {"Top", "2400"}, {"Width", "615"}, {"Height", "270"}}},
            {"Text12", "TextBox", "Frame1", {{"Text", "SSB"}, {"MaxLength", "4"}, {"Alignment", "0"}, {"Left", "1440"}, {"Top", "600"}}},
            {"Text14", "TextBox", "Frame1", {{"Text", ""}, {"Alignment", "1"}, {"Top", "1320"}}},
            {"Text17", "TextBox", "Frame1", {{"MaxLength", "4"}, {"Top", "2400"}}},
            {"Command1", "CommandButton", "Form12", {{"Caption", u("保存")}, {"Left", "240"}, {"Top", "3240"}, {"Width", "855"}, {"Height", "375"}}},
            {"Command2", "CommandButton", "Form12", {{"Caption", "CLS"}, {"Left", "1320"}}},
        }},
        {"Form22", make<plovane::Form22>, {2415, 1800}, ui::vbButtonFace, {
            {"Frame1", "Frame", "Form22", {{"Caption", u("ＱＳＬカ-ド発行保存")}, {"ForeColor", colourText(0xFF0000)}, {"FontName", u("ＭＳ Ｐ明朝")}, {"FontBold", "True"}, {"Width", "2175"}, {"Height", "1455"}}},
            {"Label4", "Label", "Frame1", {{"Caption", ""}, {"BorderStyle", "1"}, {"Alignment", "2"}, {"FontSize", "9.75"}, {"Top", "480"}}},
            {"Command1", "CommandButton", "Frame1", {{"Caption", u("保存")}, {"Left", "120"}, {"Width", "735"}, {"Enabled", "True"}}},
            {"Command3", "CommandButton", "Frame1", {{"Caption", "< >"}, {"Left", "840"}, {"Width", "615"}}},
            {"Command2", "CommandButton", "Frame1", {{"Caption", u("取消")}, {"Left", "1440"}, {"Top", "1020"}, {"Height", "340"}, {"Enabled", "True"}}},
        }},
    };
    return table;
}

// Members initialise in declaration order: svc, then app from svc.services(), then form from app.
// Reordering them would hand an unbuilt object to the next constructor.
class EntryWindowDesign : public ::testing::TestWithParam<WindowCase> {
protected:
    testing_support::TestServices svc;
    plovane::Plovane app{svc.services()};
    // Every test gets a fresh, unshown form. Only noButton_answersEnterOrEsc calls Show.
    std::unique_ptr<ui::Form> form = GetParam().make(app);
};

TEST_P(EntryWindowDesign, sampleControls_haveTheirKindContainerAndDesignValues) {
    testing_support::expectDesignSamples(*form, GetParam().samples);
}

// None of these windows has a title bar or a control box: the program and their own controls
// close them.
TEST_P(EntryWindowDesign, window_isFixedWithoutControlBox_atItsDesignSizeAndColour) {
    // The window's own name must match the row's name, which is also what the program test looks
    // it up by.
    EXPECT_EQ(form->name(), QString::fromUtf8(GetParam().name));
    EXPECT_EQ(form->BorderStyle, 1);
    EXPECT_FALSE(form->ControlBox);
    EXPECT_EQ(QSize(form->Width(), form->Height()), GetParam().size);
    EXPECT_EQ(form->BackColor(), GetParam().backColour);
    EXPECT_TRUE(form->Caption().isEmpty());
}

// Only the labels designed transparent let the window's colour through; the others are opaque.
TEST_P(EntryWindowDesign, transparentLabels_areExactlyTheDesignedOnes) {
    // Collected in controls() order, so a correct set listed in another order still fails.
    QStringList transparent;
    for (ui::Control* c : form->controls()) {
        // The cast yields null for non-label controls, which are skipped.
        auto* label = dynamic_cast<ui::Label*>(c);
        if (label && label->BackStyle == 0) transparent << label->name();
    }
    EXPECT_EQ(transparent, GetParam().transparentLabels);
}

TEST_P(EntryWindowDesign, everyName_isUnique_andEveryContainerComesBeforeWhatItHolds) {
    testing_support::expectUniqueNamesWithContainersFirst(*form);
}

TEST_P(EntryWindowDesign, controlsInsideAFrame_lieWithinIt) {
    testing_support::expectControlsWithinTheirContainers(*form);
}

// Every control that another window or handler reaches by name exists on the window.
TEST_P(EntryWindowDesign, everyControlReachedByName_exists) {
    // Form5 reads NAMES_DIR/form5_names.txt, for example. Requiring a count of at least 5 makes
    // the test fail rather than pass when the list yields few or no names.
    const QString file = QStringLiteral(NAMES_DIR "/") + form->name().toLower() + QStringLiteral("_names.txt");
    EXPECT_GE(testing_support::expectNamedControlsExist(*form, file), 5);
}

// Enter and Esc press no button of these windows: the prompt takes Enter in its box, and the
// save window's "保存" only has the focus.
TEST_P(EntryWindowDesign, noButton_answersEnterOrEsc) {
    // Default and cancel buttons are read from the shown window, as the user would meet it.
    form->Show();
    EXPECT_EQ(form->defaultButton(), nullptr);
    EXPECT_EQ(form->cancelButton(), nullptr);
}

// The generator turns each row's name into the test name, giving
// Windows/EntryWindowDesign.x/Form5, so names in the table must stay unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Windows, EntryWindowDesign, ::testing::ValuesIn(windows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The program reaches each window by its name, created hidden with its design.
TEST(EntryWindows, program_createsEachByName_hiddenWithItsDesign) {
    // Program rather than Plovane: the windows are reached through the program's own lookup by
    // name, not constructed here.
    testing_support::TestServices svc;
    plovane::Program program{svc.services()};
    for (const WindowCase& w : windows()) {
        SCOPED_TRACE(w.name);
        ui::Form& f = program.form(QString::fromUtf8(w.name));
        EXPECT_FALSE(f.Visible());
        EXPECT_EQ(QSize(f.Width(), f.Height()), w.size);
        // front() relies on every row having at least one sample, which each row of the table
        // does.
        EXPECT_NE(f.control(QString::fromUtf8(w.samples.front().name)), nullptr);
    }
}

}  // namespace
