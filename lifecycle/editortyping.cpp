// The question asked before a lifecycle step closes the contact editors over what the user typed.
#include "lifecycle/editortyping.h"

#include "editor/form15.h"
#include "editor/form26.h"
#include "platform/text/vbformat.h"

namespace plovane::lifecycle {

bool mayDropEditorTyping(Plovane& P, const QString& step)
{
    // The pop-up editor, when it is up, holds the record the contact editor waits on.
    if (auto* popup = static_cast<Form26*>(P.loadedForm(QString::fromUtf8(Form26::kName)));
        popup && popup->Visible() && popup->typingPending()) {
        const QString prompt = QStringLiteral("ポップアップ編集中の記録番号 %1 はまだ保存されていません。\n")
                                   .arg(plat::text::Format(double(popup->loaded.recno), QStringLiteral("00000#")))
                               + step;
        const bool yes = P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground,
                                  QStringLiteral(" ★ 入力中の交信")) == ui::vbYes;
        if (!yes) popup->Show();
        return yes;
    }
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (!editor || !editor->typingPending()) return true;
    return editor->askDropTyping(step);
}

}  // namespace plovane::lifecycle
