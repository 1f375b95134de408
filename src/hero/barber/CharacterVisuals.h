#pragma once

#include "contract/JsonRecord.h"

#include <string>

enum class Gender { Male, Female };

/// Which piece of the look.
enum class CharacterVisual { Hair, Face, Skin };

struct CharacterHair {
    int Id = 0;
    std::string Name;
    ::Gender Gender = ::Gender::Male;
    std::string Sprite;
    /// What hangs behind the body; may be empty.
    std::string BackSprite;
};

struct CharacterFace {
    int Id = 0;
    std::string Name;
    std::string Sprite;
};

struct CharacterSkinColor {
    int Id = 0;
    std::string Name;
    /// The ramp that takes the place of `skin`.
    std::string Ramp;
};

/// A look as it is stored.
struct CharacterVisualsData {
    int FaceId = 0;
    int HairId = 0;
    int SkinColorId = 0;

    bool operator==(const CharacterVisualsData&) const = default;
};
DECLARE_JSON_RECORD(CharacterVisualsData);

/// A hero's look.
struct CharacterVisuals {
    CharacterFace Face;
    CharacterHair Hair;
    CharacterSkinColor SkinColor;

    CharacterVisualsData ToData() const { return {Face.Id, Hair.Id, SkinColor.Id}; }
};
