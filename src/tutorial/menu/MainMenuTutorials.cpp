#include "tutorial/menu/MainMenuTutorials.h"

#include "engine/platform/Prefs.h"
#include "hero/skills/Skills.h"

bool MainMenuTutorials::HasTooManySkills() {
    return std::ssize(Find<Skills>()->GetUnlockedSkills()) > kTutorialSkillCount;
}

bool MainMenuTutorials::IsSkillTutorialDone() {
    return Prefs::GetInt("tut_activate_skill") == 1 || HasTooManySkills();
}
