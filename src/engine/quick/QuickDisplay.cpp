#include "engine/quick/QuickDisplay.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/quick/Application.h"
#include "engine/quick/DockItem.h"
#include "engine/quick/HiddenBranches.h"
#include "engine/quick/RasterItem.h"
#include "engine/quick/ScreenSaverInhibitor.h"
#include "engine/quick/SpriteCache.h"
#include "engine/quick/TextItem.h"
#include "engine/quick/Uncovered.h"
#include "engine/quick/Variants.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/View.h"
#include "engine/world/Camera.h"

#include <QAnimationDriver>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QVariantAnimation>
#include <private/qquickwindow_p.h>
#include <private/qwindow_p.h>
#include <xcb/xcb.h>

/// Moves every QML animation and timer by exactly one frame at a time.
class FrameAnimationDriver : public QAnimationDriver {
public:
    FrameAnimationDriver() {
        install();
        // While only timers and pauses run, Qt would put the driver aside and use the machine's clock.
        m_KeepAwake.setLoopCount(-1);
        m_KeepAwake.start();
    }

    void Step() {
        ++m_Frames;
        advance();
    }

    qint64 elapsed() const override { return m_Frames * 1000 / Time::kFramesPerSecond; }

private:
    QVariantAnimation m_KeepAwake;
    qint64 m_Frames = 0;
};

namespace {

constexpr int kFramesBeforeSharpening = 12;
/// Longer than a picture that waits for its large images takes, on a busy machine.
constexpr int kFramesBeforeAskingAgain = 6;

std::optional<bool> g_CompilesInBackground;

bool CompilesInBackground() {
    return g_CompilesInBackground.value_or(!Engine::Current().Options().IsStepped);
}

QString QmlRoot() {
    return QString::fromStdString(Files::AssetRoot() / "qml");
}

QUrl QmlUrl(const std::string& file) {
    return QUrl::fromLocalFile(QDir(QmlRoot()).filePath(ToQString(file)));
}

Vec2 ToVec2(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

const QQuickItem* FindVisible(const QQuickItem& item, const QString& name) {
    if (!item.isVisible())
        return nullptr;
    if (item.objectName() == name)
        return &item;
    const QList<QQuickItem*> children = item.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const QQuickItem* found = FindVisible(**child, name))
            return found;
    }
    return nullptr;
}

/// Adds the canvas rectangles of the items under `item` that are in sight, reach into `area` and for which `placeOf`
/// gives a place of their own.
template <typename PlaceOf>
void CollectInSight(const QQuickItem& canvas, const QQuickItem& item, qreal opacity, const QRectF& area,
                    const PlaceOf& placeOf, std::vector<Rect>& places) {
    constexpr qreal kFaintest = 0.05;
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < kFaintest)
        return;
    if (const std::optional<QRectF> own = placeOf(item)) {
        const QRectF place = item.mapRectToItem(&canvas, *own);
        if (place.intersects(area) && IsUncovered(canvas, item))
            places.push_back({ToVec2(place.topLeft()), ToVec2({place.width(), place.height()})});
    }
    for (const QQuickItem* child : item.childItems())
        CollectInSight(canvas, *child, opacity, area, placeOf, places);
}

/// Whether an item under `item` that draws something is in sight at that point. Items that only hold others draw
/// nothing, and one whose property `isSeeThrough` is true is not there for touches.
bool DrawsAt(const QQuickItem& item, QPointF scenePoint, qreal opacity) {
    constexpr qreal kFaintest = 0.05;
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < kFaintest || item.property("isSeeThrough").toBool())
        return false;
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    if (item.clip() && !isInside)
        return false;
    if (isInside && item.flags().testFlag(QQuickItem::ItemHasContents))
        return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [&](const QQuickItem* child) { return DrawsAt(*child, scenePoint, opacity); });
}

/// What the player does to the window, and what the window goes through, is taken on the next frame.
bool WakesTheGame(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::Close:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return event.isInputEvent();
    }
}

std::optional<QRectF> WordsOf(const QQuickItem& item) {
    const auto* label = qobject_cast<const TextItem*>(&item);
    return label && !label->PlainText().empty() ? std::optional(label->InkRect()) : std::nullopt;
}

std::optional<QRectF> ControlOf(const QQuickItem& item) {
    // A MouseArea has an `enabled` of its own.
    const bool isControl =
        item.metaObject()->indexOfSignal("tapped()") >= 0 && item.isEnabled() && item.property("enabled").toBool();
    return isControl ? std::optional(item.boundingRect()) : std::nullopt;
}

