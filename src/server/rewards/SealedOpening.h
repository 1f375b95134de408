#pragma once

#include "server/frame/Context.h"

#include <functional>

namespace server {

/// Opens chests or eggs in two calls, so that whenever the game ends, each one is either still sealed or wholly
/// granted. The first call draws what the next ones hold and keeps the draws; the second takes them, credits what the
/// server grants and runs the game's own grants of the rest (a locked skill, a pet of the drawn rarity) in one
/// transaction. A game that ends in between finds the same draws at its next opening, so ending it rolls nothing again.
class SealedOpening {
public:
    using Draw = std::function<Json()>;
    /// Makes the answer of the draws of several items.
    using Join = std::function<Json(const std::vector<Json>&)>;
    /// Credits what the server grants of the opened items, given their joined draws.
    using Credit = std::function<void(const Json&)>;

    /// `countKey` is the read-only record of how many are owned.
    SealedOpening(Context& call, std::string countKey, int amount);

    /// The whole call: what the next items hold or, when the call carries the game's grants, what the items that it
    /// opened held, with the grants' answers as "Grants". Null when too few are owned.
    Json Answer(const Draw& draw, const Join& join, const Credit& credit);

    /// Whether the call carries the game's grants, and so takes the items.
    bool IsSettling() const;

private:
    bool IsOwned() const;
    /// The draws of the next items, drawing those that are missing in order.
    std::vector<Json> Peek(const Draw& draw);
    struct Opened {
        /// For the caller to credit.
        std::vector<Json> Draws;
        /// The answers of the game's grants, in order, for the game to hand on.
        Json GrantAnswers = Json::array();
    };
    /// Takes the items and runs the game's grants. None when too few are owned, and then nothing changes.
    std::optional<Opened> Settle(const Draw& draw);

    Context& m_Call;
    std::string m_CountKey;
    std::string m_DrawsKey;
    int m_Amount;
};

} // namespace server
