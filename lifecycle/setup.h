// What the own-station set-up screen, its save and the start button share: colours, texts,
// and the station file set made from the templates.
#pragma once

#include "store/module1.h"
#include "platform/ui/control.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace plovane::lifecycle {

inline constexpr ui::Color kSetupAccepted = 0xC0FFFF;  // light yellow
inline constexpr ui::Color kSetupWaiting = 0xFFFFFF;
inline constexpr ui::Color kSetupRed = 0x0000FF;
inline constexpr ui::Color kSetupBlue = 0xFF0000;

// The start of every home-page address; a home page no longer than this holds nothing.
inline constexpr char16_t kHomePagePrefix[] = u"http://www.";

inline constexpr char16_t kUnsafeCallMessage[] =
    u"＊ コールサインに \\ / : * ? \" < > | や .. は使えません ＊";

// Why a typed call cannot be the own call, for the message line: one that cannot begin a file
// name, or "SETUP", which tells the start that no station is set up (a station of that call
// would be sent back to the set-up screen at every start). Empty when it can.
QString ownCallRefusal(const QString& call);

// What a road that stops at a working settings file it was about to read says (problems: what
// the start's check finds wrong with the files, naming them; copies: where copies of the station's
// files lie): the problems, the copies, then what the road did and how it ends. A file
// cut short is never read and written back: its lost items would be written empty, into a file
// that every later start takes as whole, and copied over the work folder's whole copy.
QString settingsFilesNotTakenText(const QStringList& problems, const QStringList& copies, const QString& roadEnds);
inline constexpr char16_t kSettingsFilesNotTakenTitle[] = u" ★設定ファイル";

// Why the station file set could not be made; empty when it was.
struct StationSetResult {
    bool ok = false;
    QString reason;  // Japanese, for the user
};

// The templates and the twelve pictures the set needs, all in the install folder: "" when all
// are there, else the first one missing.
QString missingInstallFile(const Module1& M);

// The two settings templates the save fills and copies, each whole (every item line there, the
// last one closed): "" when they are, else what is wrong with the first that is not, naming it.
// A template cut short would be written back and copied with its lost items empty.
QString cutSettingsTemplate(const Module1& M);
// The first design picture of the install set that cannot be read whole (emptied, cut short,
// garbled), named with the way back; empty when all can. The set-up would copy it into the new
// station's pictures and their copies.
QString damagedDesignTemplate(const Module1& M);

// A file moved aside instead of being overwritten or deleted: where it was, where it is now.
struct KeptFile {
    QString from, to;
};

// Moves the files into a new folder beside the work folder named by the date ("QSLTMP
// 2024-05-01", with a number when that is taken); a name already taken there gets "PLOVANE " in
// front. Nothing for an empty list. False when the folder cannot be made or a move fails; kept
// lists the moves made until then.
// madeFolder, when given, is set to the folder once it is made.
bool keepInDatedFolder(const Module1& M, const QStringList& paths, const QString& yyyyMmDd, std::vector<KeptFile>& kept,
                       QString* madeFolder = nullptr);

// The writes of one set-up's save, each remembered so that a save that cannot finish takes them
// all back and leaves the drive as it found it: no station, the set-up offered again.
class SetupWrites {
public:
    explicit SetupWrites(const Module1& M);

    // Clears the way for a new station without losing anything: the work folder's files, and
    // the working files of the same call left in the install folder, are moved into a folder of
    // their own beside the work folder, named by today's date ("QSLTMP 2024-05-01", with a
    // number when that is taken; an install-folder file whose name is taken there gets
    // "PLOVANE " in front). Creates the work folder when it is missing. False when a move or
    // the creation failed.
    bool clearWorkFolder(const QString& yyyyMmDd);

    // Replaces or makes a file through write, which writes it whole or leaves it as it was; its
    // old bytes (or that there was none) are kept for takeBack. False when the write failed or
    // the old file cannot be read (it is not written then).
    bool replace(const QString& winPath, const std::function<bool()>& write);

    // The 31 copies of the station file set, the program settings of each folder last; stops at
    // the first that fails.
    StationSetResult copyStationFileSet();

    // Puts back everything written or moved, newest first; the paths that could not be put back.
    QStringList takeBack();

    // The files moved aside into the dated folder, in their order.
    const std::vector<KeptFile>& kept() const { return kept_; }

private:
    struct Written {
        QString path;
        bool existed = false;
        QByteArray bytes;
    };
    const Module1& M;
    std::vector<Written> written_;
    std::vector<KeptFile> kept_;
    QStringList madeFolders_;
};

// A station's pictures missing from the install folder with no copy in the work folder either are
// made again from the install set's designs, as the set-up made them: into the install folder and
// (when it is there) the work folder. Nothing is replaced. The install-folder paths made.
QStringList remakeMissingPictures(const Module1& M);

}  // namespace plovane::lifecycle