/// Hands what the window has drawn to the X server at once. The platform leaves it waiting in the connection, to go
/// with whatever is sent next, when a window manager has asked for word of a resize that it cannot give (a counter
/// value of 0, or a server without the sync extension): the picture would then wait for the next input.
void SendToScreen() {
    if (QGuiApplication::platformName() != u"xcb")
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        xcb_flush(connection);
}

} // namespace

QuickDisplay::QuickDisplay(QSize size) : m_Animations(std::make_unique<FrameAnimationDriver>()) {
    m_Qml.addImportPath(QmlRoot());
    m_Stage = Create("engine/kit/Stage.qml", {}, {});
    if (!m_Stage)
        throw std::runtime_error("the interface can't be loaded from " + QmlRoot().toStdString());
    Canvas().setParentItem(m_Window.contentItem());
    ListenToWorld();
    m_HiddenBranches = std::make_unique<HiddenBranches>(m_Window);

    m_Window.setColor(QColor(0x15, 0x0f, 0x26));
    m_Window.setIcon(QPixmap::fromImage(RenderSprite({"ui/app-icon", {128, 128}})));
    m_Window.setMinimumSize({640, 360});
    m_Window.resize(size);
    m_Window.installEventFilter(this);
    QObject::connect(&m_Window, &QQuickWindow::frameSwapped, &m_Window, SendToScreen);
    FitCanvas();
    m_Window.show();
    m_Window.requestActivate();
    QCoreApplication::processEvents();
    m_Input.clear();
    AwaitApplicationFonts();
}

QuickDisplay::~QuickDisplay() {
    m_Window.removeEventFilter(this);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<ui::ViewPeer> QuickDisplay::Load(const std::string& file, const std::string& dock,
                                                 const ui::Props& properties) {
    return Create(file, dock, properties);
}

std::unique_ptr<ui::ViewPeer> QuickDisplay::LoadHeld(const std::string& file, const std::string& dock,
                                                     const ui::Props& properties) {
    return Create(file, dock, properties, true);
}

bool QuickDisplay::IsDrawingHeldSprites() const {
    return CountSpritesDrawnForLater() > 0;
}

bool QuickDisplay::IsWorldSharp() const {
    return m_FramesAtZoom >= kFramesBeforeSharpening;
}

void QuickDisplay::DrawDockAhead(const std::string& dock) {
    SettleLayout();
    if (const DockItem* found = DockItem::Named(ToQString(dock)))
        RasterItem::DrawAheadWithin(*found, RasterItem::Ahead::OfLaterFrame);
    // Those held for it are made as they will show there, and come in as the dock does.
    for (const QQuickItem* view : DockItem::HeldFor(ToQString(dock)))
        RasterItem::DrawAheadWithin(*view, RasterItem::Ahead::OfLaterFrame);
}

void QuickDisplay::CompileInBackground(std::optional<bool> enabled) {
    g_CompilesInBackground = enabled;
}

void QuickDisplay::Prepare(const std::string& file) {
    std::unique_ptr<QQmlComponent>& component = m_Components[file];
    if (!component)
        component = std::make_unique<QQmlComponent>(&m_Qml, QmlUrl(file),
                                                    CompilesInBackground() ? QQmlComponent::Asynchronous
                                                                           : QQmlComponent::PreferSynchronous);
}

bool QuickDisplay::IsPrepared(const std::string& file) const {
    const auto found = m_Components.find(file);
    return found != m_Components.end() && !found->second->isLoading();
}

void QuickDisplay::CollectGarbage() {
    m_Qml.collectGarbage();
}

QQmlComponent& QuickDisplay::Compiled(const std::string& file) {
    std::unique_ptr<QQmlComponent>& component = m_Components[file];
    // One still compiling on the loading thread is waited for.
    if (!component || component->isLoading())
        component = std::make_unique<QQmlComponent>(&m_Qml, QmlUrl(file));
    return *component;
}

std::unique_ptr<QuickView> QuickDisplay::Create(const std::string& file, const std::string& dock,
                                                const ui::Props& properties, bool isHeld) {
    QQmlComponent& component = Compiled(file);
    std::unique_ptr<QQuickItem> root;
    if (component.isReady())
        root.reset(qobject_cast<QQuickItem*>(component.beginCreate(m_Qml.rootContext())));
    if (root) {
        QQmlEngine::setObjectOwnership(root.get(), QQmlEngine::CppOwnership);
        component.setInitialProperties(root.get(), ToVariantMap(properties));
        if (isHeld)
            DockItem::Hold(*root, ToQString(dock));
        else if (!dock.empty())
            DockItem::Place(*root, ToQString(dock));
        component.completeCreate();
    }
    if (!root || component.isError()) {
        Log::Error("{} can't be shown: {}", file, component.errorString().toStdString());
        return nullptr;
    }
    return std::make_unique<QuickView>(*this, file, std::move(root));
}

Vec2 QuickDisplay::CanvasSize() const {
    return ToVec2({Canvas().width(), Canvas().height()});
}

std::optional<Rect> QuickDisplay::Locate(std::string_view widget) const {
    SettleLayout();
    const QQuickItem* item = FindVisible(Canvas(), ToQString(widget));
    return item ? std::optional(CanvasRectOf(*item)) : std::nullopt;
}

std::optional<Rect> QuickDisplay::LocateUncovered(std::string_view widget) const {
    SettleLayout();
    const QQuickItem* item = FindUncovered(Canvas(), ToQString(widget));
    return item ? std::optional(CanvasRectOf(*item)) : std::nullopt;
}

std::vector<Rect> QuickDisplay::LocateWords(Rect area) const {
    SettleLayout();
    std::vector<Rect> words;
    CollectInSight(Canvas(), Canvas(), 1, {area.Origin.X, area.Origin.Y, area.Size.X, area.Size.Y}, WordsOf, words);
    return words;
}

std::vector<Rect> QuickDisplay::LocateControls(Rect area) const {
    SettleLayout();
    std::vector<Rect> controls;
    CollectInSight(Canvas(), Canvas(), 1, {area.Origin.X, area.Origin.Y, area.Size.X, area.Size.Y}, ControlOf,
                   controls);
    return controls;
}

bool QuickDisplay::IsInterfaceAt(Vec2 point) const {
    SettleLayout();
    const QPointF scenePoint = Canvas().mapToScene({point.X, point.Y});
    const auto isDrawnAt = [&](const char* layer) {
        const DockItem* dock = DockItem::Named(QString::fromLatin1(layer));
        return dock && DrawsAt(*dock, scenePoint, 1);
    };
    return std::ranges::any_of(std::initializer_list<const char*>{ui::Layer::Hud, ui::Layer::Screen, ui::Layer::Popup,
                                                                  ui::Layer::Tooltip, ui::Layer::Guide,
                                                                  ui::Layer::Cover, ui::Layer::Alert},
                               isDrawnAt);
}

Rect QuickDisplay::CanvasRectOf(const QQuickItem& item) const {
    SettleLayout();
    const QRectF rect = item.mapRectToItem(&Canvas(), item.boundingRect());
    return {ToVec2(rect.topLeft()), ToVec2({rect.width(), rect.height()})};
}

void QuickDisplay::Post(std::function<void()> work) {
    // The application outlives every display, and it is there whatever thread this is called on.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [work = std::move(work)] {
            work();
            WakeRealTimeLoop();
        },
        Qt::QueuedConnection);
}

