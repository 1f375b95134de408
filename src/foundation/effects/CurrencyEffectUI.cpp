#include "foundation/effects/CurrencyEffectUI.h"

#include "engine/ui/Widgets.h"
#include "engine/world/Camera.h"
#include "foundation/audio/GameAudio.h"

namespace {

/// The icons of one launch, so that launches which overlap never share a target.
class CurrencyFlight : public Component {
public:
    CurrencyFlight(CurrencyType type, Vec2 start, int icons) : m_Type(type) {
        const bool isGold = type == CurrencyType::Soft;
        const std::optional<Rect> counter = ui::Locate(isGold ? "goldCounter" : "gemsCounter");
        const Vec2 corner{Camera::ScreenSize().X - (isGold ? 300 : 140), 44};
        m_View.Set({{"start", start},
                    {"goal", counter ? counter->Origin + Vec2{counter->Size.Y, counter->Size.Y} / 2 : corner},
                    {"sprite", isGold ? "currency/gold" : "currency/gems"},
                    {"count", icons}});
    }

private:
    void OnCreate() override {
        m_View.On("arrived", this, &CurrencyFlight::OnItemReachedTarget);
        Start(Fly());
    }

    Routine Fly() {
        m_View.Show();
        co_await m_Clip.PlayToEnd();
        Object().Destroy();
    }

    void OnItemReachedTarget() {
        GameAudio::PlaySound(m_Type == CurrencyType::Soft ? "currency-coin" : "currency-gem", true);
        Object().GetInParent<CurrencyEffectUI>()->OnCurrencyReached.Raise(m_Type);
    }

    CurrencyType m_Type;
    ui::View m_View{"foundation/effects/CurrencyFlight.qml", ui::Layer::Tooltip};
    ui::Clip m_Clip{m_View, "play"};
};

} // namespace

void CurrencyEffectUI::Launch(Vec2 startPosition, CurrencyType type, int amount) {
    if (type != CurrencyType::Soft && type != CurrencyType::Hard)
        return;
    GameAudio::PlaySound("currency-launch");
    Instantiate("CurrencyFlight", {}, &Object()).Add<CurrencyFlight>(type, startPosition, GetIconCount(amount));
}

void CurrencyEffectUI::ResetUI() {
    while (!Object().Children().empty())
        Object().Children().back()->Destroy();
}

int CurrencyEffectUI::GetIconCount(int amount) {
    return std::clamp(amount / 100, 10, 50);
}
