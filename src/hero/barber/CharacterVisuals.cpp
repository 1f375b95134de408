/*
 * Defines how a stored look of three ids becomes JSON.
 */
#include "hero/barber/CharacterVisuals.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(CharacterVisualsData, FaceId, HairId, SkinColorId);
