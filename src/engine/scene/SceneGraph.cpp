#include "engine/scene/SceneGraph.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Component.h"

// The loops that call hooks go by index, because a hook may add objects and components.

SceneObject& SceneGraph::NewObject(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = *m_Objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    object.SetParent(parent);
    object.SetLocalPosition({});
    return object;
}

void SceneGraph::Wake(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) {
        for (size_t i = 0; i < object->m_Components.size(); ++i)
            object->m_Components[i]->Create();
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
        if (!object->m_Parent && !object->m_IsKept)
            object->Destroy();
    }
    CollectDestroyed();
}

void SceneGraph::DestroyEverything() {
    DestroyScene();
    while (!m_Objects.empty()) {
        for (const auto& object : m_Objects)
            object->Destroy();
        CollectDestroyed();
    }
}

void SceneGraph::CollectDestroyed() {
    const bool hasDestroyed = m_HasDestroyed;
    FinishDestroyed();
    // A routine's locals may refer to its owner, so they go first.
    AppState<Scheduler>().Sweep();
    if (!hasDestroyed)
        return;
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
    while (std::exchange(m_HasDestroyed, false)) {
        for (size_t i = 0; i < m_Components.size(); ++i) {
            if (m_Components[i]->Object().m_IsDestroyed)
                m_Components[i]->Finish();
        }
    }
}
