#include "engine/quick/SpriteItem.h"

#include "engine/content/Sprite.h"
#include "engine/quick/SpriteCache.h"
#include "engine/scene/Scenes.h"

#include <QQmlInfo>

SpriteItem::SpriteItem() {
    connect(this, &SpriteItem::lookChanged, this, &SpriteItem::Redraw);
    connect(this, &SpriteItem::spriteChanged, this, &SpriteItem::Redraw);
    connect(this, &SpriteItem::spriteChanged, this, &QQuickItem::polish);
    // A sprite named as its scene starts is drawn ahead of the first picture, like one that comes into sight then.
    connect(this, &SpriteItem::spriteChanged, this, &SpriteItem::DrawAheadIfWaitedFor);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &SpriteItem::DrawAheadIfWaitedFor);
}

SpriteRequest SpriteItem::Request(qreal pixelsPerUnit) const {
    const auto fit = m_Stretches ? Qt::IgnoreAspectRatio
                     : m_Covers  ? Qt::KeepAspectRatioByExpanding
                                 : Qt::KeepAspectRatio;
    return {m_Sprite, (size() * pixelsPerUnit).toSize(), fit, m_Tint, m_IsGrey, m_IsMirrored};
}

RasterItem::Picture SpriteItem::Rasterise(qreal pixelsPerUnit) {
    const SpriteRequest request = Request(pixelsPerUnit);
    // A new sprite is drawn at once while the frame has time; a redrawn one keeps its old picture meanwhile.
    if (!DrawsElsewhere() || (!HasPicture() && !IsPastDeadline()))
        return {RenderSprite(request), {}};
    if (m_Delivered && m_Delivered->first == request)
        return {std::exchange(m_Delivered, std::nullopt)->second, {}};
    if (std::optional<QImage> kept = FindKeptSprite(request))
        return {std::move(*kept), {}};
    RenderSpriteLater(request, *this, [this, request](const QImage& image) {
        m_Delivered.emplace(request, image);
        update();
    });
    return {.IsPending = true};
}

bool SpriteItem::contains(const QPointF& point) const {
    if (!RasterItem::contains(point) || m_AlphaHitThreshold <= 0)
        return RasterItem::contains(point);
    const SpriteRequest request = Request(1);
    const std::optional<QImage> kept = FindKeptSprite(request);
    const QImage picture = kept ? *kept : RenderSprite(request);
    // The picture is centred in the item when its proportions differ.
    const QSizeF margin = (QSizeF(request.Size) - QSizeF(picture.size())) / 2;
    const QPoint pixel = (point - QPointF(margin.width(), margin.height())).toPoint();
    return picture.valid(pixel) && qAlpha(picture.pixel(pixel)) >= m_AlphaHitThreshold * 255;
}

void SpriteItem::DrawAhead(Ahead ahead) {
    if (m_Sprite.isEmpty())
        return;
    if (ahead == Ahead::OfNextPicture && !HasPicture())
        DrawSpriteAhead(Request(PixelsPerUnit()), *this, [this](const QImage&) { update(); });
    else
        DrawSpriteForLater(Request(PixelsPerUnit()));
}

bool SpriteItem::DrawsElsewhere() const {
    return AreSpritesDrawnInBackground();
}

void SpriteItem::componentComplete() {
    RasterItem::componentComplete();
    polish();
    DrawAheadIfWaitedFor();
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
    RasterItem::geometryChange(now, before);
    if (now.size() != before.size())
        DrawAheadIfWaitedFor();
}

void SpriteItem::Remagnify() {
    RasterItem::Remagnify();
    // Drawn ahead at its old size, a picture that has yet to show is drawn ahead again, so that the frame that first
    // shows it waits for it rather than draws it.
    DrawAheadIfWaitedFor();
}

void SpriteItem::DrawAheadIfWaitedFor() {
    // A large picture that is yet to be seen takes long enough to draw that the rest of the scene can be built
    // meanwhile; the frame that shows it waits for it, as it would have waited for its own drawing. So does the first
    // picture of a scene for all of its sprites, rather than show it half drawn, and a picture that waits already for
    // sprites drawn in the background, rather than draw this one in its own frame.
    const bool isWaitedFor = IsLarge() || Scenes::IsStarting() || CountSpritesDrawnAhead() > 0;
    if (isComponentComplete() && window() && isVisible() && !HasPicture() && isWaitedFor)
        DrawSpriteAhead(Request(PixelsPerUnit()), *this, [this](const QImage&) { update(); });
}

void SpriteItem::updatePolish() {
    // Checked here, and not on each change, since a name built from several properties passes through wrong values.
    if (!isVisible())
        return;
    if (const std::string problem = Sprite::FindProblem(m_Sprite.toStdString()); !problem.empty())
        qmlWarning(this) << problem.c_str();
}
