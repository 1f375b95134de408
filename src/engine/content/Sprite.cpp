#include "engine/content/Sprite.h"

#include "engine/platform/Files.h"
#include "engine/text/Text.h"

#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using Ramp = std::array<std::string, 3>;

constexpr std::string_view kGlyphPrefix = "glyph/";
constexpr size_t kColorLength = 7;

// A glyph as the house draws it: an ink contour with a drop shadow, the ramp's light at the top, a glow where the light
// from the top left falls on it, and a shade that gathers towards the bottom right.
constexpr std::string_view kGlyphSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-28 -20 568 568">
<linearGradient id="face" x1="0" y1="0" x2="0.2" y2="1"><stop offset="0.2" stop-color="{1}"/>
<stop offset="0.65" stop-color="{2}"/><stop offset="1" stop-color="{3}"/></linearGradient>
<radialGradient id="lit" cx="0.3" cy="0.2" r="0.55"><stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>
<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>
<linearGradient id="dim" x1="0.2" y1="0.2" x2="0.9" y2="1"><stop offset="0.5" stop-color="#150f26" stop-opacity="0"/>
<stop offset="1" stop-color="#150f26" stop-opacity="0.4"/></linearGradient>
<g fill="#150f26" stroke="#150f26" stroke-width="30" stroke-linejoin="round">
<path d="{0}" transform="translate(0 16)"/><path d="{0}"/></g><path d="{0}" fill="url(#face)"/>
<path d="{0}" fill="url(#dim)"/><path d="{0}" fill="url(#lit)"/></svg>)svg";

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

const Ramp& RampNamed(std::string_view name) {
    static const auto ramps = nlohmann::json::parse(Files::Read(Files::AssetRoot() / "art/ramps.json").value())
                                  .get<std::map<std::string, Ramp>>();
    const auto found = ramps.find(std::string(name));
    if (found == ramps.end())
        throw std::invalid_argument(fmt::format("there is no colour ramp \"{}\"", name));
    return found->second;
}

std::invalid_argument NoPicture(std::string_view folder, std::string_view name) {
    return std::invalid_argument(fmt::format("there is no picture \"{}\" in {}", name, folder));
}

std::optional<std::filesystem::path> AssetFile(std::string_view folder, std::string_view name,
                                               std::string_view extension) {
    // Sprite names can come from other players' records, so they never lead out of their folder.
    if (name.find('.') != name.npos)
        return std::nullopt;
    return Files::AssetRoot() / fmt::format("{}/{}{}", folder, name, extension);
}

std::string ReadAsset(std::string_view folder, std::string_view name, std::string_view extension) {
    if (const auto file = AssetFile(folder, name, extension)) {
        if (auto text = Files::Read(*file))
            return std::move(*text);
    }
    throw NoPicture(folder, name);
}

/// Throws as `ReadAsset` does, having only opened the file.
void CheckAsset(std::string_view folder, std::string_view name, std::string_view extension) {
    const auto file = AssetFile(folder, name, extension);
    if (!file || !std::ifstream(*file, std::ios::binary))
        throw NoPicture(folder, name);
}

const Ramp& GlyphRamp(std::string_view rampName) {
    return RampNamed(rampName.empty() ? "bone" : rampName);
}

std::string GlyphSvg(std::string_view name, std::string_view rampName) {
    const Ramp& ramp = GlyphRamp(rampName);
    return fmt::format(kGlyphSvg, ReadAsset("glyphs", name, ".path"), ramp[0], ramp[1], ramp[2]);
}

using Swaps = std::map<std::string, std::string, std::less<>>;

/// The colours that `dyes` swaps. Throws for a dye that names no ramp.
Swaps SwapsOf(std::string_view dyes) {
    Swaps swaps;
    for (const std::string& dye : Text::Split(dyes, ',')) {
        if (dye.empty())
            continue;
        const auto [from, to] = SplitAt(dye, '=');
        // A bare ramp names the picture's colour (a drawn skill icon's plate and effects) and swaps nothing.
        if (to.empty() && dye.find('=') == dye.npos) {
            RampNamed(from);
            continue;
        }
        for (size_t shade = 0; shade < std::tuple_size_v<Ramp>; ++shade)
            swaps[RampNamed(from)[shade]] = RampNamed(to)[shade];
    }
    return swaps;
}

std::string Dyed(std::string svg, std::string_view dyes) {
    const Swaps swaps = SwapsOf(dyes);
    for (size_t at = svg.find('#'); at != svg.npos && !swaps.empty(); at = svg.find('#', at + 1)) {
        if (const auto swap = swaps.find(std::string_view(svg).substr(at, kColorLength)); swap != swaps.end())
            svg.replace(at, kColorLength, swap->second);
    }
    return svg;
}

std::string AttributeOf(std::string_view svg, std::string_view attribute) {
    const std::string opening = fmt::format(" {}=\"", attribute);
    const size_t at = svg.find(opening);
    return at == svg.npos ? "" : std::string(SplitAt(svg.substr(at + opening.size()), '"').first);
}

/// `mark` is "x y width height", optionally followed by a clockwise turn in degrees.
std::string Cropped(std::string svg, const std::string& mark) {
    float x = 0, y = 0, width = 0, height = 0, turn = 0;
    std::istringstream(mark) >> x >> y >> width >> height >> turn;
    svg = Text::Replace(svg, fmt::format("viewBox=\"{}\"", AttributeOf(svg, "viewBox")),
                        fmt::format("viewBox=\"{} {} {} {}\"", x, y, width, height));
    if (turn == 0 || svg.find("</defs>") == svg.npos)
        return svg;
    const std::string group =
        fmt::format("</defs><g transform=\"rotate({} {} {})\">", turn, x + width / 2, y + height / 2);
    return Text::Replace(Text::Replace(svg, "</defs>", group), "</svg>", "</g></svg>");
}

