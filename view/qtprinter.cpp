// Printing with QPrinter: twips from the paper's top left corner turned into device units.
#include "view/qtprinter.h"

#include "view/look.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace view {

QtPrinter::QtPrinter(QString pdfFolder) : pdfFolder_(std::move(pdfFolder)), font_(qtFont(plat::sys::PrintFont{})) {}

QtPrinter::~QtPrinter() { endDoc(); }

QSizeF QtPrinter::pageSize() { return {11906, 16838}; }  // A4 in twips

QString QtPrinter::newPdfPath() const {
    QString folder = pdfFolder_;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(folder).filePath(QStringLiteral("plovane-print-%1.pdf").arg(stamp));
    for (int n = 2; QFileInfo::exists(path); ++n)  // two documents within one second
        path = QDir(folder).filePath(QStringLiteral("plovane-print-%1-%2.pdf").arg(stamp).arg(n));
    return path;
}

QPrinter& QtPrinter::device() {
    if (printer_) return *printer_;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty()) {
        pdfFile_ = newPdfPath();
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfFile_);
    } else {
        const QPrinterInfo chosen = QPrinterInfo::defaultPrinter().isNull() ? printers.front() : QPrinterInfo::defaultPrinter();
        pdfFile_.clear();
        printer_->setPrinterName(chosen.printerName());
    }
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setFullPage(true);  // positions count from the paper's corner
    printer_->setDocName(QStringLiteral("PLOVANE"));
    return *printer_;
}

QPainter& QtPrinter::painter() {
    if (painter_) return *painter_;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&device())) qWarning("printing could not start: %s", qPrintable(pdfFile_));
    painter_->setFont(font_);
    return *painter_;
}

double QtPrinter::toDevice(double twips) { return twips * device().resolution() / 1440.0; }
double QtPrinter::toTwips(double deviceUnits) { return deviceUnits * 1440.0 / device().resolution(); }

void QtPrinter::setFont(const plat::sys::PrintFont& font) {
    font_ = qtFont(font);
    if (painter_) painter_->setFont(font_);
}

void QtPrinter::text(double x, double y, const QString& text) {
    QPainter& p = painter();
    // y is the top of the text, as on Windows.
    const double ascent = QFontMetricsF(font_, &device()).ascent();
    p.setPen(Qt::black);
    p.drawText(QPointF(toDevice(x), toDevice(y) + ascent), text);
}

void QtPrinter::line(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    p.setPen(QPen(Qt::black, std::max(1, device().resolution() / 300)));
    p.drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

double QtPrinter::textWidth(const QString& text) {
    return toTwips(QFontMetricsF(font_, &device()).horizontalAdvance(text));
}

double QtPrinter::textHeight(const QString&) { return toTwips(QFontMetricsF(font_, &device()).height()); }

void QtPrinter::newPage() {
    painter();
    device().newPage();
}

void QtPrinter::endDoc() {
    if (painter_) painter_->end();
    painter_.reset();
    printer_.reset();
}

}  // namespace view
