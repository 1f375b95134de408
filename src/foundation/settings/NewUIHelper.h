#pragma once

#include "engine/core/Event.h"

#include <string_view>

/// The marks on things that the player has obtained and not yet looked at.
namespace NewUIHelper {

/// Raised when something is marked.
Event<>& OnMarked();

bool IsNewPet(int petId);
void SetPetAsNew(int petId);
void RemovePetNewState(int petId);

bool IsNewItem(std::string_view itemId);
void SetItemAsNew(std::string_view itemId);
void RemoveItemNewState(std::string_view itemId);

bool IsNewRecipe(int id);
void SetRecipeAsNew(int id);
void RemoveRecipeNewState(int id);

} // namespace NewUIHelper
