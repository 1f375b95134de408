/*
 * Reads and writes properties, calls functions and listens to signals on a tree of QML items, with
 * widgets found by object name and values converted between `ui::Value` and `QVariant`. A name or
 * member that can't be found is logged and the request dropped. Signals pass through a relay into
 * the display's input queue, so handlers run when `DeliverInput` empties it. `KeepOriginals` has
 * to come before the `Set` calls that `RestoreOriginals` is to undo.
 */
#include "engine/quick/QuickView.h"

#include "engine/core/Log.h"
#include "engine/quick/DockItem.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/quick/RasterItem.h"
#include "engine/quick/SpriteItem.h"
#include "engine/quick/Variants.h"

#include <QMetaMethod>
#include <QQmlProperty>
#include <private/qqmlanybinding_p.h>
#include <ranges>

namespace {

/// Receives a signal that is known only by name at run time, through one slot beyond those of `QObject`.
class SignalRelay : public QObject {
public:
    SignalRelay(QObject& sender, QMetaMethod signal, ui::SignalHandler handler)
        : m_Signal(signal), m_Handler(std::move(handler)) {
        // Without `Q_OBJECT`, `staticMetaObject` here is that of `QObject`, so its method count is
        // the index just past the last real method. `QObject::qt_metacall` subtracts that count,
        // and the signal reaches the override below as id 0.
        QMetaObject::connect(&sender, signal.methodIndex(), this, staticMetaObject.methodCount());
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
        id = QObject::qt_metacall(call, id, arguments);
        // A negative id means that `QObject` has already handled the call as one of its own
        // methods.
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        ui::Value::Array values;
        for (int i = 0; i < m_Signal.parameterCount(); ++i) {
            const QMetaType type = m_Signal.parameterMetaType(i);
            // Slot 0 of `arguments` is for the return value, so parameter 0 is at index 1.
            const void* data = arguments[i + 1];
            // A parameter that is a `QVariant` already is read as it is; wrapping it would give a
            // variant within a variant.
            const bool isVariant = type == QMetaType::fromType<QVariant>();
            values.push_back(FromVariant(isVariant ? *static_cast<const QVariant*>(data) : QVariant(type, data)));
        }
        m_Handler(values);
        return -1;
    }

private:
    QMetaMethod m_Signal;
    ui::SignalHandler m_Handler;
};

/// The most derived method of that name.
QMetaMethod FindMethod(const QObject& object, std::string_view name) {
    const QMetaObject& type = *object.metaObject();
    // Inherited methods have the lower indexes, so counting down meets an override before what it
    // overrides. Of several overloads, only the one with the highest index is found.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        if (type.method(i).name() == QByteArrayView(name))
            return type.method(i);
    }
    return {};
}

} // namespace

// `Binding` is null if the property held a plain value, and then `Value` is what gets written
// back.
struct QuickView::Original {
    QQmlProperty Property;
    QVariant Value;
    QQmlAnyBinding Binding;
};

QuickView::QuickView(QuickDisplay& display, std::string file, std::unique_ptr<QQuickItem> root)
    : m_Display(display), m_File(std::move(file)), m_Root(std::move(root)) {}

// Defined here because destroying `m_Originals` needs the complete `Original`, which the header
// only declares.
QuickView::~QuickView() = default;

void QuickView::KeepOriginals() {
    m_Originals.emplace();
}

void QuickView::Set(const std::string& widget, std::string_view property, const ui::Value& value) {
    QObject* object = FindWidget(widget);
    if (!object)
        return;
    const QQmlProperty target(object, ToQString(property));
    // Read before the write, which replaces the value and removes any binding. A refused write
    // returns before `Note`, so it leaves no record.
    Original original{target, m_Originals ? target.read() : QVariant(),
                      m_Originals ? QQmlAnyBinding::ofProperty(target) : QQmlAnyBinding()};
    if (!target.write(ToVariant(value)))
        return Complain(widget, "does not take that value for", property);
    Note(std::move(original));
}

void QuickView::Note(Original original) {
    // Only the first record of a property is kept: after opacity goes from 1 to 0.5 and then 0.2,
    // the record still says 1.
    if (m_Originals && std::ranges::find(*m_Originals, original.Property, &Original::Property) == m_Originals->end())
        m_Originals->push_back(std::move(original));
}

void QuickView::RestoreOriginals() {
    if (!m_Originals)
        return;
    // Newest first, so that a property reached by two names ends as it began.
    for (Original& original : *m_Originals | std::views::reverse) {
        // Reinstalling the binding lets the property follow its sources again, where writing the
        // old value would freeze it.
        if (original.Binding)
            original.Binding.installOn(original.Property);
        else
            original.Property.write(original.Value);
    }
    // The list is emptied but stays engaged, so later `Set` calls are recorded afresh.
    m_Originals->clear();
}

