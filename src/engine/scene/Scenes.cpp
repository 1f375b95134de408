#include "engine/scene/Scenes.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/View.h"

#include <chrono>
#include <map>

namespace {

/// How long a frame may spend on making the views of a scene being built, well within a frame at 60 a second; at
/// high priority, most of one.
constexpr std::chrono::milliseconds kSliceTime{5};
constexpr std::chrono::milliseconds kHighPrioritySliceTime{12};

auto& Recipes() {
    static std::map<std::string, SceneRecipe, std::less<>> recipes;
    return recipes;
}

auto& BuildList() {
    static std::vector<std::string> names;
    return names;
}

} // namespace

SceneObject& SceneBuilder::AddObject(std::string name, Ref<SceneObject> parent) {
    return *m_Objects.emplace_back(&AppState<SceneGraph>().NewObject(std::move(name), parent));
}

SceneRegistration::SceneRegistration(std::string name, SceneRecipe recipe) {
    Recipes().emplace(std::move(name), std::move(recipe));
}

SceneBuildList::SceneBuildList(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        Scenes::AddToBuild(name);
}

Event<const std::string&>& Scenes::OnLoaded() {
    return AppState<Scenes>().m_OnLoaded;
}

SceneLoad::SceneLoad(std::string name, SceneRecipe recipe) : m_Name(std::move(name)), m_Recipe(std::move(recipe)) {}

SceneLoad::~SceneLoad() = default;

float SceneLoad::Progress() const {
    if (m_IsActive)
        return 1;
    if (!m_HasObjects)
        return 0;
    if (m_IsBuilt || m_IsDoneOnceMade)
        return kHeldProgress;
    // The sprites of its views, drawn in the background once they are made, are its last step: until they are kept
    // the load stays short of the held progress, at which its loader lets it in.
    return kHeldProgress * static_cast<float>(m_Compiled + m_Made) / static_cast<float>(CountSteps() + 1);
}

void SceneLoad::MakeObjectsNow() {
    if (!std::exchange(m_HasObjects, true))
        MakeObjects();
}

bool SceneLoad::BuildSlice() {
    if (!std::exchange(m_HasObjects, true)) {
        MakeObjects();
        return false;
    }
    // Allowed before it is built, it goes in now, and its views are compiled and made as they are first shown.
    if (m_IsActivationAllowed)
        return true;
    // At least one step a frame, on the clock of the wall, as the work is what makes this frame late.
    using Clock = std::chrono::steady_clock;
    const bool isHigh = AppState<Scenes>().m_Priority == LoadingPriority::High;
    const Clock::time_point sliceEnds = Clock::now() + (isHigh ? kHighPrioritySliceTime : kSliceTime);
    PrepareViews([&, isFirst = true]() mutable { return std::exchange(isFirst, false) || Clock::now() < sliceEnds; });
    // Built once the sprites of its views, drawn in the background, are kept too.
    m_IsBuilt = m_Compiled + m_Made == CountSteps() && !ui::IsDrawingHeldSprites();
    return false;
}

void SceneLoad::MakeObjects() {
    // The objects are made in one slice, as their components are only constructed; their views come later.
    SceneGraph& graph = AppState<SceneGraph>();
    SceneBuilder scene;
    graph.BeginStaging();
    ui::View::Collected views;
    ui::View::Collect(&views);
    // What the recipe builds may depend on the scene's name, which it reads as the active one's.
    std::string& activeName = AppState<Scenes>().m_ActiveName;
    const std::string active = std::exchange(activeName, m_Name);
    Log::Guarded(m_Name, [&] { m_Recipe(scene); });
    activeName = active;
    ui::View::Collect(nullptr);
    graph.EndStaging();
    m_Objects = std::move(scene.m_Objects);
    m_Files = std::move(views.Files);
    std::ranges::move(scene.m_ViewFiles, std::back_inserter(m_Files));
    m_HeldViews = std::move(views.MadeWithScene);
    m_IsBuilt = CountSteps() == 0;
}

