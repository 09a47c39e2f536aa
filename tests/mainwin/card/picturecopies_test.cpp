// "画保存" and "画戻し": the station's pictures copied into the work folder and back after two
// questions, the outcome in the banner, and nothing half copied when a picture is missing.
#include "card_pictures_fixture.h"
#include "rename_refusal.h"

#include <gtest/gtest.h>

#include <QDir>

#include <map>

using namespace card_test;

namespace {

// The call sign that begins every station picture name in both folders; the marker kousin.jpg is
// looked up without it.
const QString kPrefix = QStringLiteral("JA1ZZZ");

class PictureCopies : public CardPictures {
protected:
    // Checks the four banner properties together: shown, text, colour as a decimal number
    // (16711680 is 0xFF0000, 255 is 0x0000FF), and whether Timer4 runs.
    void expectBanner(const char* text, const char* colour, bool timer) {
        expectAll({{"Label65.Visible", "True"}, {"Label65.Caption", text}, {"Label65.ForeColor", colour},
                   {"Timer4.Enabled", timer ? "True" : "False"}});
    }
    // "画戻し" offered, as a save or the start button leaves it.
    void offerRestore() {
        // The restore tests call this before clicking Command22, so the click reaches an enabled
        // button whatever an earlier step left.
        program->runEvent([&] { f->Command22.setEnabled(true); });
    }
    // The names of the set whose content differs between two looks at a folder.
    static QStringList changed(const std::map<QString, QByteArray>& before, const std::map<QString, QByteArray>& after) {
        // A name counts as changed when one look has it and the other does not, or when both have
        // it with different bytes. So a picture deleted by a failed copy and a picture overwritten
        // both show up. Names outside stationPictureBases are never looked at.
        QStringList names;
        for (const QString& base : plovane::stationPictureBases()) {
            const auto b = before.find(base), a = after.find(base);
            // The first half catches a file that appeared or vanished; the second runs only when
            // both lookups found the name, so dereferencing a is sound there.
            if ((b == before.end()) != (a == after.end()) || (b != before.end() && b->second != a->second)) names << base;
        }
        return names;
    }
    // Every name of the set in the folder, with its content.
    std::map<QString, QByteArray> set(const QString& folder) {
        // Keyed by the base name without the prefix, so sets taken from two folders compare
        // directly with ==. Missing files are left out of the map, so an empty map means no
        // picture of the set is there.
        std::map<QString, QByteArray> files;
        for (const QString& base : plovane::stationPictureBases())
            if (present(folder + kPrefix + base)) files[base] = contents(folder + kPrefix + base);
        return files;
    }
};

// Both questions answered yes: the work folder ends with the same twelve names and bytes as the
// install folder, plus the marker, and restore becomes available.
TEST_F(PictureCopies, save_bothYes_copiesTheMarkerAndTheTwelvePictures_andEnablesRestore) {
    f->Command22.setEnabled(false);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(f->Command21));
    EXPECT_EQ(svc.dialogs.shown().at(0).title, "   QSLTMP\\ へ画像を保存します?");
    EXPECT_EQ(svc.dialogs.shown().at(0).prompt, " 画像 & DATAを保存します？ はい(Y) / いいえ(N)");
    EXPECT_EQ(svc.dialogs.shown().at(1).title, "   再度確認 QSLTMP\\ へ画像を保存します?");
    EXPECT_EQ(set(kWorkFolder), set(kInstall));
    EXPECT_EQ(set(kWorkFolder).size(), 12u);
    EXPECT_TRUE(present(kWorkFolder + QStringLiteral("kousin.jpg")));
    expectBanner("転 送 完 了", "16711680", true);
    EXPECT_TRUE(f->Command22.Enabled());
    EXPECT_EQ(focusedName(), "Command1");
}

// Removing the start picture makes the save ask nothing and copy nothing, yet Command22 is still
// enabled afterwards.
TEST_F(PictureCopies, save_withoutTheStartPicture_asksNothing_copiesNothing_butEnablesRestore) {
    QFile::remove(host(kInstall + kPrefix + QStringLiteral("qsl352st1.jpg")));
    f->Command22.setEnabled(false);
    ASSERT_TRUE(input->click(f->Command21));
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_TRUE(set(kWorkFolder).empty());
    expectBanner("初 期 画 像 無 し", "16711680", true);
    EXPECT_TRUE(f->Command22.Enabled());
}