void QuickDisplay::OpenUrl(const std::string& url) {
    if (!Engine::Current().Options().IsStepped)
        QDesktopServices::openUrl(QUrl(ToQString(url)));
}

void QuickDisplay::KeepScreenAwake() {
    // A window off screen has no screen to keep awake.
    if (m_ScreenSaver || QGuiApplication::platformName() == u"offscreen")
        return;
    m_ScreenSaver = ScreenSaverInhibitor::ForSession();
    if (*m_ScreenSaver)
        (*m_ScreenSaver)->Request();
}

void QuickDisplay::CopyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}

void QuickDisplay::DeliverInput() {
    // Qt Quick holds a finger's moves back until a frame is drawn; they belong to this frame, drawn or not.
    QQuickWindowPrivate::get(&m_Window)->flushFrameSynchronousEvents();
    for (const auto& input : std::exchange(m_Input, {}))
        Log::Guarded("a widget's handler", input);
}

void QuickDisplay::FinishFrame(const Camera& camera) {
    AimWorld(camera);
    // Animations start, and dropped cells are deleted, through posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_Animations->Step();
    const bool wasStill = !HasChangesToDraw();
    const int tick = m_AmbientClock.Tick();
    m_AmbientClock.CountFrame();
    m_HasOnlyTheTickMoved = wasStill && m_AmbientClock.Tick() != tick;
    SettleLayout();
}

void QuickDisplay::RaiseAnyTouch(bool isPress, QPointF scenePosition, int fingerCount) {
    const Touch touch{
        isPress ? TouchPhase::Began : TouchPhase::Ended, ToVec2(Canvas().mapFromScene(scenePosition)), {}, fingerCount};
    Enqueue([touch] { Input::Current().OnAnyTouch.Raise(touch); });
}

