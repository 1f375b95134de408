/*
 * Pins down how realtime events are laid out when clients send them through a room. kLayouts holds
 * a sample content for the codes; each sample goes through the wire's encoder and decoder, is
 * checked against the rule table, and is checked again with its flag added or removed. The table
 * is then walked in the other direction, so that neither list can hold a code that the other
 * lacks. Casts and the stats block have tests of their own for the order of their values, which a
 * check of types and sizes would not notice. The last test maps stats and damage types to the
 * codes of their deltas.
 */
#include "multiplayer/realtime/StatEvents.h"
#include "net/rooms/RoomWire.h"
#include "skills/SkillEnums.h"

#include <bit>

namespace {

using enum RealtimeEvent;
using RealtimeEvents::SceneView;
using RealtimeEvents::Subject;

// Sample views for the first item of a content. None of them may equal SceneView, because a first
// item of SceneView marks an event about the scene.
constexpr int kHero = 1002;
constexpr int kConnection = 1001;
constexpr int kSummon = 1003;

struct Layout {
    RealtimeEvent Code;
    RoomValues Content;
};

/// Each code as a client sends it: the view, the items in order, and the ownership flag but for the stat deltas.
const Layout kLayouts[] = {
    {IncPhysicalDmgPer, {kHero, 0.25f}},
    {IncCritPer, {kHero, 0.1f}},
    {IncRange, {kHero, 1}},
    {IncMagicalDmgPer, {kHero, -0.25f}},
    {IncHealAmount, {kHero, 7}},
    {AddStats, {kHero, RoomBytes(RealtimeEvents::StatsBlockBytes, 1), true}},
    {SetHexStats, {kHero, "0,0", "1,0", true}},
    {HexEffect, {kHero, "1,0", true}},
    {IncHP, {kHero, -30, 0, 1, 5, true, false}},
    {SetHP, {kHero, 100, true}},
    {IncMaxHP, {kHero, 20, true}},
    {SkillLaunched, {kHero, RoomValues{2, 1, RoomValues{2, 1003}, false, 30, 3, 1, 4, 0, true, 5, 2}, true}},
    {HexSkillLaunched, {kHero, "3,3", 106, RoomValues{"3,3", "3,4"}, false, true}},
    {RegisterClient, {SceneView, 1, false}},
    {UpdateAlivePlayers, {SceneView, 1, false}},
    {StartMatch, {SceneView, 0, false}},
    {SetTurn, {SceneView, 3, false}},
    {SetFirstTurn, {SceneView, 0, false}},
    {UpdateSummon, {SceneView, kSummon, 1, true, false}},
    {IncAP, {kHero, -3, true}},
    {IncMP, {kHero, -1, false}},
    {SetAP, {kHero, 6, true}},
    {SetMP, {kHero, 3, true}},
    {IncreaseMaxAP, {kHero, 1, true}},
    {IncreaseMaxMP, {kHero, 1, true}},
    {SetHex, {kHero, "1,0", false}},
    {SetTeam, {kSummon, 0, true}},
    {SetId, {kSummon, kSummon, true}},
    {SetMustKill, {kSummon, false, true}},
    {Ready, {kConnection, 0, true}},
    {InitEntity, {kConnection, 5, false}},
    {SetPersonalData, {kConnection, 1000, "3", "A1B2", true}},
    {SetTargetPosition, {kHero, RoomValues{1.5f, -2.0f}, 2, true}},
    {SetPath, {kHero, RoomValues{"1,0", "2,0"}, 2, true}},
    {SetPathSingle, {kHero, "1,0", 2, true}},
    {RegisterSummon, {kSummon, 106, 1, kSummon, true}},
    {UnRegisterSummon, {kSummon, kSummon, true}},
    {UpdateHexData, {SceneView, "1,1", 3, false}},
    {UpdateHexDataAll, {SceneView, RoomValues{RoomValues{"1,1", 9}, RoomValues{"2,1", 9}}, false}},
    {SetOrbs, {kHero, RoomValues{7, 8}, true}},
    {SetPet, {kHero, 3, 2, true}},
    {SetName, {kConnection, "Ada", true}},
    {NewTurnStarted, {SceneView, RoomValues{90, 6, 3, 0.1f, 0.2f}, false}},
    {SetDeath, {kHero, 1, true}},
    {NewRoundStarted, {SceneView, 2, false}},
    {AbsorbDamage, {kHero, 1, false}},
    {SetEquipment,
     {kHero, RoomValues{RoomValues{2101, RoomValues{7}}, RoomValues{3101, RoomValues()}}, RoomValues{2, 0},
      RoomValues{3, 1}, true}},
    {SetSkin, {kHero, 1, 2, 3, true}},
    {IncMagicalResistance, {kHero, 0.1f}},
    {IncPhysicalResistance, {kHero, 0.1f}},
    {ConfirmResult, {SceneView, RealtimeEvents::Draw, false}},
    {StatusApplied, {kHero, 4, false}},
    {StatusStacksRemoved, {kHero, 4, 2, false}},
    {IncNeutralResistance, {kHero, -0.1f}},
    {Settled, {SceneView, 1, false}},
};

/// What arrives when a client raises it through the room's wire.
std::optional<RoomValues> SendAndReceive(RealtimeEvent code, const RoomValues& content) {
    // A Raise request carries the code, a flag and the content, so the content is read back from
    // argument 2. The result is empty when the decoder refuses the text.
    const std::string sent = net::Encode(net::RoomRequests{{net::RoomRequest::Raise, {code, true, content}}});
    const std::optional<net::RoomRequests> received = net::DecodeRoomRequests(sent);
    return received ? std::optional((*received)[0].Args[2].List()) : std::nullopt;
}

// Puts the bits together from the lowest byte up, so the result does not depend on the machine's
// byte order: 00 00 00 3f becomes 0x3f000000, which is 0.5. Reading past the end of the block
// throws.
float ReadLittleEndian(const RoomBytes& bytes, size_t offset) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i)
        bits |= uint32_t(bytes.at(offset + i)) << (8 * i);
    return std::bit_cast<float>(bits);
}

