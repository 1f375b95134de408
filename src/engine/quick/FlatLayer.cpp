#include "engine/quick/FlatLayer.h"

#include "engine/core/Time.h"
#include "engine/quick/RasterItem.h"
#include "engine/quick/SpriteCache.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <cmath>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgadaptationlayer_p.h>
#include <private/qsgcontext_p.h>

namespace {

// Views that change on two frames running are likely to go on changing, as an animation does: drawing them all again
// on each frame would cost more than it spares. They are drawn into the picture once they have rested a second, when
// a player who zooms or plays on does not wait on it.
constexpr int64_t kFramesBetweenPictures = 2;
constexpr int64_t kFramesAtRestBeforePicture = Time::kFramesPerSecond;

} // namespace

FlatLayer::FlatLayer() : m_Source(std::make_unique<QQuickItem>()) {
    setFlag(ItemHasContents);
    m_Source->setParentItem(this);
}

FlatLayer::~FlatLayer() {
    DropLayer();
    Release();
}

void FlatLayer::componentComplete() {
    QQuickItem::componentComplete();
    // The layer draws what is inside the source.
    for (QQuickItem* child : childItems()) {
        if (child != m_Source.get()) {
            m_Dock = child;
            m_Dock->setParentItem(m_Source.get());
        }
    }
    WatchViews();
}

void FlatLayer::WatchViews() {
    if (!m_Dock)
        return;
    // A board brings in a hundred views in one frame: they are watched once, as the layer is next fitted to them,
    // rather than all of them again as each comes, which took a millisecond of that frame.
    connect(m_Dock, &QQuickItem::childrenChanged, this, &FlatLayer::Refit, Qt::UniqueConnection);
    connect(m_Dock, &QQuickItem::childrenRectChanged, this, &FlatLayer::Refit, Qt::UniqueConnection);
    polish();
}

void FlatLayer::WatchNewViews() {
    // A view's own items move within it as it animates.
    for (QQuickItem* view : m_Dock->childItems()) {
        if (m_WatchedViews.contains(view))
            continue;
        m_WatchedViews.insert(view);
        connect(view, &QQuickItem::childrenRectChanged, this, &FlatLayer::Refit);
        connect(view, &QQuickItem::visibleChanged, this, &FlatLayer::Refit);
        connect(view, &QObject::destroyed, this, [this, view] { m_WatchedViews.remove(view); });
    }
}

QRectF FlatLayer::ViewsBounds() const {
    QRectF bounds;
    for (QQuickItem* view : m_Dock->childItems()) {
        if (view->isVisible() && !view->childrenRect().isEmpty())
            bounds |= view->mapRectToItem(m_Dock, view->childrenRect());
    }
    return bounds;
}

void FlatLayer::updatePolish() {
    if (!m_Dock)
        return;
    WatchNewViews();
    const QRectF bounds = ViewsBounds();
    // The picture is drawn pixel for pixel, and its pixels fall on the screen's while the world rests at its
    // magnification: it shows exactly what the views would have drawn there.
    const qreal pixelsPerUnit = RasterItem::PixelsPerUnitOf(*this);
    if (const qreal before = std::exchange(m_PixelsPerUnit, pixelsPerUnit); before != pixelsPerUnit && before != 0)
        Remagnify();
    else if (before != pixelsPerUnit || m_Showing == Showing::ViewsNext)
        Pause();
    const QRectF shown(bounds.topLeft() * pixelsPerUnit, bounds.size() * pixelsPerUnit);
    m_Area = bounds.isEmpty() ? QRect()
                              : QRect(QPoint(std::floor(shown.left()), std::floor(shown.top())),
                                      QPoint(std::ceil(shown.right()) - 1, std::ceil(shown.bottom()) - 1));
    if (m_Area.isEmpty())
        Release();
    else
        Hold();
    update();
}

