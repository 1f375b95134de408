#include "engine/quick/RasterItem.h"

#include "engine/quick/DockItem.h"
#include "engine/quick/FlatLayer.h"
#include "engine/quick/SpriteCache.h"
#include "engine/scene/Scenes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTimer>
#include <private/qquickitem_p.h>

namespace {

constexpr const char* kMagnification = "magnification";
constexpr const char* kDeadline = "rasterDeadline";
constexpr const char* kRetrying = "rasterRetrying";
constexpr std::chrono::milliseconds kTimeForNewImages{25};
// With workers to draw the rest, a frame draws only what it can without being late.
constexpr std::chrono::milliseconds kTimeForNewImagesBesideWorkers{6};
// A missing backdrop would be seen as a flash.
constexpr qreal kLargestAreaThatWaits = 400 * 400;
constexpr const char* kShownPart = "shownPart";
/// Marks an item that is hidden by its own setting until a moment to come, and is drawn ahead all the same.
constexpr const char* kDrawnAheadHidden = "drawnAheadHidden";

/// The items changed since the starting scene came in, whose pictures its first drawing is to draw.
std::vector<QPointer<RasterItem>> g_ChangedWhileStarting;
/// Of the scene whose start they were noted in.
int64_t g_ChangesStart = 0;

/// The part of `image` that shows anything, with a clear pixel around it so that smoothing at its edges fades out as
/// before; the whole image when it has no alpha or nothing shows.
QRect DrawnBounds(const QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return image.rect();
    const auto isClear = [&image](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) == 0;
    };
    int top = 0, bottom = image.height() - 1, left = image.width() - 1, right = 0;
    const auto isRowClear = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (!isClear(x, y))
                return false;
        return true;
    };
    while (top <= bottom && isRowClear(top))
        ++top;
    if (top > bottom)
        return image.rect();
    while (isRowClear(bottom))
        --bottom;
    for (int y = top; y <= bottom; ++y) {
        int x = 0;
        while (x < left && isClear(x, y))
            ++x;
        left = std::min(left, x);
        x = image.width() - 1;
        while (x > right && isClear(x, y))
            --x;
        right = std::max(right, x);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1).intersected(image.rect());
}

QRect ShownPartOf(const QImage& image) {
    const QStringList noted = image.text(kShownPart).split(' ');
    if (noted.size() != 4)
        return DrawnBounds(image);
    return {noted[0].toInt(), noted[1].toInt(), noted[2].toInt(), noted[3].toInt()};
}

/// The part of `image`, sharing its pixels rather than copying them.
QImage PartOf(const QImage& image, QRect part) {
    if (part == image.rect())
        return image;
    auto owner = std::make_unique<QImage>(image);
    const uchar* first = owner->constBits() + part.y() * owner->bytesPerLine() + part.x() * (owner->depth() / 8);
    const qsizetype stride = owner->bytesPerLine();
    const QImage::Format format = owner->format();
    QImage* kept = owner.release();
    return {first, part.width(), part.height(), stride, format, [](void* held) { delete static_cast<QImage*>(held); },
            kept};
}

