#pragma once

#include "board/tiles/EnvironmentType.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <vector>

class ContentNode;
class Hex;

/// One backdrop that may stand behind a board of its environment.
struct BackgroundData {
    EnvironmentType EnvType = EnvironmentType::Any;
    std::string Background;

    explicit BackgroundData(const ContentNode& node);
};

/// The ground shown below the edge tiles of a board of its environment.
struct UndergroundData {
    EnvironmentType EnvType = EnvironmentType::Any;
    std::string UndergroundSprite;

    explicit UndergroundData(const ContentNode& node);
};

/// The backdrops and undergrounds of every environment, from content/match/backgrounds.json.
struct MatchBackgrounds {
    std::vector<BackgroundData> Backgrounds;
    std::vector<UndergroundData> HexUndergrounds;

    MatchBackgrounds();
    explicit MatchBackgrounds(const ContentNode& file);
};

/// Dresses the match in a backdrop that fits the map's environment, and the board's edges in its underground.
class MatchBackground : public Component {
public:
    MatchBackground();
    explicit MatchBackground(MatchBackgrounds data) : m_Data(std::move(data)) {}

    /// Whether the running mode leaves the undergrounds out of the board's placing.
    static bool HideAllUndergrounds();

    EnvironmentType Environment() const { return m_Environment; }
    void SetEnvironment(EnvironmentType environment) { m_Environment = environment; }

    /// A random one of the environment's backdrops; the first of all when it has none.
    const std::string& GetBackground(EnvironmentType environment) const;
    /// In list order.
    std::vector<const BackgroundData*> GetBackgrounds(EnvironmentType environment) const;
    /// The environment's own, else that of `Any`, else the first; empty when there are none.
    std::string GetHexUnderground(EnvironmentType environment) const;
    /// Only the front row and the two side columns show what lies below the board.
    bool HideUnderground(const Hex* hex) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void CreateBackground();
    void DressBoardEdges();

    MatchBackgrounds m_Data;
    EnvironmentType m_Environment = EnvironmentType::Any;
    ui::View m_View{"match/background/MatchBackground.qml", ui::Layer::Backdrop};
};
