// The two JCC list files of the install set, built from the reference data in install/data/jcc.
#pragma once

#include <QByteArray>
#include <QString>

namespace installset {

// "JCC201601a.txt" (the city list) and "JCC201601c.txt" (its blocks), as the bytes the files hold:
// CP932, CRLF after every line.
struct JccListFiles {
    QByteArray cityList;
    QByteArray blockList;
};

// Builds both files. False with a message in *error when the reference data does not fit the
// lists' layout (an area with more lines than the converter searches, more blocks than the
// call-area table offers, a name the code page lacks ...): a list that would not work is
// never written.
bool buildJccListFiles(JccListFiles& files, QString* error);

}  // namespace installset