struct Change {
    float Scale = 1;
    float Turn = 0;
};

/// `change` is "scale,turn", or the scale alone.
Change ReadChange(std::string_view change) {
    Change read;
    char comma = 0;
    std::istringstream reading{std::string(change)};
    if (!(reading >> read.Scale) || (reading >> comma && (comma != ',' || !(reading >> read.Turn))) || read.Scale <= 0)
        throw std::invalid_argument(fmt::format("\"{}\" is no size and turn", change));
    return read;
}

/// The layer is sized and turned about the middle of its icon square, or else of its view.
std::string Transformed(std::string svg, std::string_view change) {
    const auto [scale, turn] = ReadChange(change);
    std::string box = AttributeOf(svg, "data-icon");
    if (box.empty())
        box = AttributeOf(svg, "viewBox");
    float x = 0, y = 0, width = 0, height = 0;
    std::istringstream(box) >> x >> y >> width >> height;
    const float middleX = x + width / 2, middleY = y + height / 2;
    const std::string group =
        fmt::format("<g transform=\"rotate({0} {1} {2}) translate({1} {2}) scale({3}) translate({4} {5})\">", turn,
                    middleX, middleY, scale, -middleX, -middleY);
    const size_t defs = svg.find("</defs>");
    const size_t at = defs != svg.npos ? defs + std::string_view("</defs>").size() : svg.find('>') + 1;
    svg.insert(at, group);
    return Text::Replace(svg, "</svg>", "</g></svg>");
}

/// The first layer that has the mark speaks for them all, so that a doll is cropped by its head.
std::string MarkOf(const std::vector<std::string>& layers, std::string_view crop) {
    std::string mark;
    for (size_t i = 0; i < layers.size() && mark.empty(); ++i)
        mark = AttributeOf(layers[i], fmt::format("data-{}", crop));
    return mark;
}

void CropAll(std::vector<std::string>& layers, std::string_view crop) {
    const std::string mark = MarkOf(layers, crop);
    if (mark.empty())
        return;
    for (std::string& layer : layers)
        layer = Cropped(std::move(layer), mark);
}

/// Calls `visit` with what each layer of `stack` draws, its dyes and its change, back to front.
template <typename Visit>
void ForEachLayer(std::string_view stack, const Visit& visit) {
    for (const std::string& layer : Text::Split(stack, '+')) {
        const auto [picture, change] = SplitAt(layer, '~');
        const auto [drawing, dyes] = SplitAt(picture, ':');
        visit(drawing, dyes, change);
    }
}

/// Throws what drawing `stack` would, in the same order, though it only opens the files that the layers name: the
/// content names a sprite for each thing that it shows, and each is checked as it loads.
void CheckLayers(std::string_view stack) {
    ForEachLayer(stack, [](std::string_view drawing, std::string_view dyes, std::string_view change) {
        if (drawing.starts_with(kGlyphPrefix)) {
            GlyphRamp(dyes);
            CheckAsset("glyphs", drawing.substr(kGlyphPrefix.size()), ".path");
        } else if (!drawing.empty()) {
            CheckAsset("art", drawing, ".svg");
            SwapsOf(dyes);
        }
        if (!change.empty() && !drawing.empty())
            ReadChange(change);
    });
}

} // namespace

std::vector<std::string> Sprite::ToSvgLayers(std::string_view name) {
    const auto [stack, crop] = SplitAt(name, '@');
    std::vector<std::string> layers;
    ForEachLayer(stack, [&layers](std::string_view drawing, std::string_view dyes, std::string_view change) {
        if (drawing.starts_with(kGlyphPrefix))
            layers.push_back(GlyphSvg(drawing.substr(kGlyphPrefix.size()), dyes));
        else if (!drawing.empty())
            layers.push_back(Dyed(ReadAsset("art", drawing, ".svg"), dyes));
        if (!change.empty() && !drawing.empty())
            layers.back() = Transformed(std::move(layers.back()), change);
    });
    if (!crop.empty())
        CropAll(layers, crop);
    return layers;
}

std::string Sprite::FindProblem(std::string_view name) {
    // Shared by the threads that draw sprites, so that what one has read is known to the others.
    static std::mutex mutex;
    static std::map<std::string, std::string, std::less<>> verdicts;
    {
        const std::scoped_lock lock(mutex);
        if (const auto known = verdicts.find(name); known != verdicts.end())
            return known->second;
    }
    std::string problem;
    try {
        CheckLayers(SplitAt(name, '@').first);
    } catch (const std::invalid_argument& error) {
        problem = error.what();
    }
    const std::scoped_lock lock(mutex);
    return verdicts.emplace(name, std::move(problem)).first->second;
}

std::optional<Rect> Sprite::FindPortrait(std::string_view name) {
    thread_local std::map<std::string, std::optional<Rect>, std::less<>> portraits;
    if (const auto known = portraits.find(name); known != portraits.end())
        return known->second;

    Rect area;
    std::istringstream mark(FindProblem(name).empty() ? MarkOf(ToSvgLayers(name), "portrait") : "");
    mark >> area.Origin.X >> area.Origin.Y >> area.Size.X >> area.Size.Y;
    return portraits[std::string(name)] = mark ? std::optional(area) : std::nullopt;
}
