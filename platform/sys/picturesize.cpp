// Picture sizes from file headers: enough of JPEG, PNG, GIF and BMP to size a picture box.
#include "platform/sys/picturesize.h"

#include "platform/fs/drives.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <array>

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

namespace {

// The file's own structure walked from its first byte to its end mark; the offset just past that
// mark, or -1 when the bytes run out first (a file cut short, or its tail overwritten). Bytes after
// the end mark are no part of the picture (phones write more there) and are not read.
qsizetype jpegEnd(const QByteArray& b) {
    qsizetype i = 2;
    while (i + 1 < b.size()) {
        if (uchar(b[i]) != 0xFF) return -1;
        const int marker = uchar(b[i + 1]);
        if (marker == 0xFF) { ++i; continue; }
        if (marker == 0xD9) return i + 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { i += 2; continue; }
        if (i + 3 >= b.size()) return -1;
        const int len = be16(b, int(i + 2));
        if (len < 2) return -1;
        // A segment is skipped by its length, so an EXIF thumbnail's own end mark inside it is
        // never taken for the picture's.
        i += 2 + len;
        if (marker != 0xDA) continue;
        // The coded data after a scan header: a 0xFF in it is followed by 0 (a stuffed byte), a
        // restart mark or fill, anything else is the next mark.
        while (i + 1 < b.size()) {
            if (uchar(b[i]) != 0xFF) { ++i; continue; }
            const int next = uchar(b[i + 1]);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) { i += 2; continue; }
            if (next == 0xFF) { ++i; continue; }
            break;
        }
    }
    return -1;
}

quint32 crc32(const char* data, qsizetype n) {
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 k = 0; k < 256; ++k) {
            quint32 c = k;
            for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[k] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFU;
    for (qsizetype k = 0; k < n; ++k) c = table[(c ^ uchar(data[k])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

// Chunks by their lengths, each with its check sum, up to the end chunk.
qsizetype pngEnd(const QByteArray& b) {
    qsizetype i = 8;
    while (i + 12 <= b.size()) {
        const quint32 len = quint32(be32(b, int(i)));
        if (len > quint32(b.size() - i - 12)) return -1;
        if (crc32(b.constData() + i + 4, qsizetype(len) + 4) != quint32(be32(b, int(i + 8 + len)))) return -1;
        const bool end = b.mid(i + 4, 4) == "IEND";
        i += 12 + qsizetype(len);
        if (end) return i;
    }
    return -1;
}

// Past a run of sub-blocks ending in an empty one; -1 when the bytes run out.
qsizetype afterSubBlocks(const QByteArray& b, qsizetype i) {
    while (i < b.size()) {
        const int size = uchar(b[i]);
        ++i;
        if (size == 0) return i;
        i += size;
    }
    return -1;
}

// Colour tables by their flags, extensions and images by their sub-blocks, up to the trailer.
qsizetype gifEnd(const QByteArray& b) {
    if (b.size() < 13) return -1;
    const auto table = [](int flags) { return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0; };
    qsizetype i = 13 + table(uchar(b[10]));
    while (i < b.size()) {
        const int kind = uchar(b[i]);
        if (kind == 0x3B) return i + 1;
        if (kind == 0x21) {
            if (i + 2 > b.size()) return -1;
            i = afterSubBlocks(b, i + 2);
        } else if (kind == 0x2C) {
            if (i + 10 > b.size()) return -1;
            i = afterSubBlocks(b, i + 10 + table(uchar(b[i + 9])) + 1);
        } else {
            return -1;
        }
        if (i < 0) return -1;
    }
    return -1;
}

qsizetype pictureEnd(const QByteArray& b) {
    if (b.startsWith("BM")) return b.size() >= 6 && b.size() >= le32(b, 2) ? le32(b, 2) : -1;
    if (b.startsWith("GIF")) return gifEnd(b);
    if (b.startsWith("\x89PNG")) return pngEnd(b);
    return jpegEnd(b);
}

}  // namespace

bool pictureWholeOfBytes(const QByteArray& b) {
    if (!pictureSizeOfBytes(b).isValid()) return false;
    const qsizetype end = pictureEnd(b);
    if (end <= 0) return false;
    // The image reader decodes what the structure holds, at an eighth of its size where the kind
    // allows (a camera's JPEG), so twelve pictures check in a moment.
    QBuffer buffer;
    buffer.setData(b.left(end));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.width() >= 64 && size.height() >= 64 && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(size / 8);
    return !reader.read().isNull();
}

bool pictureWhole(const QString& winPath) {
    QFile f(winPath.startsWith(QLatin1String(":/")) ? winPath : plat::fs::hostPath(winPath));
    if (!f.open(QIODevice::ReadOnly)) return false;
    return pictureWholeOfBytes(f.readAll());
}

}  // namespace plat::sys