void FlatLayer::Hold() {
    if (!std::exchange(m_AreViewsHeld, true))
        QQuickItemPrivate::get(m_Source.get())->refFromEffectItem(false);
    SetViewsHidden(!m_Picture.isNull() && m_Showing != Showing::Views);
}

void FlatLayer::Release() {
    SetViewsHidden(false);
    if (std::exchange(m_AreViewsHeld, false))
        QQuickItemPrivate::get(m_Source.get())->derefFromEffectItem(false);
    m_Picture = {};
    m_Showing = Showing::Views;
}

void FlatLayer::Pause() {
    m_Showing = Showing::Views;
    m_StillSinceFrame = Time::Frame();
    SetViewsHidden(false);
}

void FlatLayer::SetViewsHidden(bool hidden) {
    if (std::exchange(m_AreViewsHidden, hidden) == hidden)
        return;
    if (hidden)
        QQuickItemPrivate::get(m_Source.get())->refFromEffectItem(true);
    else
        QQuickItemPrivate::get(m_Source.get())->derefFromEffectItem(true);
}

void FlatLayer::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // The scene graph of the window that it leaves takes its node with it.
    DropLayer();
    if (data.window) {
        m_Synchronized =
            connect(data.window, &QQuickWindow::afterSynchronizing, this, &FlatLayer::DrawViews, Qt::DirectConnection);
        m_Synchronizing =
            connect(data.window, &QQuickWindow::afterAnimating, this, &FlatLayer::NoteChanges, Qt::DirectConnection);
    }
}

void FlatLayer::NoteChanges() {
    // What the frame has changed is brought into the scene graph next.
    const QQuickWindowPrivate* window = QQuickWindowPrivate::get(this->window());
    for (QQuickItem* item = window->dirtyItemList; item && !m_HaveViewsChanged;
         item = QQuickItemPrivate::get(item)->nextDirtyItem)
        m_HaveViewsChanged = m_Source->isAncestorOf(item);
    if (m_AreViewsRedrawing)
        NoteChangesBeyondRedrawing();
}

void FlatLayer::NoteChangesBeyondRedrawing() {
    // A picture drawn anew changes only its item's content.
    const QQuickWindowPrivate* window = QQuickWindowPrivate::get(this->window());
    for (QQuickItem* item = window->dirtyItemList; item && !m_HaveViewsChangedBeyondRedrawing;
         item = QQuickItemPrivate::get(item)->nextDirtyItem) {
        m_HaveViewsChangedBeyondRedrawing =
            (QQuickItemPrivate::get(item)->dirtyAttributes & ~QQuickItemPrivate::Content) != 0 &&
            m_Source->isAncestorOf(item);
    }
}

void FlatLayer::DropLayer() {
    disconnect(m_Synchronized);
    disconnect(m_Synchronizing);
    m_Layer.reset();
    m_Node = nullptr;
    m_IsPictureShown = false;
}

QSGNode* FlatLayer::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(previous));
    if (!m_AreViewsHidden) {
        m_Node = nullptr;
        return nullptr;
    }
    if (!node) {
        node.reset(window()->createImageNode());
        m_IsPictureShown = false;
    }
    m_Node = node.get();
    if (!m_IsPictureShown)
        ShowPicture(*node);
    return node.release();
}

