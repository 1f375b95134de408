/*
 * Measures text to give the item its implicit size, and draws it into one image. Changes that
 * affect the measure go through Reshape, which also asks for a redraw, while changes of look or
 * colour only redraw. Both paths build a fresh TextBlock through Shape; for drawing, ShapeToFit
 * repeats that at ever smaller sizes until the block fits. A picture drawn ahead is kept together
 * with the inputs it was drawn from, and Rasterise takes it only while they still match.
 */
#include "engine/quick/TextItem.h"

#include <QPainter>
#include <numbers>

namespace {

constexpr qreal kSmallestShrink = 0.5;
constexpr qreal kShrinkStep = 0.94;
constexpr int kOutlineStamps = 16;

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// SourceIn keeps the image's transparency and replaces its colours, so the brush shows only where
// something was drawn.
void FillShape(QImage& image, const QBrush& brush) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), brush);
}

/// Stamping the silhouette in a ring is many times cheaper than stroking the glyphs' paths.
QImage Outlined(const QImage& face, qreal width, const QColor& ink) {
    QImage silhouette = face;
    FillShape(silhouette, ink);
    QImage outlined = BlankImage(face.size());
    QPainter painter(&outlined);
    for (int i = 0; i < kOutlineStamps; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / kOutlineStamps;
        // The ring reaches further down than up, which gives the letters some weight below: a
        // width of 4 stamps 5 pixels down and 4 up. Draw's margin allows for the same 1.35.
        const qreal drop = std::sin(angle) > 0 ? 1.35 : 0.9;
        painter.drawImage(qRound(std::cos(angle) * width), qRound(std::sin(angle) * width * drop), silhouette);
    }
    painter.drawImage(0, 0, face);
    return outlined;
}

} // namespace

TextItem::TextItem() {
    for (const auto signal :
         {&TextItem::textChanged, &TextItem::sizeChanged, &TextItem::wrapChanged, &TextItem::shapeChanged})
        connect(this, signal, this, &TextItem::Reshape);
    for (const auto signal : {&TextItem::colorChanged, &TextItem::lookChanged})
        connect(this, signal, this, &TextItem::Redraw);
    // Connected after the slots above, and so called after them, as Qt calls slots in the order of
    // their connection.
    for (const auto signal : {&TextItem::textChanged, &TextItem::sizeChanged, &TextItem::wrapChanged,
                              &TextItem::shapeChanged, &TextItem::colorChanged, &TextItem::lookChanged})
        connect(this, signal, this, &TextItem::NoteChangeWhileStarting);
    connect(this, &QQuickItem::visibleChanged, this, &TextItem::NoteChangeWhileStarting);
}

std::string TextItem::PlainText() const {
    return m_IsRich ? Markup::Plain(m_Text.toStdString()) : m_Text.toStdString();
}

RasterItem::Picture TextItem::Rasterise(qreal pixelsPerUnit) {
    // The exchange empties `m_Ahead`, so a picture drawn ahead is handed out once.
    if (IsDrawnAhead())
        return std::exchange(m_Ahead, std::nullopt)->second;
    m_Ahead.reset();
    return Draw(pixelsPerUnit);
}

void TextItem::DrawAhead(Ahead) {
    // Drawn ahead already, as a view held for its scene is, it is not drawn again when the frame that shows it asks.
    if (IsDrawnAhead())
        return;
    Picture picture = Draw(PixelsPerUnit());
    // The image is read here because the next line moves the picture away.
    NoteShownPart(picture.Image);
    m_Ahead.emplace(InputsAt(PixelsPerUnit()), std::move(picture));
}

bool TextItem::IsDrawnAhead() const {
    return m_Ahead && m_Ahead->first == InputsAt(PixelsPerUnit());
}

// Must list everything that Draw reads, in the order of the `Inputs` tuple. A property left out
// could change without making a picture drawn ahead out of date.
TextItem::Inputs TextItem::InputsAt(qreal pixelsPerUnit) const {
    return {m_Text,
            m_IsRich,
            m_Wraps,
            m_Family,
            m_Weight,
            m_Size,
            m_Color,
            m_Shade,
            m_Outline,
            m_OutlineColor,
            m_HorizontalAlignment,
            m_VerticalAlignment,
            m_VisibleCharacters,
            size(),
            pixelsPerUnit};
}

