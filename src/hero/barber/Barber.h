#pragma once

#include "engine/scene/Component.h"
#include "hero/barber/CharacterVisuals.h"

/// The hero's look, and the pieces that looks are made of. An unknown id gives the first piece of its list.
class Barber : public Component {
public:
    CharacterVisuals CurrentVisuals = GetBaseVisuals();
    Event<const CharacterVisuals&> OnCharacterUpdated;

    /// Saves and announces the look, changed or not.
    void ConfirmChange(const CharacterVisuals& visuals);
    /// Does nothing for the look that the hero has.
    void ConfirmChange(const CharacterVisualsData& data);
    Gender GetGender() const { return CurrentVisuals.Hair.Gender; }

    static const CharacterHair& GetHair(int id);
    static const CharacterFace& GetFace(int id);
    static const CharacterSkinColor& GetSkin(int id);
    static CharacterVisuals ConvertToVisuals(const CharacterVisualsData& data);
    static CharacterVisuals GetBaseVisuals() { return ConvertToVisuals({}); }
    static CharacterVisuals GetRandomVisuals();

    static int GetCount(CharacterVisual piece);
    static int GetNextId(CharacterVisual piece, int id);
    static int GetPreviousId(CharacterVisual piece, int id);

private:
    void OnCreate() override;
    void OnAuthenticated();
    void Save();
};
