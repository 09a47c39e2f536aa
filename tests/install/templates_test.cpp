// The installed templates: settings files of quoted CP932 items on CRLF lines, and the one-record log.
#include "laid_out_drive.h"

#include "platform/text/cp932.h"

namespace {

using InstallTemplates = LaidOutDrive;

// The items of a settings file, or a failure naming the first line that breaks the format.
::testing::AssertionResult settingsItems(const QByteArray& bytes, int count, QStringList* items)
{
    if (!bytes.endsWith("\r\n"))
        return ::testing::AssertionFailure() << "last line lacks CRLF";
    const QList<QByteArray> lines = bytes.first(bytes.size() - 2).split('\n');
    if (lines.size() != count)
        return ::testing::AssertionFailure() << lines.size() << " lines, not " << count;
    for (int n = 0; n < count; ++n) {
        const QByteArray line = n + 1 < count ? lines[n].chopped(1) : lines[n];
        if ((n + 1 < count && !lines[n].endsWith('\r')) || line.size() < 2 || !line.startsWith('"')
            || !line.endsWith('"') || line.count('"') != 2 || line.contains('\r'))
            return ::testing::AssertionFailure() << "line " << n + 1 << " is not one quoted item: " << line.constData();
        const QByteArray text = line.mid(1, line.size() - 2);
        const QString decoded = plat::text::fromCp932(text);
        if (plat::text::toCp932(decoded) != text || decoded.contains(QChar(u'\u30FB')) || decoded.contains(u'?'))
            return ::testing::AssertionFailure() << "line " << n + 1 << " is not clean CP932";
        items->append(decoded);
    }
    return ::testing::AssertionSuccess();
}

double leadingNumber(const QString& item)
{
    return item.trimmed().toDouble();
}

TEST_F(InstallTemplates, programSettings_areTwentyQuotedItems_markedNotSetUp)
{
    QStringList items;
    ASSERT_TRUE(settingsItems(read(app("QSLSET.qsl")), 20, &items));
    EXPECT_EQ(items[0], "SETUP");
    EXPECT_EQ(items[18], "1");  // RECTOTAL: the placeholder record
}

TEST_F(InstallTemplates, stationSettings_areTwoHundredQuotedItems_withWhatTheSetUpNeeds)
{
    QStringList items;
    ASSERT_TRUE(settingsItems(read(app("QSLI.qsl")), 200, &items));
    EXPECT_EQ(items[1], "64");  // BITS: the set lies under "Program Files (x86)"
    EXPECT_GT(leadingNumber(items[27]), 0);  // WINTOP and WINLEFT place the window after the set-up
    EXPECT_GT(leadingNumber(items[28]), 0);
    EXPECT_FALSE(items[4].isEmpty());  // VERTEXT becomes the shown version
    EXPECT_FALSE(items[69].isEmpty());  // a band list and a mode list to pick from
    EXPECT_FALSE(items[79].isEmpty());
    QStringList settings;
    ASSERT_TRUE(settingsItems(read(app("QSLSET.qsl")), 20, &settings));
    EXPECT_EQ(items[4], settings[17]);  // one version text in both files
}

TEST_F(InstallTemplates, stationSettings_presetChoicesPointAtFilledPresetLines)
{
    QStringList items;
    ASSERT_TRUE(settingsItems(read(app("QSLI.qsl")), 200, &items));
    for (int choice : {30, 40, 50, 60}) {
        const int line = items[choice - 1].toInt();
        ASSERT_TRUE(line > choice && line < choice + 10) << "item " << choice;
        EXPECT_FALSE(items[line - 1].trimmed().isEmpty()) << "preset line " << line;
    }
}

TEST_F(InstallTemplates, placeholderLog_isOneRecordOf203Bytes_withCallZZ0DMY)
{
    const QByteArray log = read(app("QSLD.qsl"));
    ASSERT_EQ(log.size(), 203);
    EXPECT_EQ(log.first(10), "ZZ0DMY    ");  // CALL, offset 0, width 10
    EXPECT_EQ(log.mid(73, 6), "XNCJPX");      // FLAGS: not received, no card
    EXPECT_EQ(log.mid(87, 2), "AA");          // DESIGN
    EXPECT_FALSE(log.contains('\r') || log.contains('\n') || log.contains('\0'));
}

TEST_F(InstallTemplates, readme_isCp932WithCrlfLines)
{
    const QByteArray readme = read(app("PLOVANERM.TXT"));
    const QString text = plat::text::fromCp932(readme);
    EXPECT_EQ(plat::text::toCp932(text), readme);
    EXPECT_TRUE(text.contains("Qt 6"));
    EXPECT_EQ(readme.count('\n'), readme.count("\r\n"));
    EXPECT_TRUE(readme.endsWith("\r\n"));
}

}  // namespace
