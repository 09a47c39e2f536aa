// A started station in its card view whose station file holds the band and mode lists a test
// chooses, with the station file's items readable and writable behind the program's back.
#pragma once

#include "station_drive.h"

#include "mainwin/entry/form12.h"
#include "mainwin/form1.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>

#include <array>

namespace entry_testing {

class BandLists : public lifecycle_testing::StationDrive {
protected:
    // Starts with the items given and shows the newest of three contacts (430 MHz, FM), or of as
    // many as given.
    void startWith(const std::map<int, QString>& stationItems, int contacts = 3) {
        installArchiver();
        stopStation(lifecycle_testing::contacts(contacts), {}, stationItems);
        startAnswering(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
        ASSERT_TRUE(input->click(f().Command15));
        ASSERT_TRUE(f().Frame4.Visible());
    }
    plovane::Form1& f() { return form<plovane::Form1>(); }
    plovane::Form12& lists() { return form<plovane::Form12>(); }
    bool listsShown() {
        const ui::Form* w = program->loadedForm(QStringLiteral("Form12"));
        return w && w->Visible();
    }

    QString stationFile() { return QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLI.ini"); }
    QString storedItem(int n) { return fileItem(lifecycle_testing::kApp + QStringLiteral("JA1ZZZQSLI.ini"), n); }
    // Changes one item of the station file as another handler's whole write would leave it.
    void storeItem(int n, const QString& value) {
        std::array<QString, 201> items;
        ASSERT_TRUE(plovane::readSettingsFile(stationFile(), items, plovane::kStationItems));
        items[size_t(n)] = value;
        ASSERT_TRUE(plovane::writeSettingsFile(stationFile(), items, plovane::kStationItems));
    }
    int beeps() const { return svc.beeper.count; }
    // The station file replaced by a folder of its name, so that no write of it succeeds; its
    // bytes, for unblockStationFile to put back.
    QByteArray blockStationFile() {
        const QString file = lifecycle_testing::kApp + QStringLiteral("JA1ZZZQSLI.ini");
        const QByteArray bytes = contents(file);
        EXPECT_TRUE(QFile::remove(host(file)));
        makeFile(file + QStringLiteral("/blocker"));
        return bytes;
    }
    void unblockStationFile(const QByteArray& bytes) {
        const QString file = lifecycle_testing::kApp + QStringLiteral("JA1ZZZQSLI.ini");
        EXPECT_TRUE(QDir(host(file)).removeRecursively());
        makeFile(file, bytes);
    }
};

}  // namespace entry_testing