// Yes to the first question and no to the second cancels: the red cancel banner shows and the work
// folder stays empty.
TEST_F(PictureCopies, save_noToTheSecondQuestion_copiesNothing) {
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(f->Command21));
    EXPECT_TRUE(set(kWorkFolder).empty());
    expectBanner("転送 キャンセル", "255", true);
}

// The banner, hidden here, only changes its text: the message says what was not saved and why.
TEST_F(PictureCopies, save_withoutDesignASmallPicture_onlyChangesTheBannerText_andSaysWhichIsMissing) {
    // Three answers are queued: two for the questions and an OK for the message that names the
    // missing qsl352y1.jpg.
    QFile::remove(host(kInstall + kPrefix + QStringLiteral("qsl352y1.jpg")));
    f->Label65.setVisible(false);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f->Command21));
    EXPECT_TRUE(set(kWorkFolder).empty());
    // The banner was hidden before the click; only its caption changes, while visibility and
    // Timer4 stay off.
    expectAll({{"Label65.Visible", "False"}, {"Label65.Caption", "転送 キャンセル"}, {"Timer4.Enabled", "False"}});
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "画像 JA1ZZZqsl352y1.jpg が C:\\Program Files (x86)\\PLOVANE\\ にありません。何も転送しません。");
}

// QSL522T4.JPG is missing this time; the older copy of qsl352y2.jpg at the destination shows that
// nothing was overwritten. The absent start picture shows that nothing was copied either.
TEST_F(PictureCopies, save_aPictureMissingFurtherOn_copiesNothing_andSaysWhich) {
    QFile::remove(host(kInstall + kPrefix + QStringLiteral("QSL522T4.JPG")));
    makeFile(kWorkFolder + kPrefix + QStringLiteral("qsl352y2.jpg"), "older copy");
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f->Command21));
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains(QStringLiteral("JA1ZZZQSL522T4.JPG")));
    EXPECT_EQ(contents(kWorkFolder + kPrefix + QStringLiteral("qsl352y2.jpg")), "older copy");
    EXPECT_FALSE(present(kWorkFolder + kPrefix + QStringLiteral("qsl352st1.jpg")));
    expectBanner("転 送 失 敗", "255", true);
}

// Without the install folder's marker the save cannot know the folders: it says so and copies
// nothing, instead of ending the program.
TEST_F(PictureCopies, save_withoutTheInstallMarker_saysSo_andCopiesNothing) {
    // With the install marker removed, the snapshot taken before the click proves the work folder
    // is untouched. A single OK is queued for the message.
    QFile::remove(host(kInstall + QStringLiteral("kousin.jpg")));
    const auto before = set(kWorkFolder);
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f->Command21));
    EXPECT_FALSE(program->ended());
    // Exactly one dialog: the message, with no questions asked.
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown().back().title, " ★インストールセットが揃っていません");
    EXPECT_EQ(set(kWorkFolder), before);
}

TEST_F(PictureCopies, restore_bothYes_bringsBackTheTwelvePictures_butNotTheMarker) {
    // Saved pictures get pngHead content with 's', so after the restore the install folder's
    // pictures can only equal them if they were copied.
    for (const QString& base : plovane::stationPictureBases())
        makeFile(kWorkFolder + kPrefix + base, pngHead(352, 238, 's'));
    // The marker is removed from the install folder so that its absence after the restore shows
    // the restore does not bring it back.
    QFile::remove(host(kInstall + QStringLiteral("kousin.jpg")));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    offerRestore();
    ASSERT_TRUE(input->click(f->Command22));
    EXPECT_EQ(svc.dialogs.shown().at(0).title, "  PLOVANE\\ へ画像を転送します？");
    EXPECT_EQ(svc.dialogs.shown().at(1).prompt, " 画像を戻します？ はい(Y) / いいえ(N)");
    EXPECT_EQ(set(kInstall), set(kWorkFolder));
    EXPECT_FALSE(present(kInstall + QStringLiteral("kousin.jpg")));
    expectBanner("転 送 完 了", "16711680", true);
    EXPECT_EQ(focusedName(), "Command1");
}

