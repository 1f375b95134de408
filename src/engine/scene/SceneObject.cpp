/*
 * Keeps the tree of scene objects, in which each object owns its components and holds its children
 * only by reference. Position and activity are worked out by walking up the parents; enabling and
 * destruction are passed down to the children.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/AppState.h"
#include "engine/scene/Component.h"

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() {
    Expire();
    while (!m_Components.empty())
        m_Components.pop_back();
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
    // Read before the parent changes, so the object stays put in the world: at (12, 0), under a
    // new parent at (10, 0), its local position becomes (2, 0).
    const Vec2 position = Position();
    LeaveParentList();
    m_Parent = parent;
    if (parent && !m_IsDestroyed)
        parent->m_Children.push_back(this);
    SetPosition(position);
    if (parent && parent->m_IsDestroyed)
        MarkDestroyed();
    RefreshEnabled();
}

Vec2 SceneObject::Position() const {
    return m_Parent ? m_Parent->Position() + m_LocalPosition : m_LocalPosition;
}

void SceneObject::SetPosition(Vec2 position) {
    m_LocalPosition = m_Parent ? position - m_Parent->Position() : position;
}

bool SceneObject::IsActive() const {
    return m_IsSwitchedOn && (!m_Parent || m_Parent->IsActive());
}

void SceneObject::SetActive(bool active) {
    m_IsSwitchedOn = active;
    RefreshEnabled();
}

void SceneObject::Destroy() {
    // Only the parent's list changes; `m_Parent` stays set, so `Position` still counts the parent
    // in.
    LeaveParentList();
    MarkDestroyed();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Object = this;
    AppState<SceneGraph>().Register(added);
    // On a sleeping object the component is just registered, and `Wake` creates it later.
    if (m_IsAwake) {
        added.Create();
        added.RefreshEnabled();
    }
}

void SceneObject::RefreshEnabled() {
    // By index and over a copy, because a hook may add components and children.
    for (size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->RefreshEnabled();
    for (const auto& child : std::vector(m_Children))
        child->RefreshEnabled();
}

void SceneObject::MarkDestroyed() {
    m_IsDestroyed = true;
    AppState<SceneGraph>().RequestCollection();
    for (const auto& child : m_Children)
        child->MarkDestroyed();
}

void SceneObject::LeaveParentList() {
    if (m_Parent)
        std::erase(m_Parent->m_Children, Ref(this));
}
