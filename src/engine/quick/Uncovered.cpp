/*
 * Looks for a named item whose middle is in sight, with two walks over the item tree. The outer
 * one goes down from the root in child order and tries each visible item of that name; for each,
 * the inner one goes from front to back at the item's middle, and the item counts only if it is
 * what that walk meets first.
 */
#include "engine/quick/Uncovered.h"

#include "engine/quick/DockItem.h"

namespace {

bool Contains(const QQuickItem& item, QPointF scenePoint) {
    return item.contains(item.mapFromScene(scenePoint));
}

/// What lies in front at that point: `wanted`, a touch area of another view than its own, or null for neither.
const QQuickItem* FindFrontmost(const QQuickItem& item, QPointF scenePoint, const QQuickItem& wanted) {
    // Each of these rules out the whole subtree, children included.
    if (!item.isVisible() || (item.clip() && !Contains(item, scenePoint)) || item.property("isSeeThrough").toBool())
        return nullptr;
    if (&item == &wanted)
        return &item;
    QList<QQuickItem*> children = item.childItems();
    // The sort is stable, so siblings of equal z keep their order; read backwards, the one painted
    // last comes first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const QQuickItem* found = FindFrontmost(**child, scenePoint, wanted))
            return found;
    }
    // An item of the wanted item's own view never counts as covering it.
    const bool takesTouches = (item.acceptedMouseButtons() & Qt::LeftButton) && item.property("enabled").toBool();
    return takesTouches && Contains(item, scenePoint) && DockItem::ViewOf(item) != DockItem::ViewOf(wanted) ? &item
                                                                                                            : nullptr;
}

const QQuickItem* FindUncoveredBelow(const QQuickItem& root, const QQuickItem& item, const QString& name) {
    if (!item.isVisible())
        return nullptr;
    if (item.objectName() == name && IsUncovered(root, item))
        return &item;
    for (const QQuickItem* child : item.childItems()) {
        if (const QQuickItem* found = FindUncoveredBelow(root, *child, name))
            return found;
    }
    return nullptr;
}

} // namespace

bool IsUncovered(const QQuickItem& root, const QQuickItem& item) {
    const QPointF middle = item.mapToScene(item.boundingRect().center());
    return Contains(root, middle) && FindFrontmost(root, middle, item) == &item;
}

const QQuickItem* FindUncovered(const QQuickItem& root, const QString& name) {
    return FindUncoveredBelow(root, root, name);
}
