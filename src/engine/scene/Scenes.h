#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

namespace ui {
class View;
}

/// The list of a scene's objects. When it is complete they are all created, then enabled, then started, in this order.
class SceneBuilder {
public:
    /// Adds an object with a single component.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return AddObject({}).template Add<T>(std::forward<Args>(args)...);
    }

    SceneObject& AddObject(std::string name, Ref<SceneObject> parent = nullptr);
    /// The first component added so far that is a `T`, or null: for a scene that sets up one that a shared part added.
    template <typename T>
    Ref<T> Find() const {
        for (const Ref<SceneObject>& object : m_Objects) {
            if (const Ref<T> found = object->Get<T>())
                return found;
        }
        return nullptr;
    }
    /// Names the file of a view that the scene's objects make once it runs, to be compiled while it loads.
    void PrepareView(std::string file) { m_ViewFiles.push_back(std::move(file)); }

private:
    friend class Scenes;
    friend class SceneLoad;

    std::vector<Ref<SceneObject>> m_Objects;
    std::vector<std::string> m_ViewFiles;
};

using SceneRecipe = std::function<void(SceneBuilder&)>;

/// How much of each frame a scene being built may take: high gives it more, at the cost of a slower active scene.
enum class LoadingPriority { Normal, High };

/// A scene put together over several frames while the active one goes on: its objects in one frame, all asleep, then
/// the files of their views, compiled away from the frames, then the views that its components show as they start,
/// made hidden in slices of a few milliseconds a frame, and their sprites drawn in the background. It replaces the
/// active scene once it is built and its activation is allowed: showing such a view then brings in what is already
/// made.
class SceneLoad {
public:
    SceneLoad(std::string name, SceneRecipe recipe);
    ~SceneLoad();

    const std::string& Name() const { return m_Name; }
    /// Built, this far and no further while the activation is held.
    static constexpr float kHeldProgress = 0.9f;

    /// Climbs to `kHeldProgress` as the scene is built and stops there while its activation is held; 1 once it is
    /// active.
    float Progress() const;
    /// The progress as a share of the building, from 0 to 1.
    float BuiltShare() const { return std::clamp(Progress() / kHeldProgress, 0.0f, 1.0f); }
    /// Built, or let in before it was.
    bool IsDone() const { return m_IsBuilt || m_IsActive || (m_IsDoneOnceMade && m_HasObjects); }
    bool IsActive() const { return m_IsActive; }
    /// Held at first. Once allowed, the scene replaces the active one at the end of the frame, built or not: a view
    /// whose file is still compiling waits for it, and its views are made, as each is first shown.
    void AllowActivation() { m_IsActivationAllowed = true; }
    /// Counts the load as done, at `kHeldProgress`, once its objects are made: its files go on compiling and its views
    /// are made a slice a frame while it is held, work that its activation no longer waits for.
    void CountDoneOnceMade() { m_IsDoneOnceMade = true; }
    /// Makes its objects now rather than at the end of the frame; they stay asleep, outside the scene, until it comes
    /// in. For a caller that knows that nothing their constructors read is still to change.
    void MakeObjectsNow();

private:
    friend class Scenes;

    /// Returns true when it is built and may replace the active scene.
    bool BuildSlice();
    void MakeObjects();
    /// Has its files compiled, then makes views while `hasTime` allows, at least one a frame.
    void PrepareViews(const std::function<bool()>& hasTime);
    size_t CountSteps() const { return m_Files.size() + m_HeldViews.size(); }

    std::string m_Name;
    SceneRecipe m_Recipe;
    std::vector<Ref<SceneObject>> m_Objects;
    std::vector<std::string> m_Files;
    size_t m_Compiled = 0;
    std::vector<Ref<ui::View>> m_HeldViews;
    size_t m_Made = 0;
    bool m_HasObjects = false;
    bool m_IsBuilt = false;
    bool m_IsActivationAllowed = false;
    bool m_IsDoneOnceMade = false;
    bool m_IsActive = false;
};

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
    /// Starts building a scene over the next frames, its activation held; null, with an error, for an unknown name.
    /// A later load, of either kind, drops it.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, SceneRecipe recipe);
    static void SetLoadingPriority(LoadingPriority priority);
    static bool Exists(std::string_view name);
    /// A scene is being built ahead, which each frame takes a step further.
    static bool IsBuildingAhead();
    /// From the end of the frame that brings a scene in to the end of the next, in which its components start: its
    /// first picture shows it started.
    static bool IsStarting();
    /// Counts the scenes that have come in, so that what is noted while one starts can be told from an earlier one's.
    static int64_t StartCount();
    static const std::string& ActiveName();

    /// Puts a scene at the end of the build list, as a game's build settings would, and gives its build index. A
    /// scene already in the list keeps its place.
    static int AddToBuild(std::string_view name);
    static int BuildCount();
    /// Empty past either end of the list.
    static std::string_view BuildNameAt(int buildIndex);

    /// At the end of each frame: a requested scene replaces the active one, or a scene being loaded takes a step.
    void LoadRequested();

private:
    friend class SceneLoad;

    void Activate(const std::vector<Ref<SceneObject>>& objects);
    void DropPending();

    Event<const std::string&> m_OnLoaded;
    std::string m_ActiveName;
    std::optional<std::pair<std::string, SceneRecipe>> m_Request;
    std::shared_ptr<SceneLoad> m_Pending;
    LoadingPriority m_Priority = LoadingPriority::Normal;
    bool m_IsStarting = false;
    int64_t m_StartCount = 0;
};
