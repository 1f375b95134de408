#pragma once

enum class CharacterUICategory { None, Skills, Pets, Equipment, Orbs, Companions };

/// Where other features put their views in the hero menu.
namespace HeroDocks {
/// The right-hand side, at least 728x536, for the panel of a category.
inline constexpr const char* Category = "hero.category";
/// Over the preview, at least 504x430: slots go in an 88-wide column on either side. The menu shows and hides the dock.
inline constexpr const char* EquipmentSlots = "hero.equipmentSlots";
inline constexpr const char* SkillSlots = "hero.skillSlots";
} // namespace HeroDocks

/// Implemented by the component behind a tab of the hero menu, which finds it by itself.
class CharacterCategoryPanel {
public:
    virtual ~CharacterCategoryPanel() = default;

    virtual CharacterUICategory GetCategory() const = 0;
    /// Called on every change of tab, and with false when the menu closes.
    virtual void Open(bool open) = 0;
    /// The menu has just been opened on the skill or pet with this id.
    virtual void ShowEntry(int /*id*/) {}
    /// False keeps the back key from closing the menu.
    virtual bool CanBackPress() const { return true; }
};
