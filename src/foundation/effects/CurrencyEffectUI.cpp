#include "foundation/effects/CurrencyEffectUI.h"

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/ui/Display.h"
#include "engine/ui/Widgets.h"
#include "engine/world/Camera.h"
#include "foundation/audio/GameAudio.h"

namespace {

constexpr float kPauseSeconds = 0.2f;
constexpr float kSmoothTime = 1;
/// Yellow behind gold, green behind anything else.
constexpr const char* kGoldGlow = "#ffeb04";
constexpr const char* kGemGlow = "#00ff00";

/// One icon: it waits where it appeared until it is sent, then springs towards its target.
struct FlyingIcon {
    Vec2 Position;
    Vec2 Velocity{};
    float MaxSpeed = 1;
    bool IsSent = false;
    bool HasArrived = false;
};

/// The icons of one launch. Launches that overlap keep their own icons, though one would send those still in flight
/// with it: gold would then land on the gems' counter, a plainly wrong sight.
class CurrencyFlight : public Component {
public:
    CurrencyFlight(CurrencyType type, Vec2 start, int count, bool vertical, Vec2 target)
        : m_Type(type), m_Start(start), m_Count(count), m_IsVertical(vertical), m_Target(target) {}

private:
    void OnCreate() override {
        const bool isGold = m_Type == CurrencyType::Soft;
        m_View.Set({{"sprite", isGold ? "currency/gold" : "currency/gems"},
                    {"glow", isGold ? kGoldGlow : kGemGlow},
                    {"count", m_Count}});
        m_View.Show();
        Start(Fly());
    }

    Routine Fly() {
        co_await Seconds(kPauseSeconds);
        const Vec2 screen = Camera::ScreenSize();
        // Whole tenths of the screen.
        const auto spreadX = static_cast<float>(static_cast<int>(screen.X) / 10);
        const auto spreadY = static_cast<float>(static_cast<int>(screen.Y) / 10);
        while (std::ssize(m_Icons) < m_Count) {
            const Vec2 offset{Looks().Range(-spreadX, spreadX), Looks().Range(-spreadY, spreadY)};
            m_Icons.push_back({m_Start + offset});
            Show();
            co_await NextFrame();
        }
        co_await Seconds(kPauseSeconds);
        const float span = m_IsVertical ? screen.Y : screen.X;
        for (FlyingIcon& icon : m_Icons) {
            icon.MaxSpeed = Looks().Range(span - span / 10, span + span / 10);
            icon.IsSent = true;
        }
        while (std::ranges::any_of(m_Icons, [](const FlyingIcon& icon) { return !icon.HasArrived; })) {
            co_await NextFrame();
            Step(static_cast<float>(static_cast<int>(screen.Y) / 100));
        }
        Object().Destroy();
    }

    void Step(float reach) {
        for (FlyingIcon& icon : m_Icons) {
            if (icon.HasArrived)
                continue;
            icon.Position = Math::SmoothDamp(icon.Position, m_Target, icon.Velocity, kSmoothTime, icon.MaxSpeed);
            if ((icon.Position - m_Target).Length() < reach) {
                icon.HasArrived = true;
                OnItemReachedTarget();
            }
        }
        Show();
    }

    void OnItemReachedTarget() {
        GameAudio::PlaySound(m_Type == CurrencyType::Soft ? "currency-coin" : "currency-gem", true);
        Object().GetInParent<CurrencyEffectUI>()->OnCurrencyReached.Raise(m_Type);
    }

    void Show() {
        std::vector<ui::Props> icons;
        for (const FlyingIcon& icon : m_Icons)
            icons.push_back({{"at", icon.Position}, {"shown", !icon.HasArrived}});
        m_View.Set("icons", icons);
    }

    CurrencyType m_Type;
    Vec2 m_Start;
    int m_Count;
    bool m_IsVertical;
    Vec2 m_Target;
    std::vector<FlyingIcon> m_Icons;
    ui::View m_View{"foundation/effects/CurrencyFlight.qml", ui::Layer::Tooltip};
};

const char* CounterName(CurrencyType type) {
    return type == CurrencyType::Soft ? "goldCounter" : "gemsCounter";
}

} // namespace

void CurrencyEffectUI::Launch(Vec2 startPosition, CurrencyType type, int amount, bool vertical) {
    if (type != CurrencyType::Soft && type != CurrencyType::Hard)
        return;
    OnTargetActivated.Raise(type);
    const std::optional<Rect> counter = ui::Locate(CounterName(type));
    if (!counter)
        return;
    GameAudio::PlaySound("currency-launch");
    // The counter's icon, which stands square at its left end.
    const Vec2 target = counter->Origin + Vec2{counter->Size.Y, counter->Size.Y} / 2;
    Instantiate("CurrencyFlight", {}, &Object())
        .Add<CurrencyFlight>(type, startPosition, GetIconCount(amount), vertical, target);
}

void CurrencyEffectUI::ResetUI(bool hideTargets) {
    while (!Object().Children().empty())
        Object().Children().back()->Destroy();
    if (!hideTargets)
        return;
    // Only the counters in sight are the screen's: one covered by this screen is another's. All are found before any
    // hides, as the next in line would take a hidden one's place.
    const ui::Display* display = Engine::Current().Display();
    std::vector<Rect> targets;
    for (const CurrencyType type : {CurrencyType::Soft, CurrencyType::Hard}) {
        if (const std::optional<Rect> counter = display ? display->LocateUncovered(CounterName(type)) : std::nullopt)
            targets.push_back(*counter);
    }
    OnTargetsHidden.Raise(targets);
}

int CurrencyEffectUI::GetIconCount(int amount) {
    return std::clamp(amount / 100, 10, 50);
}
