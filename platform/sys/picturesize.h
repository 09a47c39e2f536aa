// The pixel size of a JPEG, PNG, GIF or BMP picture, read from its header without decoding it.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace plat::sys {

// An invalid QSize when the file is missing or not a picture of a known kind.
QSize pictureSize(const QString& winPath);
QSize pictureSizeOfBytes(const QByteArray& head);

}  // namespace plat::sys
