/*
 * Loads the pieces of a look from content and keeps the hero's current look in step with its
 * stored records. A look is stored as three piece ids and turned back into pieces when it is read.
 * The device's record is read first, as the component is created; the account's is consulted only
 * after login. A confirmed look is written to both and then announced. The static lookups and the
 * stepping serve screens that let a player browse the pieces.
 */
#include "hero/barber/Barber.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/content/Content.h"
#include "engine/content/Sprite.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/PlayerDataSaver.h"

namespace {

constexpr const char* SkinSaveString = "visuals";

/// The pieces of content/hero/looks.json; a piece's id is its place in its list.
struct LookCatalog {
    std::vector<CharacterHair> Hair;
    std::vector<CharacterFace> Faces;
    std::vector<CharacterSkinColor> Skins;

    LookCatalog() {
        const ContentNode file = Content::Load("hero/looks.json");
        for (const ContentNode& node : file["Hair"].Items()) {
            // The size before the push is the new piece's id, so the third hair gets 2. Stored
            // looks hold these ids: a piece inserted or moved within its list would change the
            // looks of players who already chose one after it.
            Hair.push_back({static_cast<int>(Hair.size()), node.Get<std::string>("Name"), node.Get<Gender>("Gender"),
                            node["Sprite"].Sprite(), node.Has("BackSprite") ? node["BackSprite"].Sprite() : ""});
        }
        for (const ContentNode& node : file["Faces"].Items())
            Faces.push_back({static_cast<int>(Faces.size()), node.Get<std::string>("Name"), node["Sprite"].Sprite()});
        for (const ContentNode& node : file["Skins"].Items()) {
            Skins.push_back(
                {static_cast<int>(Skins.size()), node.Get<std::string>("Name"), node.Get<std::string>("Ramp")});
            // Tried on the base head here, so that a ramp that cannot be drawn fails as the
            // catalogue loads rather than when a hero wears it.
            if (const std::string problem = Sprite::FindProblem("hero/base-head:skin=" + Skins.back().Ramp);
                !problem.empty())
                node.Fail(problem);
        }
        // `GetOrFirst` falls back on index 0, which each list must therefore have.
        if (Hair.empty() || Faces.empty() || Skins.empty())
            file.Fail("no list may be empty");
        file.RejectUnreadFields();
    }
};

const LookCatalog& Pieces() {
    return Content::Catalog<LookCatalog>();
}

// With 5 pieces, ids 0 to 4 give their own piece, while -1 and 5 both give piece 0. `pieces` must
// not be empty.
template <typename Piece>
const Piece& GetOrFirst(const std::vector<Piece>& pieces, int id) {
    return pieces[id >= 0 && id < std::ssize(pieces) ? id : 0];
}

} // namespace

void Barber::OnCreate() {
    if (const auto stored = ParseRecord<CharacterVisualsData>(Prefs::GetString(SkinSaveString)))
        CurrentVisuals = ConvertToVisuals(*stored);
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Barber::OnAuthenticated);
}

/// This device's look wins, unless it has none but the base look.
void Barber::OnAuthenticated() {
    if (CurrentVisuals.ToData() != CharacterVisualsData{})
        return;
    const std::string record =
        Find<BackendAuthentication>()->Info().FindReadOnlyData(GameStatics::KEY_SKIN).value_or("");
    // An account without a record is given the current look. A record that cannot be parsed is
    // neither used nor overwritten here.
    if (record.empty())
        Save();
    else if (const auto stored = ParseRecord<CharacterVisualsData>(record))
        CurrentVisuals = ConvertToVisuals(*stored);
}

// Both places get the same text, so either can be read back by the same parser.
void Barber::Save() {
    const std::string record = FormatRecord(CurrentVisuals.ToData());
    Prefs::SetString(SkinSaveString, record);
    Find<PlayerDataSaver>()->AddSaveData(GameStatics::KEY_SKIN, record);
}

void Barber::ConfirmChange(const CharacterVisuals& visuals) {
    CurrentVisuals = visuals;
    Save();
    OnCharacterUpdated.Raise(CurrentVisuals);
}

// Compares ids before converting, so an unchanged look costs no save and raises no event.
void Barber::ConfirmChange(const CharacterVisualsData& data) {
    if (data != CurrentVisuals.ToData())
        ConfirmChange(ConvertToVisuals(data));
}

const CharacterHair& Barber::GetHair(int id) {
    return GetOrFirst(Pieces().Hair, id);
}

const CharacterFace& Barber::GetFace(int id) {
    return GetOrFirst(Pieces().Faces, id);
}

const CharacterSkinColor& Barber::GetSkin(int id) {
    return GetOrFirst(Pieces().Skins, id);
}

CharacterVisuals Barber::ConvertToVisuals(const CharacterVisualsData& data) {
    return {GetFace(data.FaceId), GetHair(data.HairId), GetSkin(data.SkinColorId)};
}

// Each piece is drawn on its own, so any hair may meet any face. The hair drawn also settles the
// gender, since `GetGender` reads it from there.
CharacterVisuals Barber::GetRandomVisuals() {
    const CharacterSkinColor& skin = Looks().Pick(Pieces().Skins);
    const CharacterFace& face = Looks().Pick(Pieces().Faces);
    return {face, Looks().Pick(Pieces().Hair), skin};
}

int Barber::GetCount(CharacterVisual piece) {
    switch (piece) {
    case CharacterVisual::Hair:
        return static_cast<int>(Pieces().Hair.size());
    case CharacterVisual::Face:
        return static_cast<int>(Pieces().Faces.size());
    case CharacterVisual::Skin:
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        break;
    }
    return static_cast<int>(Pieces().Skins.size());
}

// Wraps at the end: with 5 pieces, 3 gives 4 and 4 gives 0. An id beyond the list also gives 0.
int Barber::GetNextId(CharacterVisual piece, int id) {
    return id < GetCount(piece) - 1 ? id + 1 : 0;
}

// Wraps the other way: with 5 pieces, 1 gives 0 and 0 gives 4, as does a negative id.
int Barber::GetPreviousId(CharacterVisual piece, int id) {
    return id > 0 ? id - 1 : GetCount(piece) - 1;
}
