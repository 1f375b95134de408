#pragma once

#include "engine/scene/SceneObject.h"

/// Owns every scene object and takes their components through their lifecycle.
class SceneGraph {
public:
    /// An object whose components wait until it is woken.
    SceneObject& NewObject(std::string name, Ref<SceneObject> parent);
    /// Creates all the components of `objects`, then enables them all.
    void Wake(const std::vector<Ref<SceneObject>>& objects);

    void Register(Component& component);

    /// Until `EndStaging`, new objects wait outside the scene, where nothing finds them and no frame reaches them.
    void BeginStaging() { m_IsStaging = true; }
    void EndStaging() { m_IsStaging = false; }
    /// Brings the staged objects into the scene, still asleep.
    void AdoptStaged();
    void DropStaged();
    const std::vector<Component*>& Components() const { return m_Components; }

    void StartAndUpdate();

    void DestroyScene();
    void DestroyEverything();
    void RequestCollection() { m_HasDestroyed = true; }
    /// Carries out the frame's destructions. No game code may be on the stack.
    void CollectDestroyed();

private:
    void FinishDestroyed();

    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    std::vector<Component*> m_Components;
    std::vector<std::unique_ptr<SceneObject>> m_StagedObjects;
    std::vector<Component*> m_StagedComponents;
    bool m_IsStaging = false;
    bool m_HasDestroyed = false;
};
