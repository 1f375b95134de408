#include "engine/quick/DockItem.h"

namespace {

constexpr const char* kWantedDock = "wantedDock";
constexpr QStringView kWaitingRoom = u"waiting";

QList<DockItem*> g_Docks;

void PlaceAgain(const QList<QQuickItem*>& items) {
    for (QQuickItem* item : items) {
        if (const QVariant wanted = item->property(kWantedDock); wanted.isValid())
            DockItem::Place(*item, wanted.toString());
    }
}

} // namespace

DockItem::~DockItem() {
    g_Docks.removeOne(this);
    PlaceAgain(childItems());
}

DockItem* DockItem::Named(const QString& name) {
    const auto newest =
        std::find_if(g_Docks.rbegin(), g_Docks.rend(), [&](auto* dock) { return dock->m_Name == name; });
    return newest == g_Docks.rend() ? nullptr : *newest;
}

void DockItem::Place(QQuickItem& view, const QString& name) {
    DockItem* wanted = Named(name);
    DockItem* dock = wanted ? wanted : Named(kWaitingRoom.toString());
    view.setProperty(kWantedDock, name);
    view.setParentItem(dock);
    if (dock && dock->childItems().constLast() != &view)
        view.stackAfter(dock->childItems().constLast());
}

const QQuickItem* DockItem::ViewOf(const QQuickItem& item) {
    if (item.property(kWantedDock).isValid())
        return &item;
    return item.parentItem() ? ViewOf(*item.parentItem()) : nullptr;
}

void DockItem::componentComplete() {
    QQuickItem::componentComplete();
    g_Docks.append(this);
    connect(this, &DockItem::nameChanged, this, &DockItem::CallWaitingViews);
    CallWaitingViews();
}

void DockItem::CallWaitingViews() {
    if (const DockItem* waiting = Named(kWaitingRoom.toString()))
        PlaceAgain(waiting->childItems());
}