ui::Value QuickView::Get(const std::string& widget, std::string_view property) {
    const QObject* object = FindWidget(widget);
    if (!object)
        return {};
    const QVariant value = object->property(std::string(property).c_str());
    if (!value.isValid())
        Complain(widget, "has no property", property);
    return FromVariant(value);
}

ui::Value QuickView::GetOfParentSprite(const std::string& widget, std::string_view property) {
    const auto* item = qobject_cast<const QQuickItem*>(FindWidget(widget));
    // Starts at the parent, so a widget that is a sprite itself doesn't count; the nearest sprite
    // above it answers.
    for (const QQuickItem* parent = item ? item->parentItem() : nullptr; parent; parent = parent->parentItem()) {
        if (qobject_cast<const SpriteItem*>(parent))
            return FromVariant(parent->property(std::string(property).c_str()));
    }
    return {};
}

void QuickView::Call(const std::string& widget, std::string_view function, const ui::Value::Array& arguments) {
    QObject* object = FindWidget(widget);
    if (!object)
        return;
    const QMetaMethod method = FindMethod(*object, function);
    if (!method.isValid() || method.parameterCount() != std::ssize(arguments))
        return Complain(widget, "has no function for these arguments called", function);

    QVariantList values = ToVariant(arguments).toList();
    // The leading null stands for the return value, which is discarded. The other entries point
    // into `values`, which must therefore stay alive and unresized until the call.
    std::vector<void*> resultAndArguments{nullptr};
    for (int i = 0; i < values.size(); ++i) {
        const QMetaType type = method.parameterMetaType(i);
        // A `QVariant` parameter takes the address of the variant itself; any other type takes the
        // address of the data inside, once converted in place.
        if (type == QMetaType::fromType<QVariant>())
            resultAndArguments.push_back(&values[i]);
        else if (values[i].convert(type))
            resultAndArguments.push_back(values[i].data());
        else
            return Complain(widget, "was given a wrong argument for", function);
    }
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, method.methodIndex(), resultAndArguments.data());
}

void QuickView::Connect(const std::string& widget, std::string_view signal, ui::SignalHandler handler) {
    QObject* object = FindWidget(widget);
    if (!object)
        return;
    const QMetaMethod method = FindMethod(*object, signal);
    // An unknown name gives an invalid method, which is no signal either, so this catches both
    // cases.
    if (method.methodType() != QMetaMethod::Signal)
        return Complain(widget, "has no signal", signal);

    // Queued, so that game code never runs while QML is on the stack, and always at the same point of a frame.
    auto enqueue = [&display = m_Display, handler = std::move(handler)](const ui::Value::Array& arguments) {
        // Handler and arguments are copied, since the signal's own arguments are gone by the time
        // the queue runs.
        display.Enqueue([handler, arguments] { handler(arguments); });
    };
    m_Relays.push_back(std::make_unique<SignalRelay>(*object, method, std::move(enqueue)));
}

Rect QuickView::ScreenRect(const std::string& widget) {
    const auto* item = qobject_cast<QQuickItem*>(FindWidget(widget));
    return item ? m_Display.CanvasRectOf(*item) : Rect{};
}

void QuickView::DockAt(const std::string& dock) {
    DockItem::Place(*m_Root, ToQString(dock));
}

void QuickView::DrawAhead() {
    m_Display.SettleLayout();
    RasterItem::DrawAheadWithin(*m_Root, RasterItem::Ahead::OfLaterFrame);
}

void QuickView::DrawForNextPicture() {
    m_Display.SettleLayout();
    RasterItem::DrawAheadWithin(*m_Root, RasterItem::Ahead::OfNextPicture);
}

QObject* QuickView::FindWidget(const std::string& widget) {
    if (widget.empty())
        return m_Root.get();
    // The pointer turns null when its object is deleted, so the name is then looked up again. A
    // failed lookup isn't remembered either: it is retried and logged each time.
    QPointer<QObject>& object = m_Widgets[widget];
    // `findChild` searches only below the root, so the root's own name is compared first.
    if (!object)
        object =
            m_Root->objectName() == ToQString(widget) ? m_Root.get() : m_Root->findChild<QObject*>(ToQString(widget));
    if (!object)
        Log::Error("{} has no widget \"{}\"", m_File, widget);
    return object;
}

void QuickView::Complain(const std::string& widget, std::string_view problem, std::string_view member) const {
    Log::Error("{}: {} {} \"{}\"", m_File, widget.empty() ? "the root" : widget, problem, member);
}
