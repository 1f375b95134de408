#include "server/frame/Context.h"
#include "server/social/GroupStore.h"

namespace server {
namespace {

using enum BackendErrorCode;

constexpr size_t kMaxObjectsAtOnce = 5;
constexpr size_t kMaxProfilesAtOnce = 100;

/// The named objects of a player or of a group; refuses any other kind of entity.
Records FindObjects(Context& call, const Arguments& key) {
    const std::string type = key.Text("Type");
    Require(type == EntityKey::kPlayerType || type == kGroupType, InvalidParams, "No such kind of entity");
    return call.Objects(key.Text("Id"));
}

/// The text of an object's data, which has to be a JSON string.
std::string ReadText(const Arguments& object) {
    const Json& data = object.Field("DataObject");
    Require(data.is_string(), InvalidParams, "'DataObject' must be text");
    return data.get<std::string>();
}

/// What the game may store, and who may store it: a player's own name as others see it, and the message of a guild
/// that the caller leads. Objects that others read are checked as the writes that they mirror are.
std::string CheckObject(Context& call, const Arguments& entity, const Arguments& object) {
    const std::string name = object.Text("ObjectName");
    const std::string text = ReadText(object);
    if (entity.Text("Type") == EntityKey::kPlayerType) {
        Require(entity.Text("Id") == call.Caller().Id(), NotAllowed, "Only your own objects");
        Require(name == BackendObjectNames::DisplayName, NotAllowed, "No such object");
        Require(text == call.Caller().GetProfile().DisplayName, InvalidParams, "That is not your name");
        return Json(text).dump();
    }
    GroupStore(call).RequireCallersRank(entity.Text("Id"), GuildRules::kManagingRole);
    Require(name == BackendObjectNames::GuildMessage, NotAllowed, "No such object");
    return Json(CheckLine(text, 0, GuildRules::MessageMaxLength)).dump();
}

Json SetObjects(Context& call) {
    const Arguments entity = call.Args().Record("Entity");
    Records objects = FindObjects(call, entity);
    for (const Arguments& object : call.Args().Records("Objects", kMaxObjectsAtOnce)) {
        objects.Set(object.Text("ObjectName"), CheckObject(call, entity, object));
    }
    return Json::object();
}

Json GetObjects(Context& call) {
    const Arguments entity = call.Args().Record("Entity");
    Json objects = Json::object();
    for (const auto& [name, text] : FindObjects(call, entity).GetAll()) {
        Json data = Json::parse(text, nullptr, false);
        objects[name] = {{"ObjectName", name}, {"DataObject", data.is_discarded() ? Json(text) : std::move(data)}};
    }
    return {{"Entity", {{"Id", entity.Text("Id")}, {"Type", entity.Text("Type")}}}, {"Objects", std::move(objects)}};
}

/// Players' profiles, in the order asked; keys of nobody are left out.
Json GetProfiles(Context& call) {
    GetProfilesResult result;
    for (const Arguments& key : call.Args().Records("Entities", kMaxProfilesAtOnce)) {
        const std::optional<Player> player =
            key.Text("Type") == EntityKey::kPlayerType ? call.FindPlayer(key.Text("Id")) : std::nullopt;
        if (!player) {
            continue;
        }
        EntityProfile& profile = result.Profiles.emplace_back(
            EntityProfile{PlayerKey(player->Id()), {player->Id()}, player->GetProfile().DisplayName, {}});
        for (const auto& [name, text] : call.Objects(player->Id()).GetAll()) {
            profile.Objects[name] = {name, text};
        }
    }
    return result;
}

void Define(Registry& registry) {
    registry.Function(GroupOperations::SetObjects, SetObjects);
    registry.Query(GroupOperations::GetObjects, GetObjects);
    registry.Query(GroupOperations::GetProfiles, GetProfiles);
}

const Topic EntityObjectsTopic("entity-objects", Define);

} // namespace
} // namespace server
