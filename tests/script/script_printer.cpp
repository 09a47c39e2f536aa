// The scenario runner's printer: the recording, and the PDF file when a scenario asks for one.
#include "script_printer.h"

#include "view/qtprinter.h"

namespace testing_support {

ScriptPrinter::ScriptPrinter(RecordingPrinter& recorder) : recorder_(recorder) {}

ScriptPrinter::~ScriptPrinter() = default;

void ScriptPrinter::toPdf(const QString& hostFile) {
    // Any earlier PDF printer is dropped first, so an empty name leaves only the recording, and a
    // new name starts a fresh QtPrinter on that file.
    pdf_.reset();
    if (hostFile.isEmpty()) return;
    pdf_ = std::make_unique<view::QtPrinter>();
    pdf_->setPdfOutput(hostFile);
}

// Page size and text measures come from the PDF printer when there is one, so the layout the
// program computes matches what the PDF will show; otherwise the recorder answers.
plat::sys::Printer& ScriptPrinter::measure() { return pdf_ ? static_cast<plat::sys::Printer&>(*pdf_) : recorder_; }

QSizeF ScriptPrinter::pageSize() { return measure().pageSize(); }

void ScriptPrinter::setFont(const plat::sys::PrintFont& font) {
    recorder_.setFont(font);
    if (pdf_) pdf_->setFont(font);
}

void ScriptPrinter::text(double x, double y, const QString& text) {
    recorder_.text(x, y, text);
    if (pdf_) pdf_->text(x, y, text);
}

void ScriptPrinter::line(double x1, double y1, double x2, double y2) {
    recorder_.line(x1, y1, x2, y2);
    if (pdf_) pdf_->line(x1, y1, x2, y2);
}

double ScriptPrinter::textWidth(const QString& text) { return measure().textWidth(text); }

double ScriptPrinter::textHeight(const QString& text) { return measure().textHeight(text); }

void ScriptPrinter::newPage() {
    recorder_.newPage();
    if (pdf_) pdf_->newPage();
}

bool ScriptPrinter::endDoc() {
    const bool recorded = recorder_.endDoc();
    // Both printers end the document, because the PDF's endDoc is called before the recorder's
    // result is looked at; the call succeeds only when both did.
    return pdf_ ? pdf_->endDoc() && recorded : recorded;
}

}  // namespace testing_support