void SceneLoad::PrepareViews(const std::function<bool()>& hasTime) {
    // Asked for together, the files compile one after another away from the frames.
    std::ranges::for_each(m_Files, ui::PrepareFile);
    m_Compiled = static_cast<size_t>(std::ranges::count_if(m_Files, ui::IsFilePrepared));
    // Made once every file is compiled, so that a view made here never waits for its own file.
    if (m_Compiled < m_Files.size())
        return;
    for (; m_Made < m_HeldViews.size(); ++m_Made) {
        ui::View* view = m_HeldViews[m_Made].Get();
        if (!view || view->IsLoaded())
            continue;
        if (!hasTime())
            return;
        view->MakeHeld();
    }
}

void Scenes::Load(std::string_view name) {
    if (const auto found = Recipes().find(name); found != Recipes().end())
        Load(found->first, found->second);
    else
        Log::Error("there is no scene \"{}\"", name);
}

void Scenes::Load(std::string name, SceneRecipe recipe) {
    Scenes& scenes = AppState<Scenes>();
    scenes.DropPending();
    scenes.m_Request.emplace(std::move(name), std::move(recipe));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    if (const auto found = Recipes().find(name); found != Recipes().end())
        return LoadAsync(found->first, found->second);
    Log::Error("there is no scene \"{}\"", name);
    return nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, SceneRecipe recipe) {
    Scenes& scenes = AppState<Scenes>();
    scenes.DropPending();
    scenes.m_Request.reset();
    scenes.m_Pending = std::make_shared<SceneLoad>(std::move(name), std::move(recipe));
    return scenes.m_Pending;
}

void Scenes::SetLoadingPriority(LoadingPriority priority) {
    AppState<Scenes>().m_Priority = priority;
}

bool Scenes::IsBuildingAhead() {
    const Scenes& scenes = AppState<Scenes>();
    return scenes.m_Pending && !scenes.m_Pending->m_IsBuilt;
}

bool Scenes::IsStarting() {
    // Asked by the window too, which is there before the engine and after it.
    return Engine::IsRunning() && AppState<Scenes>().m_IsStarting;
}

int64_t Scenes::StartCount() {
    return AppState<Scenes>().m_StartCount;
}

bool Scenes::Exists(std::string_view name) {
    return Recipes().contains(name);
}

const std::string& Scenes::ActiveName() {
    return AppState<Scenes>().m_ActiveName;
}

int Scenes::AddToBuild(std::string_view name) {
    auto& list = BuildList();
    const auto found = std::ranges::find(list, name);
    if (found != list.end())
        return static_cast<int>(found - list.begin());
    list.emplace_back(name);
    return BuildCount() - 1;
}

int Scenes::BuildCount() {
    return static_cast<int>(BuildList().size());
}

std::string_view Scenes::BuildNameAt(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= BuildCount())
        return {};
    return BuildList()[static_cast<std::size_t>(buildIndex)];
}

void Scenes::LoadRequested() {
    m_IsStarting = false;
    if (const auto request = std::exchange(m_Request, std::nullopt)) {
        SceneBuilder scene;
        AppState<SceneGraph>().DestroyScene();
        m_ActiveName = request->first;
        Log::Guarded(m_ActiveName, [&] { request->second(scene); });
        Activate(scene.m_Objects);
    } else if (m_Pending && m_Pending->BuildSlice()) {
        const auto load = std::exchange(m_Pending, nullptr);
        AppState<SceneGraph>().DestroyScene();
        AppState<SceneGraph>().AdoptStaged();
        load->m_IsActive = true;
        m_ActiveName = load->m_Name;
        Activate(load->m_Objects);
    }
}

void Scenes::Activate(const std::vector<Ref<SceneObject>>& objects) {
    m_IsStarting = true;
    ++m_StartCount;
    AppState<SceneGraph>().Wake(objects);
    m_OnLoaded.Raise(m_ActiveName);
}

void Scenes::DropPending() {
    if (std::exchange(m_Pending, nullptr))
        AppState<SceneGraph>().DropStaged();
}
