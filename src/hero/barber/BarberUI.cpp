/*
 * Lets the player try out a look on a copy of its ids, and passes it to `Barber` only on
 * confirmation. Stepping, randomizing and opening all go through `SetLook`, which redraws the hero
 * and the rows together. Confirming takes one of two paths: the look alone is applied at once,
 * whereas with naming on the name is checked here, sent to the backend, and the look applied only
 * after it is accepted.
 */
#include "hero/barber/BarberUI.h"

#include "contract/GameStatics.h"
#include "engine/core/Enum.h"
#include "engine/text/Markup.h"
#include "entities/equipment/HeroSprite.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "hero/barber/Barber.h"
#include "session/gateway/BackendAPI.h"
#include "session/player/PlayerData.h"

namespace {

// Gives a reference into `look`, so that `Step` can change one id without a branch for each piece.
int& IdOf(CharacterVisualsData& look, CharacterVisual piece) {
    return piece == CharacterVisual::Hair   ? look.HairId
           : piece == CharacterVisual::Face ? look.FaceId
                                            : look.SkinColorId;
}

ui::Props Describe(CharacterVisual piece, const std::string& name, int id) {
    return {{"piece", EnumName(piece)}, {"name", name}, {"position", id}, {"count", Barber::GetCount(piece)}};
}

} // namespace

void BarberUI::OnCreate() {
    m_Back.OnClicked.Subscribe(this, [this] { Open(false); });
    m_Randomize.OnClicked.Subscribe(this, [this] { SetLook(Barber::GetRandomVisuals().ToData()); });
    m_Confirm.OnClicked.Subscribe(this, &BarberUI::ConfirmClick);
    m_Name.OnSubmitted.Subscribe(this, &BarberUI::ConfirmClick);
    // The refusal was of the name as it stood then.
    m_Name.OnEdited.Subscribe(this, [this] {
        // An edit that leaves the refused text as it was keeps the message standing.
        if (m_Name.Text() != m_RefusedName)
            m_ErrorText.SetText("");
    });
    m_Pieces.On("next", this, [this](int piece) { Step(static_cast<CharacterVisual>(piece), true); });
    m_Pieces.On("previous", this, [this](int piece) { Step(static_cast<CharacterVisual>(piece), false); });
}

// Naming is switched off and the look reset before the early return, so opening a panel that is
// already open still discards unconfirmed steps. `OnOpened` is raised only when the visibility
// changes.
void BarberUI::Open(bool open) {
    SetNaming(false);
    if (open)
        SetLook(Find<Barber>()->CurrentVisuals.ToData());
    if (open == m_View.IsVisible())
        return;
    m_View.SetVisible(open);
    OnOpened.Raise(open);
}

void BarberUI::OpenWithNameModule() {
    GameAudio::PlaySound("panel-open");
    Open(true);
    // Must follow `Open`, which switches naming off.
    SetNaming(true);
}

void BarberUI::SetNaming(bool naming) {
    m_IsNaming = naming;
    m_View.Set("naming", naming);
    // Without the button, the player cannot back out before giving a name.
    m_Back.SetVisible(!naming);
}

void BarberUI::Step(CharacterVisual piece, bool forwards) {
    CharacterVisualsData look = m_SelectedVisuals;
    int& id = IdOf(look, piece);
    id = forwards ? Barber::GetNextId(piece, id) : Barber::GetPreviousId(piece, id);
    SetLook(look);
}

void BarberUI::SetLook(const CharacterVisualsData& look) {
    m_SelectedVisuals = look;
    const CharacterVisuals visuals = Barber::ConvertToVisuals(look);
    m_View.Set("hero", HeroSprite::Compose(visuals, {}));
    m_Pieces.SetRows({Describe(CharacterVisual::Hair, visuals.Hair.Name, look.HairId),
                      Describe(CharacterVisual::Face, visuals.Face.Name, look.FaceId),
                      Describe(CharacterVisual::Skin, visuals.SkinColor.Name, look.SkinColorId)});
}

void BarberUI::ConfirmClick() {
    m_IsNaming ? ConfirmName() : ConfirmLook();
}

void BarberUI::ConfirmLook() {
    Find<Barber>()->ConfirmChange(Barber::ConvertToVisuals(m_SelectedVisuals));
    GameAudio::PlaySound("confirm");
    Open(false);
}

void BarberUI::ConfirmName() {
    // The process panel stands while a name is being sent, so a second tap or submit in that time
    // sends nothing more.
    if (Find<ProcessPanelUI>()->IsActive())
        return;
    m_ErrorText.SetText("");
    if (!PlayerData::IsValidName(m_Name.Text(), Find<PlayerData>()->PlayerName()))
        return RefuseName();

    const auto onSet = [this](const DisplayNameResult& result) { OnNameAccepted(result.DisplayName); };
    const auto onFailed = [this](const BackendError& error) {
        Find<ProcessPanelUI>()->Hide();
        // The message is plain text from the backend; unescaped, characters in it could be taken
        // for markup.
        Find<TimedPopupUI>()->LaunchError(Markup::Escape(error.ErrorMessage));
        // Emptied before the refusal, so that `RefuseName` remembers the empty text and the error
        // stays until something is typed.
        m_Name.SetText("");
        RefuseName();
    };
    Find<ProcessPanelUI>()->Show();
    Find<BackendAPI>()->SetDisplayName(m_Name.Text(), {this, onSet}, {this, onFailed});
}

// Takes the name as the backend returned it, not as it was typed. The name change is spent only
// here, so a refused name costs none, and `ConfirmLook` then saves the look and closes the panel.
void BarberUI::OnNameAccepted(const std::string& name) {
    Find<ProcessPanelUI>()->Hide();
    const Ref<PlayerData> player = Find<PlayerData>();
    player->SetName(name, false);
    player->SpendNameChange();
    ConfirmLook();
}

void BarberUI::RefuseName() {
    m_RefusedName = m_Name.Text();
    m_ErrorText.SetText(Strings::AlertInvalidName);
    GameAudio::PlaySound("error");
}