void FlatLayer::DrawViews() {
    m_Frame = Time::Frame();
    PlaceViewsInScene();
    QQuickItemPrivate* source = QQuickItemPrivate::get(m_Source.get());
    // The views' own root, from which the layer draws them, comes with the frame after they are held.
    if (!source->rootNode() || !m_Dock || m_Area.isEmpty())
        return;
    if (!m_Layer) {
        QSGRenderContext* context = QQuickWindowPrivate::get(window())->context;
        m_Layer.reset(context->sceneGraphContext()->createLayer(context));
        m_Layer->setLive(true);
        m_Layer->setHasMipmaps(false);
        m_Layer->setDevicePixelRatio(1);
        // The picture is shown as it is drawn, the right way up.
        m_Layer->setMirrorVertical(false);
        m_Layer->setMirrorHorizontal(false);
        m_Layer->setItem(source->itemNode());
        m_StillSinceFrame = m_Frame;
    }
    m_Layer->setRect(m_Area);
    m_Layer->setSize(m_Area.size());
    const bool hasChanged = HaveChangedBeyondRedrawing(std::exchange(m_HaveViewsChanged, false));
    if (hasChanged)
        m_StillSinceFrame = m_Frame;
    if (m_Showing == Showing::Views) {
        if (!IsReadyToResume())
            return;
        // The views are drawn on screen in this frame still, and the picture takes their place in the next.
        m_Showing = Showing::Picture;
        TakePicture();
        polish();
    } else if (hasChanged || IsSharpPictureDue()) {
        // The picture shows in the frame that drew it.
        if (m_Frame - m_LastPictureFrame <= kFramesBetweenPictures) {
            m_Showing = Showing::ViewsNext;
            polish();
        }
        TakePicture();
        if (m_Node)
            ShowPicture(*m_Node);
    }
}

void FlatLayer::PlaceViewsInScene() {
    // While the picture stands in for them, the views are drawn from their own root alone: the screen's renderer would
    // only walk them, at no opacity, on each of its drawings.
    QSGNode* views = QQuickItemPrivate::get(m_Source.get())->itemNodeInstance;
    if (!views)
        return;
    if (m_AreViewsHidden && views->parent())
        views->parent()->removeChildNode(views);
    else if (!m_AreViewsHidden && !views->parent())
        QQuickItemPrivate::get(this)->childContainerNode()->appendChildNode(views);
}

void FlatLayer::Remagnify() {
    m_AreViewsRedrawing = true;
    if (m_Showing == Showing::Picture)
        m_Showing = Showing::Stretched;
    else if (m_Showing == Showing::ViewsNext)
        Pause();
}

bool FlatLayer::HaveChangedBeyondRedrawing(bool haveChanged) {
    if (!m_AreViewsRedrawing)
        return haveChanged;
    // The pictures are drawn anew in the background, and handed over by the frame that they are done for.
    m_AreViewsRedrawing = CountSpritesBeingDrawn() > 0;
    return std::exchange(m_HaveViewsChangedBeyondRedrawing, false);
}

bool FlatLayer::IsSharpPictureDue() {
    if (m_Showing != Showing::Stretched || m_AreViewsRedrawing)
        return false;
    m_Showing = Showing::Picture;
    return true;
}

bool FlatLayer::IsReadyToResume() const {
    return m_Frame - m_StillSinceFrame >= kFramesAtRestBeforePicture && CountSpritesBeingDrawn() == 0;
}

void FlatLayer::TakePicture() {
    m_LastPictureFrame = m_Frame;
    // The layer draws the views magnified to the screen's pixels, whole pixels being all that it can aim at, while on
    // screen they stay as they are, so that they look the same either way.
    QSGTransformNode* dock = QQuickItemPrivate::get(m_Dock)->itemNode();
    const QMatrix4x4 kept = dock->matrix();
    QMatrix4x4 magnified;
    magnified.scale(m_PixelsPerUnit, m_PixelsPerUnit);
    dock->setMatrix(magnified * kept);
    const bool isDrawn = m_Layer->updateTexture();
    dock->setMatrix(kept);
    if (isDrawn || m_Picture.isNull()) {
        m_Picture = m_Layer->toImage();
        m_PictureRect = QRectF(QPointF(m_Area.topLeft()) / m_PixelsPerUnit, QSizeF(m_Area.size()) / m_PixelsPerUnit);
        m_IsPictureShown = false;
    }
}

void FlatLayer::ShowPicture(QSGImageNode& node) {
    m_IsPictureShown = true;
    node.setOwnsTexture(true);
    node.setTexture(window()->createTextureFromImage(m_Picture));
    node.setFiltering(QSGTexture::Linear);
    node.setSourceRect(m_Picture.rect());
    node.setRect(m_PictureRect);
}
