#pragma once

#include <QQmlEngine>

/// Lets a view play a sound effect: `Sound.play("click")`.
class SoundPlayer : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sound)
    QML_SINGLETON

public:
    Q_INVOKABLE void play(const QString& clip) const;
};
