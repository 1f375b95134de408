#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

#include <string>
#include <vector>

class Component;

/// A named thing in the scene: a place in the tree and in the world, and the components that give it behaviour.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }

    /// While the object is being put together its components wait, and then wake in the order added.
    /// On an object that is awake, the component is created and enabled inside the call.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <typename T>
    Ref<T> Get() const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// Looks on this object, then depth first through its children.
    template <typename T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < m_Children.size(); ++i)
            found = m_Children[i]->GetInChildren<T>();
        return found;
    }

    template <typename T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParent<T>();
    }

    Ref<SceneObject> Parent() const { return m_Parent; }
    const std::vector<Ref<SceneObject>>& Children() const { return m_Children; }
    /// Keeps the position in the world.
    void SetParent(Ref<SceneObject> parent);

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Vec2 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec2 position) { m_LocalPosition = position; }

    /// True when this object and all its parents are switched on.
    bool IsActive() const;
    /// Enables or disables the components of this object and its children, inside the call.
    void SetActive(bool active);

    /// The numbered object layer, by which queries tell kinds of objects apart; 0 unless set.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    /// Makes this root object, with its children, outlive scene changes.
    void KeepAcrossScenes() { m_IsKept = true; }

    /// Leaves its parent's list at once, and is destroyed with its children at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return m_IsDestroyed; }

private:
    friend class SceneGraph;

    void Attach(std::unique_ptr<Component> component);
    void RefreshEnabled();
    void MarkDestroyed();
    void LeaveParentList();

    std::string m_Name;
    std::vector<std::unique_ptr<Component>> m_Components;
    Ref<SceneObject> m_Parent;
    std::vector<Ref<SceneObject>> m_Children;
    Vec2 m_LocalPosition;
    int m_Layer = 0;
    bool m_IsSwitchedOn = true;
    bool m_IsAwake = false;
    bool m_IsStaged = false;
    bool m_IsKept = false;
    bool m_IsDestroyed = false;
};
