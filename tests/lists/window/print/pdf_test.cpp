// The printed list on the real printer's PDF path: pages and texts as a PDF reader finds them,
// each row inside its rules, and a picture of the first page kept in the build folder.
#include "print_fixture.h"

#include "file_size_limit.h"
#include "pdf_text.h"
#include "view/qtprinter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using plovane::Form21;
using print_testing::u;

// A word's box on a page, in points from the top left corner, as pdftotext -bbox reports it.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

std::vector<std::vector<Word>> wordsByPage(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    std::vector<std::vector<Word>> pages;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (l.contains(QLatin1String("<page "))) pages.emplace_back();
        const auto m = word.match(l);
        if (m.hasMatch() && !pages.empty())
            pages.back().push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                    m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return pages;
}

QString withoutBlanks(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    s.remove(QChar(0x3000));  // the full-width blank
    return s;
}

const Word* find(const std::vector<Word>& page, const QString& text) {
    for (const Word& w : page)
        if (w.text == text) return &w;
    return nullptr;
}

class printPdf : public print_testing::PrintTest {
protected:
    QTemporaryDir folder;
    QString pdf() { return folder.filePath(QStringLiteral("list.pdf")); }

    bool printTo(const QString& file, int rows) {
        fillList(rows);
        view::QtPrinter printer;
        printer.setPdfOutput(file);
        return Form21::printList(list().MSHFlexGrid1, printer);
    }
};

TEST_F(printPdf, ninetyRows_makeThreePagesEachWithTitleAndHeading) {
    ASSERT_TRUE(printTo(pdf(), 90));
    QStringList pages;
    QString error;
    ASSERT_TRUE(testing_support::pdfPageTexts(pdf(), pages, error)) << error.toStdString();
    ASSERT_EQ(pages.size(), 3);
    for (const QString& page : pages) {
        // pdftotext spaces the words by its own measure: compare without the blanks.
        EXPECT_TRUE(withoutBlanks(page).contains(u("交信歴一覧表（ＱＳＬ発行禄）"))) << page.toStdString();
        EXPECT_TRUE(withoutBlanks(page).contains(u("NoCALLNameCardNo20交信日TimeHrsYrsMHzModOutHJCCQTH"))) << page.toStdString();
    }
    // The first and the last row, every printed cell in the order of the columns (cells filled to
    // their width run into the next one, so the blanks between them are left out).
    EXPECT_TRUE(withoutBlanks(pages[0]).contains(QStringLiteral("00001JA1Op10000012024/05/12:345957430FM20A100110Chiyoda1")))
        << pages[0].toStdString();
    EXPECT_TRUE(withoutBlanks(pages[2]).contains(QStringLiteral("00090JA90Op900000902024/05/12:345957430FM20A100110Chiyoda90")))
        << pages[2].toStdString();
}

// The rules stand where the layout puts them: a row's words lie inside its cell, so the table is
// drawn over the text as it lines up on paper (a cell is 6 points across, a line 12 down).
TEST_F(printPdf, eachRowsWords_lieBetweenTheirRules) {
    ASSERT_TRUE(printTo(pdf(), 90));
    const auto pages = wordsByPage(pdf());
    ASSERT_EQ(pages.size(), 3u);
    const struct { size_t page; const char* word; int row; int leftRule; int rightRule; } cases[] = {
        {0, "JCC", 0, 66, 72},  {0, "QTH", 0, 72, 87},  // the heading, one text over the whole table
        {0, "00001", 1, 6, 13}, {0, "JA1", 1, 13, 23}, {0, "Op1", 1, 23, 30},
        {0, "JA41", 41, 13, 23}, {0, "Op41", 41, 23, 30}, {2, "JA90", 8, 13, 23}, {2, "Op90", 8, 23, 30},
    };
    for (const auto& c : cases) {
        const Word* w = find(pages[c.page], u(c.word));
        ASSERT_NE(w, nullptr) << c.word;
        EXPECT_GE(w->xMin, 6 * c.leftRule) << c.word;
        EXPECT_LE(w->xMax, 6 * c.rightRule) << c.word;
        EXPECT_GE(w->yMin, 12 * (2.75 + 1.5 * c.row)) << c.word << " below the rule above its row";
        EXPECT_LE(w->yMax, 12 * (4.25 + 1.5 * c.row)) << c.word << " above the rule below its row";
    }
}

