// The scenario runner's printer: records every operation, and once a scenario names a PDF file
// also prints the documents into it, so that the scenario can read what was printed.
#pragma once

#include "test_services.h"

#include <memory>

namespace view {
class QtPrinter;
}

namespace testing_support {

class ScriptPrinter : public plat::sys::Printer {
public:
    explicit ScriptPrinter(RecordingPrinter& recorder);
    ~ScriptPrinter() override;

    // Every later document goes to this host file too, replacing it ("" = recorded only).
    void toPdf(const QString& hostFile);

    QSizeF pageSize() override;
    void setFont(const plat::sys::PrintFont& font) override;
    void text(double x, double y, const QString& text) override;
    void line(double x1, double y1, double x2, double y2) override;
    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;
    void newPage() override;
    bool endDoc() override;

private:
    // The printer whose measures lay the page out: the PDF's when there is one.
    plat::sys::Printer& measure();

    RecordingPrinter& recorder_;
    std::unique_ptr<view::QtPrinter> pdf_;
};

}  // namespace testing_support
