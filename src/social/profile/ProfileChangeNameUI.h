#pragma once

#include "engine/scene/Component.h"

struct BackendError;
struct DisplayNameResult;

/// Changes the player's name: free while free changes are left, and for gems after that.
class ProfileChangeNameUI : public Component {
public:
    void Open();

private:
    void OnCreate() override;
    void Confirm(const std::string& name);
    void OnNameChanged(const DisplayNameResult& result);
    void OnNameRefused(const BackendError& error);
};
