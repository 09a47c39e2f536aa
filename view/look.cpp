// Twips, colours and fonts: the conversions every adapter and the printer share.
#include "view/look.h"

#include <QFontDatabase>
#include <QHash>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QTextLayout>
#include <QStyleFactory>
#include <QGuiApplication>
#include <QFrame>
#include <QStyle>
#include <QWidget>
#include <cmath>

namespace view {

int px(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }
double twips(int pixels) { return double(pixels) * kTwipsPerPixel; }

QRect pixelRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), std::max(0, px(width)), std::max(0, px(height)));
}

QPalette::ColorRole systemColorRole(ui::Color c) {
    // Index of GetSysColor: the closest role of the toolkit's palette for each.
    static const QPalette::ColorRole roles[] = {
        QPalette::Button,          // 0 scroll bars
        QPalette::Window,          // 1 desktop
        QPalette::Highlight,       // 2 active title bar
        QPalette::Mid,             // 3 inactive title bar
        QPalette::Window,          // 4 menu bar
        QPalette::Base,            // 5 window background
        QPalette::Shadow,          // 6 window frame
        QPalette::WindowText,      // 7 menu text
        QPalette::Text,            // 8 window text
        QPalette::HighlightedText, // 9 active title bar text
        QPalette::Button,          // 10 active border
        QPalette::Button,          // 11 inactive border
        QPalette::Dark,            // 12 application workspace
        QPalette::Highlight,       // 13 highlight
        QPalette::HighlightedText, // 14 highlight text
        QPalette::Button,          // 15 button face
        QPalette::Dark,            // 16 button shadow
        QPalette::PlaceholderText, // 17 grey text
        QPalette::ButtonText,      // 18 button text
        QPalette::Text,            // 19 inactive title bar text
        QPalette::Light,           // 20 button highlight
        QPalette::Shadow,          // 21 3D dark shadow
        QPalette::Midlight,        // 22 3D light
        QPalette::ToolTipText,     // 23 tool tip text
        QPalette::ToolTipBase,     // 24 tool tip background
    };
    const unsigned index = c & 0xFFu;
    return index < std::size(roles) ? roles[index] : QPalette::Window;
}