TEST(RealtimeEventsTest, EveryCodeTravelsAndIsReadInItsLayout) {
    for (const auto& [code, content] : kLayouts) {
        const std::string what = "code " + std::to_string(int(code));
        const std::optional<RoomValues> received = SendAndReceive(code, content);
        ASSERT_EQ(received, content) << what;
        // A null rule means that the code or the shape of its content was refused, so this is
        // asserted before the rule is read.
        const RealtimeEvents::Rule* rule = RealtimeEvents::Check(int(code), *received);
        ASSERT_NE(rule, nullptr) << what;
        EXPECT_EQ(rule->Code, code) << what;
        EXPECT_EQ(rule->About == Subject::Scene, content[0] == RoomValue(SceneView)) << what;

        const bool isShort = RealtimeEvents::HasShortEnvelope(code);
        // The items lie between the view and the flag, and a short envelope has no flag to leave
        // out. IncRange {kHero, 1} gives {1}, and SetAP {kHero, 6, true} gives {6}.
        const RoomValues items(content.begin() + 1, isShort ? content.end() : content.end() - 1);
        EXPECT_EQ(RealtimeEvents::GetItems(code, content), items) << what;
        // The flag belongs to every event but the stat deltas, and to them not at all.
        RoomValues reflagged = content;
        // Either change makes the content wrong by a single item: IncRange becomes {kHero, 1,
        // true} and SetAP becomes {kHero, 6}. Check has to refuse both.
        if (isShort)
            reflagged.emplace_back(true);
        else
            reflagged.pop_back();
        EXPECT_EQ(RealtimeEvents::Check(int(code), reflagged), nullptr) << what;
    }
    // And the table has no code that is not laid out above.
    for (const RealtimeEvents::Rule& rule : RealtimeEvents::AllRules()) {
        // Zero would be a rule without a sample, and two a sample given twice. The kind of subject
        // is compared along with the code, so a sample about an entity cannot stand in for a rule
        // about the scene.
        EXPECT_EQ(std::ranges::count_if(kLayouts,
                                        [&](const Layout& layout) {
                                            return layout.Code == rule.Code &&
                                                   (layout.Content[0] == RoomValue(SceneView)) ==
                                                       (rule.About == Subject::Scene);
                                        }),
                  1)
            << int(rule.Code);
    }
    for (const int neverSent : {7, 17, 18, 19, 30, 99, 120})
        EXPECT_EQ(RealtimeEvents::Check(neverSent, {kHero, true}), nullptr) << neverSent;
}

// The shape alone would let two integers of a cast trade places, the round among them.
TEST(RealtimeEventsTest, ACastKeepsItsTwelveItemsInTheirPlaces) {
    // The list is written out by hand so that Write is held to fixed places. A round trip alone
    // would pass if Read and Write both swapped the same two integers.
    const RoomValues items{2, 106, RoomValues{2, 1003}, true, 30, 3, 1, 4, 0, false, 5, 7};
    const RealtimeEvents::EntityCast cast{.MainTargetId = 2,
                                          .SkillId = 106,
                                          .TargetIds = {2, 1003},
                                          .IsCritical = true,
                                          .Damage = 30,
                                          .APCost = 3,
                                          .MainType = 1,
                                          .Range = 4,
                                          .AreaRange = 0,
                                          .UsesFogOfWar = false,
                                          .CasterAP = 5,
                                          .Round = 7};
    EXPECT_EQ(cast.Write(), items);
    EXPECT_EQ(RealtimeEvents::EntityCast::Read(items).Write(), items);
    // Round is the last item. Reading it by name catches a swap inside Read that Write would undo.
    EXPECT_EQ(RealtimeEvents::EntityCast::Read(items).Round, 7);
}

