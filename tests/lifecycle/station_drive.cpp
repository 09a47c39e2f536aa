// The lifecycle tests' drive: install set, archiver, and a station's files in either folder.
#include "station_drive.h"

#include "install/installset.h"
#include "platform/text/vbdate.h"
#include "store/folders.h"
#include "store/logtables.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>

namespace lifecycle_testing {

using namespace plovane;

// The call takes its digit from n % 10 and its last letter from n % 26, so n = 27 gives "JA7ABB".
// The day is 1 + n % 28, zero-padded (n = 27 gives "2023/05/28"), and the minute is n % 60
// ("10:27J"). Every other field is the same for each record.
QslRec contact(int n)
{
    QslRec r;
    r.CALL = QStringLiteral("JA%1AB").arg(n % 10) + QChar(u'A' + n % 26);
    r.NAME = QStringLiteral("山田");
    r.CARDNO = sixDigits(n);
    r.DATE = QStringLiteral("2023/05/%1").arg(1 + n % 28, 2, 10, QChar(u'0'));
    r.TIME = QStringLiteral("10:%1J").arg(n % 60, 2, 10, QChar(u'0'));
    r.RST = QStringLiteral("599579");
    r.MHZ = QStringLiteral(" 430");
    r.MODE = QStringLiteral("FM");
    r.POWER = QStringLiteral("5");
    r.JCC = QStringLiteral("100101");
    r.GL = QStringLiteral("PM95");
    r.FLAGS = QStringLiteral("XXCJPJ");
    r.PRESETS = QStringLiteral("31415161");
    r.DESIGN = QStringLiteral("AA");
    r.POSTAL = QStringLiteral("100-0001");
    r.QTH1 = QStringLiteral("東京都千代田区");
    return r;
}

// Records are numbered 1 to n in order, so n of zero or less gives an empty list.
std::vector<QslRec> contacts(int n)
{
    std::vector<QslRec> records;
    for (int i = 1; i <= n; ++i) records.push_back(contact(i));
    return records;
}

// The log is just each record's encoding laid end to end in the given order; no records give no
// bytes.
QByteArray logBytes(const std::vector<QslRec>& records)
{
    QByteArray bytes;
    for (const QslRec& r : records) bytes += encodeQslRec(r);
    return bytes;
}

// The install set must be laid out before anything else reads the drive, and a failure stops the
// test with its message. The clock is then pinned so the dates and times a start shows are fixed.
void StationDrive::SetUp()
{
    ProgramTest::SetUp();
    QString error;
    ASSERT_TRUE(installset::layOutInstallSet(drive_.path(), &error)) << error.toStdString();
    // 2024-05-01 10:30, a Wednesday.
    svc.clock.now = plat::text::DateSerial(2024, 5, 1) + plat::text::TimeSerial(10, 30, 0);
}

// Only the file's presence stands for an installed archiver.
void StationDrive::installArchiver() { makeFile(QStringLiteral("Program Files (x86)/7-Zip/7z.exe")); }

void StationDrive::stopStation(const std::vector<QslRec>& records, const std::map<int, QString>& programItems,
                               const std::map<int, QString>& stationItems)
{
    // A stopped station keeps its files as .bak in the work folder, with the marker copied from
    // the install set.
    writeStation(kWork, true, records, programItems, stationItems);
    makeFile(kWork + QStringLiteral("kousin.jpg"), contents(kApp + QStringLiteral("kousin.jpg")));
}

void StationDrive::leaveStationRunning(const std::vector<QslRec>& records, const std::map<int, QString>& programItems,
                                       const std::map<int, QString>& stationItems)
{
    // The work folder must exist before the marker is put in it, since writeStation below only
    // makes the install folder.
    makeFolder(kWork);
    // The set-up laid the work folder's marker, which no run takes away.
    makeFile(kWork + QStringLiteral("kousin.jpg"), contents(kApp + QStringLiteral("kousin.jpg")));
    writeStation(kApp, false, records, programItems, stationItems);
}

void StationDrive::writeStation(const QString& folder, bool asBak, const std::vector<QslRec>& records,
                                const std::map<int, QString>& programItems, const std::map<int, QString>& stationItems)
{
    // The templates are read through Windows paths, as the settings reader takes them.
    const QString winApp = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
    std::array<QString, 21> program;
    std::array<QString, 201> station;
    ASSERT_TRUE(readSettingsFile(winApp + QStringLiteral("QSLSET.qsl"), program, kQslsetItems));
    ASSERT_TRUE(readSettingsFile(winApp + QStringLiteral("QSLI.qsl"), station, kStationItems));
    program[1] = kCall;
    // Counts carry a leading space, so 123 records give " 123".
    program[19] = u' ' + QString::number(records.size());
    station[1] = QStringLiteral("2020/01/15");
    station[10] = u' ' + QString::number(records.size());
    station[16] = QStringLiteral("山田 太郎");
    station[17] = kCall;
    // The caller's items are applied last, so they win over the template and the values set above.
    // Each item number must be below the array's size.
    for (const auto& [n, text] : programItems) program[size_t(n)] = text;
    for (const auto& [n, text] : stationItems) station[size_t(n)] = text;

    makeFolder(folder);
    // A drive-relative folder becomes a Windows path; kWork gives "C:\Program Files
    // (x86)\QSLTMP\".
    const QString winFolder = QStringLiteral("C:\\") + QString(folder).replace(u'/', u'\\');
    const QString ini = asBak ? QStringLiteral("QSLSET.bak") : QStringLiteral("QSLSET.ini");
    ASSERT_TRUE(writeSettingsFile(winFolder + ini, program, kQslsetItems));
    ASSERT_TRUE(writeSettingsFile(winFolder + kCall + (asBak ? QStringLiteral("QSLI.bak") : QStringLiteral("QSLI.ini")),
                                  station, kStationItems));
    makeFile(folder + kCall + (asBak ? QStringLiteral("QSLD.bak") : QStringLiteral("QSLD.dat")), logBytes(records));
    // Each picture is the install set's file of the same base, copied under the call's prefix.
    for (const QString& base : stationPictureBases()) makeFile(folder + kCall + base, contents(kApp + base));
}

void StationDrive::startAnswering(int answer)
{
    // The answer is queued before start() so that the start question takes it.
    svc.dialogs.queueAnswer(answer);
    start();
}

void StationDrive::startStopped(const std::vector<QslRec>& records, const std::map<int, QString>& stationItems)
{
    installArchiver();
    stopStation(records, {}, stationItems);
    startAnswering(ui::vbYes);
}

QString StationDrive::fileItem(const QString& relative, int n)
{
    std::array<QString, 201> items;
    const QString win = QStringLiteral("C:\\") + QString(relative).replace(u'/', u'\\');
    // Up to 200 items are read; an unreadable or absent file yields "(no file)" instead of an
    // item. n must be at most 200.
    if (!readSettingsFile(win, items, 200)) return QStringLiteral("(no file)");
    return items[size_t(n)];
}

QStringList StationDrive::titlesShown() const
{
    QStringList titles;
    // Titles come in the order the boxes were shown.
    for (const auto& box : svc.dialogs.shown()) titles << box.title;
    return titles;
}

}  // namespace lifecycle_testing
