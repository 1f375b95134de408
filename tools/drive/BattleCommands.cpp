/*
 * Adds the `hex` target and the `fight` command to the driver. A hex id becomes canvas pixels by
 * way of the board and the camera; a fight waits for a match, hands it to the AI and from then on
 * taps only stories and cards.
 */
#include "board/grid/HexMetrics.h"
#include "board/view/HexMapCreator.h"
#include "drive/AutoFight.h"
#include "drive/Choices.h"
#include "engine/world/Camera.h"
#include "match/referee/MatchState.h"

namespace {

constexpr float kLongestFightSeconds = 3600;

std::optional<Vec2> LocateHex(const std::string& hexId) {
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    const Hex* hex = board ? board->GetHex(hexId) : nullptr;
    return hex ? std::optional(Camera::Main().WorldToScreen(HexMetrics::GetPosition(hex->Coordinates))) : std::nullopt;
}

void Fight(Driver& driver, const DriveArguments& arguments) {
    // The match must be running before AutoFight is made, since its constructor subscribes to the
    // MatchState it finds.
    driver.Until([] { return Find<MatchState>() && Find<MatchState>()->IsMatchStarted(); }, "a match to start");
    AutoFight fight;
    const auto isTargetShown = [&] { return !arguments.empty() && driver.Find(WordAt(arguments, 1)); };
    UntilTakingCards(
        driver, [&] { return fight.HasEnded() || isTargetShown(); }, "the match to end", kLongestFightSeconds);
    // The wait also ends with the match, so the target is looked for once more.
    if (!arguments.empty() && !isTargetShown())
        throw DriveFailure("the match ended first");
}

const DriveTarget kHex("hex", LocateHex);
const DriveCommand kFight("fight [until TARGET]", "let the AI play the hero until the match ends, or that shows",
                          Fight);

} // namespace
