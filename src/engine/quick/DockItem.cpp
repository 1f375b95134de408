/*
 * Keeps a list of the completed docks and moves views between them by changing their parent item.
 * Each view carries the dock it wants, and whether it is held, as dynamic properties. A view whose
 * dock is absent can so be parked in the `waiting` dock and tried again once a dock completes, is
 * renamed or is opened with its view.
 */
#include "engine/quick/DockItem.h"

namespace {

constexpr const char* kWantedDock = "wantedDock";
constexpr const char* kHeld = "isHeld";
constexpr QStringView kWaitingRoom = u"waiting";
constexpr QStringView kHoldingRoom = u"held";

QList<DockItem*> g_Docks;

void PlaceAgain(const QList<QQuickItem*>& items) {
    for (QQuickItem* item : items) {
        const QVariant wanted = item->property(kWantedDock);
        if (!wanted.isValid())
            continue;
        if (DockItem::IsHeld(*item))
            DockItem::Hold(*item, wanted.toString());
        else
            DockItem::Place(*item, wanted.toString());
    }
}

} // namespace

DockItem::~DockItem() {
    // Taken off the list first, so that `Named` cannot find this dock and put its views back into
    // it.
    g_Docks.removeOne(this);
    PlaceAgain(childItems());
}

DockItem* DockItem::Named(const QString& name) {
    return Find(name, false);
}

DockItem* DockItem::Find(const QString& name, bool isHeld) {
    // Searched from the back: the latest dock completed wins, and an earlier one of that name
    // serves again once it is gone.
    const auto newest = std::find_if(g_Docks.rbegin(), g_Docks.rend(),
                                     [&](auto* dock) { return dock->m_Name == name && dock->m_IsHeld == isHeld; });
    return newest == g_Docks.rend() ? nullptr : *newest;
}

void DockItem::Place(QQuickItem& view, const QString& name) {
    const bool wasHeld = IsHeld(view);
    if (wasHeld) {
        view.setProperty(kHeld, {});
        SetDocksHeld(view, false);
    }
    DockItem* wanted = Named(name);
    DockItem* dock = wanted ? wanted : Named(kWaitingRoom.toString());
    view.setProperty(kWantedDock, name);
    view.setParentItem(dock);
    // A view already in this dock keeps its old position when given the same parent, so it is
    // moved to the front here.
    if (dock && dock->childItems().constLast() != &view)
        view.stackAfter(dock->childItems().constLast());
    // Its own docks are open from now on, to the views that wait for them.
    if (wasHeld)
        CallWaitingViews();
}

void DockItem::Hold(QQuickItem& view, const QString& name) {
    view.setProperty(kHeld, true);
    view.setProperty(kWantedDock, name);
    SetDocksHeld(view, true);
    DockItem* heldDock = Find(name, true);
    view.setParentItem(heldDock ? heldDock : Named(kHoldingRoom.toString()));
}

bool DockItem::IsHeld(const QQuickItem& view) {
    return view.property(kHeld).toBool();
}

std::vector<const QQuickItem*> DockItem::HeldFor(const QString& name) {
    std::vector<const QQuickItem*> views;
    for (const DockItem* room : {Find(name, true), Named(kHoldingRoom.toString())}) {
        for (const QQuickItem* view : room ? room->childItems() : QList<QQuickItem*>{}) {
            if (IsHeld(*view) && view->property(kWantedDock).toString() == name)
                views.push_back(view);
        }
    }
    return views;
}

const QQuickItem* DockItem::PlaceOf(const QQuickItem& item) {
    const auto* room = qobject_cast<const DockItem*>(item.parentItem());
    if (!room || room->m_Name != kHoldingRoom)
        return item.parentItem();
    const DockItem* wanted = Named(item.property(kWantedDock).toString());
    return wanted ? wanted : room;
}

void DockItem::SetDocksHeld(const QQuickItem& view, bool isHeld) {
    // The view's own items, which are its children as objects too; a view held inside it is not.
    for (DockItem* dock : view.findChildren<DockItem*>())
        dock->m_IsHeld = isHeld;
}

const QQuickItem* DockItem::ViewOf(const QQuickItem& item) {
    if (item.property(kWantedDock).isValid())
        return &item;
    return item.parentItem() ? ViewOf(*item.parentItem()) : nullptr;
}

void DockItem::componentComplete() {
    QQuickItem::componentComplete();
    g_Docks.append(this);
    // Connected only now, so a name set while the component is being built calls no views; the
    // call below covers it.
    connect(this, &DockItem::nameChanged, this, &DockItem::CallWaitingViews);
    CallWaitingViews();
}

void DockItem::CallWaitingViews() {
    // Views whose dock is still missing come back here in the same order, as each goes to the
    // front in turn: 1 2 3 becomes 2 3 1, then 3 1 2, then 1 2 3.
    if (const DockItem* waiting = Named(kWaitingRoom.toString()))
        PlaceAgain(waiting->childItems());
}
