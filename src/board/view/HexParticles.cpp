#include "board/view/HexParticles.h"

#include "board/BoardControls.h"
#include "board/tiles/HexDataType.h"
#include "board/view/BoardOrder.h"
#include "board/view/HexMapCreator.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/Display.h"
#include "engine/world/WorldView.h"
#include "foundation/settings/GamePreferences.h"

void HexParticles::OnStart() {
    if (!GamePreferences::IsTileEffectsEnabled())
        return;
    const float interval = BoardControls::Get().ParticleInterval;
    // Picking the tiles shows nothing: the motes wait for the idle clock's tick.
    Every(
        interval, interval, [this] { LaunchParticles(); }, QuietSeconds);
}

namespace {

/// Particles rise from the lower part of a tile.
constexpr Vec2 kParticleOffset{0, -0.8f};

/// Until the frame that ends on a tick of the idle clock: a particle that starts there is drawn with what idles on
/// the board, where one that starts between two ticks has a still board drawn again for itself.
Wait NextIdleTick() {
    return Until([] {
        const ui::Display* display = Engine::Current().Display();
        return !display || display->FramesToNextIdleTick() == 1;
    });
}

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
        // The motes show nothing before the idle clock's next tick, so they are made in the frame that ends on it:
        // made between two ticks, they would have a still board drawn again for nothing. The next pick still comes a
        // second after this one was due.
        const double due = Time::Now();
        co_await NextIdleTick();
        if (hasChanged())
            continue;
        const Vec2 position = Find<HexMapCreator>()->GetPosition(*pick.Tile) + kParticleOffset;
        WorldEffect::Play("board/view/HexParticle.qml", position,
                          {{"sprite", pick.Tile->Data().Visuals.Particle}, {"z", BoardOrder::Standing(position.Y)}},
                          Find<HexMapCreator>()->GetHexGO(pick.Tile));
        co_await QuietSeconds(static_cast<float>(1 - (Time::Now() - due)));
    }
}
