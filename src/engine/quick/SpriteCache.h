#pragma once

#include <QColor>
#include <QImage>
#include <functional>
#include <optional>

/// A sprite and the way in which it is to be drawn.
struct SpriteRequest {
    QString Sprite;
    QSize Size;
    Qt::AspectRatioMode Fit = Qt::KeepAspectRatio;
    /// Multiplies the colours.
    QColor Tint = Qt::white;
    bool IsGrey = false;
    bool IsMirrored = false;

    bool operator==(const SpriteRequest&) const = default;
};

/// The most that the sprites kept for reuse may take.
inline constexpr qsizetype kKeptSpriteBytes = 20 << 20;

/// Rasterises sprites, keeping the most recently used. Null for a sprite that can't be drawn.
QImage RenderSprite(const SpriteRequest& request);

/// The sprite when it is kept, or null when it can't be drawn; nothing when it has yet to be drawn.
std::optional<QImage> FindKeptSprite(const SpriteRequest& request);
/// Draws and keeps the sprite on a worker thread, then hands it to `done` on the main thread unless `receiver` is
/// gone. Requests for one sprite that are waiting together are drawn once.
void RenderSpriteLater(const SpriteRequest& request, QObject& receiver, std::function<void(const QImage&)> done);

/// Like `RenderSpriteLater`, when sprites are drawn in the background, for a sprite that a frame soon to come can't do
/// without: it goes first, and `RenderSprite` waits for it rather than drawing it twice.
void DrawSpriteAhead(const SpriteRequest& request, QObject& receiver, std::function<void(const QImage&)> done);
/// How many of those are still being drawn.
int CountSpritesDrawnAhead();
/// Draws and keeps, when sprites are drawn in the background, a sprite that no frame waits for yet: after every sprite
/// that one does, and once however often it is asked for. Asked for by a frame meanwhile, it is drawn as that asks.
void DrawSpriteForLater(const SpriteRequest& request);
/// How many of those are still to be drawn.
int CountSpritesDrawnForLater();

/// Whether items draw their sprites on worker threads, and show the last picture until the new one is done. The
/// game on screen does; stepped runs don't, so that one seed always gives the same pictures. This overrides that
/// choice, for a run that measures what the screen would show.
void DrawSpritesInBackground(std::optional<bool> enabled);
/// How many sprites that items wait for are being drawn in the background, or are drawn and not yet handed over.
int CountSpritesBeingDrawn();
bool AreSpritesDrawnInBackground();
/// The bytes taken by the sprites kept for reuse.
qsizetype KeptSpriteBytes();
