#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"

#include <map>

namespace {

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

void Scenes::Load(std::string_view name) {
    if (const auto found = Recipes().find(name); found != Recipes().end())
        Load(found->first, found->second);
    else
        Log::Error("there is no scene \"{}\"", name);
}

void Scenes::Load(std::string name, SceneRecipe recipe) {
    AppState<Scenes>().m_Request.emplace(std::move(name), std::move(recipe));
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
    const auto request = std::exchange(m_Request, std::nullopt);
    if (!request)
        return;
    SceneGraph& graph = AppState<SceneGraph>();
    graph.DestroyScene();
    m_ActiveName = request->first;

    SceneBuilder scene;
    Log::Guarded(m_ActiveName, [&] { request->second(scene); });
    graph.Wake(scene.m_Objects);
    m_OnLoaded.Raise(m_ActiveName);
}
