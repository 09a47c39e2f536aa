// The title screen after a start: title frame, date line, texts, a random card picture, and the
// side windows placed and hidden.
#include "station_drive.h"

#include "store/items.h"
#include "lists/window/form8.h"
#include "mainwin/entry/form12.h"
#include "mainwin/form1.h"
#include "platform/text/vbdate.h"
#include "install/installset.h"
#include "store/folders.h"

#include <QFile>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class TitleTest : public StationDrive {
protected:
    void startWith(const std::map<int, QString>& stationItems = {}, int records = 123) {
        installArchiver();
        stopStation(contacts(records), {}, stationItems);
        startAnswering(ui::vbYes);
    }
    // The install set's design pictures gone, as an exit leaves the install folder.
    void removeDesignsAsTheExitDoes() {
        for (int design = 1; design <= 5; ++design) {
            QFile::remove(host(kApp + cardSmallName(design)));
            QFile::remove(host(kApp + cardLargeName(design)));
        }
    }
};

TEST_F(TitleTest, afterANormalStart_theTitleFrameAndWatchShowOverADarkWindow) {
    startWith({{kWindowTop, " 600"}, {kWindowLeft, " 900"}});
    const Form1& f = form<Form1>();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.BackColor(), 0x404040u);
    EXPECT_EQ(f.Width(), 11800);
    EXPECT_EQ(f.Height(), 8310);
    EXPECT_EQ(f.Top(), 600);
    EXPECT_EQ(f.Left(), 900);
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_TRUE(f.Frame7.Visible());
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_FALSE(f.Frame4.Visible());
    EXPECT_TRUE(f.Command15.Enabled());
    EXPECT_TRUE(f.Command17.Enabled());
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_TRUE(f.Timer5.Enabled());
    EXPECT_TRUE(f.Option3.Value());
}

TEST_F(TitleTest, titleTexts_countVersionEraAndMaker) {
    startWith();
    const Form1& f = form<Form1>();
    EXPECT_EQ(f.Label22.Caption(), "20 ` DATE");
    EXPECT_EQ(f.Label45.Caption(), "アマチュア無線 Mirelka");
    EXPECT_EQ(f.Label73.Caption(), "000123");  // as "TOP" and the set-up show it
    EXPECT_EQ(f.Label75.Caption(), "2020/01/15");
    EXPECT_EQ(f.Text43.Text(), "123");
    EXPECT_EQ(f.Label33.Caption(), "000123");
    EXPECT_EQ(f.Label33.ForeColor(), 0xFF0000u);
    EXPECT_EQ(f.Label79.Caption(), " 123");
    EXPECT_EQ(f.Label49.Caption(), "Ver 5.00");
    EXPECT_EQ(M().sVER, "Ver 5.00");
    EXPECT_EQ(f.Command25.Caption(), "令 和");  // as the button names the era form after a switch
    EXPECT_EQ(f.Label94.Caption(), "製作 JA1ZZZ");
    EXPECT_EQ(f.Label65.Caption(), "Mirelka");
    EXPECT_EQ(f.Label65.ForeColor(), 0x0000FFu);
    EXPECT_EQ(f.Text28.Text(), "24/05/01");
    EXPECT_EQ(f.Text29.Text(), "10:30");
    EXPECT_EQ(f.Text30.Text(), "59");
    EXPECT_EQ(f.Text31.Text(), "59");
    EXPECT_EQ(f.Text6.Text(), "QSLNo");
    EXPECT_EQ(M().sQSLSET[kSetVersion], "Ver 5.00");
}

// A station file without an era name: the date line shows the calendar's era, and the button
// names it, not a blank caption.
TEST_F(TitleTest, stationWithoutEraName_buttonNamesTheEraTheDateLineShows) {
    startWith({{kEraName, ""}});
    const Form1& f = form<Form1>();
    EXPECT_TRUE(f.Label68.Caption().startsWith(QStringLiteral("令和 "))) << f.Label68.Caption().toStdString();
    EXPECT_EQ(f.Command25.Caption(), "令 和");
}

struct DateLineCase {
    int year, month, day;
    const char* date;
    const char* weekday;
};

class DateLine : public TitleTest, public ::testing::WithParamInterface<DateLineCase> {};

