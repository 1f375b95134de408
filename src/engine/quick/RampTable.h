#pragma once

#include <QQmlEngine>

/// Gives views the colour ramps of the drawings, so that both are painted from one table.
class RampTable : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ramps)
    QML_SINGLETON
    Q_PROPERTY(QVariantMap all READ All CONSTANT)

public:
    QVariantMap All() const;
};
