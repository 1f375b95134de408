/*
 * Fills a table of looks from one JSON file, keyed by the names of the enum's values, and hands
 * them out by environment.
 */
#include "board/tiles/Environments.h"

#include "engine/content/Content.h"

EnvironmentLook::EnvironmentLook(const ContentNode& node) : Backdrop(node["Backdrop"].Sprite()) {}

Environments::Environments() {
    const ContentNode file = Content::Load("board/environments.json");
    // A new enum value needs a record under its name in the file.
    for (const EnvironmentType environment : EnumValues<EnvironmentType>())
        m_Looks.emplace(environment, file[EnumName(environment)]);
    // Comes last, as every record must have been read by then.
    file.RejectUnreadFields();
}

const EnvironmentLook& Environments::GetLook(EnvironmentType environment) {
    return Content::Catalog<Environments>().m_Looks.at(environment);
}
