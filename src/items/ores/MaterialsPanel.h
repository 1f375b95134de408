#pragma once

#include "contract/Rarity.h"
#include "foundation/popups/ModalDialog.h"

/// A list of materials with the amounts of the moment it opens. Holding one tells where it is found.
class MaterialsPanel : public ModalDialog {
public:
    /// Opening lists the amounts anew.
    void Open(bool open);

protected:
    struct Material {
        std::string Icon;
        int Amount;
        std::string Name;
        std::string Description;
        ::Rarity Rarity;
    };

    explicit MaterialsPanel(std::string_view title);

    virtual std::vector<Material> ListMaterials() const = 0;
    /// Every kind, from Common up.
    static std::vector<Material> ListOres();
    void OnCreate() override;

private:
    void ShowTooltip(int index);

    std::vector<Material> m_Materials;
    ui::List m_Entries{m_View, "materials"};
};

/// The ores.
class OresUI : public MaterialsPanel {
public:
    OresUI() : MaterialsPanel("Ores") {}

private:
    std::vector<Material> ListMaterials() const override { return ListOres(); }
};

/// Skill shards, pet shards, upgrade kits and ores. It closes when the hero menu opens.
class GatherablesUI : public MaterialsPanel {
public:
    GatherablesUI() : MaterialsPanel("Materials") {}

private:
    void OnCreate() override;
    std::vector<Material> ListMaterials() const override;
};
