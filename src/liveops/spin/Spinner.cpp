/*
 * Picks the prize first and then animates the wheel towards it, so the animation has no influence
 * on the result. Spin returns the prize at once, while Turn runs over the following frames and
 * raises OnSpinFinished at the end.
 */
#include "liveops/spin/Spinner.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullTurn = 360;
constexpr int kMinTurns = 2;
constexpr int kMaxTurns = 5;

float SmoothStep(float x) {
    return x * x * (3 - 2 * x);
}

std::optional<int> DrawValue(const std::vector<WeightedSpin>& spins) {
    std::vector<int> lots;
    // Each value enters once per unit of weight: weights 3 and 1 give four lots, so the first wins
    // 3 times in 4. Weight 0 is never drawn.
    for (const WeightedSpin& spin : spins)
        lots.insert(lots.end(), std::max(0, spin.Weight), spin.Value);
    return lots.empty() ? std::nullopt : std::optional(Dice().Pick(lots));
}

size_t FindPrize(const std::vector<WeightedSpin>& spins, int value) {
    return std::ranges::find(spins, value, &WeightedSpin::Value) - spins.begin();
}

} // namespace

std::optional<WeightedSpin> Spinner::Spin(const std::vector<WeightedSpin>& spins) {
    const std::optional<int> value = m_IsSpinning ? std::nullopt : DrawValue(spins);
    if (!value)
        return std::nullopt;
    const size_t index = FindPrize(spins, *value);
    const int turns = Looks().Range(kMinTurns, kMaxTurns + 1);
    // With 8 prizes, index 3 and 2 turns, the target is 720 + 45 * 3 = 855 degrees; at 3 seconds
    // per turn that takes 6 seconds.
    Start(Turn(turns * kFullTurn + kFullTurn / spins.size() * index, m_SecondsPerTurn * turns, spins[index]));
    return spins[index];
}

Routine Spinner::Turn(float targetAngle, float seconds, WeightedSpin prize) {
    m_IsSpinning = true;
    // Drops the full turns of the last spin: 855 becomes 135, where the wheel visibly rests. The
    // new target is at least 720, so it turns forward.
    const float initialAngle = std::fmod(m_Angle, kFullTurn);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        // Easing twice makes the start and stop gentler: a quarter of the way through the time,
        // the wheel has covered about 7% of the distance.
        OnTurned.Raise(std::lerp(initialAngle, targetAngle, SmoothStep(SmoothStep(elapsed / seconds))));
        co_await NextFrame();
    }
    // The loop ends without reaching the exact target, so it is set here. The flag is cleared
    // before the events, so subscribers see a wheel at rest.
    m_Angle = targetAngle;
    m_IsSpinning = false;
    OnTurned.Raise(targetAngle);
    OnSpinFinished.Raise(prize);
}
