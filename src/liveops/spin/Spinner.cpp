#include "liveops/spin/Spinner.h"

#include "engine/core/Random.h"

#include <cmath>

namespace {

constexpr float kFullTurn = 360;
constexpr int kMinTurns = 2;
constexpr int kMaxTurns = 5;

float SmoothStep(float x) {
    return x * x * (3 - 2 * x);
}

// Each prize is a lot of its own rather than a number that prizes may share: two prizes sharing one would both stop the
// wheel on the first of them, and the second, shown on the wheel and given a weight, could never be won.
std::optional<size_t> DrawIndex(const std::vector<WeightedSpin>& spins) {
    std::vector<size_t> lots;
    for (size_t index = 0; index < spins.size(); ++index)
        lots.insert(lots.end(), std::max(0, spins[index].Weight), index);
    return lots.empty() ? std::nullopt : std::optional(Dice().Pick(lots));
}

} // namespace

std::optional<WeightedSpin> Spinner::Spin(const std::vector<WeightedSpin>& spins) {
    const std::optional<size_t> index = m_IsSpinning ? std::nullopt : DrawIndex(spins);
    if (!index)
        return std::nullopt;
    const int turns = Looks().Range(kMinTurns, kMaxTurns + 1);
    Start(Turn(turns * kFullTurn + kFullTurn / spins.size() * *index, m_SecondsPerTurn * turns, spins[*index]));
    return spins[*index];
}

Routine Spinner::Turn(float targetAngle, float seconds, WeightedSpin prize) {
    m_IsSpinning = true;
    const float initialAngle = std::fmod(m_Angle, kFullTurn);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        OnTurned.Raise(std::lerp(initialAngle, targetAngle, SmoothStep(SmoothStep(elapsed / seconds))));
        co_await NextFrame();
    }
    m_Angle = targetAngle;
    m_IsSpinning = false;
    OnTurned.Raise(targetAngle);
    OnSpinFinished.Raise(prize);
}
