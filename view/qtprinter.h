// The real printer: QPrinter on A4 portrait to the system's default printer, or a PDF file when
// the system has no printer set up or the user chose PDF output.
#pragma once

#include "platform/sys/services.h"

#include <QFont>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QSaveFile;

namespace view {

class QtPrinter : public plat::sys::Printer {
public:
    // pdfFolder: where documents go when there is no printer ("" = the documents folder, or home).
    explicit QtPrinter(QString pdfFolder = QString());
    ~QtPrinter() override;  // finishes a document left open

    // Sends every later document to PDF even when a printer is set up: a path ending in ".pdf"
    // is the file each document replaces, any other path the folder for dated files.
    void setPdfOutput(const QString& fileOrFolder);

    QSizeF pageSize() override;
    void setFont(const plat::sys::PrintFont& font) override;
    void text(double x, double y, const QString& text) override;
    void line(double x1, double y1, double x2, double y2) override;
    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;
    void newPage() override;
    bool endDoc() override;

    QString pdfFile() const override { return pdfFile_; }

private:
    QPagedPaintDevice& device();  // the document's target, chosen when the document starts
    QPainter* painter();          // begins the document on its first drawing; null when that failed
    double toDevice(double twips);
    double toTwips(double deviceUnits);
    QString newPdfPath() const;
    void usePdf();
    void usePrinter(const QString& name);

    QString pdfFolder_;
    QString forcedPdf_;  // the user's PDF file or folder; "" = the printer when there is one
    QString pdfFile_;
    QFont font_;
    bool cellFont_ = true;  // a fixed-pitch Japanese font: one em a line
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QSaveFile> file_;  // a PDF appears whole, or not at all
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    bool failed_ = false;
};

}  // namespace view
