// What a printed PDF file says: its pages' text through poppler's pdftotext.
#pragma once

#include <QString>
#include <QStringList>

namespace testing_support {

// The text of each page of a PDF file, as pdftotext extracts it keeping the layout.
// False with a message when the file cannot be read.
bool pdfPageTexts(const QString& hostFile, QStringList& pages, QString& error);

}  // namespace testing_support
