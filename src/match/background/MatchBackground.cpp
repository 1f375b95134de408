/*
 * Chooses the backdrop and the sprites below the board's edge tiles by the environment of the map.
 * The lists are read from the content file, and each component keeps its own copy in m_Data.
 * OnCreate stores the environment and waits for the map, OnStart shows the backdrop, and the tiles
 * are dressed as soon as the map exists. The backdrop is picked at random once, in
 * CreateBackground, while the underground follows fixed rules.
 */
#include "match/background/MatchBackground.h"

#include "board/state/HexMapState.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "modes/unlocks/GameModeTracker.h"

BackgroundData::BackgroundData(const ContentNode& node)
    : EnvType(node.Get<EnvironmentType>("Environment")), Background(node["Background"].Sprite()) {}

UndergroundData::UndergroundData(const ContentNode& node)
    : EnvType(node.Get<EnvironmentType>("Environment")), UndergroundSprite(node["Sprite"].Sprite()) {}

MatchBackgrounds::MatchBackgrounds() : MatchBackgrounds(Content::Load("match/backgrounds.json")) {}

MatchBackgrounds::MatchBackgrounds(const ContentNode& file) {
    Backgrounds = file.Get<std::vector<BackgroundData>>("Backgrounds");
    HexUndergrounds = file.Get<std::vector<UndergroundData>>("Undergrounds");
    // GetBackground falls back on the first entry, so an empty list must not get past loading.
    if (Backgrounds.empty())
        file["Backgrounds"].Fail("a match needs at least one backdrop");
    // Has to stay behind the reads above, since a field counts as unread until then.
    file.RejectUnreadFields();
}

MatchBackground::MatchBackground() : m_Data(Content::Catalog<MatchBackgrounds>()) {}

bool MatchBackground::HideAllUndergrounds() {
    const GameMode mode = GameModeTracker::Mode();
    return mode != GameMode::Challenge && mode != GameMode::Multiplayer_Classic && mode != GameMode::Multiplayer_Bot;
}

void MatchBackground::OnCreate() {
    m_Environment = Find<HexMapState>()->GetEnvType();
    Find<HexMapCreator>()->OnHexMapCreated.Subscribe(this, &MatchBackground::DressBoardEdges);
}

void MatchBackground::OnStart() {
    CreateBackground();
    // The map may be created before this component subscribes, in which case the event is missed
    // and this check makes up for it. Dressing the tiles twice does no harm, as the same sprites
    // are set again.
    if (Find<HexMapCreator>()->IsMapCreated())
        DressBoardEdges();
}

void MatchBackground::CreateBackground() {
    m_View.Set("sprite", GetBackground(m_Environment));
    m_View.Show();
}

void MatchBackground::DressBoardEdges() {
    // The modes that hide the undergrounds show the board 0.2 lower instead.
    const std::string sprite = HideAllUndergrounds() ? std::string() : GetHexUnderground(m_Environment);
    for (const Ref<HexComponent>& hex : Find<HexMapCreator>()->GetHexComponents()) {
        if (hex)
            hex->SetUnderground(HideUnderground(&hex->GetHex()) ? std::string() : sprite);
    }
}

// The reference points into m_Data, so it is good only as long as this component lives. With
// several fitting backdrops, two calls may return different ones.
const std::string& MatchBackground::GetBackground(EnvironmentType environment) const {
    const std::vector<const BackgroundData*> fitting = GetBackgrounds(environment);
    return fitting.empty() ? m_Data.Backgrounds.front().Background : Looks().Pick(fitting)->Background;
}

std::vector<const BackgroundData*> MatchBackground::GetBackgrounds(EnvironmentType environment) const {
    std::vector<const BackgroundData*> fitting;
    for (const BackgroundData& background : m_Data.Backgrounds) {
        if (background.EnvType == environment)
            fitting.push_back(&background);
    }
    return fitting;
}

std::string MatchBackground::GetHexUnderground(EnvironmentType environment) const {
    const auto& undergrounds = m_Data.HexUndergrounds;
    if (undergrounds.empty())
        return {};
    for (const EnvironmentType wanted : {environment, EnvironmentType::Any}) {
        // With several entries for one environment, the first in the list wins.
        const auto found = std::ranges::find(undergrounds, wanted, &UndergroundData::EnvType);
        if (found != undergrounds.end())
            return found->UndergroundSprite;
    }
    return undergrounds.front().UndergroundSprite;
}

// On a board of 7 columns the last one is 6: the tile at row 2, column 3 is hidden, while row 0,
// column 3 and row 2, column 6 keep their sprite. A null tile is not hidden.
bool MatchBackground::HideUnderground(const Hex* hex) const {
    if (!hex)
        return false;
    const int lastColumn = Find<HexMapCreator>()->GetHexMap().Columns() - 1;
    return hex->GetRow() != 0 && hex->GetColumn() != 0 && hex->GetColumn() != lastColumn;
}
