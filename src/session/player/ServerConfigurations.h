#pragma once

#include "contract/ConfigurationData.h"
#include "engine/scene/Component.h"

struct CombinedInfo;

/// Keeps the title data "config" of the latest login.
class ServerConfigurations : public Component {
public:
    /// All zeros until the first login.
    ConfigurationData Config;

private:
    void OnCreate() override;
    void LoadConfigurations(const CombinedInfo& info);
};
