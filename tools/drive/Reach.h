#pragma once

#include "engine/core/Vec2.h"

#include <QQuickItem>

/// What a player can see and touch on the canvas at this moment.
class Reach {
public:
    /// A widget that is on screen and not covered.
    struct Widget {
        std::string Name;
        std::string Text;
        Vec2 Point;
        bool IsEnabled = false;
        bool IsTappable = false;
    };

    explicit Reach(const QQuickItem& canvas);

    /// Front to back: everything that has a name or a text, or can be tapped.
    std::vector<Widget> All() const;
    /// `target` is a name, or a "text" in quotes. Whole texts come before those that only contain it.
    std::vector<Widget> Matching(const std::string& target) const;
    bool ReachesWorld(Vec2 point) const;

private:
    /// An item and the part of the canvas in which it can be seen.
    struct Shown {
        const QQuickItem* Item;
        QRectF Area;
    };

    void Collect(const QQuickItem& item, QRectF clip);
    std::vector<Widget> Where(const std::function<bool(const QQuickItem&)>& matches) const;
    std::optional<QPointF> FreePointOf(const Shown& shown) const;
    bool IsFreeAt(const QQuickItem& item, QPointF point) const;

    const QQuickItem& m_Canvas;
    std::vector<Shown> m_FrontToBack;
};
