// The checked copy and move of a station's files, by the start's own checks of each kind.
#include "store/checkedcopy.h"

#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/sys/picturesize.h"
#include "store/itemnumber.h"
#include "store/items.h"
#include "store/logcheck.h"
#include "store/qslrec.h"
#include "store/settings.h"
#include "store/stationset.h"

#include <array>
#include <memory>
#include <vector>

namespace plovane {

namespace {

// A file without a whole record is never a station's log (holdsNoRecord); a last record cut short
// is a log a crash or a full disk left.
QStringList logProblems(const Replacement& r, const LogCheck& log)
{
    if (holdsNoRecord(log))
        return {QStringLiteral("ログファイル %1 に交信の記録が 1 件もありません（%2 バイト）").arg(r.from).arg(log.bytes)};
    QStringList problems = logDamage(r.from, log, std::max(r.counted, 0));
    if (log.cutOffTail && problems.isEmpty())
        problems << QStringLiteral("ログファイル %1 の最後の記録が途中で切れています（%2 件と %3 バイト）")
                        .arg(r.from)
                        .arg(log.whole)
                        .arg(log.bytes % kQslRecLength);
    for (QString& line : problems)
        if (line.endsWith(u'。')) line.chop(1);
    return problems;
}

QStringList settingsProblems(const Replacement& r)
{
    QString named;
    QStringList problems = r.kind == FileKind::Settings ? settingsFileProblems(r.from, &named)
                                                        : stationFileProblems(r.from, &named);
    if (!problems.isEmpty() || named.isEmpty()) return problems;
    if (named == QStringView(kSetupPrefix))
        problems << QStringLiteral("%1 はどの局も指していません（初期設定が保存されないまま残ったファイルです）").arg(r.from);
    else if (!r.call.isEmpty() && named != r.call)
        problems << QStringLiteral("%1 は別の局 %2 のファイルです（置き換える先は %3 の局のファイルです）").arg(r.from, named, r.call);
    return problems;
}

// A source that is not there as a file to check.
QStringList presenceProblems(const Replacement& r)
{
    if (r.kind == FileKind::Unchecked) return {};
    if (r.from.isEmpty()) return {QStringLiteral("コールサイン「%1」はファイル名に使えません").arg(r.call)};
    if (plat::fs::DirExists(r.from)) return {QStringLiteral("%1 はファイルではなくフォルダです").arg(r.from)};
    if (!plat::fs::FileExists(r.from)) return {QStringLiteral("%1 がありません").arg(r.from)};
    return {};
}

// The older file set aside goes back under its name; one that cannot stays whole under its aside
// name (nothing set aside: nothing to do).
void giveBack(const QString& aside, const QString& target)
{
    if (!aside.isEmpty()) plat::fs::Name(aside, target);
}

// A move made over an older file, and the name that file was set aside under (empty: none was there).
struct Moved {
    const Replacement* r;
    QString aside;
};

// The name an older file goes under while the moves over it are made: beside it, so that the
// rename never crosses a drive.
QString asideName(const QString& target) { return target + QStringLiteral(".replaced"); }

// The older file at the target is renamed aside first and the source moved into its name, so that
// a move that fails later can give that file back: a between-run copy stays whole until every move
// of the set is made. A kill between the two renames leaves the source where it was and the older
// file whole under its aside name. False, everything as it was, when either rename fails.
bool moveKeepingOlder(const Replacement& r, QString& aside)
{
    if (plat::fs::FileExists(r.to)) {
        aside = asideName(r.to);
        if (!plat::fs::Name(r.to, aside, plat::fs::ReplacePolicy::Replace)) {
            aside.clear();
            return false;
        }
    }
    if (plat::fs::Name(r.from, r.to, plat::fs::ReplacePolicy::Replace)) return true;
    giveBack(aside, r.to);
    aside.clear();
    return false;
}

QString notCopiedLine(const Replacement& r)
{
    return QStringLiteral("%1 を %2 へ写せません").arg(r.from, r.to);
}

// Every source checked and copied beside its target; all renamed into place only when every
// source is fit and every copy whole.
ReplaceOutcome copyChecked(std::span<const Replacement> files)
{
    ReplaceOutcome outcome;
    std::vector<std::unique_ptr<plat::fs::StagedCopy>> copies;
    for (const Replacement& r : files) {
        // After an unfit source or a copy that failed the rest are only checked, for the message.
        const bool copying = outcome.unfit.isEmpty() && outcome.failed.isEmpty();
        std::unique_ptr<plat::fs::StagedCopy> copy;
        QStringList problems;
        if (copying && r.kind == FileKind::Log && presenceProblems(r).isEmpty()) {
            LogChecker checker;
            copy = std::make_unique<plat::fs::StagedCopy>(r.from, r.to, [&checker](QByteArrayView block) { checker.take(block); });
            // A copy that stopped part way saw part of the log: its verdict comes from a read of its own.
            problems = copy->written() ? logProblems(r, checker.result()) : sourceProblems(r);
        } else {
            problems = sourceProblems(r);
            if (copying && problems.isEmpty()) copy = std::make_unique<plat::fs::StagedCopy>(r.from, r.to);
        }
        outcome.unfit << problems;
        if (!problems.isEmpty() && !r.to.isEmpty() && plat::fs::FileExists(r.to)) outcome.kept << r.to;
        if (copying && problems.isEmpty() && !copy->written()) outcome.failed = notCopiedLine(r);
        copies.push_back(std::move(copy));
    }
    if (!outcome.unfit.isEmpty()) outcome.failed.clear();
    if (!outcome.done()) return outcome;
    // One copy goes in place whole or not at all by itself.
    if (copies.size() == 1) {
        if (copies[0]->commit()) outcome.replaced = 1;
        else outcome.failed = notCopiedLine(files[0]);
        return outcome;
    }
    // A set goes in place whole: each older file is kept under its aside name too while the copies
    // go in, so that a copy that cannot be put in place gives every one before it its older file
    // back (the last first) and the set stays as it was. A give-back that fails stops the rest:
    // those copies stay in place, named in notBack, the older files whole under their aside names.
    // The aside is a second name of the older file, so that its own name never stands empty: a kill
    // at any point leaves every target whole, older or new. Only where the folder cannot hold a
    // second name is the older file renamed aside.
    std::vector<QString> asides;
    for (size_t k = 0; k < copies.size(); ++k) {
        const Replacement& r = files[k];
        QString aside;
        if (plat::fs::FileExists(r.to)) {
            aside = asideName(r.to);
            if (!plat::fs::SecondName(r.to, aside) && !plat::fs::Name(r.to, aside, plat::fs::ReplacePolicy::Replace))
                aside.clear();
        }
        const bool setAside = !aside.isEmpty() || !plat::fs::FileExists(r.to);
        if (setAside && copies[k]->commit()) {
            asides.push_back(aside);
            continue;
        }
        // The older file still under its own name needs no give-back, only its aside name gone.
        if (!aside.isEmpty() && plat::fs::FileExists(r.to)) plat::fs::Kill(aside);
        else giveBack(aside, r.to);
        outcome.failed = notCopiedLine(r);
        for (size_t j = asides.size(); j-- > 0;) {
            const QString& to = files[j].to;
            const bool back = asides[j].isEmpty() ? plat::fs::Kill(to) == 1
                                                  : plat::fs::Name(asides[j], to, plat::fs::ReplacePolicy::Replace);
            if (!back) {
                outcome.replaced = int(j) + 1;
                for (size_t n = 0; n <= j; ++n) outcome.notBack << files[n].to;
                break;
            }
        }
        return outcome;
    }
    // Every copy in place: the older files set aside are of no more use.
    for (const QString& aside : asides)
        if (!aside.isEmpty()) plat::fs::Kill(aside);
    outcome.replaced = int(copies.size());
    return outcome;
}

}  // namespace

QStringList sourceProblems(const Replacement& r)
{
    if (QStringList absent = presenceProblems(r); !absent.isEmpty()) return absent;
    switch (r.kind) {
    case FileKind::Unchecked: return {};
    case FileKind::Log: return logProblems(r, checkLog(r.from));
    case FileKind::Settings:
    case FileKind::Station: return settingsProblems(r);
    case FileKind::Picture:
        if (plat::sys::pictureWhole(r.from)) return {};
        return {QStringLiteral("%1 が壊れていて、画像として読めません（%2 バイト）").arg(r.from).arg(plat::fs::FileLen(r.from))};
    }
    return {};
}

ReplaceOutcome replaceChecked(std::span<const Replacement> files, ReplaceWay way, const std::function<bool()>& then)
{
    if (way == ReplaceWay::Copy) return copyChecked(files);
    ReplaceOutcome outcome;
    for (const Replacement& r : files) {
        const QStringList problems = sourceProblems(r);
        outcome.unfit << problems;
        if (!problems.isEmpty() && !r.to.isEmpty() && plat::fs::FileExists(r.to)) outcome.kept << r.to;
    }
    if (!outcome.unfit.isEmpty()) return outcome;
    std::vector<Moved> moved;
    const auto putBack = [&] {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            if (!outcome.notBack.isEmpty() || !plat::fs::Name(it->r->to, it->r->from)) {
                outcome.notBack << it->r->to;
                continue;
            }
            giveBack(it->aside, it->r->to);
        }
        return outcome;
    };
    for (const Replacement& r : files) {
        Moved m{&r, {}};
        if (moveKeepingOlder(r, m.aside)) {
            moved.push_back(m);
            continue;
        }
        outcome.failed = QStringLiteral("%1 を %2 へ移せません").arg(r.from, r.to);
        return putBack();
    }
    if (then && !then()) {
        outcome.thenFailed = true;
        return putBack();
    }
    // Every move made: the older copies set aside are of no more use.
    for (const Moved& m : moved)
        if (!m.aside.isEmpty()) plat::fs::Kill(m.aside);
    outcome.replaced = int(moved.size());
    return outcome;
}

