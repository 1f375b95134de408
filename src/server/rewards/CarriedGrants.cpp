#include "server/rewards/CarriedGrants.h"

#include <algorithm>

namespace server {
namespace {

constexpr size_t kMaxGrants = 64;
constexpr const char* kGrantsField = "grants";

/// The functions that carry grants, which no grant may call again.
constexpr const char* kCarriers[] = {BackendFunctions::OpenChests, BackendFunctions::OpenEggs,
                                     BackendFunctions::PurchaseSkill, BackendFunctions::ClaimAdventureRegionReward};

} // namespace

bool CarriedGrants::IsCarried() const {
    return m_Call.Args().Has(kGrantsField);
}

Json CarriedGrants::Run() const {
    Json answers = Json::array();
    if (!IsCarried())
        return answers;
    for (const Arguments& grant : m_Call.Args().Records(kGrantsField, kMaxGrants)) {
        const std::string function = grant.Text("function");
        Require(std::ranges::none_of(kCarriers, [&](const char* carrier) { return function == carrier; }),
                BackendErrorCode::NotAllowed, "A grant cannot carry grants of its own");
        answers.push_back(
            m_Call.RunForCaller(function, grant.Has("arguments") ? grant.Field("arguments") : Json::object()));
    }
    return answers;
}

Json CarriedGrants::RunInto(Json answer) const {
    answer["Grants"] = Run();
    return answer;
}

} // namespace server
