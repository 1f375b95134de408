/*
 * Fills the board's settings from a JSON file in one pass, in the constructor, and gives the rest
 * of the code read-only access to them through `Get`. The header sets no defaults for the plain
 * numbers and the flag, so a member added there without a read here would hold an indeterminate
 * value.
 */
#include "board/BoardControls.h"

#include "engine/content/Content.h"

BoardControls::BoardControls() {
    const ContentNode file = Content::Load("board/controls.json");
    MarginTop = file.Get<float>("MarginTop");
    MarginBottom = file.Get<float>("MarginBottom");
    CinematicBarHeight = file.Get<float>("CinematicBarHeight");
    Headroom = file.Get<float>("Headroom");
    NameRoom = file.Get<float>("NameRoom");
    const ContentNode sizes = file["CameraSizes"];
    CameraSizes = {.Default = sizes.Get<float>("Default"),
                   .Other = sizes.Get<float>("Other"),
                   .High = sizes.Get<float>("High"),
                   .Highest = sizes.Get<float>("Highest"),
                   .HighestHighest = sizes.Get<float>("HighestHighest"),
                   .Low = sizes.Get<float>("Low"),
                   .SmoothTime = sizes.Get<float>("SmoothTime")};
    // The nested node is checked by itself, once its seven fields are read; a read moved below
    // this call would come too late to count.
    sizes.RejectUnreadFields();
    UseWiderView = file.Get<bool>("UseWiderView");
    RotationX = file.Get<int>("RotationX");
    // `CameraZoom` passes both bounds to `std::clamp`, which requires the minimum not to exceed
    // the maximum.
    MinCameraSize = file.Get<float>("MinCameraSize");
    MaxCameraSize = file.Get<float>("MaxCameraSize");
    ZoomSpeed = file.Get<float>("ZoomSpeed");
    MaxTapTime = file.Get<float>("MaxTapTime");
    DoubleTapTime = file.Get<float>("DoubleTapTime");
    LongTapTime = file.Get<float>("LongTapTime");
    ParticleInterval = file.Get<float>("ParticleInterval");
    ParticleChance = file.Get<float>("ParticleChance");
    MaxParticles = file.Get<int>("MaxParticles");
    file.RejectUnreadFields();
}

const BoardControls& BoardControls::Get() {
    return Content::Catalog<BoardControls>();
}
