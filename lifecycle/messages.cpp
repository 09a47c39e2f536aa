// The start-up's and the exit's message texts.
#include "lifecycle/messages.h"

namespace plovane::lifecycle {

namespace {
constexpr int kStop = ui::vbOKOnly + ui::vbCritical + ui::vbMsgBoxSetForeground;
constexpr int kWarn = ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground;
}  // namespace

Message screenTooSmall()
{
    return {QStringLiteral("  ★画面解像度を上げて下さい"), QStringLiteral("画面解像度が足りません　Yes（OK) "),
            ui::vbOKOnly + ui::vbCritical};
}

Message startQuestion(const QString& version)
{
    return {QStringLiteral("     Mirelka ") + version,
            QStringLiteral("起動します？ はい(Y) / いいえ(N)\r\rDataをLOADします??\r"),
            ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground};
}

Message runtimeMissing(const QString& part)
{
    return {QStringLiteral(" ★実行部品が足りません　PLOVANERM.TXT をお読み下さい"),
            QStringLiteral("実行に必要な部品（%1）が見つかりません。\r起動を中止します　Yes（OK) ").arg(part), kStop};
}

Message archiverMissing()
{
    return {QStringLiteral(" ★ 圧縮/解凍ソフトウェア ★ "), QStringLiteral("ソフトウェアのインストール　Yes（OK) "), kStop};
}

Message jccListsUnusable(const QString& problem)
{
    return {QStringLiteral(" ★JCC リスト"), problem + QStringLiteral("\r起動を中止します　Yes（OK) "), kStop};
}

Message workingFilesIncomplete(const QStringList& problems)
{
    return {QStringLiteral(" ★DATA が揃っていません"),
            QStringLiteral("作業フォルダの DATA を戻せません。ファイルは移動していません。\r") + problems.join(u'\r')
                + QStringLiteral("\r起動を中止します　Yes（OK) "),
            kStop};
}

Message backupReady()
{
    return {QString(), QStringLiteral("BAC UP 準備OK　Yes（OK) "), ui::vbOKOnly};
}

Message backupFailed(const QString& reason)
{
    return {QStringLiteral(" ★BAC UP 失敗"),
            QStringLiteral("圧縮ファイル QSLIDSBK.zip を作れませんでした（%1）。\r"
                           "作業フォルダの QSLS.bak / QSLI.bak / QSLD.bak は残します。次の終了で再度圧縮します　Yes（OK) ")
                .arg(reason),
            kWarn};
}

Message workingFilesKept(const QStringList& notCopied)
{
    return {QStringLiteral(" ★DATA 保存できません"),
            QStringLiteral("作業フォルダへ写せなかったファイルがあります。\r") + notCopied.join(u'\r')
                + QStringLiteral("\rDATA はインストールフォルダに残します。次の起動でそのまま読みます　Yes（OK) "),
            kWarn};
}

}  // namespace plovane::lifecycle
