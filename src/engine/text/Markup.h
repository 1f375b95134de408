#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Rich text: `<color=#RRGGBB>` or a colour's name, `<size=80%>` or `<size=24>`, `<u>`, `<s>`, `<uppercase>`,
/// `<line-height=28>` and `<sprite="sheet" index=N color=#RRGGBB>`. `<b>`, `<i>` and `<voffset>` are read and ignored.
/// Each kind of tag nests by itself, so the order of closing tags is free; anything else in brackets is text.
namespace Markup {

/// How a run looks. An empty colour and a size of 0 are the label's own.
struct Style {
    std::string Color;
    float Scale = 1;
    float PixelSize = 0;
    bool Underline = false;
    bool Strike = false;
    /// How far, in pixels, a line that ends in this style is from the next; 0 leaves it to the font.
    float LineHeight = 0;

    bool operator==(const Style&) const = default;
};

/// A stretch of text in one style or, when `Sheet` is set, one inline picture tinted by the style's colour.
struct Run {
    std::string Text;
    Style Look;
    std::string Sheet{};
    int Index = 0;
};

std::vector<Run> Parse(std::string_view text);
/// Makes any text, such as a player's name, show as it is written.
std::string Escape(std::string_view text);
/// The text without its tags and pictures.
std::string Plain(std::string_view text);

/// The sprite that content/interface/inline-sprites.json gives a sheet's picture; empty when it has none.
std::string InlineSprite(std::string_view sheet, int index);

} // namespace Markup
