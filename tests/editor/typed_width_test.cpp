// Values typed in any width into the boxes of codes and numbers, in the contact editor, the pop-up
// editor and the bulk rewrites: each is stored as the box shows it (full-width letters and digits
// as their half-width forms, aligned and cut by the bytes the file counts) or refused with a
// message, the log as it was.
#include "editor_fixture.h"

#include "editor/form26.h"
#include "editor/recordcontrols.h"
#include "platform/text/cp932.h"

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contacts;

struct TypedCase {
    int box;              // TextN of the editor
    QString typed;
    bool enter;           // Enter pressed after the typing
    QString shown;        // the box after the typing (and Enter)
    QString QslRec::*field;
    QString stored;       // the field's text in the file; empty when the save is refused
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << "Text" << c.box << " \"" << c.typed.toStdString() << "\""; }

const QString kRefused;

// Typed without Enter: the same in both editors.
const TypedCase kTyped[] = {
    {8, QStringLiteral("１４"), false, QStringLiteral("14"), &QslRec::MHZ, QStringLiteral("  14")},
    {8, QStringLiteral("ＡＢ"), false, QStringLiteral("AB"), &QslRec::MHZ, QStringLiteral("  AB")},
    {8, QStringLiteral("1４b"), false, QStringLiteral("14b"), &QslRec::MHZ, QStringLiteral(" 14b")},
    {8, QStringLiteral("ｱｲ"), false, QStringLiteral("ｱｲ"), &QslRec::MHZ, QStringLiteral("  ｱｲ")},
    {8, QStringLiteral("1あ"), false, QStringLiteral("1あ"), &QslRec::MHZ, QStringLiteral(" 1あ")},
    {8, QStringLiteral("123あ"), false, QStringLiteral("123"), &QslRec::MHZ, QStringLiteral(" 123")},  // one byte too long: the box stops
    {10, QStringLiteral("７"), false, QStringLiteral("7"), &QslRec::POWER, QStringLiteral("  7")},
    {10, QStringLiteral("1４"), false, QStringLiteral("14"), &QslRec::POWER, QStringLiteral(" 14")},
    {10, QStringLiteral("5あ"), false, QStringLiteral("5あ"), &QslRec::POWER, QStringLiteral("5あ")},
    {10, QStringLiteral("55あ"), false, QStringLiteral("55"), &QslRec::POWER, QStringLiteral(" 55")},
    {9, QStringLiteral("ＣＷ"), false, QStringLiteral("CW"), &QslRec::MODE, QStringLiteral("CW ")},
    {6, QStringLiteral("ＡＢ"), false, QStringLiteral("AB"), &QslRec::RST, QStringLiteral("AB 579")},
    {7, QStringLiteral("ｱｲ"), false, QStringLiteral("ｱｲ"), &QslRec::RST, QStringLiteral("599 ｱｲ")},
    {6, QStringLiteral("Aあ"), false, QStringLiteral("Aあ"), &QslRec::RST, kRefused},  // would run into the other report
    {12, QStringLiteral("１４"), false, QStringLiteral("14"), &QslRec::JCC, QStringLiteral("14    ")},
};

// Typed and confirmed with Enter in the contact editor, whose Enter shapes some of them.
const TypedCase kEntered[] = {
    {13, QStringLiteral("123"), true, QStringLiteral("123"), &QslRec::POSTAL, QStringLiteral("123     ")},
    {13, QStringLiteral("１０００００１"), true, QStringLiteral("100-0001"), &QslRec::POSTAL, QStringLiteral("100-0001")},
    {16, QStringLiteral("ｐｍ９５ｘｘ"), true, QStringLiteral("PM95XX"), &QslRec::GL, QStringLiteral("PM95XX  ")},
    {16, QStringLiteral("pm95ｱｲｳあ"), true, QStringLiteral("PM95ｱｲｳ"), &QslRec::GL, QStringLiteral("PM95ｱｲｳ ")},
};

QByteArray fieldOf(const QByteArray& log, int recno, QString QslRec::*field) {
    const QslField& f = qslField(field);
    return log.mid((recno - 1) * kQslRecLength + f.offset, f.width);
}

class TypedWidth : public EditorTest {
protected:
    Form26& w() { return form<Form26>(); }

    // The case typed into record 2 of the window's boxes; the box checked, then the save run.
    template <class F>
    void typeInto(F& window, const TypedCase& c) {
        ui::TextBox& box = recordControls(window).box(c.box);
        ASSERT_TRUE(retype(box, c.typed));
        if (c.enter) ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
        EXPECT_EQ(box.Text(), c.shown);
    }

    void expectStored(const TypedCase& c, const QByteArray& before, size_t boxesBefore) {
        if (c.stored.isEmpty()) {
            EXPECT_EQ(logFile(), before);
            ASSERT_GT(boxes().size(), boxesBefore);
            EXPECT_EQ(boxes().back().title, QStringLiteral(" ★ 保存できません"));
            EXPECT_TRUE(boxes().back().prompt.contains(c.typed)) << boxes().back().prompt.toStdString();
            return;
        }
        EXPECT_EQ(fieldOf(logFile(), 2, c.field), plat::text::toCp932(c.stored));
        // Every other record as it was.
        for (int n : {1, 3, 4, 5, 6}) EXPECT_EQ(logFile().mid((n - 1) * kQslRecLength, kQslRecLength), before.mid((n - 1) * kQslRecLength, kQslRecLength));
    }
};

class ContactEditorTyped : public TypedWidth, public testing::WithParamInterface<TypedCase> {};

