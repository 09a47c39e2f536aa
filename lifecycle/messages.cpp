// The start-up's, the exit's, the backup window's and the hand-off's message texts.
#include "lifecycle/messages.h"

#include "lifecycle/archiver.h"
#include "store/folders.h"
#include "store/jcclistload.h"
#include "store/settings.h"

namespace plovane::lifecycle {

namespace {
// Every function below returns a Message brace-built as caption, body text and box style; the
// three styles here are sums of the ui box flags (buttons, icon, foreground). kStop is OK-only
// with the critical icon, and is used for the messages whose text says the start-up stops, and for
// the missing archiver.
constexpr int kStop = ui::vbOKOnly + ui::vbCritical + ui::vbMsgBoxSetForeground;
// OK-only with the exclamation icon, used for reports after which the program goes on or ends with
// the files left as the text describes.
constexpr int kWarn = ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground;
// Yes/No with the question icon; the caller reads the answer, and each body text here says what
// Yes and what No will do.
constexpr int kQuestion = ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground;

// The end of a question about a damaged log: No leaves every file as it lies.
QString orEndAsItLies()
{
    // Appended to both damaged-log questions, so the No answer must stop the start-up without
    // touching any file for the text to hold.
    return QStringLiteral("（いいえ：起動を中止し、ファイルはそのままにします） はい(Y) / いいえ(N) ");
}
}  // namespace

// An archive is checked as the restore checks it before unpacking: one named plainly here would
// be reached for, and the restore would only refuse it then.
QString whereCopiesLie(const QStringList& copies)
{
    // An empty list still yields a full sentence saying no copies were found, so callers append
    // the result without checking.
    if (copies.isEmpty()) return QStringLiteral("控えは見つかりません。");
    QStringList lines;
    for (const QString& copy : copies) {
        // Only names ending in the archive name, letter case ignored, go through archiveFault; any
        // other copy is listed as it stands, and a non-empty fault turns the line into "is broken"
        // with the fault in parentheses.
        const QString fault = copy.endsWith(QString::fromUtf16(kArchiveName), Qt::CaseInsensitive) ? archiveFault(copy) : QString();
        lines << (fault.isEmpty() ? copy : QStringLiteral("%1 は壊れています（%2）").arg(copy, fault));
    }
    // Lines are joined with \r, the line break every body text here uses, under a heading that
    // tells the user to match the file name when putting a copy back.
    return QStringLiteral("控えのある場所（戻すときはファイル名を合わせて下さい）：\r") + lines.join(u'\r');
}

// Unlike the rest, this style lacks the foreground flag.
Message screenTooSmall()
{
    return {QStringLiteral("  ★画面解像度を上げて下さい"), QStringLiteral("画面解像度が足りません　Yes（OK) "),
            ui::vbOKOnly + ui::vbCritical};
}

// The version follows the padded name in the caption; the style equals kQuestion spelled out.
Message startQuestion(const QString& version)
{
    return {QStringLiteral("     Mirelka ") + version,
            QStringLiteral("起動します？ はい(Y) / いいえ(N)\r\rDataをLOADします??\r"),
            ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground};
}

// The missing part's name is placed in the body.
Message runtimeMissing(const QString& part)
{
    return {QStringLiteral(" ★実行部品が足りません　PLOVANERM.TXT をお読み下さい"),
            QStringLiteral("実行に必要な部品（%1）が見つかりません。\r起動を中止します　Yes（OK) ").arg(part), kStop};
}

Message archiverMissing()
{
    return {QStringLiteral(" ★ 圧縮/解凍ソフトウェア ★ "), QStringLiteral("ソフトウェアのインストール　Yes（OK) "), kStop};
}

// The problem text comes first, then the notice that start-up stops.
Message jccListsUnusable(const QString& problem)
{
    return {QString::fromUtf16(kJccListsTitle), problem + QStringLiteral("\r起動を中止します　Yes（OK) "), kStop};
}

// Each problem on its own line, then where copies lie, then that no file was changed.
Message stationFilesUnusable(const QStringList& problems, const QStringList& copies)
{
    return {QStringLiteral(" ★DATA が合いません"),
            problems.join(u'\r') + u'\r' + whereCopiesLie(copies) + QStringLiteral("\rファイルは変更していません。起動を中止します　Yes（OK) "), kStop};
}

// Filled with the station file's path, the call found in it and the call taken from the settings
// file's name, in that order, as putStationCallBack passes them.
Message stationCallRestored(const QString& stationFile, const QString& was, const QString& call)
{
    return {QStringLiteral(" ★自局コールサイン"),
            QStringLiteral("%1 の 17 行目のコールサイン %2 を、ログと設定ファイルの名前のコールサイン %3 に戻しました。　Yes（OK) ")
                .arg(stationFile, was, call),
            kWarn};
}

Message cardPicturesMissing(const QStringList& missing, const QStringList& unreadable, const QStringList& copies,
                            const QString& workFolder)
{
    // Three cases: no copies at all points the user at laying the install set out again (with a
    // note to delete broken pictures first when any are unreadable); a copy count equal to missing
    // plus unreadable says all copies lie in the work folder; otherwise only the copies are
    // listed. The test compares counts only, so 2 missing, 1 unreadable and 3 copies takes the
    // second case, and 1 copy the third.
    QString where;
    // A missing picture with no copy is made from the install set's design at a start; the exit
    // removes the designs, and laying the install set out again brings them back.
    if (copies.isEmpty())
        where = QStringLiteral("控えもありません。インストールセットを配置し直すと"
                               "（tools/run.sh で起動するか、install/lay-out.sh を実行して下さい）、"
                               "次の起動で無い画像をデザインから作り直します")
                + (unreadable.isEmpty() ? QString() : QStringLiteral("（壊れた画像は消してから）"));
    else if (copies.size() == missing.size() + unreadable.size())
        where = QStringLiteral("控えは %1 にあります（「画戻し」で戻せます）").arg(workFolder);
    else
        where = QStringLiteral("控えがあるのは次の画像だけです（「画戻し」で戻せます）：\r") + copies.join(u'\r');
    // Each section appears only when its list is non-empty and ends with \r, so the closing
    // sentence always starts on a new line.
    QString what;
    if (!missing.isEmpty()) what += QStringLiteral("カードの画像がありません。\r") + missing.join(u'\r') + u'\r';
    if (!unreadable.isEmpty())
        what += QStringLiteral("カードの画像が壊れていて読めません。\r") + unreadable.join(u'\r') + u'\r';
    return {QStringLiteral(" ★カードの画像"), what + QStringLiteral("別のデザインで起動します。") + where + QStringLiteral("　Yes（OK) "),
            kWarn};
}

// The install folder's pictures are named only when some were kept.
Message pictureCopiesDamaged(const QStringList& damaged, const QStringList& kept)
{
    QString prompt = QStringLiteral("作業フォルダの画像の控えが壊れていて読めないため、戻しませんでした。\r") + damaged.join(u'\r') + u'\r';
    if (!kept.isEmpty()) prompt += QStringLiteral("インストールフォルダの画像はそのままです：\r") + kept.join(u'\r') + u'\r';
    return {QStringLiteral(" ★カードの画像"), prompt + QStringLiteral("「画保存」で、壊れた控えを良い画像で置き換えられます　Yes（OK) "), kWarn};
}

// The remade pictures are listed one per line.
Message cardPicturesRemade(const QStringList& made)
{
    return {QStringLiteral(" ★カードの画像"),
            QStringLiteral("カードの画像がなく、控えもなかったため、インストールセットのデザインから作り直しました。\r")
                + made.join(u'\r') + QStringLiteral("　Yes（OK) "),
            kWarn};
}

// The marker's absence is why the station files cannot be placed; they are listed before the stop
// notice.
Message installSetIncomplete(const QString& marker, const QStringList& stationFiles)
{
    return {QStringLiteral(" ★インストールセットが揃っていません"),
            QStringLiteral("インストールフォルダの目印 %1 がありません。このため、次の局の DATA のある場所が分かりません。\r").arg(marker)
                + stationFiles.join(u'\r')
                + QStringLiteral("\rインストールセットを配置し直して下さい（tools/run.sh または install/lay-out.sh が、無いファイルを入れ直します）。"
                                 "局の DATA は変更していません。起動を中止します　Yes（OK) "),
            kStop};
}

// Yes goes on to the new station's set-up; the work folder named is where the listed logs must be
// moved back to start with that station.
Message earlierLogsSetAside(const QStringList& logs, const QString& workFolder)
{
    return {QStringLiteral(" ★以前の局のログ"),
            QStringLiteral("局の設定ファイルがありません。以前の局のログは、日付の名前のフォルダの次の場所にあります。\r")
                + logs.join(u'\r')
                + QStringLiteral("\rその局で起動するときは、そのフォルダのファイルを作業フォルダ %1 へ戻して下さい。\r"
                                 "新しい局の初期設定に進みますか？（はい：初期設定に進みます／いいえ：起動を中止し、ファイルはそのままにします）"
                                 " はい(Y) / いいえ(N) ").arg(workFolder),
            kQuestion};
}

// Names the missing settings copy, lists the station files and copies, and asks whether to start a
// new set-up.
Message stationWithoutSettingsCopy(const QString& settingsCopy, const QStringList& stationFiles, const QStringList& copies)
{
    return {QStringLiteral(" ★設定ファイルの控えがありません"),
            QStringLiteral("作業フォルダに設定ファイルの控え %1 がありません。局の DATA は次の場所にあります。\r").arg(settingsCopy)
                + stationFiles.join(u'\r') + u'\r' + whereCopiesLie(copies)
                + QStringLiteral("\r新しい局の初期設定に進みますか？（はい：初期設定に進みます。保存すると、作業フォルダのファイルは"
                                 "日付の名前のフォルダへ移します／いいえ：起動を中止し、ファイルはそのままにします） はい(Y) / いいえ(N) "),
            kQuestion};
}

// An empty call gives the plain wording instead of naming the station.
Message stationBesideUnsavedSetUp(const QString& setUpFile, const QString& call, const QString& folder,
                                  const QStringList& stationFiles, const QStringList& copies)
{
    const QString station = call.isEmpty() ? QStringLiteral("局の") : QStringLiteral("局 %1 の").arg(call);
    // A multi-argument arg fills %1, %2 and %3 by number, not by position in the text, so %3 may
    // stand before %2; the last arg fills the closing sentence's %1 and %2 the same way.
    return {QStringLiteral(" ★初期設定の途中のファイル"),
            QStringLiteral("%1 は初期設定が保存されないまま残ったファイルで、どの局も指していません。"
                           "%3には%2 DATA があります。\r").arg(setUpFile, station, folder)
                + stationFiles.join(u'\r') + u'\r' + whereCopiesLie(copies)
                + QStringLiteral("\r新しい局の初期設定に進みますか？（はい：初期設定に進みます。保存すると、作業フォルダのファイルは"
                                 "日付の名前のフォルダへ移します／いいえ：起動を中止し、ファイルはそのままにします。"
                                 "%1 を除けてから起動すると、%2 DATA で起動します） はい(Y) / いいえ(N) ").arg(setUpFile, station),
            kQuestion};
}

// Chained arg calls each fill the lowest placeholder left: from goes to %1, the file count to %2,
// the folder to %3.
Message stationSetAside(const QString& from, const QString& folder, const QStringList& logs, int files)
{
    QString prompt = QStringLiteral("新しい局のために、%1にあった %2 個のファイルを次のフォルダへ移しました。\r%3")
                         .arg(from)
                         .arg(files)
                         .arg(folder);
    // The logs among the moved files are listed only when there are any.
    if (!logs.isEmpty()) prompt += QStringLiteral("\rその中のログ：\r") + logs.join(u'\r');
    return {QStringLiteral(" ★作業フォルダのファイル"), prompt + QStringLiteral("\r削除はしていません　Yes（OK) "), kWarn};
}

// madeAgain picks between reporting the marker remade from the install folder's source file and
// reporting that it could not be, with what stays unusable until it is copied.
Message workMarkerMissing(const QString& marker, const QString& source, bool madeAgain)
{
    const QString lead = QStringLiteral("作業フォルダの目印 %1 がありません。"
                                        "カードの大きさの切り替えと Brondaxel は、この目印で DATA のある場所を見つけます。\r")
                             .arg(marker);
    if (madeAgain)
        return {QStringLiteral(" ★作業フォルダの目印"), lead + QStringLiteral("インストールフォルダの %1 から作り直しました　Yes（OK) ").arg(source),
                kWarn};
    return {QStringLiteral(" ★作業フォルダの目印"),
            lead + QStringLiteral("インストールフォルダの %1 から作り直せませんでした。このファイルを作業フォルダへ写すまで、"
                                  "カードの大きさの切り替えと Brondaxel は使えません　Yes（OK) ")
                       .arg(source),
            kWarn};
}

// The reason is shown first, then the stop notice.
Message startUpFailed(const QString& reason)
{
    return {QStringLiteral(" ★起動できません"), reason + QStringLiteral("\r起動を中止します　Yes（OK) "), kStop};
}

// The caller's text is shown as given, with the OK tail.
Message logTailFound(const QString& text)
{
    return {QStringLiteral(" ★ログの最後が欠けています"), text + QStringLiteral("　Yes（OK) "), kWarn};
}

// The count from the settings is mentioned only when above zero; the size in bytes is always
// shown, e.g. an empty file reads as 0 bytes.
Message emptyLogQuestion(const QString& logPath, qint64 bytes, int counted, const QStringList& copies)
{
    return {QStringLiteral(" ★ログが空です"),
            QStringLiteral("ログファイル %1 に交信の記録がありません（%2 バイト）。").arg(logPath).arg(bytes)
                + (counted > 0 ? QStringLiteral("設定では %1 件の交信があります。").arg(counted) : QString()) + u'\r'
                + whereCopiesLie(copies) + QStringLiteral("\r空のログのまま起動しますか？") + orEndAsItLies(),
            kQuestion};
}

// The caption tells apart unreadable records from a log that is merely short.
Message damagedLogQuestion(const QStringList& damage, bool unreadableRecords, const QStringList& copies)
{
    return {unreadableRecords ? QStringLiteral(" ★ログが壊れています") : QStringLiteral(" ★ログの記録が足りません"),
            damage.join(u'\r') + u'\r' + whereCopiesLie(copies) + QStringLiteral("\rこのログのまま起動しますか？") + orEndAsItLies(),
            kQuestion};
}

// The reason is bracketed; the files are left and start-up stops.
Message restoreSwitchUnfinished(const QString& reason)
{
    return {QStringLiteral(" ★解凍 DATA"),
            QStringLiteral("前回の解凍 DATA の入れ替えを終えられません（%1）。\rファイルはそのままです。起動を中止します　Yes（OK) ")
                .arg(reason),
            kStop};
}

// The empty caption and plain OK-only style, without icon or foreground flag.
Message backupReady()
{
    return {QString(), QStringLiteral("BAC UP 準備OK　Yes（OK) "), ui::vbOKOnly};
}

// Three cases: files kept from an earlier set are flagged as not the current data; other kept
// files are just named; with none kept only the retry at the next exit is promised. Kept names are
// joined with " / ".
Message backupFailed(const QString& reason, const QStringList& kept, bool earlierSet)
{
    // The reason on a line of its own: a long first line would be broken at its blank.
    QString prompt = QStringLiteral("圧縮ファイル QSLIDSBK.zip を作れませんでした。\r（%1）\r").arg(reason);
    if (!kept.isEmpty() && earlierSet)
        prompt += QStringLiteral("作業フォルダの %1 は前に作った組のまま（今の DATA ではありません）残します。\r次の終了で再度圧縮します")
                      .arg(kept.join(QStringLiteral(" / ")));
    else if (!kept.isEmpty())
        prompt += QStringLiteral("作業フォルダの %1 は残します。\r次の終了で再度圧縮します").arg(kept.join(QStringLiteral(" / ")));
    else
        prompt += QStringLiteral("次の終了で再度圧縮します");
    return {QStringLiteral(" ★BAC UP 失敗"), prompt + QStringLiteral("　Yes（OK) "), kWarn};
}

// The files that could not be copied are listed; the data stays in the install folder.
Message workingFilesKept(const QStringList& notCopied)
{
    return {QStringLiteral(" ★DATA 保存できません"),
            QStringLiteral("作業フォルダへ写せなかったファイルがあります。\r") + notCopied.join(u'\r')
                + QStringLiteral("\rDATA はインストールフォルダに残します。次の起動でそのまま読みます　Yes（OK) "),
            kWarn};
}

// The two texts are joined as given, with no break between them.
Message workingFilesNotWhole(const QString& notReplaced, const QString& whatNext)
{
    return {QStringLiteral(" ★作業ファイルが壊れています"), notReplaced + whatNext + QStringLiteral("　Yes（OK) "), kWarn};
}

// The path is the file that could not be removed; the settings file stays so the next start reads
// the same data.
Message workingFileNotRemoved(const QString& path)
{
    return {QStringLiteral(" ★作業ファイル"),
            QStringLiteral("%1 を削除できませんでした（読み取り専用か、ほかのプログラムが使っています）。\r"
                           "作業フォルダへの控えは済んでいます。設定ファイル QSLSET.ini をインストールフォルダに残しますので、"
                           "次の起動でこの局の DATA をそのまま読みます　Yes（OK) ")
                .arg(path),
            kWarn};
}

// Nothing of this run's settings comes back: the program ends, and the work folder takes the
// files as they lie.
Message settingsNotWrittenAtExit(const QStringList& paths)
{
    // settingsFilesNotWrittenLead supplies the opening naming the paths; this adds that the run's
    // changed settings are lost.
    return {QStringLiteral(" ★設定 保存できません"),
            settingsFilesNotWrittenLead(paths) + QStringLiteral("この回に変わった設定（ウィンドウの位置、時間表示、件数など）は保存されずに終了します　Yes（OK) "),
            kWarn};
}

namespace {
// The files a failed move left outside the install folder, and what becomes of them.
QString filesNotBack(const QStringList& notBack)
{
    // Shared by the hand-off and converter failures when some files could not be moved back.
    return QStringLiteral("次のファイルをインストールフォルダに戻せません：\r") + notBack.join(u'\r')
           + QStringLiteral("\rファイルはそのままにして終了します。次の起動で戻します");
}
}  // namespace

// With nothing left outside, the text says the data stays in the install folder; otherwise the
// unreturned files are listed.
Message handOffRefused(const QStringList& files, const QStringList& notBack)
{
    QString prompt = QStringLiteral("作業ファイルを変換ソフトへ渡せません。\r") + files.join(u'\r') + u'\r';
    prompt += notBack.isEmpty() ? QStringLiteral("DATA はインストールフォルダに残します") : filesNotBack(notBack);
    return {QStringLiteral(" ★ TuboHAMLOG 変換"), prompt + QStringLiteral("　Yes（OK) "), kWarn};
}

// Same choice as above, but the empty case says the data was moved back.
Message converterNotStarted(const QString& path, const QStringList& notBack)
{
    QString prompt = QStringLiteral("変換ソフト %1 を起動できません。\r").arg(path);
    prompt += notBack.isEmpty() ? QStringLiteral("DATA はインストールフォルダに戻しました") : filesNotBack(notBack);
    return {QStringLiteral(" ★ TuboHAMLOG 変換"), prompt + QStringLiteral("　Yes（OK) "), kWarn};
}

// The caption is padded with 15 blanks, packDone's with 10.
Message packQuestion()
{
    return {QString(15, u' ') + QStringLiteral(" >>> DataをBacUP圧縮保存します？<<<"),
            QStringLiteral(" Dataを圧縮保存しますか？ はい(Y) / いいえ(N) "), kQuestion};
}

Message packDone()
{
    return {QString(10, u' ') + QStringLiteral(" >>> DataをBacUP準備OKです？<<<"), QStringLiteral(" Dataを圧縮保存？ ( OK ) "),
            kQuestion};
}

// The kept text gets its own line only when non-empty.
Message packFailed(const QString& reason, const QString& kept)
{
    return {QStringLiteral(" ★BAC UP 失敗"),
            QStringLiteral("圧縮保存できませんでした（%1）。").arg(reason) + (kept.isEmpty() ? QString() : u'\r' + kept)
                + QStringLiteral("　Yes（OK) "),
            kWarn};
}

// The path names the dated copy that failed; the work folder's archive is untouched.
Message datedArchiveCopyFailed(const QString& path)
{
    return {QStringLiteral(" ★ DATA 控え"),
            QStringLiteral("圧縮ファイルの今日の控えを作れませんでした。\r%1\r作業フォルダの QSLIDSBK.zip はそのままです　Yes（OK) ").arg(path),
            kWarn};
}

// Fills the archive, its fault and the dated copy's name, in that order.
Message archiveNotWhole(const QString& archive, const QString& fault, const QString& dated)
{
    return {QStringLiteral(" ★ DATA 控え"),
            QStringLiteral("圧縮ファイル %1 は壊れています（%2）。\r今日の控え %3 には写しません（今までの控えはそのままです）　Yes（OK) ")
                .arg(archive, fault, dated),
            kWarn};
}

// The archive is not unpacked, so the data stays unchanged.
Message archiveNotRestored(const QString& archive, const QString& fault)
{
    return {QStringLiteral(" ★解凍 DATA を使えません"),
            QStringLiteral("圧縮ファイル %1 は壊れています（%2）。\r解凍しません。DATA は変わっていません　Yes（OK) ").arg(archive, fault),
            kWarn};
}

// Names the file whose work-folder copy was not updated.
Message betweenRunCopyFailed(const QString& file)
{
    return {QStringLiteral(" ★ DATA 控え"),
            QStringLiteral("作業フォルダの控えを更新できませんでした。\r%1　Yes（OK) ").arg(file), kWarn};
}

// The same icon-plus-OK style as kWarn but with the question icon.
Message noArchive()
{
    return {QStringLiteral("    >>> 保存DETAが有りません？ <<<"), QStringLiteral(" 保存DATDが有りません？"),
            ui::vbOKOnly + ui::vbQuestion + ui::vbMsgBoxSetForeground};
}

// Asks whether to unpack the saved data.
Message unpackQuestion()
{
    return {QStringLiteral("  >>>Dataを解凍します？<<<"), QStringLiteral(" 保存Dataを解凍しますか？ はい(Y) / いいえ(N) "), kQuestion};
}

// Asked after unpacking: whether to use the unpacked data.
Message useUnpacked()
{
    return {QStringLiteral("  >>> 解凍成功です？ <<<"), QStringLiteral(" 解凍DATAを使用しますか？ はい(Y) / いいえ(N) "), kQuestion};
}

// No keeps the current data, as the body states.
Message unpackedLogQuestion(const QStringList& damage, bool unreadableRecords)
{
    return {unreadableRecords ? QStringLiteral(" ★解凍したログが壊れています") : QStringLiteral(" ★解凍したログの記録が足りません"),
            damage.join(u'\r') + QStringLiteral("\rこのログのまま DATA を戻しますか？（いいえ：戻さずに、今の DATA をそのままにします） はい(Y) / いいえ(N) "),
            kQuestion};
}

// The reason is bracketed; data unchanged.
Message restoreFailed(const QString& reason)
{
    return {QStringLiteral(" ★解凍 DATA を使えません"),
            QStringLiteral("保存DATAを戻せませんでした（%1）。\rDATA は変わっていません　Yes（OK) ").arg(reason), kWarn};
}

// Lists the files not put back; the switch is finished at the next start.
Message restoreLeftHalfMade(const QString& reason, const QStringList& notBack)
{
    return {QStringLiteral(" ★解凍 DATA"),
            QStringLiteral("保存DATAの入れ替えが途中で止まりました（%1）。\r次のファイルを元の場所に戻せません：\r").arg(reason)
                + notBack.join(u'\r')
                + QStringLiteral("\rファイルはそのままにして終了します。次の起動で入れ替えを終えます　Yes（OK) "),
            kWarn};
}

// atStart picks the opening: finishing a restore that stopped last time, or one just done; chained
// arg puts the contact count in %1 and the folder in %2.
Message restoredKeepingReplaced(const QString& folder, int keptContacts, bool atStart)
{
    return {QStringLiteral(" ★解凍 DATA"),
            (atStart ? QStringLiteral("前回途中で止まった保存DATAの戻しを終えました。") : QStringLiteral("保存DATAを戻しました。"))
                + QStringLiteral("それまでの DATA（ログ %1 件）は次のフォルダへ移してあります：\r%2\r削除はしていません　Yes（OK) ")
                .arg(keptContacts)
                .arg(folder),
            kWarn};
}

// The problem text is placed mid-sentence, before the request to restart.
Message restoredNotReloaded(const QString& problem)
{
    return {QStringLiteral(" ★解凍 DATA"),
            QStringLiteral("保存DATAは戻しましたが、%1。\r終了して再度起動して下さい　Yes（OK) ").arg(problem), kWarn};
}

}  // namespace plovane::lifecycle
