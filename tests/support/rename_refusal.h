// A rename the disk refuses, for tests: while a RenameRefusal lives, a rename of the file at a
// `from` to its `to` (Windows paths, as the program names them) fails and changes nothing, as when
// another program holds the file open.
#pragma once

#include "platform/fs/fileops.h"

#include <QString>

#include <utility>
#include <vector>

class RenameRefusal {
public:
    using Rename = std::pair<QString, QString>;
    explicit RenameRefusal(std::vector<Rename> refused)
    {
        plat::fs::refuseRenamesForTests([refused = std::move(refused)](const QString& src, const QString& dst) {
            for (const Rename& r : refused)
                if (src == r.first && dst == r.second) return true;
            return false;
        });
    }
    RenameRefusal(const QString& from, const QString& to) : RenameRefusal(std::vector<Rename>{{from, to}}) {}
    ~RenameRefusal() { plat::fs::refuseRenamesForTests({}); }
    RenameRefusal(const RenameRefusal&) = delete;
    RenameRefusal& operator=(const RenameRefusal&) = delete;
};