TEST_P(ContactEditorTyped, correctionSaveStoresWhatTheBoxShows) {
    const TypedCase& c = GetParam();
    startWith(contacts(6));
    pickRow(2);
    const QByteArray before = logFile();
    typeInto(e(), c);
    const size_t shown = boxes().size();
    for (int answer : {ui::vbYes, ui::vbYes, ui::vbOK}) svc.dialogs.queueAnswer(answer);
    ASSERT_TRUE(input->click(e().Command1));
    expectStored(c, before, shown);
    if (!c.stored.isEmpty()) EXPECT_EQ(recordControls(e()).box(c.box).Text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Typed, ContactEditorTyped, testing::ValuesIn(kTyped));
INSTANTIATE_TEST_SUITE_P(Entered, ContactEditorTyped, testing::ValuesIn(kEntered));

class PopupEditorTyped : public TypedWidth, public testing::WithParamInterface<TypedCase> {};

TEST_P(PopupEditorTyped, correctionSaveStoresWhatTheBoxShows) {
    const TypedCase& c = GetParam();
    startWith(contacts(6));
    pickRow(2);
    ASSERT_TRUE(input->dblClickCell(list(), 2, 1));
    ASSERT_TRUE(program->isLoaded("Form26"));
    const QByteArray before = logFile();
    typeInto(w(), c);
    const size_t shown = boxes().size();
    if (c.stored.isEmpty()) svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(w().Command2));
    expectStored(c, before, shown);
}

INSTANTIATE_TEST_SUITE_P(Typed, PopupEditorTyped, testing::ValuesIn(kTyped));

// The bulk rewrites write the editor's box into every listed contact as the box shows it.
struct BulkCase {
    int box;
    QString typed;
    QString shown;
    QString QslRec::*field;
    QString stored;
};

void PrintTo(const BulkCase& c, std::ostream* os) { *os << "Text" << c.box << " \"" << c.typed.toStdString() << "\""; }

const BulkCase kBulk[] = {
    {10, QStringLiteral("７"), QStringLiteral("7"), &QslRec::POWER, QStringLiteral("  7")},
    {10, QStringLiteral("1０"), QStringLiteral("10"), &QslRec::POWER, QStringLiteral(" 10")},
    {10, QStringLiteral("５0"), QStringLiteral("50"), &QslRec::POWER, QStringLiteral(" 50")},
    {10, QStringLiteral("ｱあ"), QStringLiteral("ｱあ"), &QslRec::POWER, QStringLiteral("ｱあ")},
    {9, QStringLiteral("ＣＷ"), QStringLiteral("CW"), &QslRec::MODE, QStringLiteral("CW ")},
    {12, QStringLiteral("１４３０"), QStringLiteral("1430"), &QslRec::JCC, QStringLiteral("1430  ")},
    {12, QStringLiteral("14301ｱあ"), QStringLiteral("14301ｱ"), &QslRec::JCC, QStringLiteral("14301ｱ")},
};

class BulkRewriteTyped : public TypedWidth, public testing::WithParamInterface<BulkCase> {};

TEST_P(BulkRewriteTyped, everyListedContactStoresWhatTheBoxShows) {
    const BulkCase& c = GetParam();
    startWith(contacts(6));
    pickRow(2);
    ui::TextBox& box = recordControls(e()).box(c.box);
    ASSERT_TRUE(retype(box, c.typed));
    EXPECT_EQ(box.Text(), c.shown);
    ui::CommandButton* start = c.box == 10 ? &e().Command14 : c.box == 9 ? &e().Command15 : &e().Command12;
    if (c.box == 12) ASSERT_TRUE(input->mouseDown(e().Option1));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(*start));
    const int col = c.box == 10 ? QslCol::POWER : c.box == 9 ? QslCol::MODE : QslCol::JCC;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(fieldOf(logFile(), n, c.field), plat::text::toCp932(c.stored));
        EXPECT_EQ(list().TextMatrix(n, col), c.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, BulkRewriteTyped, testing::ValuesIn(kBulk));

// The searches find what the same text in half-width finds: the list bar's call and JCC boxes,
// the editor's call search.
struct SearchCase {
    const char* what;
    QString typed;
    int hits;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.what; }

class SearchTyped : public TypedWidth, public testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTyped, listBarFindsTheHalfWidthText) {
    const SearchCase& c = GetParam();
    startWith(contacts(6));
    Form10& bar = form<Form10>();
    ui::TextBox& box = std::string(c.what).starts_with("call") ? bar.Text1 : bar.Text2;
    ASSERT_TRUE(input->mouseDown(box));
    ASSERT_TRUE(input->typeText(box, c.typed));
    ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
    ASSERT_TRUE(input->click(bar.Command6));
    EXPECT_EQ(M().iLSTROWS, c.hits);
}

INSTANTIATE_TEST_SUITE_P(Bar, SearchTyped,
                         testing::Values(SearchCase{"call full-width", QStringLiteral("ｊａ２ａｂ"), 1},
                                         SearchCase{"call mixed", QStringLiteral("JA２"), 1},
                                         SearchCase{"jcc full-width", QStringLiteral("１００１０１"), 6}));

TEST_F(TypedWidth, editorCallSearch_findsTheContactTypedInFullWidth) {
    startWith(contacts(6));
    pickRow(1);
    ASSERT_TRUE(retype(e().Text1, QStringLiteral("ｊａ２ａｂｃ")));
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("ja2abc"));
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    EXPECT_EQ(M().sKEYCALL, QStringLiteral("JA2ABC"));
    EXPECT_EQ(e().Text3.Text(), QStringLiteral("000002"));
    EXPECT_NE(M().sMODE, QStringLiteral("F15HK")) << "no new contact set up";
}

}  // namespace
}  // namespace editor_testing