bool QuickDisplay::eventFilter(QObject*, QEvent* event) {
    if (WakesTheGame(*event))
        WakeRealTimeLoop();
    switch (event->type()) {
    case QEvent::Resize:
        FitCanvas();
        break;
    case QEvent::UpdateRequest:
        // A scene's first picture shows what its components show as they start.
        RasterItem::DrawPromptly(m_Window, *event, Scenes::IsStarting());
        return true;
    case QEvent::Close:
        Enqueue([] { Engine::Current().RequestClose(); });
        event->ignore();
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        Enqueue([focused = event->type() == QEvent::FocusIn] { Engine::Current().OnFocusChanged.Raise(focused); });
        break;
    case QEvent::KeyPress:
        if (const auto& key = static_cast<QKeyEvent&>(*event); key.key() == Qt::Key_Escape && !key.isAutoRepeat())
            Enqueue([] { Input::Current().OnBack.Raise(); });
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (const auto& mouse = static_cast<QMouseEvent&>(*event); mouse.source() == Qt::MouseEventNotSynthesized)
            RaiseAnyTouch(event->type() == QEvent::MouseButtonPress, mouse.scenePosition());
        break;
    // A finger on a touch screen comes as no mouse button: each that goes down or lifts is a press or release too.
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const QList<QEventPoint>& points = static_cast<QTouchEvent&>(*event).points();
        const auto fingers = static_cast<int>(std::ranges::count_if(
            points, [](const QEventPoint& point) { return point.state() != QEventPoint::Released; }));
        for (const QEventPoint& point : points) {
            if (point.state() == QEventPoint::Pressed || point.state() == QEventPoint::Released)
                RaiseAnyTouch(point.state() == QEventPoint::Pressed, point.scenePosition(), fingers);
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void QuickDisplay::ListenToWorld() {
    m_Stage->Connect({}, "worldTouched", [this](const ui::Value::Array& arguments) {
        m_WorldFingers.Step(static_cast<TouchPhase>(arguments[0].Int()), arguments[1].Point(), arguments[2].Int());
    });
    m_Stage->Connect({}, "wheeled",
                     [](const ui::Value::Array& arguments) { Input::Current().OnWheel.Raise(arguments[0].Float()); });
}

void QuickDisplay::FitCanvas() {
    const QSizeF window = m_Window.size();
    const qreal scale = std::min(window.width() / ui::kDesignSize.X, window.height() / ui::kDesignSize.Y);
    Canvas().setScale(scale);
    Canvas().setSize(window / scale);
    RasterItem::SetMagnification(Canvas(), scale);
}

void QuickDisplay::AimWorld(const Camera& camera) {
    QQuickItem& world = *DockItem::Named(ui::Layer::World);
    const Vec2 origin = camera.WorldToScreen(Vec2{});
    world.setPosition({std::round(origin.X), std::round(origin.Y)});
    m_FramesAtZoom = world.scale() == camera.Zoom ? m_FramesAtZoom + 1 : 0;
    world.setScale(camera.Zoom);
    // While the zoom moves the images are stretched; once it rests they are drawn anew.
    if (m_FramesAtZoom == kFramesBeforeSharpening)
        RasterItem::SetMagnification(world, camera.Zoom);
}

bool QuickDisplay::HasChangesToDraw() const {
    return QQuickWindowPrivate::get(&m_Window)->dirtyItemList != nullptr;
}

bool QuickDisplay::IsResting() const {
    // What only the idle clock's tick has moved is drawn with its frame, and moves next on the next tick. A finger held
    // down is a press that may become a hold or a drag on any frame.
    return (!HasChangesToDraw() || m_HasOnlyTheTickMoved) && m_Input.empty() &&
           QGuiApplication::mouseButtons() == Qt::NoButton && CountSpritesBeingDrawn() == 0;
}

void QuickDisplay::RedrawIfForgotten() {
    if (!HasChangesToDraw() || !m_Window.isExposed()) {
        m_FramesUndrawn = 0;
        return;
    }
    if (++m_FramesUndrawn < kFramesBeforeAskingAgain)
        return;
    m_FramesUndrawn = 0;
    // The window's own requests wait for the lost one, until it is written off.
    QWindowPrivate::get(&m_Window)->updateRequestPending = false;
    QCoreApplication::postEvent(&m_Window, new QEvent(QEvent::UpdateRequest));
}

void QuickDisplay::SettleLayout() const {
    QQuickWindowPrivate::get(&m_Window)->polishItems();
}
