#pragma once

#include "board/tiles/EnvironmentType.h"

#include <map>
#include <string>

class ContentNode;

/// The backdrop of one environment; its tiles' sprites are the tile kinds' own.
struct EnvironmentLook {
    std::string Backdrop;

    explicit EnvironmentLook(const ContentNode& node);
};

/// The look of every `EnvironmentType`, from content/board/environments.json.
class Environments {
public:
    Environments();

    static const EnvironmentLook& GetLook(EnvironmentType environment);

private:
    std::map<EnvironmentType, EnvironmentLook> m_Looks;
};