void RedrawAll(QQuickItem& item) {
    if (auto* raster = qobject_cast<RasterItem*>(&item))
        raster->Remagnify();
    else if (auto* flat = qobject_cast<FlatLayer*>(&item))
        flat->Refit();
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

void RasterItem::Redraw() {
    if (isVisible())
        update();
    else
        m_IsChangedUnseen = true;
}

void RasterItem::SetMagnification(QQuickItem& item, qreal magnification) {
    item.setProperty(kMagnification, magnification);
    RedrawAll(item);
}

void RasterItem::DrawPromptly(QWindow& window, QEvent& updateRequest, bool isHeldBack) {
    // The frame waits for its large pictures, rather than show the screen without them, while the game goes on.
    if (isHeldBack || CountSpritesDrawnAhead() > 0) {
        if (!isHeldBack)
            DrawChangedAhead();
        // One try waits at a time, and answers the requests that come meanwhile.
        if (window.property(kRetrying).toBool())
            return;
        window.setProperty(kRetrying, true);
        // Asked for again through the platform, the next try would come several milliseconds after the millisecond.
        QTimer::singleShot(1, &window, [&window] {
            window.setProperty(kRetrying, false);
            QEvent retry(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window, &retry);
        });
        return;
    }
    g_ChangedWhileStarting.clear();
    const auto budget = AreSpritesDrawnInBackground() ? kTimeForNewImagesBesideWorkers : kTimeForNewImages;
    window.setProperty(kDeadline, QVariant::fromValue(QDeadlineTimer(budget)));
    static_cast<QObject&>(window).event(&updateRequest);
    window.setProperty(kDeadline, {});
}

void RasterItem::DrawAheadWithin(const QQuickItem& view, Ahead ahead) {
    for (QQuickItem* item : view.childItems()) {
        // Hidden by its own setting, and not by the view's, it would stay hidden when the view is shown, unless it is
        // marked as one that comes in soon after.
        if (!QQuickItemPrivate::get(item)->explicitVisible && !item->property(kDrawnAheadHidden).toBool())
            continue;
        if (auto* raster = qobject_cast<RasterItem*>(item))
            raster->DrawAhead(ahead);
        DrawAheadWithin(*item, ahead);
    }
}

void RasterItem::DrawChangedAhead() {
    for (const QPointer<RasterItem>& item : std::exchange(g_ChangedWhileStarting, {})) {
        if (item && item->window() && QQuickItemPrivate::get(item)->effectiveVisible && !item->IsDrawnAhead())
            item->DrawAhead(Ahead::OfLaterFrame);
    }
}

size_t RasterItem::CountChangedWhileStarting() {
    return g_ChangedWhileStarting.size();
}

void RasterItem::NoteChangeWhileStarting() {
    if (!Scenes::IsStarting())
        return;
    // A start that no drawing followed, as in stepped runs that seldom draw, leaves nothing for the next one.
    if (g_ChangesStart != Scenes::StartCount()) {
        g_ChangedWhileStarting.clear();
        g_ChangesStart = Scenes::StartCount();
    }
    g_ChangedWhileStarting.emplace_back(this);
}

void RasterItem::NoteShownPart(QImage& image) {
    const QRect part = DrawnBounds(image);
    image.setText(kShownPart, QString::asprintf("%d %d %d %d", part.x(), part.y(), part.width(), part.height()));
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Redraw();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    // The picture of what it was before it changed out of sight stands in for nothing.
    if (std::exchange(m_IsChangedUnseen, false)) {
        delete previous;
        previous = nullptr;
    }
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

    // Only what shows is kept: a picture that moves marks less of the screen to draw again, and less is painted.
    const QRect drawn = ShownPartOf(picture.Image);
    const QImage shown = PartOf(picture.Image, drawn);
    if (!node)
        node.reset(window()->createImageNode());
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(shown, QQuickWindow::TextureCanUseAtlas));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(shown.rect());
    node->setRect(
        QRectF(picture.Origin + QPointF(drawn.topLeft()) / pixelsPerUnit, QSizeF(shown.size()) / pixelsPerUnit));
    return node.release();
}

bool RasterItem::ShouldWait() const {
    if (!isVisible() || DrawsElsewhere() || IsLarge() || IsDrawnAhead())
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
    return PixelsPerUnitOf(*this);
}

qreal RasterItem::PixelsPerUnitOf(const QQuickItem& of) {
    qreal scale = of.window() ? of.window()->effectiveDevicePixelRatio() : 1;
    // A view held for the world is drawn ahead at the world's zoom, as it will show once placed.
    for (const QQuickItem* item = of.parentItem(); item; item = DockItem::PlaceOf(*item)) {
        if (item->scale() != 1 && item->dynamicPropertyNames().contains(kMagnification))
            scale *= item->property(kMagnification).toReal();
    }
    return scale;
}
