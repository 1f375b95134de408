#include "engine/quick/DockItem.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/quick/RasterItem.h"
#include "engine/quick/SpriteCache.h"
#include "engine/ui/View.h"
#include "engine/world/Camera.h"
#include "engine/world/ViewStock.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

#include <chrono>
#include <thread>

namespace {

const std::string kPanel = std::filesystem::absolute("tests/engine/HeldPanel.qml");
const std::string kBadge = std::filesystem::absolute("tests/engine/HeldBadge.qml");
const std::string kBackdrop = std::filesystem::absolute("tests/engine/HeldBackdrop.qml");

/// Shows a panel, and a badge in the panel's dock, as it starts; its page only when asked.
class PanelShower : public Component {
public:
    ui::View m_Panel{kPanel, ui::Layer::Screen, ui::Making::WithScene};
    ui::View m_Badge{kBadge, "heldPanel.badge", ui::Making::WithScene};
    ui::View m_Page{kBadge, ui::Layer::Popup};
    ui::Widget m_Caption{m_Panel, "heldCaption"};
    int m_Pings = 0;

    PanelShower() {
        m_Panel.On("pinged", this, [this] { ++m_Pings; });
    }

private:
    void OnCreate() override {
        m_Caption.Set("text", "Go");
        m_Badge.Show();
        m_Panel.Show();
    }
};

/// Shows its panel as it wakes, and names the sprite of the panel's picture and sets its caption as it starts.
class StartSetter : public Component {
public:
    ui::View m_Panel{kPanel, ui::Layer::Screen, ui::Making::WithScene};
    ui::Widget m_Art{m_Panel, "heldArt"};
    ui::Widget m_Caption{m_Panel, "heldCaption"};

private:
    void OnCreate() override { m_Panel.Show(); }
    void OnStart() override {
        m_Art.Set("sprite", "ui/knob-on");
        m_Caption.Set("text", "Set");
    }
};

QQuickItem* FindItem(QQuickItem& item, const QString& name) {
    if (item.objectName() == name)
        return &item;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = FindItem(*child, name))
            return found;
    }
    return nullptr;
}

/// Keeps two views of the badge made ahead, for views that come later.
class BadgeStock : public Component {
public:
    ViewStock m_Stock{std::array{kBadge.c_str()}, 2, ui::Layer::World};
};

void CollectItems(QQuickItem& item, const QString& name, std::vector<QQuickItem*>& found) {
    if (item.objectName() == name)
        found.push_back(&item);
    for (QQuickItem* child : item.childItems())
        CollectItems(*child, name, found);
}

class HeldSceneTest : public ScreenTest {
protected:
    HeldSceneTest() {
        DrawSpritesInBackground(true);
        LoadScene([](SceneBuilder&) {}, "Before");
    }
    ~HeldSceneTest() override { DrawSpritesInBackground(std::nullopt); }

    QuickDisplay& Display() { return GetDriver().Display(); }
    QImage Picture() { return Display().Window().grabWindow(); }
    QQuickItem* Item(const char* name) { return FindItem(Display().Canvas(), name); }

    std::shared_ptr<SceneLoad> LoadAhead() {
        return Scenes::LoadAsync("Held", [this](SceneBuilder& scene) { m_Shower = &scene.Add<PanelShower>(); });
    }

    /// Steps until the held load is built, pausing between the steps as the game's frames do: stepped without a pause,
    /// the frames would starve the workers that draw its sprites on a busy machine.
    bool StepUntilBuilt(const SceneLoad& load) {
        return StepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return load.IsDone();
        });
    }

    /// Steps, pausing as the game's frames do, until the sprites asked for later are drawn.
    bool StepUntilDrawnForLater() {
        return StepUntil([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return CountSpritesDrawnForLater() == 0;
        });
    }

    bool IsKept(const char* sprite, QSizeF size) {
        const qreal pixelsPerUnit = Display().Window().effectiveDevicePixelRatio() * Display().Canvas().scale();
        return FindKeptSprite({sprite, (size * pixelsPerUnit).toSize()}).has_value();
    }

    /// Waits, without drawing, for the sprites that the next picture waits for.
    static void WaitForSpritesDrawnAhead() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (CountSpritesDrawnAhead() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    PanelShower* m_Shower = nullptr;
};

