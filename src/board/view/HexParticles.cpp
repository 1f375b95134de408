#include "board/view/HexParticles.h"

#include "board/BoardControls.h"
#include "board/tiles/HexDataType.h"
#include "board/view/BoardOrder.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Random.h"
#include "engine/world/WorldView.h"
#include "foundation/settings/GamePreferences.h"

void HexParticles::OnStart() {
    if (!GamePreferences::IsTileEffectsEnabled())
        return;
    const float interval = BoardControls::Get().ParticleInterval;
    Every(interval, interval, [this] {
        m_Launch.Stop();
        m_Launch = Start(LaunchParticles());
    });
}

Routine HexParticles::LaunchParticles() {
    const BoardControls& controls = BoardControls::Get();
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    std::vector<Hex*> hexes = board->GetHexMap().GetHexes();
    Looks().Shuffle(hexes);

    int launched = 0;
    for (const Hex* hex : hexes) {
        const std::string& sprite = hex->Data().Visuals.Particle;
        if (sprite.empty() || Looks().Value() > controls.ParticleChance)
            continue;
        const Vec2 position = board->GetCenterPosition(*hex);
        WorldEffect::Play("board/view/HexParticle.qml", position,
                          {{"sprite", sprite}, {"z", BoardOrder::Standing(position.Y)}});
        if (++launched == controls.MaxParticles)
            break;
        co_await Seconds(1);
    }
}