TEST_F(PictureCopies, restore_withoutASavedStartPicture_orAnsweredNo_copiesNothing) {
    // First half: no saved start picture in the work folder, so no question is asked.
    offerRestore();
    ASSERT_TRUE(input->click(f->Command22));
    expectBanner(" 画像無し未転送", "255", true);
    EXPECT_TRUE(svc.dialogs.shown().empty());

    // Second half: a saved start picture exists, and the answers are yes, then no.
    makeFile(kWorkFolder + kPrefix + QStringLiteral("qsl352st1.jpg"), "saved");
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbNo);
    offerRestore();
    ASSERT_TRUE(input->click(f->Command22));
    expectBanner("転 送 キャンセル", "255", true);
    // The install copy does not hold "saved", so nothing came back.
    EXPECT_NE(contents(kInstall + kPrefix + QStringLiteral("qsl352st1.jpg")), "saved");
}

TEST_F(PictureCopies, restore_afterTheCallSignChanged_looksForTheNewCallsPictures) {
    // The pictures are saved under JA1ZZZ; once sOWNCALL is JA1NEW the restore looks for JA1NEW
    // names, finds none, and reports no picture.
    for (const QString& base : plovane::stationPictureBases()) makeFile(kWorkFolder + kPrefix + base, "saved");
    m->sOWNCALL = QStringLiteral("JA1NEW");
    offerRestore();
    ASSERT_TRUE(input->click(f->Command22));
    expectBanner(" 画像無し未転送", "255", true);
}

// A picture the disk will not let go in place after others were (another program holds it
// open): the set is kept whole, every picture at the destination as it was, and the message says
// so, in both directions.
TEST_F(PictureCopies, aPictureThatCannotGoInPlace_leavesEveryPictureAsItWas_andSaysSo) {
    // Each case names the button and the direction it copies: Command21 goes from the install
    // folder to the work folder, Command22 the other way.
    struct Case {
        const char* button;
        QString from, to;
    };
    const Case cases[] = {
        {"Command21", kInstall, kWorkFolder},
        {"Command22", kWorkFolder, kInstall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (const QString& base : plovane::stationPictureBases()) {
            const bool large = base.startsWith(u"QSL522");
            // Sources hold 'n' content and destinations hold 'o', so any copy that lands changes
            // the bytes. QSL522 names get height 522, the others 238.
            makeFile(c.from + kPrefix + base, pngHead(352, large ? 522 : 238, 'n'));
            makeFile(c.to + kPrefix + base, pngHead(352, large ? 522 : 238, 'o'));
        }
        // With qsl352y1.jpg absent at the destination, keeping the set whole also means that name
        // must still be absent afterwards.
        QFile::remove(host(c.to + kPrefix + QStringLiteral("qsl352y1.jpg")));  // none there yet
        const auto before = set(c.to);
        const QString windows = QStringLiteral("C:\\") + QString(c.to).replace(u'/', u'\\');
        const QString source = QStringLiteral("C:\\") + QString(c.from).replace(u'/', u'\\');
        const QString refused = kPrefix + QStringLiteral("qsl352y3.jpg");
        // held stays alive for this iteration, covering qsl352y3.jpg moving from source to
        // destination; the earlier pictures of the set are meant to have gone in place already.
        const RenameRefusal held(source + refused, windows + refused);
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbOK);
        offerRestore();
        ASSERT_TRUE(input->click(std::string(c.button) == "Command21" ? f->Command21 : f->Command22));
        // No name changed; this includes qsl352y1.jpg, which stays absent.
        EXPECT_EQ(changed(before, set(c.to)), QStringList());
        // No *.replaced file is left behind in the destination folder.
        EXPECT_EQ(QDir(host(c.to)).entryList({QStringLiteral("*.replaced")}, QDir::Files), QStringList());
        const QString prompt = svc.dialogs.shown().back().prompt;
        EXPECT_TRUE(prompt.contains(refused)) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QStringLiteral("画像はどれも元のままです"))) << prompt.toStdString();
        expectBanner("転 送 失 敗", "255", true);
    }
}

}  // namespace
