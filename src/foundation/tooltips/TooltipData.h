#pragma once

#include "contract/Rarity.h"

#include <string>

/// The title bar of a tooltip.
struct TooltipTitleData {
    std::string Title;
    /// Such as a gear score; hidden when negative.
    int Number = -1;
    ::Rarity Rarity = ::Rarity::Common;
};

/// One paragraph of a tooltip, under a heading in its rarity's colour.
struct TooltipData {
    std::string Title;
    /// Rich text.
    std::string Content;
    ::Rarity Rarity = ::Rarity::Common;
};
