/*
 * Fills one modal panel with the details of a fighter, anew at each Show. The member lists behind
 * the gear and orb rows are rebuilt together with those rows, so the index that a press or tap
 * sends back picks the matching entry. Duelist data is stored separately by fighter id and is read
 * the next time the panel is shown. Close and the end of a scale-down transition both hide the
 * panel, but of the two only Close also puts the skill card away.
 */
#include "hud/inspection/MatchEntityStatsUI.h"

#include "board/grid/Hex.h"
#include "board/tiles/HexDataType.h"
#include "engine/core/Enum.h"
#include "engine/text/Markup.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/equipment/EntityEquipment.h"
#include "entities/figure/EntityFigure.h"
#include "entities/figure/Sides.h"
#include "entities/orbs/EntityEquipmentOrbs.h"
#include "entities/pet/EntityPet.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "foundation/tooltips/TooltipUI.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "hero/avatars/Avatars.h"
#include "hud/inspection/EntityDataWorldUI.h"
#include "hud/skillbar/PlayerSkillsUI.h"
#include "items/cells/InventoryItemUI.h"
#include "match/referee/MatchState.h"
#include "skills/text/SkillStringUtility.h"

namespace {

// Gear is shown for the main player, and in a multiplayer match against bots also for fighters
// that must be killed. The gear and orb rows both follow this.
bool ShowsEquipment(const IEntity& entity) {
    return entity.IsMainPlayer() || (MatchState::IsBotMultiplayer() && entity.MustKill());
}

} // namespace

void MatchEntityStatsUI::OnCreate() {
    m_Equipment.On("held", this, &MatchEntityStatsUI::OnItemPressed);
    m_Orbs.On("chosen", this, [this](int index) {
        if (index >= 0 && index < std::ssize(m_WornOrbs))
            m_PassiveDetails.ShowDetails(*m_WornOrbs[index]);
    });
    // The tile guide's closing takes the panel with it.
    Find<UITransition>()->OnTransitionFinished.Subscribe(this, [this](int id) {
        if (id == TransitionID::ScaleDownTransitionID)
            Hide();
    });
}

// The fighter must stand on a tile, whose name and details are read here too.
void MatchEntityStatsUI::Show(const IEntity& entity) {
    // Sides are told from my living fighter. Without one, Self is passed, which gets the neutral
    // "#ffffff".
    const std::string nameColor = Find<MatchState>()->GetMyAlivePlayerEntity()
                                      ? EntityDataWorldUI::GetTargetColor(SideOf(entity))
                                      : EntityDataWorldUI::GetTargetColor(TargetType::Self);
    const HexDataType& tile = entity.GetHex()->Data();
    // The name is escaped before the colour goes around it, so that characters in it are not read
    // as markup.
    m_View.Set({{"title", SkillStringUtility::GetColoredString(Markup::Escape(entity.GetName()), nameColor)},
                {"gearScore", entity.GetStats()->GetGearScore()},
                {"tileName", tile.Name},
                {"tileDetails", tile.GetBulletedDetails()}});
    ShowProfile(entity);
    ShowStats(entity);
    ShowEquipment(entity);
    ShowOrbs(entity);
    m_Statuses.Show(entity);
    HideHeldSkillCard();
    ShowDialog();
    ShowFigure(entity);
    GameAudio::PlaySound("panel-open");
}

void MatchEntityStatsUI::Close() {
    HideHeldSkillCard();
    Hide();
}

void MatchEntityStatsUI::HideHeldSkillCard() {
    if (const Ref<PlayerSkillsUI> skillBar = Find<PlayerSkillsUI>())
        skillBar->HideCard();
}

