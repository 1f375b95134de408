#pragma once

#include "engine/world/WorldView.h"
#include "entities/figure/FigureLook.h"

class IEntity;
enum class WeaponStance;

/// The short motions of a figure.
enum class FigureMotion { Attack, Hit, Cheer, Talk, Appear, FadeIn, Teleport, Death, Vanish };

/// A fighter's body on the board: drawn in row order, with its side's ring and the effects of its statuses.
class EntityFigure : public Component {
public:
    /// It has another picture, or has been hidden or shown.
    Event<> OnLookChanged;

    explicit EntityFigure(FigureLook look);

    /// Draws in the background the pictures of a figure of that look at the world's zoom, for a fighter that may join
    /// the match as it starts. A layered hero's look has nothing to draw.
    static void DrawAhead(const FigureLook& look);

    /// A figure that has died or vanished plays nothing more.
    void Play(FigureMotion motion);
    /// The motion that `Play` was last given and played; none before the first.
    std::optional<FigureMotion> LastMotion() const { return m_LastMotion; }
    void SetWalking(bool walking);
    void SetFacingRight(bool facingRight);
    void SetStance(WeaponStance stance);
    /// Hides the fighter, and whatever floats over it.
    void SetHidden(bool hidden);
    bool IsHidden() const { return m_IsHidden; }

    void SetSprite(std::string sprite, std::string portrait);
    void SetGender(Gender gender) { m_Look.Gender = gender; }

    const FigureLook& GetLook() const { return m_Look; }
    const std::string& GetPortrait() const { return m_Portrait; }
    WeaponStance GetStance() const { return m_Stance; }
    Gender GetGender() const { return m_Look.Gender; }
    /// From its feet to the top of its head, in world units.
    float GetHeight() const { return m_Height; }
    /// In the fighters' band: its own order less ten for each row from the front.
    float GetOrder() const { return m_Order; }
    /// Its opacity, which falls as it dies.
    float GetFade() const { return m_Fade; }

private:
    void OnCreate() override;
    void OnStart() override;
    void SortByRow();
    void SetRow(const std::string& hexId);
    Routine FadeOut();
    void ShowSide();
    void ShowStatuses();

    Ref<IEntity> m_Entity;
    FigureLook m_Look;
    std::string m_Portrait;
    WeaponStance m_Stance{};
    float m_Height = 0;
    float m_Order = 0;
    float m_Fade = 1;
    bool m_IsHidden = false;
    bool m_IsGone = false;
    std::optional<FigureMotion> m_LastMotion;
    static constexpr const char* kViewFile = "entities/figure/EntityFigure.qml";
    WorldView m_View{kViewFile};
};