TEST_P(DateLine, dateLine_eraOfTheStationFileFrom2020_calendarsOwnEraBefore) {
    const DateLineCase c = GetParam();
    svc.clock.now = plat::text::DateSerial(c.year, c.month, c.day) + 0.5;
    startWith();
    EXPECT_EQ(form<Form1>().Label68.Caption(), QString::fromUtf8(c.date));
    EXPECT_EQ(form<Form1>().Label111.Caption(), QString::fromUtf8(c.weekday));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, DateLine,
                         ::testing::Values(DateLineCase{2024, 5, 1, "令和 6年5月1日", "水曜日"},
                                           DateLineCase{2026, 12, 13, "令和 8年12月13日", "日曜日"},
                                           DateLineCase{2019, 5, 1, "令和 1年5月1日", "Wednes"},
                                           DateLineCase{2019, 4, 30, "平成31年4月30日", "Tues"}));

struct Draw {
    double rnd;
    char design;
};

class CardPicture : public TitleTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(CardPicture, randomNumber_picksOneOfTheFiveDesignsOfTheOwnCall) {
    const Draw d = GetParam();
    svc.random.value = d.rnd;
    startWith({}, 1);
    const Form1& f = form<Form1>();
    EXPECT_EQ(f.Label35.Caption(), QString(QChar(d.design)));
    EXPECT_EQ(f.Picture2.Picture(),
              QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y%1.jpg").arg(d.design - 'A' + 1));
    EXPECT_TRUE(f.Picture2.Visible());
    EXPECT_EQ(svc.random.randomized, 1);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, CardPicture,
                         ::testing::Values(Draw{0.0, 'A'}, Draw{0.19, 'A'}, Draw{0.2, 'B'}, Draw{0.5, 'C'},
                                           Draw{0.79, 'D'}, Draw{0.999, 'E'}));

// One design picture gone (design C): every draw completes the start, the missing file is named
// once with the folder of its copy, and a draw of C shows the next design there.
class CardPictureMissing : public TitleTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(CardPictureMissing, startCompletes_namingThePictureOnce) {
    const Draw d = GetParam();
    installArchiver();
    leaveStationRunning(contacts(1));
    makeFile(kWork + "JA1ZZZqsl352y3.jpg", contents(kApp + "JA1ZZZqsl352y3.jpg"));
    QFile::remove(host(kApp + "JA1ZZZqsl352y3.jpg"));
    svc.random.value = d.rnd;
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown().back().title, " ★カードの画像");
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "カードの画像がありません。\rC:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y3.jpg\r"
              "別のデザインで起動します。控えは C:\\Program Files (x86)\\QSLTMP\\ にあります（「画戻し」で戻せます）　Yes（OK) ");
    const Form1& f = form<Form1>();
    EXPECT_EQ(f.Label35.Caption(), QString(QChar(d.design)));
    EXPECT_EQ(f.Picture2.Picture(),
              QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y%1.jpg").arg(d.design - 'A' + 1));
    EXPECT_EQ(M().sSORTST, "OFF");
    EXPECT_FALSE(svc.pointer.busy);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, CardPictureMissing,
                         ::testing::Values(Draw{0.0, 'A'}, Draw{0.2, 'B'}, Draw{0.4, 'D'}, Draw{0.59, 'D'},
                                           Draw{0.6, 'D'}, Draw{0.999, 'E'}));

// Pictures brought back from the work folder at a normal start, one of them without a copy there:
// the start never stops for a picture, and the box names a copy only where one exists. A picture
// with no copy is made again from the install set's design when that is there (the set-up's
// picture of it), and the box says so; without the design it names the way to get it back.
struct PictureGone {
    const char* base;      // the picture missing from both folders
    bool designsThere;     // the install set's designs there (else gone, as an exit leaves them)
    const char* prompt;    // the box the start shows, "" for none
};

void PrintTo(const PictureGone& c, std::ostream* os) { *os << c.base << (c.designsThere ? ", designs there" : ", designs gone"); }

class PictureGoneEverywhere : public TitleTest, public ::testing::WithParamInterface<PictureGone> {};

