// The converter tests' drive and its small files.
#include "converter_drive.h"

#include "platform/text/cp932.h"

namespace converter_testing {

QString cityLine(const QString& code, const QString& name)
{
    // Neither call truncates, so a code longer than six characters or a name longer than thirteen
    // is kept whole and widens the line.
    return code.leftJustified(6, u' ') + name.rightJustified(13, u' ');
}

QStringList programSettings(const QString& call)
{
    QStringList settings(20, QString());
    // Index 0 is the first item, the own call; the other nineteen stay empty.
    settings[0] = call;
    return settings;
}

QStringList stationSettings(const QString& call)
{
    QStringList station(200, QStringLiteral("x"));
    // Index 16 is item 17, counted from one.
    station[16] = call;
    return station;
}

void ConverterDrive::SetUp()
{
    // The base setup runs first, so the drive exists before any file is written onto it.
    ProgramTest::SetUp();
    makeFile(kApp + QStringLiteral("kousin.jpg"));
    makeFile(kWork + QStringLiteral("kousin.jpg"));
    writeSettings(kWork + QStringLiteral("QSLSET.bak"), programSettings(QStringLiteral("JA1ABC")));
    writeSettings(kWork + QStringLiteral("JA1ABCQSLI.bak"), stationSettings(QStringLiteral("JA1ABC")));
    writeSettings(kApp + QStringLiteral("Qlist.txt"), {"J", "D", "T", "I", "N", "J*", "D*", "T*", "I*", "N*", "7",
                                                       "14", "28", "50", "144", "430", "1200", "5000", "", "tub"});
    writeCityList({});
}

void ConverterDrive::writeText(const QString& relative, const QStringList& lines)
{
    QString text;
    // Every line, the last included, ends with CRLF; fileLines removes that final one when it
    // reads the file back.
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    makeFile(relative, plat::text::toCp932(text));
}

void ConverterDrive::writeSettings(const QString& relative, const QStringList& items)
{
    QStringList lines;
    for (const QString& item : items) lines << u'"' + item + u'"';
    writeText(relative, lines);
}

void ConverterDrive::writeCityList(const std::map<int, QString>& lines)
{
    QStringList city(2141, QStringLiteral("■見出し"));
    // Keys are 1-based line numbers and must lie in 1..2141.
    for (const auto& [number, line] : lines) city[number - 1] = line;
    writeText(kApp + QStringLiteral("JCC201601a.txt"), city);
    writeText(kApp + QStringLiteral("JCC201601c.txt"), {QStringLiteral("北海道       1- 315 ")});
}

QStringList ConverterDrive::fileLines(const QString& relative) const
{
    QString text = plat::text::fromCp932(contents(relative));
    // Dropping the trailing CRLF keeps split from adding an empty last item; an empty file still
    // gives one empty string.
    if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

void ConverterDrive::startAndConvert()
{
    start();
    // On failure ASSERT_TRUE returns from this function only, so callers go on unless they check
    // for fatal failures.
    ASSERT_TRUE(input->click(f().Command1));
}

}  // namespace converter_testing
