/*
 * Holds the data that rewards from content share, and lets a class name itself as a template
 * argument to get its kind and its copying. Code that knows only the base can then copy a reward
 * without losing its type.
 */
#pragma once

#include "rewards/obtainables/ObtainableItem.h"

/// What the kinds of reward in content/rewards have in common.
class ObtainableAsset : public ObtainableItem {
public:
    int Amount = 1;
    std::string Icon;
    std::string InfoDescription;
    std::string ProductId;

    virtual std::shared_ptr<ObtainableAsset> Copy() const = 0;
    std::shared_ptr<ObtainableAsset> CopyWithAmount(int amount) const;

    std::string GetIcon() const override { return Icon; }
    std::string GetInfoDescription() const override { return InfoDescription; }
    std::string GetProductId() const override { return ProductId; }
    int GetAmount() const override { return Amount; }
};

/// Gives `Self` its kind and its copy.
template <typename Self, ObtainableKind Kind, typename Base = ObtainableAsset>
class ObtainableOfKind : public Base {
public:
    ObtainableKind GetKind() const override { return Kind; }
    std::shared_ptr<ObtainableAsset> Copy() const override {
        // The cast holds only if `Self` is the class that derives from this template. A class
        // derived further from `Self` would be cut down to `Self` unless it overrides `Copy`.
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};
