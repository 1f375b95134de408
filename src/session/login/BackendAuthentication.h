#pragma once

#include "contract/BackendRecords.h"
#include "contract/GameMode.h"
#include "session/gateway/CloudAnswer.h"
#include "session/login/Authentication.h"
#include "session/login/PlayServicesAuth.h"

#include <functional>
#include <type_traits>

class BackendAPI;

/// One login's link with the realtime service: asks for its token, and tells how that went.
class IRealtimeAuth : public Tracked {
public:
    Event<> OnRealtimeAuthSuccess;
    Event<> OnRealtimeAuthFailed;

    virtual void RequestRealtimeToken(const LoginResult& login) = 0;
};

/// A component that implements this has each login link the realtime service.
class IRealtimeLink {
public:
    virtual ~IRealtimeLink() = default;
    virtual std::unique_ptr<IRealtimeAuth> CreateRealtimeAuth() const = 0;
};

/// Logs the player in and loads their payload and the catalog; afterwards it says who is playing.
/// A manager subscribes to `OnAuthenticated` in its `OnCreate`, and they are called in the order of their creation.
class BackendAuthentication : public Authentication {
public:
    /// Starts a login from scratch, abandoning one in progress.
    void Authenticate() override;
    bool IsOK() const override { return m_IsReady; }
    bool IsNewUser() const override { return !m_NewPlayerId.empty() && m_NewPlayerId == GetPlayerId(); }
    bool IsOnlineRequired() const override { return true; }
    /// Hands `load` the payload at each login, as a subscriber of `OnAuthenticated`: a method of `owner` or a lambda.
    template <typename Owner, typename Load>
    void SubscribePayload(Owner* owner, Load load);
    /// Why the last login failed.
    const BackendError& GetFailure() const { return m_Failure; }
    /// Whether it failed on this device, before asking the server anything.
    bool HasFailedHere() const { return m_HasFailedHere; }

    /// As it was at login: later writes do not update it.
    const CombinedInfo& Info() const { return m_Info; }
    std::vector<CatalogItem> GetCatalogItems(std::string_view className) const;
    const CatalogItem* FindCatalogItem(std::string_view itemId) const;

    const std::string& GetPlayerId() const override { return m_LoginResult.BackendId; }
    const EntityKey& GetEntityKey() const { return m_LoginResult.Entity; }
    bool IsMe(std::string_view backendId) const { return backendId == GetPlayerId(); }
    /// The name at login; `PlayerData` follows its changes.
    const std::string& GetPlayerName() const override { return m_Info.AccountInfo.DisplayName; }
    std::string GetDefaultName() const { return "Player" + GetPlayerId().substr(0, 6); }
    /// The title data "game_version".
    const std::string& GetBackendVersion() const { return m_BackendVersion; }

    void SaveDefaultElo(GameMode mode);
    /// Publishes the name as the "DisplayName" object of the player's entity, which guild lists read; at each login
    /// and after each change of the name.
    void SaveDisplayNameToTitleObjects(const std::string& displayName);

    /// Linked by the payload, by a link made in this run, or by a login with Google.
    bool HasGoogleLink() const { return m_Info.AccountInfo.HasGoogleLink || !m_IsCustom; }
    void TryGoogleLink(Callback<> onLinked, ErrorCallback onFailed);
    /// Makes the next login, and only that one, use Google.
    static void TriggerGoogleAuth();

private:
    void OnCreate() override;
    void OnStart() override;
    /// The first login starts once, when every object of the scene exists.
    void BeginFirstLogin();

    void ResetAuthentication();
    void TryGoogleLogin();
    void LogIn(const std::optional<std::string>& googleAuthCode);
    void OnLoggedIn(const LoginResult& login);
    Routine SetUpAccount();
    /// Once per login, once what was queued before it is answered.
    void ReadAccountData();
    void OnGotAccountData(const CombinedInfo& info);
    void OnGotCatalog(const CatalogResult& result);
    void OnGotGameVersion(const DataResult& result);
    void LinkWithRealtime(const IRealtimeLink& link);
    Routine WaitForRealtimeLink();
    /// The login goes on to its end either way.
    void OnRealtimeAuthSuccess();
    void OnRealtimeAuthFailed();
    void ClearAuthCallbacks();
    void Finish();
    void Fail(const BackendError& error);

    template <typename Result>
    Callback<const Result&> Then(void (BackendAuthentication::*step)(const Result&));
    /// Logs `warning` and the error's report, tells the server of it under `customMessage`, and fails the login.
    ErrorCallback FailingAs(const char* customMessage, const char* warning);

    Ref<BackendAPI> m_BackendAPI;
    /// Owns the callbacks of the login in progress, so that the late answers of an earlier one go nowhere.
    std::optional<Tracked> m_Attempt;
    std::unique_ptr<PlayServicesAuth> m_GoogleAuth;
    /// The login used the device id rather than Google.
    bool m_IsCustom = true;
    LoginResult m_LoginResult;
    std::unique_ptr<IRealtimeAuth> m_RealtimeAuth;
    bool m_IsLinkingToRealtime = false;
    CombinedInfo m_Info;
    std::vector<CatalogItem> m_CatalogItems;
    BackendError m_Failure;
    std::string m_BackendVersion = "-1";
    /// Outlasts a retry, which the server no longer reports as the account's creation.
    std::string m_NewPlayerId;
    bool m_IsReady = false;
    bool m_IsReadingAccountData = false;
    bool m_HasFailedHere = false;
    bool m_HasBegun = false;
};

template <typename Owner, typename Load>
void BackendAuthentication::SubscribePayload(Owner* owner, Load load) {
    if constexpr (std::is_member_function_pointer_v<Load>)
        OnAuthenticated.Subscribe(owner, [this, owner, load] { std::invoke(load, owner, m_Info); });
    else
        OnAuthenticated.Subscribe(owner, [this, load] { std::invoke(load, m_Info); });
}

/// Compares major, minor and patch as numbers; a missing or malformed part counts as 0.
bool IsOlderVersion(std::string_view version, std::string_view other);