TEST(RealtimeEventsTest, TheStatsBlockIsThirteenLittleEndianFloatsInTheirPlaces) {
    // The thirteen values all differ, so a field in the wrong place shows up. A float holds each
    // of them exactly, so the comparisons below need no tolerance.
    ObscuredStats stats;
    stats.PhysicalDamagePer = 0.5f;
    stats.MagicalDamagePer = 0.25f;
    stats.Range = -1;
    stats.CriticalPer = 0.125f;
    stats.Healing = 7;
    stats.MaxSummons = 2;
    stats.MaxAP = 4;
    stats.MaxHP = 20;
    stats.MaxMP = 1;
    stats.MagicalResistancePer = 0.75f;
    stats.PhysicalResistancePer = 0.375f;
    stats.MagicFind = 11;
    stats.NeutralResistancePer = 0.0625f;
    const RoomBytes block = StatEvents::WriteStatsBlock(stats);

    // Thirteen floats of four bytes make 52. The first is 0.5, whose bits are 0x3f000000, so the
    // 3f comes last.
    ASSERT_EQ(block.size(), 52u);
    EXPECT_EQ(RoomBytes(block.begin(), block.begin() + 4), (RoomBytes{0x00, 0x00, 0x00, 0x3f}));
    const std::pair<size_t, float> places[] = {{0, 0.5f},    {4, 0.25f}, {8, -1},      {12, 0.125f}, {16, 7},
                                               {20, 2},      {24, 4},    {28, 20},     {32, 1},      {36, 0.75f},
                                               {40, 0.375f}, {44, 11},   {48, 0.0625f}};
    for (const auto& [offset, value] : places)
        EXPECT_EQ(ReadLittleEndian(block, offset), value) << "offset " << offset;

    // The block travels as one item of bytes and must arrive unchanged; reading it then gives back
    // equal stats.
    ASSERT_EQ(SendAndReceive(AddStats, {kHero, block, true}), (RoomValues{kHero, block, true}));
    EXPECT_EQ(StatEvents::ReadStatsBlock(block), stats);

    // Whole numbers are truncated toward zero, and a float that is no number counts as none.
    RoomBytes odd = block;
    // Overwrites one float in the copy, lowest byte first as the block stores it.
    const auto write = [&](size_t offset, float value) {
        const auto bits = std::bit_cast<uint32_t>(value);
        for (size_t i = 0; i < 4; ++i)
            odd[offset + i] = uint8_t(bits >> (8 * i));
    };
    // The offsets are those of the table above: 8 is Range, 16 Healing, 0 PhysicalDamagePer and 28
    // MaxHP. Range shows the direction of the cut: -2.9 becomes -2, where rounding down would give
    // -3.
    write(8, -2.9f);
    write(16, 7.9f);
    write(0, std::numeric_limits<float>::quiet_NaN());
    write(28, std::numeric_limits<float>::infinity());
    const ObscuredStats read = *StatEvents::ReadStatsBlock(odd);
    EXPECT_EQ(read.Range, -2);
    EXPECT_EQ(read.Healing, 7);
    EXPECT_EQ(read.PhysicalDamagePer, 0);
    EXPECT_EQ(read.MaxHP, 0);
    // Only a block of exactly 52 bytes is read. One byte too few and one whole float too many both
    // give no stats, rather than a partly filled set.
    EXPECT_EQ(StatEvents::ReadStatsBlock(RoomBytes(51)), std::nullopt);
    EXPECT_EQ(StatEvents::ReadStatsBlock(RoomBytes(56)), std::nullopt);
}

TEST(RealtimeEventsTest, EightStatsHaveADeltaAndTheRestNone) {
    // A caller has to be ready for an empty answer. AP, MP and HP do have events, IncAP, IncMP and
    // IncHP, but those are not stat deltas and are not returned here.
    const std::pair<Stat, std::optional<RealtimeEvent>> codes[] = {
        {Stat::PhysicalDamage, IncPhysicalDmgPer},
        {Stat::Critical, IncCritPer},
        {Stat::Range, IncRange},
        {Stat::MagicalDamage, IncMagicalDmgPer},
        {Stat::Healing, IncHealAmount},
        {Stat::MagialResistance, IncMagicalResistance},
        {Stat::PhysicalResistance, IncPhysicalResistance},
        {Stat::NeutralResistance, IncNeutralResistance},
        {Stat::AP, std::nullopt},
        {Stat::MP, std::nullopt},
        {Stat::HP, std::nullopt},
        {Stat::MagicFind, std::nullopt},
    };
    for (const auto& [stat, code] : codes)
        EXPECT_EQ(StatEvents::GetRealtimeEvent(stat), code) << int(stat);
    EXPECT_EQ(StatEvents::ByteAsDamageType(DamageType::Magical), IncMagicalDmgPer);
    EXPECT_EQ(StatEvents::ByteAsDamageType(DamageType::Physical), IncPhysicalDmgPer);
    // Neutral damage has no delta of its own and shares the physical one.
    EXPECT_EQ(StatEvents::ByteAsDamageType(DamageType::Neutral), IncPhysicalDmgPer);
}

} // namespace
