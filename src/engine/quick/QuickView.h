/*
 * Declares the handle through which game code works on one loaded tree of items, which it owns
 * along with the signal relays and the remembered property values. The display is only referred to
 * and has to outlive the view.
 */
#pragma once

#include "engine/ui/Display.h"

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <optional>

class QuickDisplay;

/// A view's items, reached by name.
class QuickView final : public ui::ViewPeer {
public:
    QuickView(QuickDisplay& display, std::string file, std::unique_ptr<QQuickItem> root);
    ~QuickView() override;

    // The lookup is made for its side effects: a missing widget is logged, a found one cached.
    void Require(const std::string& widget) override { FindWidget(widget); }
    void Set(const std::string& widget, std::string_view property, const ui::Value& value) override;
    ui::Value Get(const std::string& widget, std::string_view property) override;
    void Call(const std::string& widget, std::string_view function, const ui::Value::Array& arguments) override;
    void Connect(const std::string& widget, std::string_view signal, ui::SignalHandler handler) override;
    Rect ScreenRect(const std::string& widget) override;
    ui::Value GetOfParentSprite(const std::string& widget, std::string_view property) override;
    void DockAt(const std::string& dock) override;
    void DrawAhead() override;
    void DrawForNextPicture() override;
    void KeepOriginals() override;
    void RestoreOriginals() override;

    QQuickItem& Root() const { return *m_Root; }

private:
    /// A property as it was before the game first set it.
    struct Original;

    void Note(Original original);
    QObject* FindWidget(const std::string& widget);
    void Complain(const std::string& widget, std::string_view problem, std::string_view member) const;

    QuickDisplay& m_Display;
    std::string m_File;
    std::unique_ptr<QQuickItem> m_Root;
    std::map<std::string, QPointer<QObject>> m_Widgets;
    // Declared after `m_Root`, so the relays are destroyed, and thereby disconnected, before the
    // items that they listen to.
    std::vector<std::unique_ptr<QObject>> m_Relays;
    // Empty optional: nothing is recorded. Empty list: recording is on, with nothing noted yet.
    std::optional<std::vector<Original>> m_Originals;
};
