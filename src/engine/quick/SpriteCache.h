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

/// The most that the sprites kept for reuse may take.
inline constexpr qsizetype kKeptSpriteBytes = 20 << 20;

/// Rasterises sprites, keeping the most recently used. Null for a sprite that can't be drawn.
QImage RenderSprite(const SpriteRequest& request);
/// The bytes taken by the sprites kept for reuse.
qsizetype KeptSpriteBytes();
