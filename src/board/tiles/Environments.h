#pragma once

#include "board/tiles/EnvironmentType.h"

#include <map>
#include <string>
#include <vector>

class ContentNode;

/// The sprites of one environment.
struct EnvironmentLook {
    std::vector<std::string> Ground;
    std::string Block;
    std::string Cover;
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
