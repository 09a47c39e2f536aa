// Reads a PDF file's text with pdftotext (poppler-utils).
#include "pdf_text.h"

#include <QProcess>

namespace testing_support {

bool pdfPageTexts(const QString& hostFile, QStringList& pages, QString& error) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), hostFile,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = p.error() == QProcess::FailedToStart ? QStringLiteral("pdftotext is not installed (poppler-utils)")
                                                     : QStringLiteral("pdftotext cannot read ") + hostFile;
        return false;
    }
    // Pages end in a form feed; the text after the last one is empty.
    pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return true;
}

}  // namespace testing_support
