// The pixel size of a JPEG, PNG, GIF or BMP picture, read from its header without decoding it.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace plat::sys {

// An invalid QSize when the file is missing or not a picture of a known kind.
QSize pictureSize(const QString& winPath);
QSize pictureSizeOfBytes(const QByteArray& head);

// The picture can be read whole: its structure, walked from the start, runs to its kind's end (a
// JPEG's end marker after its last scan, a PNG's end chunk with every chunk's check sum, a GIF's
// trailer, a BMP's stated length), and the image reader decodes it without an error. A file cut
// short by a crash or a full disk keeps its header and would show half a picture, or none; bytes
// after the end (as phones write them) are no part of it and leave it whole.
bool pictureWhole(const QString& winPath);
bool pictureWholeOfBytes(const QByteArray& bytes);

}  // namespace plat::sys