void MatchEntityStatsUI::ShowProfile(const IEntity& entity) {
    const auto duelist = m_Duelists.find(entity.GetId());
    const bool isDuelist = duelist != m_Duelists.end();
    const Ref<Avatars> avatars = Find<Avatars>();

    const AvatarItem* avatar = nullptr;
    // A registered duelist's avatar comes first, then the selected one if the fighter's side is
    // Self. Otherwise the pointer stays null and the portrait is the fighter's head without a
    // frame.
    if (isDuelist)
        avatar = &Avatars::GetAvatar(duelist->second.AvatarId);
    else if (avatars && SideOf(entity) == TargetType::Self)
        avatar = avatars->SelectedAvatar;

    m_View.Set({{"portrait", avatar ? avatar->Icon : entity.GetHeadSprite()},
                {"portraitFrame", avatar ? Avatars::GetAvatarFrame(avatar->Rarity) : ""},
                {"elo", isDuelist ? std::to_string(duelist->second.Elo) : ""}});
}

void MatchEntityStatsUI::ShowFigure(const IEntity& entity) {
    const Ref<EntityFigure> figure = entity.GetFigure();
    const Ref<EntityPet> pet = entity.Get<EntityPet>();
    m_View.Set("pet", pet ? pet->GetPetSprite() : "");
    m_Figure.Set({{"sprite", figure->GetLook().Sprite},
                  {"flies", figure->GetLook().Flies},
                  {"stance", EnumName(figure->GetStance())}});
    m_Figure.Call("play", {"attack"});
}

void MatchEntityStatsUI::ShowStats(const IEntity& entity) {
    std::vector<ui::Props> rows;
    for (const AssetStatIcon icon : EnumValues<AssetStatIcon>()) {
        const std::string value = entity.GetStats()->GetStaticStats().GetMatchStatString(icon, &entity);
        // Stats without a valid text get no row, so a row's position does not identify its icon.
        if (ObscuredStats::IsValidStatString(value))
            rows.push_back({{"name", SpriteAssetUtility::GetIconAndShortName(icon)}, {"value", value}});
    }
    m_Stats.SetRows(rows);
}

void MatchEntityStatsUI::ShowEquipment(const IEntity& entity) {
    const Ref<EntityEquipment> equipment = entity.Get<EntityEquipment>();
    std::vector<ui::Props> rows;
    m_Worn.clear();
    for (const WearableSlot slot : ShowsEquipment(entity) ? EnumValues<WearableSlot>() : std::vector<WearableSlot>()) {
        const WearableItemData* item = equipment ? equipment->GetEquippedItemData(slot) : nullptr;
        // An empty slot still adds an entry to both lists. If only the second slot is empty,
        // m_Worn[1] holds nothing and the third slot's item stays at index 2, matching its row.
        m_Worn.push_back(item ? std::optional(*item) : std::nullopt);
        rows.push_back(item ? InventoryItemUI::Describe(*item) : ui::Props());
    }
    m_Equipment.SetRows(rows);
}

void MatchEntityStatsUI::ShowOrbs(const IEntity& entity) {
    const Ref<EntityEquipmentOrbs> orbs = entity.Get<EntityEquipmentOrbs>();
    // The pointers are not owned here, and are kept for taps that come later.
    m_WornOrbs = orbs && ShowsEquipment(entity) ? orbs->GetOrbs() : std::vector<const PassiveSkill*>();
    std::vector<ui::Props> rows;
    for (const PassiveSkill* orb : m_WornOrbs)
        rows.push_back(PassiveSkillMatchDetailsUI::DescribeItem(*orb));
    m_Orbs.SetRows(rows);
    // The box may still explain an orb of the fighter shown before.
    m_PassiveDetails.HideDetails();
}

void MatchEntityStatsUI::OnItemPressed(int index) {
    // Index 2 looks for the cell "worn2". An empty slot or a cell that cannot be located shows no
    // tooltip.
    const std::optional<Rect> cell = ui::Locate("worn" + std::to_string(index));
    if (const std::optional<WearableItemData>& item = m_Worn.at(index); item && cell)
        Find<TooltipUI>()->Show(item->GetTooltipTitleData(), item->GetTooltipData(), *cell);
}
