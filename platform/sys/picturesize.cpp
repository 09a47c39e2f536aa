// Picture sizes from file headers: enough of JPEG, PNG, GIF and BMP to size a picture box.
#include "platform/sys/picturesize.h"

#include "platform/fs/drives.h"

#include <QFile>

#include <algorithm>

namespace plat::sys {

namespace {
int be16(const QByteArray& b, int i) { return (uchar(b[i]) << 8) | uchar(b[i + 1]); }
int le16(const QByteArray& b, int i) { return uchar(b[i]) | (uchar(b[i + 1]) << 8); }
qint32 be32(const QByteArray& b, int i) { return qint32((uint(uchar(b[i])) << 24) | (uchar(b[i + 1]) << 16) | (uchar(b[i + 2]) << 8) | uchar(b[i + 3])); }
qint32 le32(const QByteArray& b, int i) { return qint32(uchar(b[i]) | (uchar(b[i + 1]) << 8) | (uchar(b[i + 2]) << 16) | (uint(uchar(b[i + 3])) << 24)); }

QSize jpegSize(const QByteArray& b) {
    int i = 2;
    while (i + 9 < b.size()) {
        if (uchar(b[i]) != 0xFF) return {};
        const int marker = uchar(b[i + 1]);
        if (marker == 0xFF) { ++i; continue; }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { i += 2; continue; }
        const int len = be16(b, i + 2);
        // Start-of-frame markers carry the size; C4, C8 and CC are not frames.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QSize(be16(b, i + 7), be16(b, i + 5));
        i += 2 + len;
    }
    return {};
}
}  // namespace

QSize pictureSizeOfBytes(const QByteArray& b) {
    if (b.size() >= 4 && uchar(b[0]) == 0xFF && uchar(b[1]) == 0xD8) return jpegSize(b);
    if (b.size() >= 24 && b.startsWith("\x89PNG\r\n\x1a\n")) return QSize(be32(b, 16), be32(b, 20));
    if (b.size() >= 10 && (b.startsWith("GIF87a") || b.startsWith("GIF89a"))) return QSize(le16(b, 6), le16(b, 8));
    if (b.size() >= 26 && b.startsWith("BM")) return QSize(le32(b, 18), std::abs(le32(b, 22)));
    return {};
}

QSize pictureSize(const QString& winPath) {
    // A picture held in the program itself (":/...") is read as it stands; any other is on a drive.
    QFile f(winPath.startsWith(QLatin1String(":/")) ? winPath : plat::fs::hostPath(winPath));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Large JPEG headers (EXIF thumbnails) can put the frame far in; 256 KiB is ample.
    return pictureSizeOfBytes(f.read(256 * 1024));
}

bool pictureWholeOfBytes(const QByteArray& b) {
    if (!pictureSizeOfBytes(b).isValid()) return false;
    if (b.startsWith("BM")) return b.size() >= le32(b, 2);
    if (b.startsWith("GIF")) return b.endsWith('\x3B');
    if (b.startsWith("\x89PNG")) return b.size() >= 12 && b.mid(b.size() - 8, 4) == "IEND";
    // A JPEG ends with its end marker; some writers pad after it, so the last 4 KiB are searched.
    // Inside the coded data a 0xFF byte is always followed by 0 or a restart marker, so a file cut
    // there holds no end marker in its tail.
    return b.lastIndexOf("\xFF\xD9") >= std::max<qsizetype>(2, b.size() - 4096);
}

bool pictureWhole(const QString& winPath) {
    QFile f(winPath.startsWith(QLatin1String(":/")) ? winPath : plat::fs::hostPath(winPath));
    if (!f.open(QIODevice::ReadOnly)) return false;
    return pictureWholeOfBytes(f.readAll());
}

}  // namespace plat::sys
