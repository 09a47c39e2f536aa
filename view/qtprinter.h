// The real printer: QPrinter on A4 portrait, or a PDF file in the documents folder when the system
// has no printer set up.
#pragma once

#include "platform/sys/services.h"

#include <QFont>
#include <memory>

class QPainter;
class QPrinter;

namespace view {

class QtPrinter : public plat::sys::Printer {
public:
    // pdfFolder: where documents go when there is no printer ("" = the documents folder, or home).
    explicit QtPrinter(QString pdfFolder = QString());
    ~QtPrinter() override;  // finishes a document left open

    QSizeF pageSize() override;
    void setFont(const plat::sys::PrintFont& font) override;
    void text(double x, double y, const QString& text) override;
    void line(double x1, double y1, double x2, double y2) override;
    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;
    void newPage() override;
    void endDoc() override;

    // The PDF file of the current or last document; "" when it went to a printer.
    const QString& pdfFile() const { return pdfFile_; }

private:
    QPrinter& device();    // the document's target, chosen when the document starts
    QPainter& painter();   // begins the document on its first drawing
    double toDevice(double twips);
    double toTwips(double deviceUnits);
    QString newPdfPath() const;

    QString pdfFolder_;
    QString pdfFile_;
    QFont font_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace view
