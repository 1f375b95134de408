/*
 * Fills the two rating rows, ordered by the result and not by who the player is, and shows the
 * view. Any result other than a win or a loss puts the player in the first row.
 */
#include "hud/finish/MatchEndEloUI.h"

#include <fmt/format.h>

namespace {

ui::Props Line(const std::string& name, int rating, const std::string& change) {
    return {{"name", fmt::format("{} ({})", name, rating)}, {"change", "Change: " + change}};
}

} // namespace

void MatchEndEloUI::Show(MatchResult result, const RatingChange& player, const RatingChange& opponent) {
    if (result == MatchResult::Win || result == MatchResult::Lose) {
        const RatingChange& winner = result == MatchResult::Win ? player : opponent;
        const RatingChange& loser = result == MatchResult::Win ? opponent : player;
        // On a loss with the opponent going from 1010 to 1025 and the player from 1000 to 985, the
        // rows read +15 and -15.
        m_View.Set({{"winner", Line(winner.Name, winner.After, fmt::format("{:+}", winner.After - winner.Before))},
                    {"loser", Line(loser.Name, loser.After, std::to_string(loser.After - loser.Before))}});
    } else {
        m_View.Set(
            {{"winner", Line(player.Name, player.After, "0")}, {"loser", Line(opponent.Name, opponent.Before, "+0")}});
    }
    m_View.Set("draw", result == MatchResult::Draw);
    m_View.Show();
}
