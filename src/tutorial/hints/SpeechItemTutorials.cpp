/*
 * Has the hero speak a line from the content file when the player aims or launches a certain
 * skill. Both event handlers end in Remark, which looks for a line by event, skill and stage, and
 * marks it as made in the preferences.
 */
#include "tutorial/hints/SpeechItemTutorials.h"

#include "engine/content/Content.h"
#include "engine/platform/Prefs.h"
#include "entities/contracts/IEntity.h"
#include "hud/speech/MatchEntitySpeech.h"
#include "match/referee/MatchState.h"
#include "modes/adventure/Adventure.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"

namespace {

constexpr float SpeechDuration = 5;

/// One remark, and the preference that remembers that it was made.
struct SpeechItemTutorial {
    std::string Key;
    // The lowest launched stage at which the remark may come; that stage itself counts.
    int MinLevel;
    SpeechTutorialType Type;
    // Remark compares addresses, so this must point at the catalog's own entry and not at a copy.
    const ScriptableSkill* Skill;
    std::string Text;
};

struct Remarks {
    std::vector<SpeechItemTutorial> All;

    Remarks() {
        const ContentNode file = Content::Load("tutorial/remarks.json");
        for (const ContentNode& node : file.Items()) {
            All.push_back({node.Get<std::string>("Key"), node.Get("MinLevel", 0), node.Get<SpeechTutorialType>("Type"),
                           &SkillCatalog::Read(node["Skill"]), node.Get<std::string>("Text")});
        }
        file.RejectUnreadFields();
    }
};

} // namespace

void SpeechItemTutorials::OnCreate() {
    MatchPlayerSkills& casting = *Find<MatchPlayerSkills>();
    casting.OnTargetModeActivated.Subscribe(
        this, [this](const ScriptableSkill& skill, Hex&) { Remark(SpeechTutorialType::ActivateSkill, &skill); });
    casting.OnSkillLaunched.Subscribe(
        this, [this](const ScriptableSkill* skill, SceneObject*) { Remark(SpeechTutorialType::CastSkill, skill); });
}

void SpeechItemTutorials::Remark(SpeechTutorialType type, const ScriptableSkill* skill) const {
    const std::vector<SpeechItemTutorial>& remarks = Content::Catalog<Remarks>().All;
    // Only the first match in file order is considered. Once its key is stored, a later remark for
    // the same event and skill is not tried in its place.
    const auto found = std::ranges::find_if(remarks, [&](const SpeechItemTutorial& remark) {
        return remark.Type == type && remark.Skill == skill && remark.MinLevel <= Find<Adventure>()->LaunchedStageId;
    });
    const Ref<IEntity> hero = Find<MatchState>()->GetMyAlivePetPlayerEntity();
    // The key is stored only after the speech was really shown, so a refused remark gets another
    // chance at the next use.
    if (hero && found != remarks.end() && !Prefs::Has(found->Key) &&
        Find<MatchEntitySpeech>()->ShowSpeechItem(*hero, found->Text, SpeechDuration))
        Prefs::SetInt(found->Key, 1);
}
