// A rename the disk refuses, for tests: while a RenameRefusal lives, a rename of the file at `from`
// to `to` (Windows paths, as the program names them) fails and changes nothing, as when another
// program holds the file open.
#pragma once

#include "platform/fs/fileops.h"

#include <QString>

class RenameRefusal {
public:
    RenameRefusal(const QString& from, const QString& to)
    {
        plat::fs::refuseRenamesForTests([from, to](const QString& src, const QString& dst) { return src == from && dst == to; });
    }
    ~RenameRefusal() { plat::fs::refuseRenamesForTests({}); }
    RenameRefusal(const RenameRefusal&) = delete;
    RenameRefusal& operator=(const RenameRefusal&) = delete;
};