QString notReplacedText(const ReplaceOutcome& outcome)
{
    if (outcome.done()) return QString();
    QString text = outcome.unfit.isEmpty() ? outcome.failed + QStringLiteral("。ディスクの空きとフォルダに書き込めるかを確かめて下さい")
                                           : outcome.unfit.join(QStringLiteral("。\r"));
    text += QStringLiteral("。\r");
    if (!outcome.unfit.isEmpty() && !outcome.kept.isEmpty())
        text += QStringLiteral("何も置き換えていません。良いファイルは次の場所にそのままあります：\r") + outcome.kept.join(u'\r') + u'\r';
    else if (!outcome.unfit.isEmpty())
        text += QStringLiteral("何も置き換えていません。\r");
    if (!outcome.notBack.isEmpty())
        text += QStringLiteral("移したファイルのうち次のものを元の場所に戻せません：\r") + outcome.notBack.join(u'\r') + u'\r';
    return text;
}

int countedContacts(const QString& stationFile)
{
    if (stationFile.isEmpty() || !plat::fs::FileExists(stationFile)) return -1;
    std::array<QString, kStationItems + 1> items;
    if (!readSettingsFile(stationFile, items, kStationItems)) return -1;
    return recordNumberItem(items[kRecordCount]);
}

}  // namespace plovane
