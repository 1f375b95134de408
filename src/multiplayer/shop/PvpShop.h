#pragma once

#include "contract/StoreData.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

struct CombinedInfo;

/// What the arena sells, as the title data "shop_pvp" lists it.
class PvpShop : public Component {
public:
    Obtainables GetItems() const;

private:
    void OnCreate() override;
    void LoadItems(const CombinedInfo& info);

    StoreData m_StoreData;
};
