/*
 * Sorts long taps on board objects into fighters and tiles, shows the details and then raises
 * OnDetailsOpened with the kind that was opened. The end of the press hides the tooltip but does
 * not touch a fighter's panel.
 */
#include "hud/inspection/MatchStatsUI.h"

#include "board/taps/TargetLongTap.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntity.h"
#include "foundation/tooltips/TooltipUI.h"
#include "hud/inspection/MatchEntityStatsUI.h"
#include "items/ores/Ore.h"
#include "match/ores/MatchOres.h"

void MatchStatsUI::OnCreate() {
    const Ref<TargetLongTap> longTaps = Find<TargetLongTap>();
    longTaps->OnTargetLongTapped.Subscribe(this, &MatchStatsUI::OnTargetLongTapped);
    longTaps->OnUp.Subscribe(this, [] { Find<TooltipUI>()->Hide(); });
}

void MatchStatsUI::OnTargetLongTapped(SceneObject& target) {
    if (const Ref<IEntity> entity = target.Get<IEntity>())
        ShowEntityUI(*entity);
    else if (const Hex* hex = Find<HexMapCreator>()->GetHex(target))
        ShowHexUI(*hex, target.Position());
}

void MatchStatsUI::ShowEntityUI(const IEntity& entity) {
    Find<MatchEntityStatsUI>()->Show(entity);
    OnDetailsOpened.Raise(true);
}

void MatchStatsUI::ShowHexUI(const Hex& hex, Vec2 position) {
    const HexDataType& kind = hex.Data();
    // Plain and untargetable tiles return before the event, so its listeners hear only of details
    // that were shown.
    if (kind.Id == HexDataTypes::BaseHexId || !hex.IsTargetable())
        return;

    const Ref<MatchOres> ores = Find<MatchOres>();
    // Ore on the tile lends the tooltip its name, but the details remain those of the tile.
    const Ore* ore = ores ? ores->GetOreOnHex(hex.GetID()) : nullptr;
    Find<TooltipUI>()->Show(ore ? ore->Name : kind.Name, kind.GetBulletedDetails(), Rarity::Common,
                            Rect{Camera::Main().WorldToScreen(position)});
    OnDetailsOpened.Raise(false);
}
