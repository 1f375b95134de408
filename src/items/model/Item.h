#pragma once

#include <string>

/// The root of every catalog thing: wearables, rewards, products, companions and avatars.
class Item {
public:
    int Id = 0;

    virtual ~Item() = default;

    /// A sprite name.
    virtual std::string GetIcon() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetInfoDescription() const = 0;
};
