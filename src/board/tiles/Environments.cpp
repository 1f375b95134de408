#include "board/tiles/Environments.h"

#include "engine/content/Content.h"

EnvironmentLook::EnvironmentLook(const ContentNode& node)
    : Block(node["Block"].Sprite()), Cover(node["Cover"].Sprite()), Backdrop(node["Backdrop"].Sprite()) {
    for (const ContentNode& sprite : node.Items("Ground"))
        Ground.push_back(sprite.Sprite());
    if (Ground.empty())
        node.Fail("an environment needs some \"Ground\"");
}

Environments::Environments() {
    const ContentNode file = Content::Load("board/environments.json");
    for (const EnvironmentType environment : EnumValues<EnvironmentType>())
        m_Looks.emplace(environment, file[EnumName(environment)]);
    file.RejectUnreadFields();
}

const EnvironmentLook& Environments::GetLook(EnvironmentType environment) {
    return Content::Catalog<Environments>().m_Looks.at(environment);
}
