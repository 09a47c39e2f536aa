// The read-me "PLOVANERM.TXT": kept as UTF-8 text in install/templates/, shipped as CP932 with CRLF.
#include "install/templates.h"

#include "platform/text/cp932.h"

#include <QFile>

namespace installset {

QByteArray readmeText()
{
    QFile file(QStringLiteral(":/installset/templates/PLOVANERM.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the read-me text is not compiled in");
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return plat::text::toCp932(text);
}

}  // namespace installset
