#pragma once

#include "social/guilds/screens/GuildPage.h"

/// The page of a player without a guild: found one, or apply to one.
class NoGuildUI : public GuildPage {
public:
    NoGuildUI() : GuildPage(SocialCategory::NoGuildInfoUI, "NoGuildUI.qml") {}

private:
    void OnCreate() override;
    void RefreshUI() override;
    void AskToCreate();
    void CreateGuild(const std::string& name);
    void AskToApply();
    void ApplyToGuild(const std::string& name);

    ui::Button m_Create{m_View, "createGuild"};
    ui::Button m_Apply{m_View, "applyToGuild"};
};
