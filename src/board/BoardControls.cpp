#include "board/BoardControls.h"

#include "engine/content/Content.h"

BoardControls::BoardControls() {
    const ContentNode file = Content::Load("board/controls.json");
    MarginSide = file.Get<float>("MarginSide");
    MarginTop = file.Get<float>("MarginTop");
    MarginBottom = file.Get<float>("MarginBottom");
    CinematicBarHeight = file.Get<float>("CinematicBarHeight");
    CinematicMarginSide = file.Get<float>("CinematicMarginSide");
    Headroom = file.Get<float>("Headroom");
    NameRoom = file.Get<float>("NameRoom");
    MinZoom = file.Get<float>("MinZoom");
    MaxZoom = file.Get<float>("MaxZoom");
    ZoomSmoothTime = file.Get<float>("ZoomSmoothTime");
    MaxTapTime = file.Get<float>("MaxTapTime");
    DoubleTapTime = file.Get<float>("DoubleTapTime");
    LongTapTime = file.Get<float>("LongTapTime");
    TapSlop = file.Get<float>("TapSlop");
    ParticleInterval = file.Get<float>("ParticleInterval");
    ParticleChance = file.Get<float>("ParticleChance");
    MaxParticles = file.Get<int>("MaxParticles");
    file.RejectUnreadFields();
}

const BoardControls& BoardControls::Get() {
    return Content::Catalog<BoardControls>();
}
