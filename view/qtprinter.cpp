// Printing with QPrinter or QPdfWriter: twips from the printable area's top left corner turned
// into device units.
#include "view/qtprinter.h"

#include "view/look.h"

#include "platform/fs/fileops.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace view {

namespace {

constexpr int kPdfResolution = 1440;  // one device unit a twip

// Windows' fixed-pitch Japanese fonts give every half-width character half an em and every
// full-width one a whole em, and their line is one em high: printed tables line their columns
// and rows up by that. The IPA fonts keep that pitch where the screen's families are
// proportional in their Latin letters; the line height is taken as the em whatever the host
// font's own leading is.
bool isCellFont(const QString& windowsName) {
    const QString name = windowsName.normalized(QString::NormalizationForm_KC).trimmed().toLower();
    return name == QStringLiteral("ms 明朝") || name == QLatin1String("ms mincho") || name == QStringLiteral("ms ゴシック") ||
           name == QLatin1String("ms gothic");
}

QFont printFont(const plat::sys::PrintFont& f) {
    QFont font = qtFont(f);
    if (isCellFont(f.name)) {
        const bool mincho = f.name.contains(QStringLiteral("明朝")) || f.name.contains(QLatin1String("Mincho"), Qt::CaseInsensitive);
        const QString fixedPitch = mincho ? QStringLiteral("IPAMincho") : QStringLiteral("IPAGothic");
        if (QFontDatabase::hasFamily(fixedPitch)) font.setFamily(fixedPitch);
    }
    font.setHintingPreference(QFont::PreferNoHinting);  // widths as designed, not snapped to pixels
    return font;
}

}  // namespace

QtPrinter::QtPrinter(QString pdfFolder) : pdfFolder_(std::move(pdfFolder)), font_(printFont(plat::sys::PrintFont{})) {}

QtPrinter::~QtPrinter() { endDoc(); }

void QtPrinter::setPdfOutput(const QString& fileOrFolder) { forcedPdf_ = fileOrFolder; }

QSizeF QtPrinter::pageSize() { return {11906, 16838}; }  // A4 in twips

QString QtPrinter::newPdfPath() const {
    if (forcedPdf_.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return forcedPdf_;
    QString folder = forcedPdf_.isEmpty() ? pdfFolder_ : forcedPdf_;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(folder).filePath(QStringLiteral("plovane-print-%1.pdf").arg(stamp));
    for (int n = 2; QFileInfo::exists(path); ++n)  // two documents within one second
        path = QDir(folder).filePath(QStringLiteral("plovane-print-%1-%2.pdf").arg(stamp).arg(n));
    return path;
}

void QtPrinter::usePdf() {
    pdfFile_ = newPdfPath();
    file_ = std::make_unique<QSaveFile>(pdfFile_);
    pdf_ = std::make_unique<QPdfWriter>(file_.get());
    pdf_->setResolution(kPdfResolution);
    pdf_->setPageSize(QPageSize(QPageSize::A4));
    pdf_->setPageOrientation(QPageLayout::Portrait);
    pdf_->setPageMargins(QMarginsF(0, 0, 0, 0));  // a PDF has no unprintable edge
    pdf_->setTitle(QStringLiteral("PLOVANE"));
    pdf_->setCreator(QStringLiteral("PLOVANE"));
    device_ = pdf_.get();
}

void QtPrinter::usePrinter(const QString& name) {
    pdfFile_.clear();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPrinterName(name);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setFullPage(false);  // positions count from the printable area, as on Windows
    printer_->setDocName(QStringLiteral("PLOVANE"));
    device_ = printer_.get();
}

QPagedPaintDevice& QtPrinter::device() {
    if (device_) return *device_;
    const QList<QPrinterInfo> printers = forcedPdf_.isEmpty() ? QPrinterInfo::availablePrinters() : QList<QPrinterInfo>();
    if (printers.isEmpty()) {
        usePdf();
    } else {
        const QPrinterInfo chosen = QPrinterInfo::defaultPrinter().isNull() ? printers.front() : QPrinterInfo::defaultPrinter();
        usePrinter(chosen.printerName());
    }
    return *device_;
}

QPainter* QtPrinter::painter() {
    if (failed_) return nullptr;
    if (painter_) return painter_.get();
    QPagedPaintDevice& target = device();
    painter_ = std::make_unique<QPainter>();
    if ((file_ && !file_->open(QIODevice::WriteOnly)) || !painter_->begin(&target)) {
        failed_ = true;
        painter_.reset();
        return nullptr;
    }
    painter_->setFont(font_);
    painter_->setRenderHint(QPainter::Antialiasing);
    return painter_.get();
}

double QtPrinter::toDevice(double twips) { return twips * device().logicalDpiY() / 1440.0; }
double QtPrinter::toTwips(double deviceUnits) { return deviceUnits * 1440.0 / device().logicalDpiY(); }

void QtPrinter::setFont(const plat::sys::PrintFont& font) {
    font_ = printFont(font);
    cellFont_ = isCellFont(font.name);
    if (painter_) painter_->setFont(font_);
}

void QtPrinter::text(double x, double y, const QString& text) {
    QPainter* p = painter();
    if (!p) return;
    // y is the top of the text's line, as on Windows: the baseline lies one ascent below it.
    const QFontMetricsF m(font_, &device());
    const double ascent = cellFont_ ? toDevice(font_.pointSizeF() * 20) * m.ascent() / (m.ascent() + m.descent()) : m.ascent();
    p->setPen(Qt::black);
    p->drawText(QPointF(toDevice(x), toDevice(y) + ascent), text);
}

void QtPrinter::line(double x1, double y1, double x2, double y2) {
    QPainter* p = painter();
    if (!p) return;
    // A hairline a little heavier than one dot of a 600 dpi printer, so that it shows on screen too.
    p->setPen(QPen(Qt::black, toDevice(8), Qt::SolidLine, Qt::FlatCap));
    p->drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

double QtPrinter::textWidth(const QString& text) {
    return toTwips(QFontMetricsF(font_, &device()).horizontalAdvance(text));
}

double QtPrinter::textHeight(const QString&) {
    if (cellFont_) return font_.pointSizeF() * 20;  // one em: 240 twips at 12 points
    return toTwips(QFontMetricsF(font_, &device()).height());
}

void QtPrinter::newPage() {
    if (painter() && !device().newPage()) failed_ = true;
}

bool QtPrinter::endDoc() {
    bool ok = !failed_;
    if (painter_) ok = painter_->end() && ok;
    if (printer_ && printer_->printerState() == QPrinter::Error) ok = false;
    if (file_ && file_->isOpen()) {
        // Committed only when every byte is on the disk; a half-written file goes and an older
        // one stays.
        if (ok) ok = plat::fs::commitWhole(*file_);
        else file_->cancelWriting();
    }
    painter_.reset();
    pdf_.reset();
    file_.reset();
    printer_.reset();
    device_ = nullptr;
    failed_ = false;
    return ok;
}

}  // namespace view
