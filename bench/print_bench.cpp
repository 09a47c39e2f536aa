// Printing the shown list of 5,000 contacts to a PDF file through the Qt printer, from the first
// page head to the finished file (goal: under 2 s).
#include "app/programs.h"
#include "lists/window/form8.h"
#include "lists/window/print/form21.h"
#include "test_services.h"
#include "view/qtprinter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace plovane;

namespace {

constexpr int kRows = 5000;

// The list window's grid as the list mode fills it, with Japanese names and places.
void fillList(ui::FlexGrid& g) {
    // Row 0 is left as the header, so data rows run from 1 to kRows; only columns 0 to 14 of the
    // 22 get text below.
    g.setCols(22);
    g.setRows(kRows + 1);
    for (int j = 1; j <= kRows; ++j) {
        // Zero-padded to six digits in base 10, so j = 42 gives "000042"; the same text fills
        // columns 0 and 3.
        const QString number = QStringLiteral("%1").arg(j, 6, 10, QChar('0'));
        // Rows where j is a multiple of 3 get the arrow prefix and the others two spaces, so j = 7
        // gives "  JA7XYZ" and j = 9 gives "↓JA9XYZ".
        const QString cells[] = {number, (j % 3 ? QStringLiteral("  ") : QStringLiteral("↓")) + QStringLiteral("JA%1XYZ").arg(j % 10),
                                 QStringLiteral("山田太郎"), number, QStringLiteral("2024/05/03"), QStringLiteral("12:34J"),
                                 QStringLiteral("59"), QStringLiteral("57"), QStringLiteral("1200"), QStringLiteral("FM"),
                                 QStringLiteral("20"), QStringLiteral("A"), QStringLiteral("100110"), QStringLiteral("100-0001"),
                                 QStringLiteral("東京都千代田区霞が関%1").arg(j)};
        for (int c = 0; c < 15; ++c) g.setTextMatrix(j, c, cells[c]);
    }
}

void BM_PrintListToPdf(benchmark::State& state) {
    testing_support::TestServices svc;
    Program program(svc.services());
    program.registerForm(QString::fromUtf8(Form8::kName), [](ui::Application& a) -> std::unique_ptr<ui::Form> {
        auto f = std::make_unique<Form8>(a);
        f->onLoad = nullptr;
        return f;
    });
    ui::FlexGrid& grid = program.form<Form8>().MSHFlexGrid1;
    fillList(grid);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
    // Each iteration builds a new printer and overwrites the same file, so the timing covers
    // printer setup as well.
    for (auto _ : state) {
        view::QtPrinter printer;
        printer.setPdfOutput(pdf);
        if (!Form21::printList(grid, printer)) state.SkipWithError("the PDF file was not written");
    }
    // The page count is computed, not read from the PDF: 5000 / 41 + 1 = 121 + 1 = 122, which
    // assumes 41 rows per page.
    state.counters["pages"] = double(kRows / 41 + 1);
    state.counters["pdf_kB"] = double(QFileInfo(pdf).size()) / 1024;
}
BENCHMARK(BM_PrintListToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QGuiApplication is constructed, because Qt chooses its platform plugin
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
