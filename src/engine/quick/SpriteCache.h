#pragma once

#include <QColor>
#include <QImage>

/// A sprite and the way in which it is to be drawn.
struct SpriteRequest {
    QString Sprite;
    QSize Size;
    Qt::AspectRatioMode Fit = Qt::KeepAspectRatio;
    /// Multiplies the colours.
    QColor Tint = Qt::white;
    bool IsGrey = false;
    bool IsMirrored = false;
};

/// Rasterises sprites, keeping the most recently used. Null for a sprite that can't be drawn.
QImage RenderSprite(const SpriteRequest& request);