TEST_F(HeldSceneTest, AHeldSceneMakesTheViewsItStartsWithHiddenAndShowsThoseSameOnesOnceLetIn) {
    const std::shared_ptr<SceneLoad> load = LoadAhead();
    // A view of the active scene that asks for the held panel's dock waits for it.
    ui::View outsider(kBadge, "heldPanel.badge");
    outsider.Set("objectName", "outsider");
    outsider.Show();
    ASSERT_TRUE(StepUntilBuilt(*load));

    ASSERT_TRUE(m_Shower->m_Panel.IsLoaded() && m_Shower->m_Badge.IsLoaded());
    EXPECT_FALSE(m_Shower->m_Page.IsLoaded()) << "a view made when needed waits for that";
    QQuickItem* panel = Item("heldPanel");
    QQuickItem* badge = Item("heldBadge");
    ASSERT_TRUE(panel && badge);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_NE(panel->parentItem(), DockItem::Named(ui::Layer::Screen));
    EXPECT_EQ(badge->parentItem(), panel->findChild<DockItem*>()) << "held beneath its held dock";
    EXPECT_FALSE(DockItem::Named("heldPanel.badge"));
    for (const char* name : {"heldPanel", "heldArt", "heldCaption", "heldBadge", "outsider"})
        EXPECT_FALSE(ui::Locate(name)) << name;
    EXPECT_TRUE(IsKept("ui/medallion", {72, 72})) << "its sprites are drawn as it waits";
    EXPECT_TRUE(IsKept("ui/knob-off", {100, 100})) << "at the size of the dock it is held for";
    QMetaObject::invokeMethod(panel, "pinged");
    Step();
    EXPECT_EQ(m_Shower->m_Pings, 0) << "what it signals waits for its component, which sleeps";

    load->AllowActivation();
    Step(2);
    ASSERT_EQ(Scenes::ActiveName(), "Held");
    EXPECT_EQ(Item("heldPanel"), panel) << "the panel made ahead is the one shown";
    EXPECT_EQ(Item("heldBadge"), badge);
    EXPECT_EQ(panel->parentItem(), DockItem::Named(ui::Layer::Screen));
    QMetaObject::invokeMethod(panel, "pinged");
    Step();
    EXPECT_EQ(m_Shower->m_Pings, 1);
    for (const char* name : {"heldPanel", "heldArt", "heldCaption", "heldBadge", "outsider"})
        EXPECT_TRUE(ui::Locate(name)) << name << ", the outsider once the panel's dock is open";
    EXPECT_EQ(CountSpritesBeingDrawn(), 0) << "nothing is left to draw";
    EXPECT_FALSE(m_Shower->m_Page.IsLoaded());

    // The caption drawn ahead gave way to the one set as the panel was shown.
    const QImage shown = Picture();
    m_Shower->m_Caption.Set("text", "Ready");
    Picture();
    m_Shower->m_Caption.Set("text", "Go");
    EXPECT_LE(LargestDifference(shown, Picture()), kUnseenDifference);
}

TEST_F(HeldSceneTest, WhatTheSceneSetsAsItStartsIsDrawnAheadOfItsFirstPictureAndShowsAsSet) {
    StartSetter* setter = nullptr;
    const std::shared_ptr<SceneLoad> load =
        Scenes::LoadAsync("Held", [&](SceneBuilder& scene) { setter = &scene.Add<StartSetter>(); });
    ASSERT_TRUE(StepUntilBuilt(*load));
    load->AllowActivation();
    Step(2);
    ASSERT_EQ(Scenes::ActiveName(), "Held");
    // Nothing is drawn meanwhile: only a worker can have drawn it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!IsKept("ui/knob-on", {72, 72}) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(IsKept("ui/knob-on", {72, 72}));

    // The caption, drawn while the first picture waits, shows as one drawn for that picture would.
    RasterItem::DrawChangedAhead();
    const QImage first = Picture();
    setter->m_Caption.Set("text", "Ready");
    Picture();
    setter->m_Caption.Set("text", "Set");
    EXPECT_LE(LargestDifference(first, Picture()), kUnseenDifference);
}

TEST_F(HeldSceneTest, WhatAStartNoPictureFollowedNotedIsForgottenAsTheNextSceneStarts) {
    // Stepped runs draw only when asked, so many scenes may start without a picture between them.
    std::vector<size_t> noted;
    for (const char* name : {"First", "Second", "Third"}) {
        LoadScene([](SceneBuilder& scene) { scene.Add<StartSetter>(); }, name);
        noted.push_back(RasterItem::CountChangedWhileStarting());
    }
    EXPECT_GT(noted[0], 0u);
    EXPECT_THAT(noted, testing::Each(noted[0]));
}

