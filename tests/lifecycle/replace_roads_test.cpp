// Every road by which the main program copies or moves a station's file over another, each given a
// damaged source: the good file it would replace stays byte for byte, the damaged one is named, and
// no success is told.
#include "station_drive.h"

#include "lifecycle/form18.h"
#include "mainwin/form1.h"
#include "store/folders.h"

#include <QDir>

#include <random>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

enum class Road { Exit, HandOff, Pack, PictureSave, PictureRestore, StartPictureTakeBack };
enum class Damage { ZeroBytes, Cut, RandomBytes, Folder, AnotherStations };

struct RoadCase {
    const char* name;
    Road road;
    bool picture;  // the source is a picture (else the working log)
};

const RoadCase kRoads[] = {
    {"exit", Road::Exit, false},
    {"handOff", Road::HandOff, false},
    {"pack", Road::Pack, false},
    {"pictureSave", Road::PictureSave, true},
    {"pictureRestore", Road::PictureRestore, true},
    {"startPictureTakeBack", Road::StartPictureTakeBack, true},
};

const char* const kDamageNames[] = {"zeroBytes", "cut", "randomBytes", "folder", "anotherStations"};

const QString kPicture = kCall + "qsl352y4.jpg";

class ReplaceRoads : public StationDrive, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const RoadCase& road() const { return kRoads[std::get<0>(GetParam())]; }
    Damage damage() const { return Damage(std::get<1>(GetParam())); }
    Form1& f() { return form<Form1>(); }

    // The file the road reads and the good copy it would replace.
    QString source() const
    {
        switch (road().road) {
        case Road::PictureSave: return kApp + kPicture;
        case Road::PictureRestore:
        case Road::StartPictureTakeBack: return kWork + kPicture;
        default: return kApp + kCall + "QSLD.dat";
        }
    }
    QString target() const
    {
        switch (road().road) {
        case Road::PictureSave: return kWork + kPicture;
        case Road::PictureRestore:
        case Road::StartPictureTakeBack: return kApp + kPicture;
        default: return kWork + kCall + "QSLD.bak";
        }
    }

    // A station of 30 contacts started and its card shown (the title screen for the exit), the work folder holding whole copies of
    // its files and pictures and an archive, as an earlier exit and "画保存" leave them.
    void startStation()
    {
        if (road().road == Road::StartPictureTakeBack) {
            installArchiver();
            stopStation(contacts(30));
            makeFile(kApp + kPicture, contents(kWork + kPicture));  // the install folder's good copy
            return;
        }
        startStopped(contacts(30));
        if (road().road != Road::Exit) {  // the exit is pressed on the title screen
            svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
            ASSERT_TRUE(input->click(f().Command15));
        }
        for (const QString& name : {QStringLiteral("QSLSET"), kCall + "QSLI"})
            makeFile(kWork + name + ".bak", contents(kApp + name + ".ini"));
        makeFile(kWork + kCall + "QSLD.bak", contents(kApp + kCall + "QSLD.dat"));
        for (const QString& base : stationPictureBases()) makeFile(kWork + kCall + base, contents(kApp + kCall + base));
        makeFile(kWork + "QSLIDSBK.zip", QByteArray("PK\x05\x06", 4) + QByteArray(16, '\0') + QByteArray("\x06\0PK old", 8));
    }

    void damageSource()
    {
        const QString path = source();
        const QByteArray whole = contents(path);
        switch (damage()) {
        case Damage::ZeroBytes: makeFile(path, {}); break;
        case Damage::Cut: makeFile(path, whole.left(road().picture ? 7000 : 1000)); break;
        case Damage::RandomBytes: {
            std::mt19937 random(64);
            QByteArray bytes(whole.size(), Qt::Uninitialized);
            for (char& c : bytes) c = char(random() & 0xFF);
            makeFile(path, bytes);
            break;
        }
        case Damage::Folder:
            QFile::remove(host(path));
            makeFolder(path);
            makeFile(path + "/inside", "x");
            break;
        case Damage::AnotherStations: {
            std::vector<QslRec> other = contacts(5);
            for (QslRec& r : other) r.CALL = "JA2XYZ";
            makeFile(path, logBytes(other));
            break;
        }
        }
    }

    void travel()
    {
        switch (road().road) {
        case Road::Exit:
            svc.dialogs.queueAnswer(ui::vbOK);
            ASSERT_TRUE(input->click(f().Command17));
            break;
        case Road::HandOff:
            makeFile(kApp + "LogList.csv");
            ASSERT_TRUE(input->click(f().Command27));
            svc.dialogs.queueAnswer(ui::vbOK);
            input->click(f().Command31);
            break;
        case Road::Pack:
            svc.shell.onRun = [this](const testing_support::StartedProgram&) {
                makeFile(kWork + "QSLIDSBK.zip", QByteArray("PK\x05\x06", 4) + QByteArray(16, '\0') + QByteArray("\x06\0PK new", 8));
                return 0;
            };
            program->runEvent([&] { lifecycle::toggleBackupWindow(*program); });
            for (int answer : {ui::vbYes, ui::vbYes, ui::vbOK}) svc.dialogs.queueAnswer(answer);
            input->click(form<Form18>().Command1);
            break;
        case Road::PictureSave:
            for (int answer : {ui::vbYes, ui::vbYes, ui::vbOK}) svc.dialogs.queueAnswer(answer);
            ASSERT_TRUE(input->click(f().Command21));
            break;
        case Road::PictureRestore:
            program->runEvent([&] { f().Command22.setEnabled(true); });
            for (int answer : {ui::vbYes, ui::vbYes, ui::vbOK}) svc.dialogs.queueAnswer(answer);
            ASSERT_TRUE(input->click(f().Command22));
            break;
        case Road::StartPictureTakeBack:
            for (int answer : {ui::vbOK, ui::vbOK, ui::vbOK}) svc.dialogs.queueAnswer(answer);
            startAnswering(ui::vbYes);
            break;
        }
    }

    // The work folder's files (the road's copies) and the source, by their bytes.
    std::map<QString, QByteArray> copies() const
    {
        std::map<QString, QByteArray> files;
        for (const auto& [path, bytes] : driveFiles())
            if (path.startsWith(kWork) || path == source() || path.startsWith(source() + u'/')) files[path] = bytes;
        return files;
    }
};

