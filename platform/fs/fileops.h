// Whole-file operations on Windows paths: atomic write, copy, rename/move, pattern delete, folders.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <span>

class QSaveFile;

namespace plat::fs {

// Renames a QSaveFile's temporary file into place only when every byte reached it, the final
// flush included; otherwise the temporary file goes and the old file stays whole. False then.
bool commitWhole(QSaveFile& out);

// Replaces (or creates) the file with bytes: written to a temporary file in the same folder,
// then renamed over the old one, so a failed or interrupted write leaves the old file whole.
// False when the folder is missing or the write fails. The text-file writers go through it.
bool writeFileAtomic(const QString& winPath, const QByteArray& bytes);
// The same with the file's bytes given as pieces, written one after another: a file made of
// parts that lie elsewhere (a log's records in a new order) is written without first being
// copied whole into one buffer.
bool writeFileAtomic(const QString& winPath, std::span<const QByteArrayView> pieces);

// A whole file given piece by piece, written to a temporary file in the same folder and renamed
// over the old one by commit(): nothing replaces the file unless every piece was written and
// commit() succeeds (a writer dropped before it leaves the old file whole). Pieces that lie one
// after another in memory are written as one; small ones (a log's records taken one by one in a
// new order) gather in a buffer first, written when full: a write for every record costs more
// than the copy. writeFileAtomic goes through it.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& winPath);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;
    // False once the file could not be opened or a write failed; later pieces are then ignored.
    bool put(QByteArrayView piece);
    bool commit();

private:
    struct State;
    bool flushPending();
    bool write(const char* data, qsizetype size);
    std::unique_ptr<State> s_;
};

// Copies the file src to dst, replacing dst as Windows' FileCopy does. The copy goes to a
// temporary file beside dst first and is renamed into place, so an interrupted copy never
// leaves half a file. Keeps src's permissions (copied launchers stay executable).
// False when src is not a file or dst's folder is missing.
bool FileCopy(const QString& src, const QString& dst);

// FileCopy in two steps, for copies made together: the copy is written whole to its temporary
// file beside dst, each block shown to `look` as it is read (the file's bytes in order, in
// blocks of any size), and put in place only by commit(). Dropped without a commit, it leaves
// dst as it was and no temporary file behind.
class StagedCopy {
public:
    using Look = std::function<void(QByteArrayView block)>;
    StagedCopy(const QString& src, const QString& dst, const Look& look = {});
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;
    ~StagedCopy();
    // Every byte of src reached the temporary file (false too when src is not a file or dst's
    // folder is missing); look then saw the whole file.
    bool written() const { return out_ != nullptr; }
    // Renames the copy over dst. False, dst as it was, when it was not written or cannot be.
    bool commit();

private:
    QString src_, dst_;
    std::unique_ptr<QSaveFile> out_;
};

// Both files exist and hold the same bytes. False when either cannot be read.
bool SameBytes(const QString& a, const QString& b);

enum class ReplacePolicy {
    FailIfExists,  // as Windows' Name: refuse when the target name is taken
    Replace,       // replace a target file (never a folder)
};

// Renames src (a file or a folder) to dst, which may lie in another folder (a move).
// False when src does not exist, dst's folder is missing, or the target name is taken and the
// policy does not allow replacing it.
bool Name(const QString& src, const QString& dst, ReplacePolicy policy = ReplacePolicy::FailIfExists);

// Gives the file at existing a second name (a hard link, as Windows' CreateHardLink), replacing a
// file of that name: the file stays under its own name too. False, nothing changed, where the
// folder cannot hold a second name or a rename refusal set for tests answers true for the pair.
bool SecondName(const QString& existing, const QString& also);

// For tests only: while set, Name fails and changes nothing for every rename the function answers
// true for (src, dst as given to Name), as when another program holds the file open; so does
// StagedCopy::commit for its (src, dst). No test can
// otherwise make a rename to a name just freed fail. An empty function sets none.
void refuseRenamesForTests(std::function<bool(const QString& src, const QString& dst)> refuse);

// Whether name matches a Windows wildcard pattern: "*" any run of characters (also none),
// "?" exactly one character, every other character itself, letter case included
// ("QSL?.bak" matches "QSLI.bak", not "QSLSET.bak" nor "qsli.bak"). A pattern ending in ".*"
// also matches a name without any dot, as Windows' "*.*" matches every file.
bool matchesWildcard(const QString& name, const QString& pattern);

// Deletes every file of the folder whose name matches the last part of pattern
// ("C:\Program Files (x86)\PLOVANE\*.ini"); folders are left alone, and so is a file marked
// read-only (no owner write permission), which Windows refuses to delete. Returns how many files
// were deleted (0 when none matched or the path is refused).
int Kill(const QString& pattern);

// Creates one folder; its parent must exist and the name must be free.
bool MkDir(const QString& winPath);

// Removes an empty folder; never a drive root.
bool RmDir(const QString& winPath);

}  // namespace plat::fs
