/*
 * Keeps the marks as preference keys, one for each marked pet, item or recipe. The presence of the
 * key is the mark: setting writes it, removing deletes it and asking looks for it. Only setting
 * raises the event, so a listener is not told when a mark goes.
 */
#include "foundation/settings/NewUIHelper.h"

#include "engine/core/AppState.h"
#include "engine/platform/Prefs.h"

#include <fmt/format.h>

namespace {

// Pet 7 gets "puih_new_7". Marks already saved are found by this text, so a changed prefix would
// lose them.
std::string PetKey(int petId) {
    return fmt::format("puih_new_{}", petId);
}

std::string ItemKey(std::string_view itemId) {
    return fmt::format("item_new_{}", itemId);
}

// Recipe 12 gets "recipe12"; the different prefixes keep a pet and a recipe with the same id
// apart.
std::string RecipeKey(int id) {
    return fmt::format("recipe{}", id);
}

struct Marking {
    Event<> OnMarked;
};

void Mark(const std::string& key) {
    // Written before the event, so that a listener which asks finds the mark. Marking the same
    // thing twice raises the event twice.
    Prefs::SetInt(key, 1);
    NewUIHelper::OnMarked().Raise();
}

} // namespace

Event<>& NewUIHelper::OnMarked() {
    return AppState<Marking>().OnMarked;
}

bool NewUIHelper::IsNewPet(int petId) {
    return Prefs::Has(PetKey(petId));
}

void NewUIHelper::SetPetAsNew(int petId) {
    Mark(PetKey(petId));
}

void NewUIHelper::RemovePetNewState(int petId) {
    Prefs::Delete(PetKey(petId));
}

bool NewUIHelper::IsNewItem(std::string_view itemId) {
    return Prefs::Has(ItemKey(itemId));
}

void NewUIHelper::SetItemAsNew(std::string_view itemId) {
    Mark(ItemKey(itemId));
}

void NewUIHelper::RemoveItemNewState(std::string_view itemId) {
    Prefs::Delete(ItemKey(itemId));
}

bool NewUIHelper::IsNewRecipe(int id) {
    return Prefs::Has(RecipeKey(id));
}

void NewUIHelper::SetRecipeAsNew(int id) {
    Mark(RecipeKey(id));
}

void NewUIHelper::RemoveRecipeNewState(int id) {
    Prefs::Delete(RecipeKey(id));
}