TEST_P(ReplaceRoads, aDamagedSource_replacesNothing_isNamed_andNoSuccessIsTold)
{
    startStation();
    damageSource();
    const QByteArray good = contents(target());
    ASSERT_FALSE(good.isEmpty());
    const auto before = road().road == Road::StartPictureTakeBack ? std::map<QString, QByteArray>{} : copies();
    const size_t boxesBefore = svc.dialogs.shown().size();

    travel();

    EXPECT_EQ(contents(target()), good) << "the good copy was replaced";
    if (road().road != Road::StartPictureTakeBack) EXPECT_EQ(copies(), before);
    QStringList prompts;
    for (size_t i = boxesBefore; i < svc.dialogs.shown().size(); ++i) prompts << svc.dialogs.shown()[i].prompt;
    const QString named = QStringLiteral("C:\\") + QString(source()).replace(u'/', u'\\');
    EXPECT_TRUE(prompts.join(u'\n').contains(named)) << prompts.join(u'\n').toStdString();
    EXPECT_FALSE(prompts.join(u'\n').contains(QStringLiteral("準備OK"))) << "a pack told as ready";
    if (road().road == Road::PictureSave || road().road == Road::PictureRestore)
        EXPECT_NE(f().Label65.Caption(), "転 送 完 了");
    if (road().road == Road::HandOff) EXPECT_TRUE(svc.shell.started.empty() || !svc.shell.started.back().path.endsWith("Brondaxel.exe"));
    if (road().road == Road::Exit || road().road == Road::HandOff)
        EXPECT_TRUE(QFileInfo::exists(host(source()))) << "the working log was deleted or moved";
}

// Every road with every damage; a picture names no station, so it has no other station's file.
std::vector<std::tuple<int, int>> roadsAndDamages()
{
    std::vector<std::tuple<int, int>> cases;
    for (int road = 0; road < int(std::size(kRoads)); ++road)
        for (int damage = 0; damage < int(std::size(kDamageNames)); ++damage)
            if (!kRoads[road].picture || Damage(damage) != Damage::AnotherStations) cases.emplace_back(road, damage);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, ReplaceRoads, ::testing::ValuesIn(roadsAndDamages()),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kRoads[std::get<0>(info.param)].name) + "_"
                                    + kDamageNames[std::get<1>(info.param)];
                         });

// The same roads with whole sources still replace their copies: the check refuses no whole file.
class WholeSourceRoads : public ReplaceRoads {};

TEST_P(WholeSourceRoads, stillReplaceTheirCopies)
{
    startStation();
    if (road().picture) makeFile(target(), contents(target()).left(500));  // an older, cut copy
    else makeFile(target(), logBytes(contacts(29)));                        // an older copy
    const QByteArray whole = road().picture ? contents(source()) : logBytes(contacts(30));
    travel();
    EXPECT_EQ(contents(target()), whole);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, WholeSourceRoads, ::testing::Combine(::testing::Range(0, 6), ::testing::Values(0)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kRoads[std::get<0>(info.param)].name);
                         });

}  // namespace
