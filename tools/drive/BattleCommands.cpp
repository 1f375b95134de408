#include "ai/control/AIControllerPlayer.h"
#include "board/grid/HexMetrics.h"
#include "board/view/HexMapCreator.h"
#include "drive/Driver.h"
#include "engine/world/Camera.h"
#include "match/referee/MatchState.h"

namespace {

constexpr float kLongestFightSeconds = 3600;

std::optional<Vec2> LocateHex(const std::string& hexId) {
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    const Hex* hex = board ? board->GetHex(hexId) : nullptr;
    return hex ? std::optional(Camera::Main().WorldToScreen(HexMetrics::GetPosition(hex->Coordinates))) : std::nullopt;
}

// Goes to the fighters directly, since not every mode offers the auto-play switch and the switch is remembered.
void HandHeroesToAI() {
    for (const Ref<AIControllerPlayer>& controller : FindAll<AIControllerPlayer>()) {
        if (!controller->IsPlaying())
            controller->RefreshAutoPlay();
    }
}

void Fight(Driver& driver, const DriveArguments&) {
    driver.Until([] { return Find<MatchState>() && Find<MatchState>()->IsMatchStarted(); }, "a match to start");
    const Ref<MatchState> match = Find<MatchState>();
    Tracked listener;
    bool hasEnded = false;
    match->OnMatchEnded.Subscribe(&listener, [&] { hasEnded = true; });
    match->OnAfterTurnChanged.Subscribe(&listener, HandHeroesToAI);
    HandHeroesToAI();
    driver.Until([&] { return hasEnded || !match || match->IsMatchOver(); }, "the match to end", kLongestFightSeconds);
}

const DriveTarget kHex("hex", LocateHex);
const DriveCommand kFight("fight", "let the AI play the hero until the match ends", Fight);

} // namespace
