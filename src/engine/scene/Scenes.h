#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

/// The list of a scene's objects. When it is complete they are all created, then enabled, then started, in this order.
class SceneBuilder {
public:
    /// Adds an object with a single component.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return AddObject({}).template Add<T>(std::forward<Args>(args)...);
    }

    SceneObject& AddObject(std::string name, Ref<SceneObject> parent = nullptr);

private:
    friend class Scenes;

    std::vector<Ref<SceneObject>> m_Objects;
};

using SceneRecipe = std::function<void(SceneBuilder&)>;

/// The game's scenes in build order, declared once at namespace scope: a scene's build index is its place here.
struct SceneBuildList {
    SceneBuildList(std::initializer_list<std::string_view> names);
};

/// Declared at namespace scope to give a scene its name.
struct SceneRegistration {
    SceneRegistration(std::string name, SceneRecipe recipe);
};

/// The active scene and the change to the next.
class Scenes {
public:
    /// Raised with its name once a scene's objects are created and enabled, before they start.
    static Event<const std::string&>& OnLoaded();

    /// Replaces the scene at the end of this frame; a scene may reload itself. An unknown name is an error.
    static void Load(std::string_view name);
    /// Loads a scene that is not registered, such as a test's.
    static void Load(std::string name, SceneRecipe recipe);
    static bool Exists(std::string_view name);
    static const std::string& ActiveName();

    /// Puts a scene at the end of the build list, as a game's build settings would, and gives its build index. A
    /// scene already in the list keeps its place.
    static int AddToBuild(std::string_view name);
    static int BuildCount();
    /// Empty past either end of the list.
    static std::string_view BuildNameAt(int buildIndex);

    void LoadRequested();

private:
    Event<const std::string&> m_OnLoaded;
    std::string m_ActiveName;
    std::optional<std::pair<std::string, SceneRecipe>> m_Request;
};
