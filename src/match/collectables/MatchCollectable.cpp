/*
 * Puts a pick-up's sprite on its tile and ends it in a burst. `OnCreate` places the object before
 * the view follows it, and `Vanish` plays the burst at the object's position before destroying
 * that object.
 */
#include "match/collectables/MatchCollectable.h"

#include "board/view/BoardOrder.h"
#include "board/view/HexMapCreator.h"

void MatchCollectable::OnCreate() {
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    const Vec2 position = board->GetCenterPosition(Tile);
    Object().SetPosition(position);
    m_View.Set({{"sprite", Kind.Sprite}, {"ramp", Kind.Ramp}});
    m_View.SetOrder(BoardOrder::Standing(position.Y, board->GetForeshortening()));
    m_View.Follow(Object());
}

void MatchCollectable::Vanish() {
    WorldEffect::Play("match/collectables/CollectableBurst.qml", Object().Position(),
                      {{"sprite", Kind.Sprite}, {"ramp", Kind.Ramp}, {"z", BoardOrder::kEffects}});
    Object().Destroy();
}
