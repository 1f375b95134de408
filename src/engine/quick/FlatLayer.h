#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <memory>

class QSGImageNode;
class QSGLayer;

/// Holds a dock of views that lie flat beneath the rest of the world and seldom change, and shows them as one picture,
/// as sharp as the world is magnified, which is drawn again only when one of them changes. What moves over them then
/// repaints that one picture beneath it, not each of theirs. While they change from frame to frame the views are shown
/// themselves; while they draw their pictures anew at a new magnification, the picture stands in stretched.
class FlatLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    FlatLayer();
    ~FlatLayer() override;

    /// Fits the picture to the views again, at the magnification that they are drawn at now.
    void Refit() { polish(); }
    /// Its picture stands in for the views on screen.
    bool IsShowingPicture() const { return m_AreViewsHidden; }

private:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    void WatchViews();
    /// Watches the views that have come into the dock since it was last fitted.
    void WatchNewViews();
    /// Where the views draw, in the dock's coordinates.
    QRectF ViewsBounds() const;
    /// Before the frame's items are brought into the scene graph: notes whether any of the views has changed.
    void NoteChanges();
    /// While the views draw their pictures anew: notes whether they have changed otherwise than in those pictures.
    void NoteChangesBeyondRedrawing();
    /// Once they are in it: draws the views again if any of them has changed.
    void DrawViews();
    /// The world is shown at a new magnification, at which the views draw their pictures anew.
    void Remagnify();
    /// Whether the views have changed otherwise than in drawing their pictures anew, which they have done once no
    /// sprite is being drawn.
    bool HaveChangedBeyondRedrawing(bool haveChanged);
    /// Once the views have drawn their pictures anew, the stretched picture gives way to a sharp one.
    bool IsSharpPictureDue();
    /// Keeps the views in the screen's scene graph while they show themselves, and out of it while the picture shows.
    void PlaceViewsInScene();
    bool IsReadyToResume() const;
    void TakePicture();
    void ShowPicture(QSGImageNode& node);
    /// Gives the views a root of their own to be drawn from, and hides them from the screen while the picture shows.
    void Hold();
    void Release();
    /// Shows the views themselves, until they have rested.
    void Pause();
    void SetViewsHidden(bool hidden);
    void DropLayer();

    /// What stands on screen for the views.
    enum class Showing {
        /// The views themselves, until they have rested.
        Views,
        Picture,
        /// The picture, until the next layout gives the place back to the views.
        ViewsNext,
        /// The picture, drawn at an earlier magnification, until the views have drawn theirs anew at this one.
        Stretched,
    };

    std::unique_ptr<QQuickItem> m_Source;
    QPointer<QQuickItem> m_Dock;
    QSet<const QQuickItem*> m_WatchedViews;
    /// In the screen's pixels, from the dock's origin.
    QRect m_Area;
    qreal m_PixelsPerUnit = 0;
    QImage m_Picture;
    /// Where the picture goes, in the dock's coordinates.
    QRectF m_PictureRect;
    bool m_IsPictureShown = false;
    bool m_AreViewsHeld = false;
    bool m_AreViewsHidden = false;
    Showing m_Showing = Showing::Views;
    bool m_HaveViewsChanged = false;
    /// The views draw their pictures anew at a new magnification.
    bool m_AreViewsRedrawing = false;
    bool m_HaveViewsChangedBeyondRedrawing = false;
    /// Of the game's clock.
    int64_t m_Frame = 0;
    int64_t m_LastPictureFrame = -1;
    int64_t m_StillSinceFrame = 0;
    std::unique_ptr<QSGLayer> m_Layer;
    QSGImageNode* m_Node = nullptr;
    QMetaObject::Connection m_Synchronized;
    QMetaObject::Connection m_Synchronizing;
};
