#pragma once

#include <QQuickItem>

/// A named place that other views are put into. A view whose dock does not exist waits for it, unseen. A view can also
/// be held: out of every dock and of sight, with its own docks closed to other views, until it is placed.
class DockItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_Name NOTIFY nameChanged)

public:
    ~DockItem() override;

    /// The newest open dock of that name: none inside a held view.
    static DockItem* Named(const QString& name);
    /// Puts `view` in front of everything else in the dock, out of hiding if it was held.
    static void Place(QQuickItem& view, const QString& name);
    /// Holds `view` for the dock `name`, beneath a held dock of that name when there is one and in the hidden holding
    /// room otherwise, so that it takes the size that it will have once placed.
    static void Hold(QQuickItem& view, const QString& name);
    static bool IsHeld(const QQuickItem& view);
    /// The views held for the dock `name`, out of sight.
    static std::vector<const QQuickItem*> HeldFor(const QString& name);
    /// The item that `item` lies in once placed: its parent, or the dock that a view in the holding room waits for.
    static const QQuickItem* PlaceOf(const QQuickItem& item);
    /// The root of the view that `item` belongs to, or null.
    static const QQuickItem* ViewOf(const QQuickItem& item);

signals:
    void nameChanged();

private:
    static DockItem* Find(const QString& name, bool isHeld);
    static void SetDocksHeld(const QQuickItem& view, bool isHeld);
    static void CallWaitingViews();
    void componentComplete() override;

    QString m_Name;
    bool m_IsHeld = false;
};
