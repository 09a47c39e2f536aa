// Brondaxel's conversion of a generated HAMLOG export (100,000 lines, or --records=N): the export
// read contact by contact, each contact made into its record in the log's bytes, and the JCC pass
// over the records, up to the bytes the conversion writes. Beside it the floor: the export's bytes
// read and decoded from CP932 piece by piece, the least any conversion does.
#include "bench/biglog.h"
#include "converter/jccpass.h"
#include "converter/loglist.h"
#include "platform/fs/drives.h"
#include "platform/text/cp932.h"
#include "store/jcclistformat.h"
#include "store/qslrec.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

int kRecords = 100000;
const QString kExport = QStringLiteral("C:\\LogList.csv");

// Line n of an export of HAMLOG's form (sixteen items): calls mostly distinct, names and places
// (some Japanese, some quoted) repeating, a JCC on two contacts of three, a received card on
// every third, a remark with a comma now and then.
QString exportLine(int n)
{
    static const char16_t* const names[] = {u"Taro", u"山田", u"Hanako", u"鈴木 一郎", u"Ken"};
    static const char16_t* const places[] = {u"東京都千代田区", u"大阪府大阪市北区", u"Sapporo", u"神奈川県横浜市", u""};
    static const char* const bands[] = {"7", "14.074", "430", "21", "144.5", "50"};
    static const char* const modes[] = {"FT8", "CW", "SSB", "FM", "RTTY"};
    const int year = 2000 + n * 25 / std::max(kRecords, 1);
    const QString call = QStringLiteral("J%1%2%3").arg(QChar(u'A' + n % 26)).arg(n % 10).arg(n / 10, 3, 36, QChar(u'A')).toUpper();
    return QStringLiteral("%1,%2/%3/%4,%5:%6J,59,5%7,%8,%9,%10,PM95,%11,%12,\"%13\",%14,%15,,0")
        .arg(call)
        .arg(year % 100, 2, 10, QChar(u'0'))
        .arg(1 + n % 12, 2, 10, QChar(u'0'))
        .arg(1 + n % 28, 2, 10, QChar(u'0'))
        .arg(n % 24, 2, 10, QChar(u'0'))
        .arg(n % 60, 2, 10, QChar(u'0'))
        .arg(n % 10)
        .arg(QString::fromLatin1(bands[n % 6]))
        .arg(QString::fromLatin1(modes[n % 5]))
        .arg(n % 3 == 0 ? QString() : QStringLiteral("1001%1").arg(n % 90, 2, 10, QChar(u'0')))
        .arg(n % 3 == 1 ? QStringLiteral("J**") : QStringLiteral("J*"))
        .arg(QString::fromUtf16(names[n % 5]))
        .arg(QString::fromUtf16(places[n % 5]))
        .arg(n % 7 == 0 ? QStringLiteral("\"memo, %1\"").arg(n) : QStringLiteral("memo %1").arg(n % 50));
}

struct ExportOnDrive {
    ExportOnDrive()
    {
        plat::fs::Drives::setRoot(QChar('C'), drive.path());
        QByteArray bytes;
        for (int n = 0; n < kRecords; ++n) bytes += plat::text::toCp932(exportLine(n)) + "\r\n";
        QFile file(plat::fs::hostPath(kExport));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
    }
    QTemporaryDir drive;
};

// Each run first in a process of its own (run it on its own with --benchmark_filter): the
// conversion as "開  始" makes it, up to the bytes of the log it writes.
void conversionOfTheExport(benchmark::State& state)
{
    ExportOnDrive ex;
    std::vector<QString> cityLines(plovane::jcc::kCityListLines + 1);
    for (auto _ : state) {
        brondaxel::ConvertedExport converted = brondaxel::convertExport(kExport, QStringLiteral("100"), 2024);
        if (!converted.problem.isEmpty() || converted.log.size() != qsizetype(kRecords) * plovane::kQslRecLength) std::abort();
        brondaxel::assignJccNumbers(converted.log, converted.qths, cityLines, QStringLiteral("区"), QStringLiteral("100"));
        benchmark::DoNotOptimize(converted.log.data());
    }
    state.counters["peak_MB"] = benchlog::peakMB();
}
BENCHMARK(conversionOfTheExport)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: the export's bytes read and decoded from CP932, in pieces as the conversion reads them.
void readAndDecodeTheExport(benchmark::State& state)
{
    ExportOnDrive ex;
    for (auto _ : state) {
        QFile file(plat::fs::hostPath(kExport));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) std::abort();
        QByteArray piece(brondaxel::kExportPieceBytes, Qt::Uninitialized);
        std::vector<char16_t> text(size_t(piece.size()) + 1);
        plat::text::Cp932MarkedPieces decoder;
        qsizetype units = 0;
        for (qint64 n; (n = file.read(piece.data(), piece.size())) > 0;) {
            units += decoder.decode(piece.constData(), int(n), text.data());
            benchmark::DoNotOptimize(text.data());
        }
        if (units == 0) std::abort();
    }
    state.counters["peak_MB"] = benchlog::peakMB();
}
BENCHMARK(readAndDecodeTheExport)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    kRecords = benchlog::recordsFromArgs(argc, argv);
    return benchlog::runBenchmarks(argc, argv);
}
