// The help pictures "QSLHELPa.jpg" (the main window) and "QSLHELPb.jpg" (list mode and backup):
// a sketch of the windows with numbered parts and a Japanese legend beside it.
#include "install/pictures.h"

#include "install/paintkit.h"

namespace installset {
namespace {

// Colours shared by every help picture: the header and text, the number marks, panel fills and
// outlines.
const QColor kNavy(0x1b, 0x3a, 0x5c);
const QColor kMarkRed(0xd6, 0x2d, 0x20);
const QColor kPanel(0xee, 0xf3, 0xf8);
const QColor kLine(0x8a, 0x9b, 0xb0);

struct LegendEntry {
    const char* heading;  // UTF-8
    const char* text;     // UTF-8
};

// A 56-pixel band across the full width, with the title inset 24 pixels on each side.
void header(QPainter& p, int width, const QString& title)
{
    p.fillRect(QRectF(0, 0, width, 56), kNavy);
    p.setPen(Qt::white);
    p.setFont(japaneseFont(24, true));
    p.drawText(QRectF(24, 0, width - 48, 56), Qt::AlignLeft | Qt::AlignVCenter, title);
}

// The note sits in a 30-pixel band starting 40 pixels above the bottom edge.
void footer(QPainter& p, const QSize& size, const QString& note)
{
    p.setPen(kNavy);
    p.setFont(japaneseFont(15));
    p.drawText(QRectF(24, size.height() - 40, size.width() - 48, 30), Qt::AlignLeft | Qt::AlignVCenter, note);
}

// A window frame with its title bar; returns the client area.
QRectF window(QPainter& p, const QRectF& frame, const QString& caption)
{
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(frame);
    // The bar is 24 high. The client area returned starts 30 below the top, leaving 6 pixels under
    // the bar, and is inset 6 on the other sides.
    const QRectF bar(frame.left(), frame.top(), frame.width(), 24);
    p.fillRect(bar, QColor(0x3c, 0x5a, 0x7d));
    p.setPen(Qt::white);
    p.setFont(japaneseFont(13, true));
    p.drawText(bar.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
    return frame.adjusted(6, 30, -6, -6);
}

// A labelled part of a window, optionally with lines of smaller text under the label.
void part(QPainter& p, const QRectF& r, const QString& label, const QStringList& lines = {})
{
    p.setPen(QPen(kLine, 1));
    p.setBrush(kPanel);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(kNavy);
    p.setFont(japaneseFont(14, true));
    // The label starts 4 pixels from the top. The extra lines begin at 28 and step 20, so a part
    // of height h holds about (h - 28) / 20 lines.
    p.drawText(r.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, label);
    p.setFont(japaneseFont(12));
    p.setPen(QColor(0x33, 0x44, 0x55));
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(r.adjusted(10, 28 + 20 * i, -8, 0), Qt::AlignLeft | Qt::AlignTop, lines[i]);
}

// A row of buttons from left, each as wide as its caption needs; returns each button's place.
QList<QRectF> buttonRow(QPainter& p, QPointF left, const QStringList& captions)
{
    // The font is set before fontMetrics is read, so widths are measured in the caption font. Each
    // button is its text width plus 14 (7 on each side), 24 high, with 4 pixels between buttons.
    // The returned list follows the caption order, and callers index into it.
    p.setFont(japaneseFont(12));
    QList<QRectF> buttons;
    for (const QString& caption : captions) {
        const qreal width = p.fontMetrics().horizontalAdvance(caption) + 14;
        const QRectF button(left, QSizeF(width, 24));
        p.setPen(QPen(kLine, 1));
        p.setBrush(QColor(0xf4, 0xf4, 0xf0));
        p.drawRect(button);
        p.setPen(Qt::black);
        p.drawText(button, Qt::AlignCenter, caption);
        buttons.append(button);
        left.rx() += width + 4;
    }
    return buttons;
}

// A grid of cells with a bold heading row; columns at the given offsets from the left.
void table(QPainter& p, const QRectF& r, const QList<qreal>& columns, const QList<QStringList>& rows)
{
    const qreal rowHeight = 20;
    p.setPen(QPen(kLine, 0.8));
    // Draws rows.size() + 1 horizontal lines, 20 apart, so every row is boxed. Each column divider
    // sits 4 pixels left of where that column's text starts.
    for (int i = 0; i <= rows.size(); ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * rowHeight), QPointF(r.right(), r.top() + i * rowHeight));
    for (qreal x : columns)
        p.drawLine(QPointF(r.left() + x - 4, r.top()), QPointF(r.left() + x - 4, r.top() + rows.size() * rowHeight));
    for (int i = 0; i < rows.size(); ++i) {
        p.setFont(japaneseFont(12, i == 0));
        p.setPen(i == 0 ? kNavy : QColor(0x22, 0x22, 0x22));
        // Cells past the last column offset are not drawn. Each cell's text is laid out in a box
        // 100 wide starting at its column offset, and only the first row is bold.
        for (int c = 0; c < rows[i].size() && c < columns.size(); ++c)
            p.drawText(QRectF(r.left() + columns[c], r.top() + i * rowHeight, 100, rowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, rows[i][c]);
    }
}

// A numbered badge of radius 13, used both in the sketches and beside the legend, so the numbers
// match.
void mark(QPainter& p, const QPointF& centre, int number)
{
    badge(p, centre, 13, QString::number(number), kMarkRed);
}

// The numbered explanations, one under the other, each as high as its wrapped text.
// Ends the build when they do not fit, rather than shipping a cut-off help text.
void legend(QPainter& p, const QRectF& area, const LegendEntry* entries, int count)
{
    // top moves down entry by entry. The heading line is 24 high at top + 2, the text gets 1000
    // pixels of room from top + 30, and the next entry starts 12 below the wrapped text's measured
    // bottom.
    qreal top = area.top();
    for (int i = 0; i < count; ++i) {
        mark(p, QPointF(area.left() + 14, top + 14), i + 1);
        p.setPen(kNavy);
        p.setFont(japaneseFont(16, true));
        p.drawText(QRectF(area.left() + 36, top + 2, area.width() - 36, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(entries[i].heading));
        p.setPen(QColor(0x22, 0x22, 0x22));
        p.setFont(japaneseFont(13));
        const QRectF room(area.left() + 36, top + 30, area.width() - 36, 1000);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QString text = QString::fromUtf8(entries[i].text);
        p.drawText(room, flags, text);
        top = p.boundingRect(room, flags, text).bottom() + 12;
    }
    // Checked once, after all entries are drawn. top - 12 is the bottom of the last text. If it
    // passes the area, qFatal stops the program, and the message names the first entry's heading.
    if (top - 12 > area.bottom())
        qFatal("help legend \"%s\" does not fit its picture", entries[0].heading);
}

// The entry order gives the numbers 1 to 6, which must match the marks placed in mainWindowSketch.
const LegendEntry kMainWindowLegend[] = {
    {"ハガキ面", "相手局のコールサイン・名前・日付・時刻・周波数・モード・RST を入力します。Enter で次の欄へ進みます。"},
    {"カード画像", "選んだデザインの QSL カードです。「画大/小」で大きい画像と切り替えます。"},
    {"入力パネル", "受取・NO CARD・Our QSO・24J / U・Pse / Tnx QSL と、カードの送り方 (I・D・J・T) を選びます。"},
    {"画像選択 A〜E", "カードのデザインを 5 種類の中から選びます。"},
    {"QSL保存・検索/訂正", "「QSL保存」で交信を記録します。「検索/訂正」で過去の交信を呼び出して直します。"},
    {"詳細 List", "ログ全体の一覧を開きます。行をクリックすると、その交信をカードに表示します。"},
};

const LegendEntry kListModeLegend[] = {
    {"検索バー", "年・バンド・モードで絞り込み、「再 検 索」で一覧を作り直します。「全List」で全件を表示します。"},
    {"一覧", "ログを新しい順に表示します。行をクリックすると編集ウィンドウに読み込みます。"},
    {"編集ウィンドウ", "「訂正保存」で直した内容を、「追加保存」で新しい交信を保存します。「DT/Sot」で日付・時刻順に並べ替えます。"},
    {"バックアップ", "「圧縮/解凍BucUP」で開きます。「QSL圧縮」でデータを QSLIDSBK.zip に保存し、「QSL解凍」で元に戻します (7-Zip を使います)。"},
    {"END", "一覧から終了します。データは QSLTMP フォルダに保存されます。"},
};

void mainWindowSketch(QPainter& p, const QRectF& frame)
{
    const QRectF client = window(p, frame, QStringLiteral("PLOVANE"));
    // The card face is 250 by 372. The picture sits 12 to its right and is 169 high, and the panel
    // fills the rest of the face's height below the picture after a 10-pixel gap.
    const QRectF face(client.left() + 6, client.top() + 6, 250, 372);
    part(p, face, QStringLiteral("ハガキ面"),
         {QStringLiteral("TO Radio  JA1ABC"), QStringLiteral("DATE  2025/05/03"), QStringLiteral("TIME  21:30 J"),
          QStringLiteral("MHz  430   MODE  FM"), QStringLiteral("RST  59 / 59"), QStringLiteral("Rig  HF 100W"),
          QStringLiteral("Ant  ダイポール"), QStringLiteral("Rmks  Tnx QSO! 73"), QString(),
          QStringLiteral("〒 自局の住所・名前"), QStringLiteral("自局のコールサイン")});
    const QRectF picture(face.right() + 12, face.top(), 250, 169);
    // Design 1 is rendered at kSmallCardSize and drawn scaled into the picture box.
    p.drawImage(picture, cardDesign(1, kSmallCardSize));
    const QRectF panel(picture.left(), picture.bottom() + 10, 250, face.bottom() - picture.bottom() - 10);
    part(p, panel, QStringLiteral("入力パネル"),
         {QStringLiteral("□受取  □NO CARD"), QStringLiteral("■Our QSO  ■24J  □U"),
          QStringLiteral("■Pse QSL Tnx"), QStringLiteral("I  D  J  T"), QStringLiteral("MHz [430]  MODE [FM]")});
    // tools follows the captions: 1 is the save button, 5 is C (the middle of A to E), and 8 is
    // the last. Marks 4 to 6 index into this list.
    const QList<QRectF> tools = buttonRow(p, QPointF(face.left(), face.bottom() + 22),
                                          {QStringLiteral("画大/小"), QStringLiteral("QSL保存"),
                                           QStringLiteral("検索/訂正"), QStringLiteral("A"), QStringLiteral("B"),
                                           QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"),
                                           QStringLiteral("詳細 List")});
    buttonRow(p, QPointF(face.left(), tools[0].bottom() + 8),
              {QStringLiteral("TOP"), QStringLiteral("文面印刷"), QStringLiteral("Painｔ 起動"),
               QStringLiteral("画保存"), QStringLiteral("画戻し"), QStringLiteral("Help A"), QStringLiteral("Help B")});
    // Marks are centred 14 pixels above the button tops, so the radius-13 badges sit mostly above
    // the buttons.
    const QPointF above(0, -14);
    mark(p, face.topRight() + QPointF(-16, 16), 1);
    mark(p, picture.topRight() + QPointF(-16, 16), 2);
    mark(p, panel.topRight() + QPointF(-16, 16), 3);
    mark(p, QPointF(tools[5].center().x(), tools[5].top()) + above, 4);
    // Mark 5 sits at the right edge of the save button, between it and the search button, so it
    // covers both.
    mark(p, QPointF(tools[1].right() + 2, tools[1].top()) + above, 5);
    mark(p, QPointF(tools[8].center().x(), tools[8].top()) + above, 6);
}

void listModeSketch(QPainter& p, const QRectF& frame)
{
    const QRectF client = window(p, frame, QStringLiteral("PLOVANE  一覧"));
    const QList<QRectF> bar = buttonRow(p, client.topLeft() + QPointF(6, 6),
                                        {QStringLiteral("TOP"), QStringLiteral("LAST"), QStringLiteral("CLS X"),
                                         QStringLiteral("再 検 索"), QStringLiteral("全List"), QStringLiteral("削印"),
                                         QStringLiteral("SP")});
    const QList<QRectF> end = buttonRow(p, QPointF(client.right() - 50, client.top() + 6), {QStringLiteral("END")});
    // The list is 470 wide and runs from 12 below the button row to 6 above the client bottom.
    const QRectF list(client.left() + 6, bar[0].bottom() + 12, 470, client.bottom() - bar[0].bottom() - 18);
    part(p, list, QStringLiteral("一覧"));
    // The table is inset 8 on the sides and 30 from the top, below the part's label.
    table(p, list.adjusted(8, 30, -8, 0), {4, 64, 140, 200, 292, 340},
          {{"RecdNo", "↓ CALL", "Card #", "DATE", "MHz", "Mod"},
           {"000008", "  JA1ABC", "000008", "2025/05/03", "430", "FM"},
           {"000007", "↓ JH2XYZ", "000007", "2025/04/29", "144", "SSB"},
           {"000006", "  JR3QRP", "000006", "2025/04/20", "7", "CW"},
           {"000005", "↓ 7K1DEF", "000005", "2025/04/02", "50", "AM"},
           {"000004", "  JE4GHI", "000004", "2025/03/16", "430", "FM"},
           {"000003", "↓ JF5JKL", "000003", "2025/03/01", "21", "SSB"},
           {"000002", "  JG6MNO", "000002", "2025/02/11", "1200", "FM"},
           {"000001", "  JI7PQR", "000001", "2025/01/02", "14", "FT8"}});
    // The editor takes the width to the right of the list, after a 12-pixel gap, and stops 6 short
    // of the client edge; it is 250 high.
    const QRectF editor(list.right() + 12, list.top(), client.right() - list.right() - 18, 250);
    part(p, editor, QStringLiteral("編集ウィンドウ"),
         {QStringLiteral("CALL  JA1ABC      Name  タロウ"), QStringLiteral("DATE  2025/05/03  21:30 J"),
          QStringLiteral("MHz  430   MODE  FM   RST  59 59"), QStringLiteral("QTH  東京都")});
    // The first button row starts 74 above the editor's bottom, and the second row sits 8 below
    // it, so both rows lie inside the editor.
    const QList<QRectF> editorTools = buttonRow(p, editor.bottomLeft() + QPointF(8, -74),
                                                {QStringLiteral("訂正保存"), QStringLiteral("追加保存"),
                                                 QStringLiteral("削 除")});
    buttonRow(p, QPointF(editor.left() + 8, editorTools[0].bottom() + 8),
              {QStringLiteral("DT/Sot"), QStringLiteral("圧縮/解凍BucUP")});
    const QRectF backup(editor.left(), editor.bottom() + 14, 200, 110);
    part(p, backup, QStringLiteral("QSL Data BacUP"));
    buttonRow(p, backup.topLeft() + QPointF(10, 40), {QStringLiteral("QSL圧縮"), QStringLiteral("QSL解凍")});
    // Mark 1 sits 20 pixels right of the last search-bar button, and mark 5 sits 20 pixels left of
    // END.
    mark(p, QPointF(bar.last().right() + 20, bar.last().center().y()), 1);
    mark(p, list.topRight() + QPointF(-16, 16), 2);
    mark(p, editor.topRight() + QPointF(-16, 16), 3);
    mark(p, backup.topRight() + QPointF(-16, 16), 4);
    mark(p, QPointF(end[0].left() - 20, end[0].center().y()), 5);
}

// The sketch starts at (24, 80). The legend starts 28 pixels right of it and ends 24 from the
// right edge. Both end 50 above the bottom, clear of the footer, which starts 40 above it.
QImage helpPicture(QSize size, const QString& title, void (*sketch)(QPainter&, const QRectF&), qreal sketchWidth,
                   const LegendEntry* entries, int count)
{
    QImage image = canvas(size, QColor(0xfa, 0xfb, 0xfc));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    header(p, size.width(), title);
    sketch(p, QRectF(24, 80, sketchWidth, size.height() - 130));
    legend(p, QRectF(sketchWidth + 52, 84, size.width() - sketchWidth - 76, size.height() - 134), entries, count);
    footer(p, size, QStringLiteral("終了はタイトル画面の「終　了」か一覧の「END」で。データは「C:\\Program Files (x86)\\QSLTMP\\」に保存されます。"));
    return image;
}

}  // namespace

QImage helpPictureA()
{
    // The main-window sketch is given 540 pixels of width; the rest of kHelpASize goes to the
    // legend.
    return helpPicture(kHelpASize, QStringLiteral("画面の説明 A ― メイン画面 (QSL カードの発行)"), mainWindowSketch, 540,
                       kMainWindowLegend, int(std::size(kMainWindowLegend)));
}

QImage helpPictureB()
{
    // The list-mode sketch is given 800 pixels, since it shows the list, editor and backup side by
    // side.
    return helpPicture(kHelpBSize, QStringLiteral("画面の説明 B ― 一覧・編集・バックアップ"), listModeSketch, 800,
                       kListModeLegend, int(std::size(kListModeLegend)));
}

}  // namespace installset
