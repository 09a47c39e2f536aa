// Record-by-number access to the log file over the platform's record files.
#include "store/logfile.h"

#include "platform/fs/lookup.h"
#include "platform/fs/recordfile.h"

#include <utility>

namespace plovane {

LogFile::LogFile(QString winPath) : path_(std::move(winPath)) {}

QslRec LogFile::read(int recno, bool* whole) const
{
    if (whole) *whole = false;
    if (!plat::fs::FileExists(path_)) return QslRec{};
    plat::fs::RecordFile file(path_, kQslRecLength);
    bool complete = false;
    const QByteArray bytes = file.read(recno, &complete);
    if (whole) *whole = complete;
    return complete ? decodeQslRec(bytes) : QslRec{};
}

bool LogFile::write(int recno, const QslRec& rec) const
{
    plat::fs::RecordFile file(path_, kQslRecLength);
    return file.isOpen() && file.write(recno, encodeQslRec(rec));
}

int LogFile::count() const
{
    if (!plat::fs::FileExists(path_)) return 0;
    plat::fs::RecordFile file(path_, kQslRecLength);
    return file.recordCount();
}

}  // namespace plovane
