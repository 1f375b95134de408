#include "foundation/transitions/HexTransition.h"

#include "foundation/audio/GameAudio.h"

void HexTransition::OnCreate() {
    m_Container.Hide();
}

void HexTransition::Launch(bool fadeIn, int id) {
    m_Running.Stop();
    m_Running = Start(Play(fadeIn, id));
}

Routine HexTransition::Play(bool fadeIn, int id) {
    m_IsLaunching = true;
    m_Container.Show();
    GameAudio::PlaySound("cover");
    co_await (fadeIn ? m_SplitIn : m_SplitOut).PlayToEnd();
    // Settled before anyone is told: a listener that starts the next cover would otherwise have it hidden at once.
    m_IsLaunching = false;
    if (!fadeIn)
        m_Container.Hide();
    OnTransitionFinished.Raise(id);
}