RasterItem::Picture TextItem::Draw(qreal pixelsPerUnit) const {
    if (m_Text.isEmpty())
        return {};
    const std::unique_ptr<TextBlock> block = ShapeToFit();
    // Room for the outline at its longest reach, and 2 more units: an outline of 2 gives ceil(2.7)
    // + 2 = 5.
    const qreal margin = std::ceil(m_Outline * 1.35) + 2;
    QImage face = BlankImage((block->Size().grownBy({margin, margin, margin, margin}) * pixelsPerUnit).toSize());
    {
        // The braces end this painter before FillShape opens another on the same image, which can
        // have only one at a time.
        QPainter painter(&face);
        painter.scale(pixelsPerUnit, pixelsPerUnit);
        painter.translate(margin, margin);
        block->Draw(painter, m_Color, Qt::Alignment(m_HorizontalAlignment), m_VisibleCharacters);
    }
    if (m_Shade.isValid()) {
        // The shade replaces every colour in the face, those of mark-up and inline pictures
        // included. It runs between 30% and 72% of the image's height and is flat beyond.
        QLinearGradient gradient(0, face.height() * 0.3, 0, face.height() * 0.72);
        gradient.setStops({{0, m_Color}, {1, m_Shade}});
        FillShape(face, gradient);
    }
    // Outlined after shading, so that the gradient doesn't recolour the outline.
    if (m_Outline > 0)
        face = Outlined(face, m_Outline * pixelsPerUnit, m_OutlineColor);
    // The margin is taken off again, so that the words, and not the image's edge, stand at the
    // origin.
    return {face, OriginOf(block->Size()) - QPointF(margin, margin)};
}

void TextItem::componentComplete() {
    RasterItem::componentComplete();
    Reshape();
    NoteChangeWhileStarting();
}

void TextItem::geometryChange(const QRectF& now, const QRectF& before) {
    RasterItem::geometryChange(now, before);
    if (now.size() != before.size())
        NoteChangeWhileStarting();
    // Wrapped text changes height with its width. A change of height alone is passed over, so
    // setting the implicit height here doesn't come round again.
    if (m_Wraps && isComponentComplete() && now.width() != before.width())
        UpdateImplicitHeight();
}

void TextItem::Reshape() {
    // Until the item is complete its properties are still arriving; componentComplete calls this
    // once they are in.
    if (!isComponentComplete())
        return;
    // Measured without wrapping even when the text wraps, so that the implicit width doesn't
    // depend on the current width.
    const QSizeF natural = Shape(1, false)->Size();
    setImplicitWidth(natural.width());
    if (m_Wraps)
        UpdateImplicitHeight();
    else
        setImplicitHeight(std::ceil(natural.height()));
    Redraw();
}

void TextItem::UpdateImplicitHeight() {
    setImplicitHeight(std::ceil(Shape(1, true)->Size().height()));
}

std::unique_ptr<TextBlock> TextItem::Shape(qreal shrink, bool wrapped) const {
    QFont font(m_Family);
    font.setWeight(static_cast<QFont::Weight>(m_Weight));
    font.setPixelSize(std::max(1, m_Size));
    font.setHintingPreference(QFont::PreferNoHinting);
    const std::string text = m_Text.toStdString();
    // Text that isn't rich becomes a single run with the default look, so any mark-up in it shows
    // as written.
    const auto runs = m_IsRich ? Markup::Parse(text) : std::vector<Markup::Run>{{text, {}}};
    return std::make_unique<TextBlock>(runs, font, shrink, wrapped && widthValid() ? width() : 0);
}

// Wrapped text has to fit the height, other text the width, with 1 unit to spare for rounding. The
// limit is tested after shaping, so the smallest block returned is the twelfth step, at about
// 0.476, even if it still doesn't fit.
std::unique_ptr<TextBlock> TextItem::ShapeToFit() const {
    for (qreal shrink = 1;; shrink *= kShrinkStep) {
        auto block = Shape(shrink, m_Wraps);
        const bool fits = m_Wraps ? block->Size().height() <= height() + 1 : block->Size().width() <= width() + 1;
        if (fits || shrink < kSmallestShrink)
            return block;
    }
}

QRectF TextItem::InkRect() const {
    const QSizeF size = ShapeToFit()->Size();
    return {OriginOf(size), size};
}

// Each side gets its share of the room left over: a block 120 wide, centred in 200, starts at 40.
// When the block is larger than the item the result is negative, and the block overhangs.
QPointF TextItem::OriginOf(QSizeF block) const {
    const qreal across = m_HorizontalAlignment & Qt::AlignHCenter ? 0.5
                         : m_HorizontalAlignment & Qt::AlignRight ? 1
                                                                  : 0;
    const qreal down = m_VerticalAlignment & Qt::AlignVCenter ? 0.5 : m_VerticalAlignment & Qt::AlignBottom ? 1 : 0;
    return {std::round((width() - block.width()) * across), std::round((height() - block.height()) * down)};
}
