#include "engine/quick/HiddenBranches.h"

#include <QQuickWindow>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

namespace {

/// Hidden, and drawn by no effect either.
bool IsOutOfSight(const QQuickItemPrivate& item) {
    return !item.explicitVisible && (!item.extra.isAllocated() || item.extra->effectRefCount == 0);
}

} // namespace

HiddenBranches::HiddenBranches(QQuickWindow& window) : m_Window(window) {
    connect(&window, &QQuickWindow::beforeSynchronizing, this, &HiddenBranches::NoteHidden, Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterSynchronizing, this, &HiddenBranches::Prune, Qt::DirectConnection);
}

void HiddenBranches::NoteHidden() {
    // An item is brought into the scene graph, and hidden or shown there, in the frames in which it has changed; the
    // graph puts a shown item back in place itself.
    for (QQuickItem* item = QQuickWindowPrivate::get(&m_Window)->dirtyItemList; item;
         item = QQuickItemPrivate::get(item)->nextDirtyItem) {
        if (IsOutOfSight(*QQuickItemPrivate::get(item)))
            m_Hidden.emplace_back(item);
    }
}

void HiddenBranches::Prune() {
    for (const QPointer<QQuickItem>& item : std::exchange(m_Hidden, {})) {
        if (!item)
            continue;
        QQuickItemPrivate& hidden = *QQuickItemPrivate::get(item);
        QSGNode* node = hidden.itemNodeInstance;
        if (IsOutOfSight(hidden) && node && node->parent())
            node->parent()->removeChildNode(node);
    }
}
