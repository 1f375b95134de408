/*
 * Lays out runs of mark-up as one text and paints it. The constructor appends the runs to a single
 * string, while format ranges, picture records and line heights note their positions in it; the
 * lines are then broken once, and drawing only reads the result. An inline picture takes part in
 * the layout as a single blank, widened to the picture's side, over which the sprite is painted
 * later. All of this rests on positions in the string, so nothing may change its length once the
 * runs are in.
 */
#include "engine/quick/TextBlock.h"

#include "engine/quick/SpriteCache.h"
#include "engine/quick/Variants.h"

#include <QPainter>
#include <optional>

namespace {

constexpr qreal kPictureToFontSize = 1.2;
// The fonts set their lines solid, with no room for a descender or an inline picture.
constexpr qreal kLeading = 0.2;
// Stands in for "no wrapping", since a line needs some width; line separators still break the
// text.
constexpr qreal kUnlimitedWidth = 1e5;

/// The title font has only old-style figures, in which 0 reads as o and 1 as I, so it borrows those of the body font.
void AddLiningFigures(const QString& text, QTextLayout::FormatRange run, QList<QTextLayout::FormatRange>& formats) {
    if (run.format.font().family() != u"Vollkorn")
        return;
    run.format.setFontFamilies({"Lato"});
    // Each digit gets a range of its own, which copies the run's size, colour and decoration and
    // differs only in family: for a run "Day 12" at 0, the ranges cover positions 4 and 5.
    for (int i = run.start; i < run.start + run.length; ++i) {
        if (text[i].isDigit())
            formats.append({i, 1, run.format});
    }
}

} // namespace

TextBlock::TextBlock(const std::vector<Markup::Run>& runs, const QFont& font, qreal shrink, qreal wrapWidth) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const Markup::Run& run : runs)
        Append(run, font, shrink, text, formats);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QFont baseFont = font;
    baseFont.setPixelSize(std::max(1, qRound(font.pixelSize() * shrink)));
    m_Layout.setCacheEnabled(true);
    m_Layout.setFont(baseFont);
    m_Layout.setTextOption(option);
    // One character replaces one, so the recorded positions stay valid. LineAdvanceAfter looks for
    // this separator.
    m_Layout.setText(text.replace(u'\n', QChar::LineSeparator));
    m_Layout.setFormats(formats);
    BreakLines(wrapWidth);
}

void TextBlock::Append(const Markup::Run& run, QFont font, qreal shrink, QString& text,
                       QList<QTextLayout::FormatRange>& formats) {
    // A pixel size set by the run wins over its scale, and both are shrunk. With a font of 20, a
    // scale of 1.5 and a shrink of 0.94 the size is 28.2: the font is set to 28, while a picture's
    // side is 28.2 * 1.2 = 33.84.
    const qreal size = (run.Look.PixelSize > 0 ? run.Look.PixelSize : font.pixelSize() * run.Look.Scale) * shrink;
    const QColor color(ToQString(run.Look.Color));
    font.setPixelSize(std::max(1, qRound(size)));
    const auto start = static_cast<int>(text.size());
    if (run.Sheet.empty()) {
        font.setUnderline(run.Look.Underline);
        font.setStrikeOut(run.Look.Strike);
        text += ToQString(run.Text);
    } else {
        const qreal side = size * kPictureToFontSize;
        // The spacing makes up the difference between the blank's own advance and the picture's
        // side: a blank 5 wide for a side of 24 gets 19 more.
        font.setLetterSpacing(QFont::AbsoluteSpacing, side - QFontMetricsF(font).horizontalAdvance(QChar::Nbsp));
        text += QChar::Nbsp;
        m_Pictures.push_back({start, ToQString(Markup::InlineSprite(run.Sheet, run.Index)), color, side});
    }

    if (run.Look.LineHeight > 0)
        m_LineHeights.push_back({start, static_cast<int>(text.size()), run.Look.LineHeight * shrink});

    QTextCharFormat format;
    format.setFont(font);
    if (color.isValid())
        format.setForeground(color);
    formats.append({start, static_cast<int>(text.size()) - start, format});
    // The range goes in by value, since appending to the list may move the element that back()
    // refers to.
    AddLiningFigures(text, formats.back(), formats);
}

void TextBlock::BreakLines(qreal wrapWidth) {
    m_Layout.beginLayout();
    std::optional<qreal> setAt;
    for (QTextLine line = m_Layout.createLine(); line.isValid(); line = m_Layout.createLine()) {
        // A line takes in its text only when its width is set, so its height can't be read before
        // this.
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : kUnlimitedWidth);
        // Every line but the first stands a fifth of its height below the last: after a block 40
        // high, a line of 40 starts at 48. A line height from the mark-up, held in `setAt`,
        // replaces this.
        const qreal after = m_Size.height() + (line.lineNumber() > 0 ? line.height() * kLeading : 0);
        line.setPosition({0, std::round(setAt.value_or(after))});
        m_Size = {std::max(m_Size.width(), std::ceil(line.naturalTextWidth())), line.y() + line.height()};
        const qreal advance = LineAdvanceAfter(line);
        setAt = advance > 0 ? std::optional(line.y() + advance) : std::nullopt;
    }
    m_Layout.endLayout();
}

qreal TextBlock::LineAdvanceAfter(const QTextLine& line) const {
    // Only a line that ends in a separator can set the advance; one that was wrapped gives 0 and
    // so keeps the usual leading.
    const int last = line.textStart() + line.textLength() - 1;
    if (last < 0 || m_Layout.text()[last] != QChar::LineSeparator)
        return 0;
    for (const LineHeight& height : m_LineHeights) {
        if (last >= height.Start && last < height.End)
            return height.Pixels;
    }
    return 0;
}

void TextBlock::Draw(QPainter& painter, const QColor& color, Qt::Alignment alignment, int characters) {
    const qreal share = alignment & Qt::AlignHCenter ? 0.5 : alignment & Qt::AlignRight ? 1 : 0;
    const int shown = characters < 0 ? static_cast<int>(m_Layout.text().size()) : characters;
    painter.setPen(color);
    for (int i = 0; i < m_Layout.lineCount(); ++i) {
        const QTextLine line = m_Layout.lineAt(i);
        if (line.textStart() < shown)
            DrawLine(painter, line, (m_Size.width() - line.naturalTextWidth()) * share, shown);
    }
}

void TextBlock::DrawLine(QPainter& painter, const QTextLine& line, qreal left, int characters) const {
    const int end = line.textStart() + line.textLength();
    painter.save();
    painter.translate(left, 0);
    // A line shown in part is clipped rather than laid out again, so its words don't move as more
    // characters appear.
    if (characters < end)
        painter.setClipRect(QRectF(0, line.y(), line.cursorToX(characters), line.height()));
    line.draw(&painter, {});

    for (const InlinePicture& picture : m_Pictures) {
        if (picture.Position < line.textStart() || picture.Position >= end)
            continue;
        // The sprite is rasterised at the painter's scale to stay sharp: a side of 24 at scale 2
        // asks for 48 pixels.
        const int pixels = qRound(picture.Size * painter.transform().m11());
        const QColor tint = picture.Tint.isValid() ? picture.Tint : Qt::white;
        // Four fifths of the picture stand above the baseline and one fifth below it.
        const qreal top = line.y() + line.ascent() - picture.Size * 0.8;
        painter.drawImage(QRectF(line.cursorToX(picture.Position), top, picture.Size, picture.Size),
                          RenderSprite({picture.Sprite, {pixels, pixels}, Qt::KeepAspectRatio, tint}));
    }
    painter.restore();
}
