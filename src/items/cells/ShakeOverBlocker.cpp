/*
 * Starts a panel's shake and leaves the caller to call End.
 */
#include "items/cells/ShakeOverBlocker.h"

#include "foundation/audio/GameAudio.h"

void ShakeOverBlocker::Begin(std::string_view sound) {
    m_Blocker.SetVisible(true);
    m_Shake.Play();
    GameAudio::PlaySound(sound);
}