TEST_F(printPdf, firstPage_isRenderedIntoTheBuildFolderForALook) {
    ASSERT_TRUE(printTo(pdf(), 90));
    const QString png = QStringLiteral(PRINT_SCREENSHOT);
    QFile::remove(png);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-singlefile"), pdf(), png.chopped(4)});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(png));
}

TEST_F(printPdf, aFileThatCannotBeWritten_failsAndLeavesNothing) {
    const QString inMissingFolder = folder.filePath(QStringLiteral("no such folder/list.pdf"));
    EXPECT_FALSE(printTo(inMissingFolder, 3));
    EXPECT_FALSE(QFile::exists(inMissingFolder));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(printPdf, aChosenFile_isReplacedByTheNextPrint) {
    ASSERT_TRUE(printTo(pdf(), 90));
    ASSERT_TRUE(printTo(pdf(), 3));
    QStringList pages;
    QString error;
    ASSERT_TRUE(testing_support::pdfPageTexts(pdf(), pages, error));
    EXPECT_EQ(pages.size(), 1);
}

// A disk that fills while a print is written: the print fails (the list window tells it) and
// the complete older file stays as it was, with no cut file beside it. The limit lets the first
// of the writer's buffered pieces through, so only the final flush meets the full disk.
TEST_F(printPdf, aDiskFillingDuringTheWrite_failsAndKeepsTheOlderPdf) {
    ASSERT_TRUE(printTo(pdf(), 3));
    QFile file(pdf());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray older = file.readAll();
    file.close();
    {
        FileSizeLimit full(20000);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(printTo(pdf(), 90));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == older);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.pdf")});
}

// Through the list window as the user prints: "ListPrin", Yes to both questions. The file the
// print went to is named to the user, a second print goes to a file of its own, and a print
// that could not be written names the file it did not write.
class printFromTheListWindow : public printPdf {
protected:
    view::QtPrinter printer;

    void SetUp() override {
        printPdf::SetUp();
        program->services().printer = &printer;
        list().Show();
        fillList(3);
    }

    // The message the print run ended with, after both questions.
    QString printAndTell() {
        const size_t before = svc.dialogs.shown().size();
        if (!input->mouseDown(list().Command4)) return QStringLiteral("no print window");
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbOK);
        input->click(form<Form21>().Command1);
        if (svc.dialogs.shown().size() != before + 3) return QStringLiteral("no message after the print");
        return svc.dialogs.shown().back().prompt;
    }

    QStringList files() { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(printFromTheListWindow, aPdfInAFolder_isNamedToTheUserAndEachPrintGetsItsOwn) {
    printer.setPdfOutput(folder.path());
    QStringList before;
    for (int print = 1; print <= 2; ++print) {
        const QString told = printAndTell();
        QStringList added = files();
        for (const QString& f : before) added.removeOne(f);
        ASSERT_EQ(added.size(), 1) << "print " << print;
        EXPECT_EQ(told, u("List印刷をPDFファイルに書き出しました。\n") + QDir::toNativeSeparators(folder.filePath(added[0])))
            << "print " << print;
        EXPECT_EQ(svc.dialogs.shown().back().style, ui::vbOKOnly + ui::vbInformation);
        before = files();
    }
}

TEST_F(printFromTheListWindow, aPdfThatCannotBeWritten_isToldWithTheFileItDidNotWrite) {
    const QString inMissingFolder = folder.filePath(QStringLiteral("no such folder/list.pdf"));
    printer.setPdfOutput(inMissingFolder);
    EXPECT_EQ(printAndTell(), u("印刷できませんでした。\nプリンタの準備、または出力先のPDFファイルを確認してください。\n") +
                                  QDir::toNativeSeparators(inMissingFolder));
    EXPECT_EQ(svc.dialogs.shown().back().style, ui::vbOKOnly + ui::vbCritical);
    EXPECT_TRUE(files().isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