QColor qtColor(ui::Color c) {
    if (c & 0x80000000u) return QGuiApplication::palette().color(QPalette::Active, systemColorRole(c));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

namespace {

bool hasJapanese(const QString& s) {
    for (QChar ch : s)
        if (ch.unicode() >= 0x3000) return true;
    return false;
}

QString installedOr(const QString& family, const QString& fallback) {
    return QFontDatabase::hasFamily(family) ? family : fallback;
}

QString defaultFamily() { return QGuiApplication::font().family(); }

}  // namespace

namespace {

QString lookUpHostFamily(const QString& windowsName) {
    // "ＭＳ Ｐゴシック" and "MS PGothic" are the same font; compare the half-width form.
    const QString name = windowsName.normalized(QString::NormalizationForm_KC).trimmed();
    const QString lower = name.toLower();
    const bool serif = name.contains(QStringLiteral("明朝")) || lower.contains(QLatin1String("mincho")) ||
                       name.contains(QStringLiteral("楷書")) || name.contains(QStringLiteral("教科書")) ||
                       name.contains(QStringLiteral("行書"));
    const bool japanese = hasJapanese(name) || lower.startsWith(QLatin1String("ms ")) ||
                          lower.contains(QLatin1String("gothic")) || lower.contains(QLatin1String("meiryo")) ||
                          lower.startsWith(QLatin1String("yu ")) || serif;
    if (japanese) {
        // The IPA fonts share the Windows fonts' widths and line heights, so captions laid out for
        // one fit with the other. The fixed-pitch faces ("ＭＳ ゴシック", "ＭＳ 明朝") have no P in
        // their name; everything else (P faces, UI Gothic, Meiryo, brush faces) is proportional.
        const QString compact = QString(lower).remove(QLatin1Char(' '));
        const bool fixedPitch = compact == QLatin1String("msgothic") || compact == QLatin1String("msmincho") ||
                                compact == QStringLiteral("msゴシック") || compact == QStringLiteral("ms明朝");
        const QString ipa = QStringLiteral("IPA") + (fixedPitch ? QString() : QStringLiteral("P")) +
                            (serif ? QStringLiteral("Mincho") : QStringLiteral("Gothic"));
        const QString noto = serif ? QStringLiteral("Noto Serif CJK JP") : QStringLiteral("Noto Sans CJK JP");
        return installedOr(ipa, installedOr(noto, installedOr(QStringLiteral("Noto Sans CJK JP"), defaultFamily())));
    }
    if (!name.isEmpty() && QFontDatabase::hasFamily(name)) return name;
    return defaultFamily();
}

}  // namespace

QString hostFontFamily(const QString& windowsName) {
    // Asking the font database takes milliseconds, and every control of a window asks as the
    // window opens: each name is looked up once. The installed fonts do not change while the
    // program runs; the view lives on one thread.
    static QHash<QString, QString> known;
    auto at = known.constFind(windowsName);
    if (at == known.constEnd()) at = known.insert(windowsName, lookUpHostFamily(windowsName));
    return *at;
}

int pixelHeight(double points) { return std::max(1, int(std::lround(points * kScreenDpi / 72.0))); }

QFont qtFont(const ui::Font& f) {
    QFont font(hostFontFamily(f.name));
    // Windows asks for a character height of MulDiv(points, 96, 72) pixels; the pixel size keeps
    // that whatever dpi the display reports.
    if (f.size > 0) font.setPixelSize(pixelHeight(f.size));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

QFont qtFont(const plat::sys::PrintFont& f) {
    QFont font(hostFontFamily(f.name));
    if (f.size > 0) font.setPointSizeF(f.size);
    font.setBold(f.bold);
    return font;
}

namespace {
class WindowsMetricsStyle : public QProxyStyle {
public:
    WindowsMetricsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* widget) const override {
        switch (m) {
            case PM_IndicatorWidth: case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth: case PM_ExclusiveIndicatorHeight: return 13;
            case PM_CheckBoxLabelSpacing: case PM_RadioButtonLabelSpacing: return 3;
            case PM_ScrollBarExtent: return 17;
            default: return QProxyStyle::pixelMetric(m, option, widget);
        }
    }
};
}  // namespace

QStyle* windowsMetricsStyle() { return new WindowsMetricsStyle; }

QStringList wrapCaption(const QString& text, const QFont& font, int width) {
    QStringList out;
    QString all = text;
    all.remove(QLatin1Char('\r'));
    for (const QString& paragraph : all.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            out << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        if (paragraph.isEmpty()) out << QString();
    }
    return out;
}

QSize wrappedSize(const QStringList& lines, const QFont& font) {
    const QFontMetrics fm(font);
    // Widths in whole pixels rounded up: a line the toolkit lays out at 189.4 px breaks in 189.
    const QFontMetricsF exact(font);
    int width = 0;
    for (QString l : lines) {
        while (l.endsWith(QLatin1Char(' ')) || l.endsWith(QChar(0x3000))) l.chop(1);
        width = std::max(width, int(std::ceil(exact.horizontalAdvance(l) - 0.01)));
    }
    const int n = std::max<int>(1, int(lines.size()));
    return QSize(width, fm.lineSpacing() * (n - 1) + fm.height());
}

QFont narrowedToFit(const QFont& font, const QString& text, int room, int narrowest) {
    const int need = wrappedSize({text}, font).width();
    if (need <= room || need <= 0) return font;
    QFont narrow = font;
    for (int stretch = std::min(99, room * 100 / need); stretch >= narrowest; --stretch) {
        narrow.setStretch(stretch);
        if (wrappedSize({text}, narrow).width() <= room) return narrow;
    }
    return font;
}

Qt::Alignment qtAlignment(int alignment, Qt::Alignment vertical) {
    switch (alignment) {
        case ui::vbRightJustify: return Qt::AlignRight | vertical;
        case ui::vbCenter: return Qt::AlignHCenter | vertical;
        default: return Qt::AlignLeft | vertical;
    }
}

QString withoutMnemonics(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

int listEntryRoom(const QWidget* list) {
    auto* frame = qobject_cast<const QFrame*>(list);
    const int border = frame ? frame->frameWidth() : 0;
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    constexpr int kEntryMargins = 6;  // the item's text margins on both sides
    return list->width() - 2 * border - bar - kEntryMargins;
}

QString widestText(const QStringList& texts, const QFont& font) {
    const QFontMetricsF fm(font);
    QString widest;
    for (const QString& text : texts)
        if (fm.horizontalAdvance(text) > fm.horizontalAdvance(widest)) widest = text;
    return widest;
}

}  // namespace view