TEST_P(PictureGoneEverywhere, startCompletes_andNamesOnlyCopiesThatExist) {
    installArchiver();
    stopStation(contacts(2));
    QFile::remove(host(kWork + kCall + GetParam().base));
    if (!GetParam().designsThere) removeDesignsAsTheExitDoes();
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(M().iRECCNT, 2);
    EXPECT_EQ(M().sSORTST, "OFF");
    EXPECT_TRUE(form<Form1>().Frame3.Visible());
    EXPECT_TRUE(present(kApp + kCall + "qsl352st1.jpg"));
    const QString prompt = QString::fromUtf8(GetParam().prompt);
    if (prompt.isEmpty()) {
        EXPECT_EQ(svc.dialogs.shown().size(), 1u);  // the start question only
    } else {
        ASSERT_EQ(svc.dialogs.shown().size(), 2u);
        EXPECT_EQ(svc.dialogs.shown().back().title, " ★カードの画像");
        EXPECT_EQ(svc.dialogs.shown().back().prompt, prompt);
    }
    const QString base = QString::fromUtf8(GetParam().base);
    if (GetParam().designsThere) {
        EXPECT_EQ(contents(kApp + kCall + base), contents(kApp + base));
        EXPECT_EQ(contents(kWork + kCall + base), contents(kApp + base));
    } else {
        EXPECT_FALSE(present(kApp + kCall + base));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, PictureGoneEverywhere,
    ::testing::Values(PictureGone{"qsl352y3.jpg", false,
                                  "カードの画像がありません。\rC:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y3.jpg\r"
                                  "別のデザインで起動します。控えもありません。インストールセットを配置し直すと"
                                  "（tools/run.sh で起動するか、install/lay-out.sh を実行して下さい）、"
                                  "次の起動で無い画像をデザインから作り直します　Yes（OK) "},
                      PictureGone{"QSL522T2.JPG", false, ""},
                      PictureGone{"qsl352y3.jpg", true,
                                  "カードの画像がなく、控えもなかったため、インストールセットのデザインから作り直しました。\r"
                                  "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y3.jpg　Yes（OK) "},
                      PictureGone{"kousin.jpg", true,
                                  "カードの画像がなく、控えもなかったため、インストールセットのデザインから作り直しました。\r"
                                  "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZkousin.jpg　Yes（OK) "}));

// A station whose pictures are gone from both folders, and the designs too (as the exits leave the
// install folder): the start names them and the way back; once the install set is laid out again,
// the next start makes every picture from its design, in both folders, and shows a card.
TEST_F(TitleTest, picturesGoneWithoutCopies_comeBackFromTheDesignsOnceTheInstallSetIsLaidOutAgain) {
    installArchiver();
    leaveStationRunning(contacts(3));
    for (const QString& base : stationPictureBases()) QFile::remove(host(kApp + kCall + base));
    removeDesignsAsTheExitDoes();
    svc.dialogs.queueAnswer(ui::vbOK);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    ASSERT_FALSE(program->ended());
    EXPECT_EQ(titlesShown(), QStringList({" ★カードの画像", " ★カードの画像"}));
    EXPECT_TRUE(svc.dialogs.shown()[0].prompt.endsWith("JA1ZZZqsl352st1.jpg　Yes（OK) "));
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("次の起動で無い画像をデザインから作り直します"));
    EXPECT_EQ(form<Form1>().Picture2.Picture(), "");

    QString error;
    ASSERT_TRUE(installset::layOutInstallSet(drive_.path(), &error)) << error.toStdString();
    input.reset();
    program = std::make_unique<plovane::Program>(svc.services());
    input = std::make_unique<ui::UserInput>(*program);
    svc.dialogs.queueAnswer(ui::vbOK);
    svc.random.value = 0.0;  // design A drawn
    start();
    ASSERT_FALSE(program->ended());
    ASSERT_EQ(svc.dialogs.shown().size(), 3u);
    // The marker and the start picture, which no exit removes, were made at the first start.
    QString made;
    for (int design = 1; design <= 5; ++design)
        made += QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\JA1ZZZ") + cardSmallName(design) + u'\r';
    for (int design = 1; design <= 5; ++design)
        made += QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\JA1ZZZ") + cardLargeName(design) + u'\r';
    made.chop(1);
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "カードの画像がなく、控えもなかったため、インストールセットのデザインから作り直しました。\r" + made + "　Yes（OK) ");
    for (const QString& base : stationPictureBases()) {
        EXPECT_EQ(contents(kApp + kCall + base), contents(kApp + base)) << base.toStdString();
        EXPECT_EQ(contents(kWork + kCall + base), contents(kApp + base)) << base.toStdString();
    }
    EXPECT_EQ(form<Form1>().Picture2.Picture(), "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y1.jpg");
}

