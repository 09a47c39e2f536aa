// The please-wait notice over the detailed list: its year line and its criteria line. The notice
// window (Form13) belongs to the list search and is reached by name; a program built without the
// list search shows no notice.
#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "mainwin/form1.h"
#include "platform/text/vbstring.h"

namespace plovane {

using namespace detail;

namespace {

const QString kNotice = QStringLiteral("Form13");

ui::Label* noticeLabel(ui::Form& notice, const char* name)
{
    return dynamic_cast<ui::Label*>(notice.control(QString::fromUtf8(name)));
}

}  // namespace

ui::Form* Form7::notice()
{
    return P.isRegistered(kNotice) ? &P.form(kNotice) : nullptr;
}

// The five criteria as the module holds them, then the caller's ending.
void Form7::setNoticeCriteria(const QString& ending)
{
    ui::Form* n = notice();
    if (!n) return;
    if (ui::Label* line = noticeLabel(*n, "Label3"))
        line->setCaption(M.sKEYCALL + u' ' + M.sKEYJCC + u' ' + M.sKEYCARD + u' ' + M.sKEYMHZ + u' ' + M.sKEYMODE + ending);
}

void Form7::showNotice(const QString& ending)
{
    ui::Form* n = notice();
    if (!n) return;
    n->setTop(Top() - 1740);
    n->setLeft(P.form<Form1>().Left() + 4300);
    if (ui::Label* year = noticeLabel(*n, "Label2"))
        year->setCaption(plat::text::Trim(Label14.Caption()) + QStringLiteral("年以降表示"));
    setNoticeCriteria(ending);
    n->Show();
}

// The search's own notice: the year in red and the waiting line.
void Form7::showSearchNotice()
{
    ui::Form* n = notice();
    if (!n || n->Visible()) return;
    if (ui::Label* year = noticeLabel(*n, "Label2")) year->setForeColor(kRed);
    if (ui::Label* wait = noticeLabel(*n, "Label4")) wait->setCaption(QStringLiteral("交信ファイル検索中お待ち下さい "));
    showNotice(QStringLiteral(" = 検索中"));
}

void Form7::hideNotice()
{
    if (ui::Form* n = P.loadedForm(kNotice)) n->Hide();
}

void Form7::unloadNotice()
{
    unloadIfLoaded(P, "Form13");
}

}  // namespace plovane
