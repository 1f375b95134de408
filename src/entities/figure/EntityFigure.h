#pragma once

#include "engine/world/WorldView.h"
#include "entities/figure/FigureLook.h"

class IEntity;

/// The short motions of a figure.
enum class FigureMotion { Attack, Cast, Hit, Cheer, Talk, Appear, Teleport, Death, Vanish };

/// The way a figure attacks, which follows from what it holds.
enum class FigureStance { Sword, Staff, Bow, TwoHanded };

/// A fighter's body on the board, on a child of its object: drawn in row order, with its side's ring and its statuses.
class EntityFigure : public Component {
public:
    Event<> OnLookChanged;

    explicit EntityFigure(FigureLook look);

    /// A figure that has died or vanished plays nothing more.
    void Play(FigureMotion motion);
    void SetWalking(bool walking);
    void SetFacingRight(bool facingRight);
    void SetStance(FigureStance stance);
    void SetHidden(bool hidden) { m_View.SetHidden(hidden); }

    void SetSprite(std::string sprite, std::string portrait);
    void SetGender(Gender gender) { m_Look.Gender = gender; }

    const FigureLook& GetLook() const { return m_Look; }
    const std::string& GetPortrait() const { return m_Portrait; }
    FigureStance GetStance() const { return m_Stance; }
    Gender GetGender() const { return m_Look.Gender; }
    /// From the middle of its tile to the top of its head, in world units.
    float GetHeight() const { return m_Height; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowSide();
    void ShowStatuses();

    Ref<IEntity> m_Entity;
    FigureLook m_Look;
    std::string m_Portrait;
    FigureStance m_Stance = FigureStance::Sword;
    float m_Height = 0;
    std::optional<float> m_OrderedAtY;
    bool m_IsGone = false;
    WorldView m_View{"entities/figure/EntityFigure.qml"};
};
