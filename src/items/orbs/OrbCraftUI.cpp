/*
 * Plays the crafting animation with its two sounds, then hides itself.
 */
#include "items/orbs/OrbCraftUI.h"

#include "foundation/audio/GameAudio.h"
#include "items/orbs/OrbsHelper.h"
#include "skills/passives/PassiveSkill.h"

namespace {

constexpr float kSecondsToBurst = 0.8f;

} // namespace

void OrbCraftUI::Craft(const PassiveSkill& orb) {
    m_View.Set(
        {{"orb", OrbsHelper::Describe(&orb)}, {"name", orb.PassiveName}, {"rarity", static_cast<int>(orb.Rarity)}});
    // A second craft during the animation starts over; the earlier run would otherwise go on to
    // hide the view under the new one.
    StopAllRoutines();
    Start(Play());
}

Routine OrbCraftUI::Play() {
    m_View.Show();
    GameAudio::PlaySound("craft");
    m_Animation.Play();
    co_await Seconds(kSecondsToBurst);
    GameAudio::PlaySound("craft-done");
    co_await m_Animation.Finished();
    m_View.Hide();
}
