#include "board/view/HexParticles.h"

#include "board/BoardControls.h"
#include "board/tiles/HexDataType.h"
#include "board/view/BoardOrder.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/world/WorldView.h"
#include "foundation/settings/GamePreferences.h"

void HexParticles::OnStart() {
    if (!GamePreferences::IsTileEffectsEnabled())
        return;
    const float interval = BoardControls::Get().ParticleInterval;
    // A resting window sleeps through the wait up to the idle clock's tick, on which the first mote comes.
    Every(
        interval, interval, [this] { LaunchParticles(); }, QuietSeconds);
}

namespace {

/// Particles rise from the lower part of a tile.
constexpr Vec2 kParticleOffset{0, -0.8f};

} // namespace

void HexParticles::LaunchParticles() {
    const BoardControls& controls = BoardControls::Get();
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    if (!board->IsMapCreated())
        return;
    std::vector<Hex*> hexes = board->GetHexMap().GetHexes();
    Looks().Shuffle(hexes);

    std::vector<Pick> picks;
    for (Hex* hex : hexes) {
        if (static_cast<int>(picks.size()) >= controls.MaxParticles)
            break;
        if (hex->Data().Id == 0 || Looks().Value() > controls.ParticleChance || hex->Data().Visuals.Particle.empty())
            continue;
        picks.push_back({hex, hex->Data().Id});
    }
    m_Launch.Stop();
    m_Launch = Start(SpawnParticles(std::move(picks)));
}

Routine HexParticles::SpawnParticles(std::vector<Pick> picks) {
    for (const Pick& pick : picks) {
        // A tile whose kind has changed since it was picked has another particle, or none.
        const auto hasChanged = [&pick] { return pick.Tile->Data().Id != pick.KindId; };
        if (hasChanged())
            continue;
        const Vec2 position = Find<HexMapCreator>()->GetPosition(*pick.Tile) + kParticleOffset;
        WorldEffect::Play("board/view/HexParticle.qml", position,
                          {{"sprite", pick.Tile->Data().Visuals.Particle},
                           {"z", BoardOrder::Standing(position.Y, Find<HexMapCreator>()->GetForeshortening())}},
                          Find<HexMapCreator>()->GetHexGO(pick.Tile));
        // A resting window sleeps through the wait up to the idle clock's tick, on which the next mote comes.
        co_await QuietSeconds(1);
    }
}
