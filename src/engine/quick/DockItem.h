#pragma once

#include <QQuickItem>

/// A named place that other views are put into. A view whose dock does not exist waits for it, unseen.
class DockItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_Name NOTIFY nameChanged)

public:
    ~DockItem() override;

    static DockItem* Named(const QString& name);
    /// Puts `view` in front of everything else in the dock.
    static void Place(QQuickItem& view, const QString& name);
    /// The root of the view that `item` belongs to, or null.
    static const QQuickItem* ViewOf(const QQuickItem& item);

signals:
    void nameChanged();

private:
    void componentComplete() override;
    void CallWaitingViews();

    QString m_Name;
};
