/*
 * Ends effects by switching their object off after a wait, or by destroying it once it is
 * disabled.
 */
#include "foundation/effects/EffectLifetime.h"

void DisableAfterSeconds::OnEnable() {
    // A count already running is not restarted.
    if (m_isPlaying)
        return;
    m_isPlaying = true;
    m_Wait = After(static_cast<float>(m_Seconds), [this] {
        Object().SetActive(false);
        m_isPlaying = false;
    });
}

void DisableAfterSeconds::OnDisable() {
    m_Wait.Stop();
    Object().SetActive(false);
    m_isPlaying = false;
}

void DestroyOnDisable::OnDisable() {
    if (!Object().IsDestroyed())
        Object().Destroy();
}
