#include "engine/quick/RasterItem.h"

#include "engine/quick/SpriteCache.h"

#include <QDeadlineTimer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTimer>

namespace {

constexpr const char* kMagnification = "magnification";
constexpr const char* kDeadline = "rasterDeadline";
constexpr std::chrono::milliseconds kTimeForNewImages{25};
// With workers to draw the rest, a frame draws only what it can without being late.
constexpr std::chrono::milliseconds kTimeForNewImagesBesideWorkers{6};
// A missing backdrop would be seen as a flash.
constexpr qreal kLargestAreaThatWaits = 400 * 400;

void RedrawAll(QQuickItem& item) {
    if (qobject_cast<RasterItem*>(&item))
        item.update();
    for (QQuickItem* child : item.childItems())
        RedrawAll(*child);
}

} // namespace

RasterItem::RasterItem() {
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible())
            update();
    });
}

void RasterItem::SetMagnification(QQuickItem& item, qreal magnification) {
    item.setProperty(kMagnification, magnification);
    RedrawAll(item);
}

void RasterItem::DrawPromptly(QWindow& window, QEvent& updateRequest) {
    // The frame waits for its large pictures, rather than show the screen without them, while the game goes on.
    if (CountSpritesDrawnAhead() > 0) {
        QTimer::singleShot(1, &window, &QWindow::requestUpdate);
        return;
    }
    const auto budget = AreSpritesDrawnInBackground() ? kTimeForNewImagesBesideWorkers : kTimeForNewImages;
    window.setProperty(kDeadline, QVariant::fromValue(QDeadlineTimer(budget)));
    static_cast<QObject&>(window).event(&updateRequest);
    window.setProperty(kDeadline, {});
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    m_HasPicture = previous != nullptr;
    if (!previous && ShouldWait()) {
        update();
        return nullptr;
    }
    // The scene graph hands the node over and takes back whichever one is returned.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(previous));
    const qreal pixelsPerUnit = PixelsPerUnit();
    const Picture picture = isVisible() ? Rasterise(pixelsPerUnit) : Picture();
    if (picture.IsPending)
        return node.release();
    m_HasPicture = !picture.Image.isNull();
    if (!m_HasPicture)
        return nullptr;

    if (!node)
        node.reset(window()->createImageNode());
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(picture.Image, QQuickWindow::TextureCanUseAtlas));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(picture.Image.rect());
    node->setRect(QRectF(picture.Origin, QSizeF(picture.Image.size()) / pixelsPerUnit));
    return node.release();
}

bool RasterItem::ShouldWait() const {
    if (!isVisible() || DrawsElsewhere() || IsLarge())
        return false;
    return IsPastDeadline();
}

bool RasterItem::IsLarge() const {
    return width() * height() > kLargestAreaThatWaits;
}

bool RasterItem::IsPastDeadline() const {
    const QVariant deadline = window()->property(kDeadline);
    return deadline.isValid() && deadline.value<QDeadlineTimer>().hasExpired();
}

qreal RasterItem::PixelsPerUnit() const {
    qreal scale = window()->effectiveDevicePixelRatio();
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (item->scale() != 1 && item->dynamicPropertyNames().contains(kMagnification))
            scale *= item->property(kMagnification).toReal();
    }
    return scale;
}
