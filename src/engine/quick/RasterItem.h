#pragma once

#include <QImage>
#include <QQuickItem>

/// An item drawn from an image that is made at its true size on screen, and only once it is actually seen.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// For which picture a picture is drawn ahead.
    enum class Ahead {
        /// One to come, which draws it itself if it is not ready.
        OfLaterFrame,
        /// The next, which waits for the sprites that are drawn in the background.
        OfNextPicture,
    };

    RasterItem();

    /// Declares that the `scale` of `item` is a lasting magnification, which the images below it should match.
    static void SetMagnification(QQuickItem& item, qreal magnification);
    /// Handles the window's `updateRequest`, leaving to later frames the new images for which this one has no time.
    /// While `isHeldBack`, the window keeps its last picture.
    static void DrawPromptly(QWindow& window, QEvent& updateRequest, bool isHeldBack);
    /// Draws ahead the pictures that the items of `view` will show once it is shown: those of the items that are not
    /// hidden themselves, or are marked `drawnAheadHidden`, as large as they are laid out now.
    static void DrawAheadWithin(const QQuickItem& view, Ahead ahead);
    /// The pixels on screen of one unit of `item`'s own coordinates, at the lasting magnifications of the items above
    /// it, or of those it will lie in once it is placed.
    static qreal PixelsPerUnitOf(const QQuickItem& item);
    /// Notes in `image` the part of it that shows, so that the frame that first shows it does not look for that part:
    /// for a picture drawn ahead of its frame or on another thread, and not changed after.
    static void NoteShownPart(QImage& image);
    /// While a starting scene's first picture waits for its sprites, draws ahead the pictures of the items that have
    /// changed as it came in, time that the drawing of that picture then saves.
    static void DrawChangedAhead();
    /// The items noted as changed since the starting scene came in, which its first picture is yet to draw.
    static size_t CountChangedWhileStarting();

    /// The lasting magnification above it has changed: its picture is to be drawn anew, at its new size.
    virtual void Remagnify() { Redraw(); }
    /// Asks for its picture to be drawn anew. A hidden item asks for nothing, as that would draw the screen again for
    /// a change that does not show; it is drawn anew as it is shown.
    void Redraw();

protected:
    /// An image, and where its top left corner goes in the item.
    struct Picture {
        QImage Image;
        QPointF Origin;
        /// It is being drawn elsewhere: the last picture stands in until then.
        bool IsPending = false;
    };

    virtual Picture Rasterise(qreal pixelsPerUnit) = 0;
    /// Whether the pictures of this item can be drawn on another thread, so that it never waits for a later frame.
    virtual bool DrawsElsewhere() const { return false; }
    /// Draws, or starts drawing, its picture for a frame to come.
    virtual void DrawAhead(Ahead) {}
    /// A picture drawn ahead is ready for the item as it is now.
    virtual bool IsDrawnAhead() const { return false; }
    /// Its picture is to be drawn anew for the first picture of the scene that is starting, if one is.
    void NoteChangeWhileStarting();
    void geometryChange(const QRectF& now, const QRectF& before) override;
    /// This frame has spent its time for new images.
    bool IsPastDeadline() const;
    /// A picture is shown, which can stand in for a new one while that is drawn.
    bool HasPicture() const { return m_HasPicture; }
    /// So large that a frame waits for its picture rather than show the item without it.
    bool IsLarge() const;
    qreal PixelsPerUnit() const;

private:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    bool ShouldWait() const;

    bool m_HasPicture = false;
    bool m_IsChangedUnseen = false;
};
