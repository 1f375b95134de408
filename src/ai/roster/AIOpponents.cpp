/*
 * Loads the roster of opponent templates from a content file and answers queries on it by league,
 * by name and by highest Elo. The constructor alone fills the list; the queries are const and
 * leave it as it is.
 */
#include "ai/roster/AIOpponents.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

AIOpponents::AIOpponents() {
    const ContentNode file = Content::Load("ai/opponents.json");
    for (const ContentNode& id : file.Items())
        m_PossibleOpponents.push_back(&AIEntityTemplate::Read(id));
    if (m_PossibleOpponents.empty())
        file.Fail("the roster is empty");
}

const AIOpponents& AIOpponents::Get() {
    return Content::Catalog<AIOpponents>();
}

const AIEntityTemplate& AIOpponents::GetRandomOpponent(League league) const {
    // A copy of the pointers, so that erasing the other leagues leaves the roster itself whole for
    // the fallback and for later calls.
    std::vector<const AIEntityTemplate*> candidates = m_PossibleOpponents;
    std::erase_if(candidates, [=](const AIEntityTemplate* opponent) { return opponent->League != league; });
    return candidates.empty() ? *m_PossibleOpponents.back() : *Dice().Pick(candidates);
}

int AIOpponents::GetHighestEloOpponent() const {
    int highest = 0;
    for (const AIEntityTemplate* opponent : m_PossibleOpponents)
        highest = std::max(highest, opponent->MinElo);
    return highest;
}

const AIEntityTemplate* AIOpponents::GetOpponent(std::string_view name) const {
    const auto found = std::ranges::find(m_PossibleOpponents, name, &AIEntityTemplate::Name);
    if (found != m_PossibleOpponents.end())
        return *found;
    Log::Warning("No opponent found with name: {}", name);
    return nullptr;
}