TEST_F(HeldSceneTest, AHeldSceneThatIsDroppedTakesItsViewsWithIt) {
    const std::shared_ptr<SceneLoad> load = LoadAhead();
    ASSERT_TRUE(StepUntilBuilt(*load));
    ASSERT_TRUE(Item("heldPanel"));

    LoadScene([](SceneBuilder&) {}, "Elsewhere");
    EXPECT_FALSE(Item("heldPanel"));
    EXPECT_FALSE(Item("heldBadge"));
    EXPECT_FALSE(DockItem::Named("heldPanel.badge"));
}

TEST_F(HeldSceneTest, ViewsMadeOnceTheSceneIsInTakeThoseOfItsStockWhileAnyAreLeft) {
    BadgeStock* stock = nullptr;
    const auto recipe = [&stock](SceneBuilder& scene) { stock = &scene.Add<BadgeStock>(); };
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync("Stocked", recipe);
    ASSERT_TRUE(StepUntilBuilt(*load));
    std::vector<QQuickItem*> madeAhead;
    CollectItems(Display().Canvas(), "heldBadge", madeAhead);
    ASSERT_EQ(madeAhead.size(), 2u);
    EXPECT_FALSE(ui::Locate("heldBadge")) << "out of sight until taken";
    for (const QQuickItem* made : madeAhead)
        EXPECT_EQ(made->parentItem(), DockItem::Named(ui::Layer::World)) << "hidden in the dock where it will show";
    EXPECT_FALSE(IsKept("ui/knob-off", Display().Canvas().size())) << "nothing is drawn for the world out of its zoom";

    load->AllowActivation();
    Step(2);
    ui::View first(kBadge, ui::Layer::World), second(kBadge, ui::Layer::World), third(kBadge, ui::Layer::World);
    for (ui::View* view : {&first, &second, &third})
        stock->m_Stock.Lend(*view);
    EXPECT_TRUE(first.IsLoaded() && second.IsLoaded());
    EXPECT_FALSE(third.IsLoaded()) << "none was left for it";
    first.Set("objectName", "first");
    for (ui::View* view : {&first, &third})
        view->Show();
    Step();
    EXPECT_TRUE(third.IsLoaded()) << "it loads its own file";
    QQuickItem* shown = Item("first");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(std::ranges::count(madeAhead, shown)) << "the view made ahead is the one shown";
    EXPECT_EQ(shown->parentItem(), DockItem::Named(ui::Layer::World));
    EXPECT_TRUE(ui::Locate("first"));

    // A scene loaded at once has made nothing ahead, and its views load as before.
    LoadScene(recipe, "Direct");
    ui::View late(kBadge, ui::Layer::World);
    stock->m_Stock.Lend(late);
    EXPECT_FALSE(late.IsLoaded());
    late.Show();
    EXPECT_TRUE(late.IsLoaded());
}

TEST_F(HeldSceneTest, AViewDrawnAheadHasItsSpritesReadyForWhenItShows) {
    ui::View panel(kPanel, ui::Layer::Screen);
    // The sprite cache outlives each test: a size that no other test draws keeps what they drew out of this one.
    ui::Widget art(panel, "heldArt");
    art.Set("width", 76);
    panel.Show();
    panel.Hide();
    Step();
    EXPECT_FALSE(IsKept("ui/medallion", {76, 76})) << "nothing draws a hidden view by itself";

    panel.DrawAhead();
    ASSERT_TRUE(StepUntilDrawnForLater());
    EXPECT_TRUE(IsKept("ui/medallion", {76, 76}));
    EXPECT_TRUE(IsKept("ui/round-common", {40, 40})) << "hidden itself, but marked as coming in later";
    EXPECT_FALSE(IsKept("ui/round-selected", {40, 40})) << "hidden itself, and not marked";
    EXPECT_FALSE(ui::Locate("heldPanel")) << "and it stays hidden";
}