// A design picture that is there but cannot be read (cut to nothing, or bytes that are no
// picture) is said as a missing one is, and another design is shown; a copy that cannot be read
// either is no copy to bring back.
TEST_F(TitleTest, designPictureThatCannotBeRead_isSaid_andAnotherShown) {
    installArchiver();
    leaveStationRunning(contacts(1));
    makeFile(kApp + kCall + "qsl352y1.jpg", QByteArray());
    makeFile(kApp + kCall + "qsl352y2.jpg", QByteArray(5000, '\x5a'));
    makeFile(kWork + kCall + "qsl352y1.jpg", contents(kApp + kCall + "qsl352y3.jpg"));
    makeFile(kWork + kCall + "qsl352y2.jpg", contents(kApp + kCall + "qsl352y2.jpg"));
    svc.random.value = 0.0;  // design A drawn
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown().back().title, " ★カードの画像");
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "カードの画像が壊れていて読めません。\rC:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y1.jpg\r"
              "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y2.jpg\r"
              "別のデザインで起動します。控えがあるのは次の画像だけです（「画戻し」で戻せます）：\r"
              "C:\\Program Files (x86)\\QSLTMP\\JA1ZZZqsl352y1.jpg　Yes（OK) ");
    EXPECT_EQ(form<Form1>().Label35.Caption(), "C");
    EXPECT_EQ(form<Form1>().Picture2.Picture(), "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y3.jpg");
}

// Two designs missing from the install folder, one with its copy in the work folder: only that
// copy is named.
TEST_F(TitleTest, twoDesignsMissing_oneWithACopy_namesOnlyThatCopy) {
    installArchiver();
    leaveStationRunning(contacts(1));
    removeDesignsAsTheExitDoes();
    makeFile(kWork + kCall + "qsl352y2.jpg", contents(kApp + kCall + "qsl352y2.jpg"));
    QFile::remove(host(kApp + kCall + "qsl352y2.jpg"));
    QFile::remove(host(kApp + kCall + "qsl352y4.jpg"));
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "カードの画像がありません。\rC:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y2.jpg\r"
              "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZqsl352y4.jpg\r"
              "別のデザインで起動します。控えがあるのは次の画像だけです（「画戻し」で戻せます）：\r"
              "C:\\Program Files (x86)\\QSLTMP\\JA1ZZZqsl352y2.jpg　Yes（OK) ");
}

// No design picture at all: the start completes with an empty picture box.
TEST_F(TitleTest, noCardPictureAtAll_startCompletesWithAnEmptyPictureBox) {
    installArchiver();
    leaveStationRunning(contacts(1));
    removeDesignsAsTheExitDoes();
    for (int design = 1; design <= 5; ++design) QFile::remove(host(kApp + QStringLiteral("JA1ZZZqsl352y%1.jpg").arg(design)));
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(form<Form1>().Picture2.Picture(), "");
    EXPECT_EQ(form<Form1>().Label35.Caption(), "");
    EXPECT_EQ(M().sSORTST, "OFF");
}

TEST_F(TitleTest, bandListEmpty_getsTheDefaultBandsInTheWindowAndTheBox) {
    startWith({{70, ""}, {80, ""}});
    const Form1& f = form<Form1>();
    const Form12& bands = form<Form12>();
    EXPECT_EQ(QStringList({bands.Text1.Text(), bands.Text2.Text(), bands.Text3.Text(), bands.Text4.Text()}),
              QStringList({"144", "430", "1200", ""}));
    EXPECT_EQ(f.Combo1.items(), QStringList({" 430", " 144", "1200", "", ""}));
    EXPECT_EQ(bands.Text11.Text(), "FM");
    EXPECT_EQ(bands.Text14.Text(), "AM");
    EXPECT_EQ(item(83), "AM");
    EXPECT_EQ(f.Combo2.ListCount(), 0);
}

TEST_F(TitleTest, bandListSet_leavesTheBoxEmptyAndCopiesTheTenBands) {
    startWith();
    EXPECT_EQ(form<Form1>().Combo1.ListCount(), 0);
    EXPECT_EQ(form<Form12>().Text7.Text(), "1200");
    EXPECT_EQ(form<Form12>().Text17.Text(), "");
}

TEST_F(TitleTest, sideWindows_placedBesideTheMainWindowAndHidden) {
    startWith({{kWindowTop, " 600"}, {kWindowLeft, " 900"}, {kF8Year, "2018"}});
    const Form12& bands = form<Form12>();
    EXPECT_FALSE(bands.Visible());
    EXPECT_EQ(bands.Top(), 4600);
    EXPECT_EQ(bands.Left(), 900 + 11800);
    const Form8& list = form<Form8>();
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(list.Top(), 600);
    EXPECT_EQ(list.Width(), 15580);
    EXPECT_EQ(list.Height(), 4220);
    EXPECT_EQ(list.Label13.Caption(), "10");
    EXPECT_EQ(list.Label4.Caption(), "JA1ZZZ");
    EXPECT_EQ(list.Label2.Caption(), "2018");
    EXPECT_FALSE(program->isLoaded("Form15") && program->loadedForm("Form15")->Visible());
}

}  // namespace
