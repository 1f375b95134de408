/*
 * Compares pictures and searches Qt Quick's item tree. The check for unseen items sets the item
 * tree against the scene graph that the renderer holds, through Qt's private headers, so the
 * window must have been drawn once.
 */
#include "support/Pictures.h"

#include <QQuickItem>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgrenderer_p.h>

int LargestDifference(const QImage& one, const QImage& other) {
    // One common format makes the bytes of both pictures line up, so that bytes 200 and 197 differ
    // by 3. The loops take their bounds from `a`, which is why the sizes must match.
    const QImage a = one.convertToFormat(QImage::Format_RGB32), b = other.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        for (qsizetype i = 0; i < a.bytesPerLine(); ++i)
            largest = std::max(largest, std::abs(lineA[i] - lineB[i]));
    }
    return largest;
}

namespace {

bool IsBelow(const QSGNode* node, const QSGNode* root) {
    for (; node; node = node->parent()) {
        if (node == root)
            return true;
    }
    return false;
}

void CollectWalkedUnseen(const QQuickItem& item, const QSGNode& root, std::vector<std::string>& unseen) {
    const QQuickItemPrivate& state = *QQuickItemPrivate::get(&item);
    // A hide count above zero marks an item that a layer or effect draws in its place, though it
    // still counts as visible.
    const bool isHidden = !item.isVisible() || (state.extra.isAllocated() && state.extra->hideRefCount > 0);
    if (isHidden && IsBelow(state.itemNodeInstance, &root))
        return unseen.push_back(item.metaObject()->className() + (" " + item.objectName().toStdString()));
    for (const QQuickItem* child : item.childItems())
        CollectWalkedUnseen(*child, root, unseen);
}

} // namespace

std::vector<std::string> ItemsWalkedUnseen(QQuickWindow& window) {
    const QSGRenderer* renderer = QQuickWindowPrivate::get(&window)->renderer;
    if (!renderer || !renderer->rootNode())
        return {"(the window has not been drawn)"};
    std::vector<std::string> unseen;
    CollectWalkedUnseen(*window.contentItem(), *renderer->rootNode(), unseen);
    return unseen;
}

const QQuickItem* FindItem(const QQuickItem& item, const QString& name) {
    if (item.objectName() == name)
        return &item;
    for (const QQuickItem* child : item.childItems()) {
        if (const QQuickItem* found = FindItem(*child, name))
            return found;
    }
    return nullptr;
}
