/*
 * Turns text with tags in angle brackets into a list of runs, each a stretch of text in one style
 * or a single inline sprite. `Parse` cuts the text into tags and plain stretches; a paired tag
 * changes the stacks of open values, and each stretch takes its style from their tops. Colour
 * names and sprite sheets come from a palette read from two content files.
 */
#include "engine/text/Markup.h"

#include "engine/content/Content.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <map>

namespace Markup {
namespace {

constexpr std::string_view kBracketTag = "<lt>";
// A `<` with no `>` among the 96 characters that start with it is shown as plain text.
constexpr size_t kLongestTag = 96;

/// The colours that mark-up may name, and the pictures of each sheet.
struct Palette {
    std::map<std::string, std::string, std::less<>> Colors;
    std::map<std::string, std::vector<std::string>, std::less<>> Sheets;

    Palette() {
        for (const auto& [name, color] : Content::Load("interface/text-colors.json").Fields())
            Colors[name] = color.As<std::string>();
        for (const auto& [name, sheet] : Content::Load("interface/inline-sprites.json").Fields()) {
            for (const ContentNode& sprite : sheet.Items())
                Sheets[name].push_back(sprite.Sprite());
        }
    }
};

/// "#rrggbb", or empty for what is no colour.
std::string ParseColor(std::string_view text) {
    const std::string color = Text::Lower(text);
    // Eight digits are accepted too, but the last two are dropped: "#FF8800CC" gives "#ff8800".
    const bool isHex = color.starts_with('#') && (color.size() == 7 || color.size() == 9) &&
                       color.find_first_not_of("0123456789abcdef", 1) == color.npos;
    if (isHex)
        return color.substr(0, 7);
    const auto& named = Content::Catalog<Palette>().Colors;
    const auto found = named.find(color);
    return found == named.end() ? "" : found->second;
}

/// The value of `name=value` among a tag's words, without its quotes.
std::string Attribute(std::string_view tag, std::string_view name) {
    for (const std::string& word : Text::Split(tag, ' ')) {
        // The `=` check keeps `size` from matching a word such as `sizes=2`. Splitting at spaces
        // means that a quoted value with a space in it is cut at the space.
        if (word.starts_with(name) && word.size() > name.size() && word[name.size()] == '=')
            return Text::Replace(word.substr(name.size() + 1), "\"", "");
    }
    return {};
}

/// Walks a text once, keeping a stack of open values for each kind of tag.
class Parser {
public:
    std::vector<Run> Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
            const bool isTag = end != text.npos && ApplyTag(text.substr(1, end - 1));
            // The search starts at 1 to step over a `<` that opens no tag, so at least one
            // character is taken each time: "a < b" is read as "a " and then "< b".
            const size_t length = isTag ? end + 1 : std::min(text.find('<', 1), text.size());
            if (!isTag)
                Append(text.substr(0, length));
            text.remove_prefix(length);
        }
        return std::move(m_Runs);
    }

private:
    bool ApplyTag(std::string_view tag) {
        constexpr std::string_view paired[] = {"color", "size", "u",       "s",          "uppercase",
                                               "b",     "i",    "voffset", "line-height"};
        const bool isClosing = tag.starts_with('/');
        tag.remove_prefix(isClosing ? 1 : 0);
        const std::string name(tag.substr(0, tag.find_first_of("= ")));

        if (std::ranges::count(paired, name) > 0) {
            // Nested tags return to the outer value: with red opened and then blue, closing one
            // brings red back. A closing tag with nothing open changes nothing and is not shown.
            std::vector<std::string>& open = m_Open[name];
            if (!isClosing)
                open.push_back(Attribute(tag, name));
            else if (!open.empty())
                open.pop_back();
        } else if (name == "sprite") {
            AppendSprite(tag);
        } else if (tag == "lt" || tag == "br") {
            Append(tag == "lt" ? "<" : "\n");
        } else {
            // An unknown tag is left for `Parse` to show as written.
            return false;
        }
        return true;
    }

    Style CurrentStyle() {
        Style style;
        style.Underline = !m_Open["u"].empty();
        style.Strike = !m_Open["s"].empty();
        if (!m_Open["color"].empty())
            style.Color = ParseColor(m_Open["color"].back());
        if (!m_Open["line-height"].empty())
            style.LineHeight = std::clamp(Text::ParseFloat(m_Open["line-height"].back()).value_or(0), 0.0f, 256.0f);
        // "150%" sets `Scale` to 1.5, while "24" sets `PixelSize` to 24; a percentage that cannot
        // be read counts as 100.
        if (!m_Open["size"].empty()) {
            const std::string& size = m_Open["size"].back();
            if (size.ends_with('%'))
                style.Scale =
                    std::clamp(Text::ParseFloat(Text::Replace(size, "%", "")).value_or(100) / 100, 0.25f, 4.0f);
            else
                style.PixelSize = std::clamp(Text::ParseFloat(size).value_or(0), 0.0f, 128.0f);
        }
        return style;
    }

    void Append(std::string_view text) {
        const Style style = CurrentStyle();
        // The last run grows while the style stays the same, so a `b` tag, which `CurrentStyle`
        // does not look at, starts no new run. Text after a sprite starts its own run, whatever
        // the style.
        if (m_Runs.empty() || !m_Runs.back().Sheet.empty() || m_Runs.back().Look != style)
            m_Runs.push_back({"", style});
        m_Runs.back().Text += m_Open["uppercase"].empty() ? std::string(text) : Text::Upper(text);
    }

    void AppendSprite(std::string_view tag) {
        Run run{"", CurrentStyle(), Attribute(tag, "sprite"), Text::ParseInt(Attribute(tag, "index")).value_or(0)};
        // A sprite is tinted by its own colour attribute, not by the colour tag around it.
        run.Look.Color = ParseColor(Attribute(tag, "color"));
        if (!run.Sheet.empty())
            m_Runs.push_back(std::move(run));
    }

    std::vector<Run> m_Runs;
    std::map<std::string, std::vector<std::string>> m_Open;
};

} // namespace

std::vector<Run> Parse(std::string_view text) {
    return Parser().Parse(text);
}

std::string Escape(std::string_view text) {
    return Text::Replace(text, "<", kBracketTag);
}

// Sprites add nothing, as their runs have no text.
std::string Plain(std::string_view text) {
    std::string plain;
    for (const Run& run : Parse(text))
        plain += run.Text;
    return plain;
}

std::string InlineSprite(std::string_view sheet, int index) {
    const auto& sheets = Content::Catalog<Palette>().Sheets;
    const auto found = sheets.find(sheet);
    const bool exists = found != sheets.end() && index >= 0 && index < std::ssize(found->second);
    return exists ? found->second[index] : "";
}

} // namespace Markup
