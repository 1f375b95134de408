/*
 * Keeps the scene's objects in an owning list and their components in a flat list of raw pointers,
 * with a second pair of lists for what is made while staging. New objects sleep until `Wake`
 * creates and enables their components; `StartAndUpdate` then walks the flat list. Destroying an
 * object only marks it, and `CollectDestroyed` later finishes the marked components and frees
 * their objects.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Component.h"

// The loops that call hooks go by index, because a hook may add objects and components.

SceneObject& SceneGraph::NewObject(std::string name, Ref<SceneObject> parent) {
    auto& objects = m_IsStaging ? m_StagedObjects : m_Objects;
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    object.m_IsStaged = m_IsStaging;
    object.SetParent(parent);
    object.SetLocalPosition({});
    return object;
}

void SceneGraph::Register(Component& component) {
    (component.Object().m_IsStaged ? m_StagedComponents : m_Components).push_back(&component);
}

void SceneGraph::AdoptStaged() {
    // With the flag cleared, a component added from here on is registered in the live list.
    for (auto& object : m_StagedObjects)
        object->m_IsStaged = false;
    std::ranges::move(m_StagedObjects, std::back_inserter(m_Objects));
    m_Components.insert(m_Components.end(), m_StagedComponents.begin(), m_StagedComponents.end());
    m_StagedObjects.clear();
    m_StagedComponents.clear();
}

void SceneGraph::DropStaged() {
    m_StagedComponents.clear();
    // Children go before their parents, as they were made after them.
    while (!m_StagedObjects.empty())
        m_StagedObjects.pop_back();
}

void SceneGraph::Wake(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) {
        for (size_t i = 0; i < object->m_Components.size(); ++i)
            object->m_Components[i]->Create();
        // Set after the loop: a component added by a hook is reached by the loop itself, and
        // `Attach` would call `Create` on it too if the object already counted as awake.
        object->m_IsAwake = true;
    }
    for (const auto& object : objects)
        object->RefreshEnabled();
}

void SceneGraph::StartAndUpdate() {
    for (size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->StartOnce();
    for (size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->Update();
}

void SceneGraph::DestroyScene() {
    for (const auto& object : m_Objects) {
        // Marking a root marks its children too, so only roots need the call.
        if (!object->m_Parent && !object->m_IsKept)
            object->Destroy();
    }
    CollectDestroyed();
}

void SceneGraph::DestroyEverything() {
    DropStaged();
    DestroyScene();
    while (!m_Objects.empty()) {
        for (const auto& object : m_Objects)
            object->Destroy();
        CollectDestroyed();
    }
}

void SceneGraph::CollectDestroyed() {
    // Read first, because `FinishDestroyed` clears the flag.
    const bool hasDestroyed = m_HasDestroyed;
    FinishDestroyed();
    // A routine's locals may refer to its owner, so they go first.
    AppState<Scheduler>().Sweep();
    if (!hasDestroyed)
        return;
    // The filter reads each component's object, so it has to run before the objects are freed.
    std::erase_if(m_Components, [](const Component* component) { return component->Object().m_IsDestroyed; });
    std::vector<std::unique_ptr<SceneObject>> destroyed;
    for (auto& object : m_Objects) {
        if (object->m_IsDestroyed)
            destroyed.push_back(std::move(object));
    }
    std::erase(m_Objects, nullptr);
    while (!destroyed.empty())
        destroyed.pop_back();
}

void SceneGraph::FinishDestroyed() {
    // A hook that destroys something more sets the flag again, which brings another pass.
    while (std::exchange(m_HasDestroyed, false)) {
        for (size_t i = 0; i < m_Components.size(); ++i) {
            if (m_Components[i]->Object().m_IsDestroyed)
                m_Components[i]->Finish();
        }
    }
}
