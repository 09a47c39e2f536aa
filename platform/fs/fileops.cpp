// Whole-file operations: atomic write and copy through a temporary file, move, pattern delete.
#include "platform/fs/fileops.h"

#include "platform/fs/drives.h"
#include "platform/fs/lookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>
#include <system_error>

namespace plat::fs {
namespace {

std::filesystem::path nativePath(const QString& hostPath)
{
    return std::filesystem::path(QFile::encodeName(hostPath).toStdString());
}

// hostPath of a path that names something below a drive root, else "".
QString hostPathBelowRoot(const QString& winPath)
{
    return fullPath(winPath).endsWith(u'\\') ? QString() : hostPath(winPath);
}


// Windows' read-only mark: a file without its owner's write permission. Windows refuses to delete
// such a file, whoever asks; the host's own delete would not (for the administrator, or when the
// folder is writable), so the mark is looked at here.
bool markedReadOnly(const QString& hostFile)
{
    return !(QFileInfo(hostFile).permissions() & QFileDevice::WriteOwner);
}

// The host file hostSource written whole to a temporary file beside hostTarget, each block
// shown to look as it is read; null when it cannot be.
std::unique_ptr<QSaveFile> copyToTemporary(const QString& hostSource, const QString& hostTarget, const StagedCopy::Look& look)
{
    QFile in(hostSource);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    auto out = std::make_unique<QSaveFile>(hostTarget);
    if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return nullptr;
    // Large blocks: a 20 MB log goes in a few dozen reads and writes.
    constexpr qint64 kBlock = 1 << 20;
    const std::unique_ptr<char[]> block(new char[size_t(kBlock)]);
    qint64 got = 0;
    while ((got = in.read(block.get(), kBlock)) > 0) {
        if (look)
            look(QByteArrayView(block.get(), got));
        if (out->write(block.get(), got) != got)
            return nullptr;  // QSaveFile drops its temporary file on destruction
    }
    if (got < 0)
        return nullptr;
    out->setPermissions(in.permissions());
    return out;
}

bool copyHostFile(const QString& hostSource, const QString& hostTarget)
{
    const std::unique_ptr<QSaveFile> out = copyToTemporary(hostSource, hostTarget, {});
    return out && commitWhole(*out);
}

// Moves across host file systems (drives may live on different ones): copy, then delete.
bool moveByCopy(const QString& hostSource, const QString& hostTarget)
{
    return QFileInfo(hostSource).isFile() && copyHostFile(hostSource, hostTarget)
           && QFile::remove(hostSource);
}

bool plainMatch(const QString& name, const QString& pattern)
{
    qsizetype n = 0, p = 0, starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// Splits "C:\dir\*.ini" into the folder part ("C:\dir\") and the name pattern ("*.ini").
void splitPattern(const QString& pattern, QString& folder, QString& name)
{
    const qsizetype cut = qMax(pattern.lastIndexOf(u'\\'), pattern.lastIndexOf(u'/'));
    if (cut >= 0) {
        folder = pattern.left(cut + 1);
        name = pattern.mid(cut + 1);
    } else if (pattern.size() >= 2 && pattern[1] == u':') {
        folder = pattern.left(2);
        name = pattern.mid(2);
    } else {
        folder = QStringLiteral(".");
        name = pattern;
    }
}

bool isUsableNamePattern(const QString& name)
{
    // Only the wildcards may be added to what a plain name allows.
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
           && !fullPath(QString(name).remove(u'*').remove(u'?').prepend(QStringLiteral("C:\\x"))).isEmpty();
}

}  // namespace

// The explicit flush matters: QSaveFile::commit() of Qt 6.4 does not notice a failed final
// flush (a full disk) and would replace the old file with a cut one.
bool commitWhole(QSaveFile& out)
{
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool writeFileAtomic(const QString& winPath, const QByteArray& bytes)
{
    const QByteArrayView whole(bytes);
    return writeFileAtomic(winPath, std::span<const QByteArrayView>(&whole, 1));
}

struct WholeFileWriter::State {
    explicit State(const QString& host) : out(host) {}
    QSaveFile out;
    bool ok = false;
    QByteArrayView pending;  // the run of pieces lying one after another, not written yet
    // Small enough for the allocator to give it from memory it keeps: fresh pages cost a fault
    // each, more than the copy into them.
    static constexpr qsizetype kGather = 96 << 10;
    std::unique_ptr<char[]> gather;
    qsizetype held = 0;
};

WholeFileWriter::WholeFileWriter(const QString& winPath)
{
    const QString host = hostPathBelowRoot(winPath);
    if (host.isEmpty()) return;
    s_ = std::make_unique<State>(host);
    s_->ok = s_->out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// QSaveFile drops its temporary file on destruction unless committed.
WholeFileWriter::~WholeFileWriter() = default;

bool WholeFileWriter::write(const char* data, qsizetype size)
{
    return s_->ok = s_->ok && s_->out.write(data, size) == size;
}

bool WholeFileWriter::flushPending()
{
    State& s = *s_;
    const QByteArrayView run = std::exchange(s.pending, QByteArrayView());
    if (run.isEmpty()) return s.ok;
    if (run.size() >= State::kGather / 4) {
        if (s.held > 0 && !write(s.gather.get(), std::exchange(s.held, 0))) return false;
        return write(run.data(), run.size());
    }
    if (s.held + run.size() > State::kGather && !write(s.gather.get(), std::exchange(s.held, 0))) return false;
    if (!s.gather) s.gather.reset(new char[size_t(State::kGather)]);
    std::memcpy(s.gather.get() + s.held, run.data(), size_t(run.size()));
    s.held += run.size();
    return s.ok;
}

bool WholeFileWriter::put(QByteArrayView piece)
{
    if (!s_ || !s_->ok) return false;
    if (piece.isEmpty()) return true;
    QByteArrayView& pending = s_->pending;
    if (!pending.isEmpty() && pending.data() + pending.size() == piece.data()) {
        pending = QByteArrayView(pending.data(), pending.size() + piece.size());
        return true;
    }
    if (!flushPending()) return false;
    pending = piece;
    return true;
}

bool WholeFileWriter::commit()
{
    if (!s_ || !s_->ok || !flushPending()) return false;
    if (s_->held > 0 && !write(s_->gather.get(), std::exchange(s_->held, 0))) return false;
    s_->ok = false;  // committed or not, the writer is done
    return commitWhole(s_->out);
}

bool writeFileAtomic(const QString& winPath, std::span<const QByteArrayView> pieces)
{
    WholeFileWriter out(winPath);
    for (const QByteArrayView piece : pieces)
        if (!out.put(piece)) return false;
    return out.commit();
}

bool SameBytes(const QString& a, const QString& b)
{
    QFile first(hostPath(a)), second(hostPath(b));
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size()) return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!first.atEnd())
        if (first.read(kChunk) != second.read(kChunk)) return false;
    return true;
}

bool FileCopy(const QString& src, const QString& dst)
{
    StagedCopy copy(src, dst);
    return copy.commit();
}

StagedCopy::StagedCopy(const QString& src, const QString& dst, const Look& look) : src_(src), dst_(dst)
{
    const QString hostTarget = hostPathBelowRoot(dst);
    if (FileExists(src) && !hostTarget.isEmpty())
        out_ = copyToTemporary(hostPath(src), hostTarget, look);
}

StagedCopy::~StagedCopy() = default;

namespace {
std::function<bool(const QString&, const QString&)>& renameRefusal()
{
    static std::function<bool(const QString&, const QString&)> refuse;
    return refuse;
}
}  // namespace

bool StagedCopy::commit()
{
    if (out_ && renameRefusal() && renameRefusal()(src_, dst_)) {
        out_->cancelWriting();
        out_.reset();
        return false;
    }
    return out_ && commitWhole(*std::exchange(out_, nullptr));
}

void refuseRenamesForTests(std::function<bool(const QString& src, const QString& dst)> refuse)
{
    renameRefusal() = std::move(refuse);
}

bool Name(const QString& src, const QString& dst, ReplacePolicy policy)
{
    if (renameRefusal() && renameRefusal()(src, dst)) return false;
    const QString hostSource = hostPathBelowRoot(src);
    const QString hostTarget = hostPathBelowRoot(dst);
    if (hostSource.isEmpty() || hostTarget.isEmpty() || !(FileExists(src) || DirExists(src)))
        return false;
    const QFileInfo target(hostTarget);
    if (target.exists() || target.isSymLink()) {
        if (policy == ReplacePolicy::FailIfExists || target.isDir())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(nativePath(hostSource), nativePath(hostTarget), error);
    if (error == std::errc::cross_device_link)
        return moveByCopy(hostSource, hostTarget);
    return !error;
}

bool SecondName(const QString& existing, const QString& also)
{
    if (renameRefusal() && renameRefusal()(existing, also)) return false;
    const QString hostExisting = hostPathBelowRoot(existing);
    const QString hostAlso = hostPathBelowRoot(also);
    if (hostExisting.isEmpty() || hostAlso.isEmpty() || !FileExists(existing) || DirExists(also)) return false;
    // Made under a passing name and renamed over the old one, so a failed link leaves that file be.
    const QString passing = hostAlso + QStringLiteral(".link");
    std::error_code error;
    std::filesystem::remove(nativePath(passing), error);
    std::filesystem::create_hard_link(nativePath(hostExisting), nativePath(passing), error);
    if (error) return false;
    std::filesystem::rename(nativePath(passing), nativePath(hostAlso), error);
    if (!error) return true;
    std::filesystem::remove(nativePath(passing), error);
    return false;
}

bool matchesWildcard(const QString& name, const QString& pattern)
{
    if (plainMatch(name, pattern))
        return true;
    return pattern.endsWith(QStringLiteral(".*")) && !name.contains(u'.') && plainMatch(name, pattern.chopped(2));
}

int Kill(const QString& pattern)
{
    QString folder, namePattern;
    splitPattern(pattern, folder, namePattern);
    const QString hostFolder = hostPath(folder);
    if (hostFolder.isEmpty() || !isUsableNamePattern(namePattern))
        return 0;
    const QDir dir(hostFolder);
    int deleted = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (matchesWildcard(name, namePattern) && !markedReadOnly(dir.filePath(name)) && QFile::remove(dir.filePath(name)))
            ++deleted;
    }
    return deleted;
}

bool MkDir(const QString& winPath)
{
    const QString host = hostPathBelowRoot(winPath);
    const QFileInfo target(host);
    if (host.isEmpty() || target.exists() || target.isSymLink())
        return false;
    return QDir().mkdir(host);
}

bool RmDir(const QString& winPath)
{
    const QString host = hostPathBelowRoot(winPath);
    return !host.isEmpty() && DirExists(winPath) && QDir().rmdir(host);
}

}  // namespace plat::fs