TEST_F(HeldSceneTest, AHiddenDockIsDrawnAheadWithTheViewsHeldForItAtTheSizesTheyWillShowAt) {
    ui::View panel(kPanel, ui::Layer::Screen);
    ui::View badge(kBadge, "heldPanel.badge");
    panel.Show();
    badge.Show();
    DockItem::Named("heldPanel.badge")->setVisible(false);
    // Held for the dock, and changed after it was made, as a bar whose rows are filled ahead.
    ui::View held(kPanel, "heldPanel.badge");
    ui::Widget heldArt(held, "heldArt");
    held.MakeHeld();
    // At a size that no other test draws, as the sprite cache outlives each test.
    heldArt.Set("sprite", "ui/knob-on");
    heldArt.Set("width", 74);
    Step();
    EXPECT_FALSE(IsKept("ui/knob-on", {74, 74})) << "nothing draws a hidden dock by itself";

    ui::DrawDockAhead("heldPanel.badge");
    ASSERT_TRUE(StepUntilDrawnForLater());
    EXPECT_TRUE(IsKept("ui/knob-off", {100, 100})) << "at the size at which it will show";
    EXPECT_TRUE(IsKept("ui/knob-on", {74, 74}));
    EXPECT_FALSE(ui::Locate("heldBadge")) << "and the dock stays out of sight";
}

TEST_F(HeldSceneTest, AViewHeldForTheWorldIsDrawnAheadAtTheZoomOnceTheZoomRests) {
    constexpr float kZoom = 1.5f;
    ui::View badge(kBadge, ui::Layer::World);
    badge.MakeHeld();
    Camera::Main().Zoom = kZoom;
    Step();
    EXPECT_FALSE(ui::IsWorldSharp()) << "the zoom has only just moved";
    ASSERT_TRUE(StepUntil([] { return ui::IsWorldSharp(); }));

    badge.DrawAhead();
    ASSERT_TRUE(StepUntilDrawnForLater());
    EXPECT_TRUE(IsKept("ui/knob-off", Display().Canvas().size() * kZoom)) << "at the size at which it will show";
    EXPECT_FALSE(ui::Locate("heldBadge")) << "and it stays out of sight";
    badge.Show();
    Step();
    EXPECT_TRUE(ui::Locate("heldBadge"));
}

TEST_F(HeldSceneTest, AViewDrawnForTheNextPictureHasThatPictureWaitForItsSpritesFromTheWorkers) {
    ui::View panel(kPanel, ui::Layer::Screen);
    // Sizes that no other test draws keep what they left in the sprite cache out of this one. The panel's picture is
    // large, so that the workers are still drawing it when the badge comes into sight.
    ui::Widget art(panel, "heldArt");
    art.Set("width", 470);
    ui::Widget dock(panel, "heldDock");
    dock.Set("width", 98);
    dock.Set("height", 98);
    panel.Show();
    ui::View badge(kBadge, "heldPanel.badge");
    badge.Show();
    badge.Hide();
    panel.DrawForNextPicture();
    // On a busy machine this thread may lose the processor for longer than the workers take to draw the panel.
    if (CountSpritesDrawnAhead() == 0)
        GTEST_SKIP() << "the workers drew the panel before the badge could come into sight";
    // A small sprite that comes into sight meanwhile joins them, rather than be drawn by that picture.
    badge.Show();
    // Nothing is drawn here meanwhile: only a worker can have drawn them.
    WaitForSpritesDrawnAhead();
    EXPECT_TRUE(IsKept("ui/medallion", {470, 470}));
    EXPECT_TRUE(IsKept("ui/knob-off", {98, 98}));

    // The picture then shows it as one drawn for that picture would.
    const QImage shown = Picture();
    panel.Hide();
    Picture();
    panel.Show();
    EXPECT_LE(LargestDifference(shown, Picture()), kUnseenDifference);
}

TEST_F(HeldSceneTest, ALargePictureYetToShowIsDrawnAheadAgainWhenTheWorldIsMagnifiedBeforeItsFirstPicture) {
    ui::View backdrop(kBackdrop, ui::Layer::World);
    backdrop.Show();
    QQuickItem& world = *DockItem::Named(ui::Layer::World);
    world.setScale(1.5);
    RasterItem::SetMagnification(world, 1.5);
    const QQuickItem* art = Item("heldBackdrop");
    ASSERT_TRUE(art);
    const QSize magnified = (art->size() * RasterItem::PixelsPerUnitOf(*art)).toSize();
    EXPECT_GT(CountSpritesDrawnAhead(), 0) << "the next picture waits for it";
    WaitForSpritesDrawnAhead();
    // Nothing has been drawn meanwhile: only a worker can have drawn it at its new size.
    EXPECT_TRUE(FindKeptSprite({"ui/medallion", magnified}).has_value());
}

} // namespace
