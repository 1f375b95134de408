/*
 * Runs the help button and its rules dialog in the main menu. The button, a view apart from the
 * dialog, opens it with rules taken from the content catalog; a second button inside starts the
 * introduction scene.
 */
#include "tutorial/help/TutorialLauncher.h"

#include "engine/content/Content.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/transitions/UITransition.h"
#include "modes/adventure/Adventure.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"
#include "tutorial/TutorialProgress.h"

namespace {

/// The illustrated rules of the help panel.
struct HowToPlay {
    std::vector<ui::Props> Rules;

    HowToPlay() {
        for (const ContentNode& rule : Content::Load("tutorial/how-to-play.json").Items()) {
            Rules.push_back({{"sprite", rule["Sprite"].Sprite()},
                             {"title", rule.Get<std::string>("Title")},
                             {"text", rule.Get<std::string>("Text")}});
        }
    }
};

} // namespace

void TutorialLauncher::OnCreate() {
    m_Open.OnClicked.Subscribe(this, &TutorialLauncher::Open);
    m_Launch.OnClicked.Subscribe(this, &TutorialLauncher::LaunchIntroduction);
    // Attention is drawn only while neither the introduction nor the adventure's tutorials are
    // done; finishing either one ends it at the next creation.
    m_Entry.Set("attention", !TutorialProgress::IsIntroductionDone() && !Find<Adventure>()->IsTutorialsCompleted());
    m_Entry.Show();
}

void TutorialLauncher::Open() {
    m_View.Set("rules", Content::Catalog<HowToPlay>().Rules);
    ShowDialog();
}

void TutorialLauncher::LaunchIntroduction() {
    // A static flag, so it outlives this component when the scene changes.
    LAUNCHED_TUTORIAL = true;
    GameAudio::PlaySound("tutorial-step");
    // The scene is loaded from the fade's callback, not at once.
    Find<UITransition>()->LaunchFade(true, TransitionID::TutorialLaunchTransID, FadeType::Basic,
                                     {this, [] { SceneLoader::LoadScene(SceneNames::Introduction); }});
}
