/*
 * Does the arithmetic, reading and writing of a stat block through one table of its fields.
 * ForEachField hands each table entry to a visitor, so a stat added to the table takes part in
 * sums, content, JSON and GetStatsData at once. MaxSummons stays outside the table and is only
 * read from content.
 */
#include "entities/stats/ObscuredStats.h"

#include "engine/content/Content.h"

#include <nlohmann/json.hpp>
#include <variant>

namespace {

/// One value of the block, and its name in content and records.
struct Field {
    Stat Kind;
    const char* Key;
    // Points to either an int or a float member, so visitors must compile for both.
    std::variant<int ObscuredStats::*, float ObscuredStats::*> Member;
};

// The order here is the order of the entries that GetStatsData returns.
const Field kFields[] = {
    {Stat::AP, "AP", &ObscuredStats::MaxAP},
    {Stat::MP, "MP", &ObscuredStats::MaxMP},
    {Stat::HP, "HP", &ObscuredStats::MaxHP},
    {Stat::Healing, "Healing", &ObscuredStats::Healing},
    {Stat::Range, "Range", &ObscuredStats::Range},
    {Stat::PhysicalDamage, "PhysicalDamage", &ObscuredStats::PhysicalDamagePer},
    {Stat::MagicalDamage, "MagicalDamage", &ObscuredStats::MagicalDamagePer},
    {Stat::Critical, "Critical", &ObscuredStats::CriticalPer},
    {Stat::MagicFind, "MagicFind", &ObscuredStats::MagicFind},
    {Stat::MagialResistance, "MagicalResistance", &ObscuredStats::MagicalResistancePer},
    {Stat::PhysicalResistance, "PhysicalResistance", &ObscuredStats::PhysicalResistancePer},
    {Stat::NeutralResistance, "NeutralResistance", &ObscuredStats::NeutralResistancePer},
};

constexpr float kMagicFindUnits = 10000;

void ForEachField(const auto& visit) {
    for (const Field& field : kFields)
        std::visit([&](auto member) { visit(field, member); }, field.Member);
}

} // namespace

ObscuredStats::ObscuredStats(const ContentNode& node) {
    ForEachField([&](const Field& field, auto member) { node.Read(field.Key, this->*member); });
    // Needs its own line because the table loop does not reach it.
    node.Read("Summons", MaxSummons);
}

void ObscuredStats::Add(const ObscuredStats& stats) {
    ForEachField([&](const Field&, auto member) { this->*member += stats.*member; });
}

void ObscuredStats::Reduce(const ObscuredStats& stats) {
    ForEachField([&](const Field&, auto member) { this->*member -= stats.*member; });
}

void ObscuredStats::Add(Stat stat, float amount) {
    ForEachField([&]<typename Number>(const Field& field, Number ObscuredStats::*member) {
        if (field.Kind == stat)
            this->*member += static_cast<Number>(amount);
    });
}

ObscuredStats ObscuredStats::Times(int count) const {
    // Starts from zeros, so a count of zero or less gives an empty block. MaxSummons is 0 in the
    // result whatever the count.
    ObscuredStats sum;
    for (int i = 0; i < count; ++i)
        sum.Add(*this);
    return sum;
}

float ObscuredStats::GetMagicFindNormalized() const {
    // A MagicFind of 250 gives 0.025, and a negative one counts as zero.
    return static_cast<float>(std::max(MagicFind, 0)) / kMagicFindUnits;
}

std::vector<StatData> ObscuredStats::GetStatsData(const ObscuredStats& stats) {
    std::vector<StatData> values;
    ForEachField([&]<typename Number>(const Field& field, Number ObscuredStats::*member) {
        values.push_back({field.Kind, static_cast<float>(stats.*member), std::is_integral_v<Number>});
    });
    return values;
}

void from_json(const nlohmann::json& json, ObscuredStats& stats) {
    // Clears old values first, since the loop writes only the fields it finds.
    stats = {};
    ForEachField([&](const Field& field, auto member) {
        // A value that is not a number is passed over and stays zero.
        if (const auto value = json.find(field.Key); value != json.end() && value->is_number())
            value->get_to(stats.*member);
    });
}

void to_json(nlohmann::json& json, const ObscuredStats& stats) {
    json = nlohmann::json::object();
    ForEachField([&](const Field& field, auto member) {
        // Zeros are left out, which loses nothing because from_json reads a missing field as zero.
        if (stats.*member != 0)
            json[field.Key] = stats.*member;
    });
}
