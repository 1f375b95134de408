#pragma once

#include <string>

class ContentNode;
enum class Gender;

/// How a fighter is drawn and heard.
struct FigureLook {
    /// Empty for the layered hero, which its equipment dresses.
    std::string Sprite;
    /// 1 for a hero, about 1.5 for a boss.
    float Scale = 1;
    /// It hovers rather than stands, and glides rather than hops.
    bool Flies = false;
    /// Picks its voice.
    ::Gender Gender{};

    FigureLook() = default;
    explicit FigureLook(const ContentNode& node);
};
