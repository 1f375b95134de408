#pragma once

#include "engine/quick/RasterItem.h"
#include "engine/quick/SpriteCache.h"

#include <QColor>

/// Draws a sprite, centred and in proportion unless `stretch` or `cover` is set. QML uses it as `Art`.
class SpriteItem : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite MEMBER m_Sprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor tint MEMBER m_Tint NOTIFY lookChanged)
    Q_PROPERTY(bool grey MEMBER m_IsGrey NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER m_IsMirrored NOTIFY lookChanged)
    Q_PROPERTY(bool stretch MEMBER m_Stretches NOTIFY lookChanged)
    Q_PROPERTY(bool cover MEMBER m_Covers NOTIFY lookChanged)
    Q_PROPERTY(qreal alphaHitThreshold MEMBER m_AlphaHitThreshold)

public:
    SpriteItem();

    /// With an alpha threshold for hits, a point where the sprite is more transparent than it is outside, so that a
    /// tap there passes through to what lies below. A button gives it as its `containmentMask`.
    bool contains(const QPointF& point) const override;
    void Remagnify() override;

signals:
    void spriteChanged();
    void lookChanged();

private:
    SpriteRequest Request(qreal pixelsPerUnit) const;
    Picture Rasterise(qreal pixelsPerUnit) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void DrawAheadIfWaitedFor();
    bool DrawsElsewhere() const override;
    void DrawAhead(Ahead ahead) override;
    void componentComplete() override;
    void updatePolish() override;

    /// A picture drawn in the background, until the next frame takes it.
    std::optional<std::pair<SpriteRequest, QImage>> m_Delivered;
    QString m_Sprite;
    QColor m_Tint = Qt::white;
    bool m_IsGrey = false;
    bool m_IsMirrored = false;
    bool m_Stretches = false;
    bool m_Covers = false;
    qreal m_AlphaHitThreshold = 0;
};
