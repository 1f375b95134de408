#include "server/rewards/SealedOpening.h"

#include "server/rewards/CarriedGrants.h"
#include "server/rewards/Stocks.h"

namespace server {

SealedOpening::SealedOpening(Context& call, std::string countKey, int amount)
    : m_Call(call), m_CountKey(std::move(countKey)), m_DrawsKey("draws_" + m_CountKey), m_Amount(amount) {}

Json SealedOpening::Answer(const Draw& draw, const Join& join, const Credit& credit) {
    if (!IsSettling())
        return IsOwned() ? join(Peek(draw)) : Json(nullptr);
    const std::optional<Opened> opened = Settle(draw);
    if (!opened)
        return nullptr;
    Json answer = join(opened->Draws);
    credit(answer);
    answer["Grants"] = opened->GrantAnswers;
    return answer;
}

bool SealedOpening::IsSettling() const {
    return CarriedGrants(m_Call).IsCarried();
}

bool SealedOpening::IsOwned() const {
    return m_Call.Caller().ReadOnlyData().GetInt(m_CountKey) >= m_Amount;
}

std::vector<Json> SealedOpening::Peek(const Draw& draw) {
    Records store = m_Call.Caller().InternalData();
    Json draws = store.GetJson(m_DrawsKey, Json::array());
    if (!draws.is_array())
        draws = Json::array();
    const bool isShort = draws.size() < static_cast<size_t>(m_Amount);
    while (draws.size() < static_cast<size_t>(m_Amount))
        draws.push_back(draw());
    if (isShort)
        store.SetJson(m_DrawsKey, draws);
    return {draws.begin(), draws.begin() + m_Amount};
}

std::optional<SealedOpening::Opened> SealedOpening::Settle(const Draw& draw) {
    Opened opened{Peek(draw)};
    if (!TryTakeCount(m_Call.Caller(), m_CountKey, m_Amount))
        return std::nullopt;
    Records store = m_Call.Caller().InternalData();
    Json draws = store.GetJson(m_DrawsKey, Json::array());
    draws.erase(draws.begin(), draws.begin() + m_Amount);
    draws.empty() ? store.Remove(m_DrawsKey) : store.SetJson(m_DrawsKey, draws);
    opened.GrantAnswers = CarriedGrants(m_Call).Run();
    return opened;
}

} // namespace server
