/*
 * Takes a snapshot of the visible items, front to back, and finds points where they can really be
 * touched. The constructor fills the list once through Collect, and the queries filter it: Where
 * asks FreePointOf for a point, which asks IsFreeAt whether something in front takes the touch.
 * The list holds plain pointers to the items, so a Reach should be used at once and not kept while
 * the scene changes.
 */
#include "drive/Reach.h"

#include "engine/quick/DockItem.h"
#include "engine/quick/TextItem.h"
#include "engine/text/Text.h"

namespace {

constexpr qreal kFaintestOpacity = 0.05;

bool IsEnabled(const QQuickItem& item) {
    // A MouseArea has an `enabled` of its own.
    return item.isEnabled() && item.property("enabled").toBool();
}

bool TakesTouches(const QQuickItem& item) {
    return (item.acceptedMouseButtons() & Qt::LeftButton) && IsEnabled(item);
}

// Any item with a signal `tapped()` without parameters counts, whatever its class.
bool IsTappable(const QQuickItem& item) {
    return item.metaObject()->indexOfSignal("tapped()") >= 0;
}

bool IsWithin(const QQuickItem& item, const QQuickItem& ancestor) {
    return &item == &ancestor || ancestor.isAncestorOf(&item);
}

// The nearest tappable item upwards decides, so a caption inside a disabled button counts as
// disabled.
bool IsOnEnabledControl(const QQuickItem& item) {
    const QQuickItem* control = &item;
    while (control && !IsTappable(*control))
        control = control->parentItem();
    return IsEnabled(control ? *control : item);
}

// Each opacity up to the root is tested alone and not multiplied, so 0.2 within 0.2 does not count
// as faded out.
bool IsFadedOut(const QQuickItem& item) {
    return item.opacity() < kFaintestOpacity || (item.parentItem() && IsFadedOut(*item.parentItem()));
}

std::string TextOf(const QQuickItem& item) {
    if (const auto* label = qobject_cast<const TextItem*>(&item))
        return label->PlainText();
    return item.inherits("QQuickTextInput") ? item.property("text").toString().toStdString() : "";
}

} // namespace

Reach::Reach(const QQuickItem& canvas) : m_Canvas(canvas) {
    Collect(canvas, canvas.boundingRect());
}

std::vector<Reach::Widget> Reach::All() const {
    return Where([](const QQuickItem& item) {
        return !item.objectName().isEmpty() || IsTappable(item) || !TextOf(item).empty();
    });
}

std::vector<Reach::Widget> Reach::Matching(const std::string& target) const {
    if (!target.starts_with('"'))
        return Where(
            [name = QString::fromStdString(target)](const QQuickItem& item) { return item.objectName() == name; });

    const std::string text = Text::Replace(target, "\"", "");
    auto widgets = Where([&](const QQuickItem& item) { return TextOf(item).find(text) != std::string::npos; });
    // Stable, so that both the whole matches and the partial ones stay front to back.
    std::ranges::stable_partition(widgets, [&](const Widget& widget) { return widget.Text == text; });
    return widgets;
}

// The first item at the point that takes touches decides, and it must belong to no dock view.
// Where nothing takes touches, the answer is no.
bool Reach::ReachesWorld(Vec2 point) const {
    const auto first = std::ranges::find_if(m_FrontToBack, [&](const Shown& shown) {
        return shown.Area.contains(point.X, point.Y) && TakesTouches(*shown.Item);
    });
    return first != m_FrontToBack.end() && !DockItem::ViewOf(*first->Item);
}

// Children are added before their parent and so count as in front of it. The sort is stable and
// read backwards, so among siblings of equal z the later one comes first.
void Reach::Collect(const QQuickItem& item, QRectF clip) {
    if (!item.isVisible())
        return;
    const QRectF area = item.mapRectToItem(&m_Canvas, item.boundingRect()) & clip;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    // Only an item that clips narrows its children's area; the children of others may reach beyond
    // their parent.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        Collect(**child, item.clip() ? area : clip);
    if (!area.isEmpty())
        m_FrontToBack.push_back({&item, area});
}

std::vector<Reach::Widget> Reach::Where(const std::function<bool(const QQuickItem&)>& matches) const {
    std::vector<Widget> widgets;
    for (const Shown& shown : m_FrontToBack) {
        const QQuickItem& item = *shown.Item;
        if (const auto point = matches(item) && !IsFadedOut(item) ? FreePointOf(shown) : std::nullopt) {
            widgets.push_back({item.objectName().toStdString(),
                               TextOf(item),
                               {static_cast<float>(point->x()), static_cast<float>(point->y())},
                               IsOnEnabledControl(item),
                               IsTappable(item)});
        }
    }
    return widgets;
}

std::optional<QPointF> Reach::FreePointOf(const Shown& shown) const {
    // The middle comes first, then points near the four edges for an item that is partly covered.
    // In an area at 100,200 of 80 by 40, these begin with 140,220 and 140,206.
    constexpr QPointF shares[] = {{0.5, 0.5}, {0.5, 0.15}, {0.5, 0.85}, {0.1, 0.5}, {0.9, 0.5}};
    for (const QPointF share : shares) {
        const QPointF point =
            shown.Area.topLeft() + QPointF(shown.Area.width() * share.x(), shown.Area.height() * share.y());
        if (IsFreeAt(*shown.Item, point))
            return point;
    }
    return std::nullopt;
}

// Walks from the front until it meets the item itself. The first other item that takes touches at
// the point settles it; if there is none, the point is free.
bool Reach::IsFreeAt(const QQuickItem& item, QPointF point) const {
    for (const Shown& shown : m_FrontToBack) {
        const QQuickItem& front = *shown.Item;
        if (&front == &item)
            break;
        if (!shown.Area.contains(point) || !TakesTouches(front))
            continue;
        // A caption is often a sibling below the area that takes its cell's taps.
        const bool servesItem = !IsTappable(item) && IsTappable(front) && IsWithin(item, *front.parentItem()) &&
                                front.parentItem() != DockItem::ViewOf(front) &&
                                DockItem::ViewOf(front) == DockItem::ViewOf(item);
        // A touch still reaches the item when its own descendant takes it, or when a tappable area
        // beside it does. The latter must share a parent below the dock view; otherwise any button
        // at the top of a panel would seem to serve everything in that panel.
        return IsWithin(front, item) || servesItem;
    }
    return true;
}
