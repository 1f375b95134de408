/*
 * Runs a login as a chain of asynchronous steps: pick the device or Google account, open the
 * session, let the queued calls finish, then read the account data, the catalog and the required
 * version, link with realtime if the scene has such a link, and announce the player. The callbacks
 * of these steps belong to m_Attempt, so replacing it in ResetAuthentication silences whatever an
 * abandoned login still has under way. Failures that end the login meet in Fail, which resets
 * before it reports. What the steps read is kept in members for later lookups.
 */
#include "session/login/BackendAuthentication.h"

#include "contract/BackendFunctions.h"
#include "contract/GameConfigurations.h"
#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "net/BackendClient.h"
#include "session/gateway/BackendAPI.h"
#include "session/gateway/BackendLink.h"
#include "session/services/ServiceSettings.h"
#include "social/guilds/BackendGroups.h"

#include <array>

namespace {

constexpr const char* TriggerGoogleAuthKey = "google_auth";

/// The login's own lines carry its name.
template <typename... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    Log::Info("[BackendAuthentication]: {}", fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Log::Warning("[BackendAuthentication]: {}", fmt::format(format, std::forward<Args>(args)...));
}

std::array<int, 3> ParseVersion(std::string_view version) {
    const std::vector<std::string> parts = TextParsing::Split(version, '.');
    std::array<int, 3> numbers{};
    for (size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i)
        numbers[i] = TextParsing::ParseInt(parts[i]).value_or(0);
    return numbers;
}

void SendErrorEvent(BackendAuthentication* owner, const BackendError& error, const char* customMessage) {
    // Without a session the event is skipped, so a caller that also resets the login has to report
    // first.
    if (!BackendLink::Current().IsLoggedIn())
        return;
    BackendAPI::WritePlayerEvent("Backend_Error",
                                 {{"Error", GetErrorName(error.Error)},
                                  {"Error_Details", error.ErrorMessage},
                                  {"Custom_Message", customMessage}},
                                 {owner, [](bool isSent) {
                                      if (isSent)
                                          Note("Sent Custom Event");
                                      else
                                          Warn("Failed to send error event");
                                  }});
}

} // namespace

bool IsOlderVersion(std::string_view version, std::string_view other) {
    // Arrays compare number by number from the left, so 1.9.0 is older than 1.10.0, which a
    // comparison of the texts would get wrong. Equal versions are not older.
    return ParseVersion(version) < ParseVersion(other);
}

void BackendAuthentication::OnCreate() {
    m_BackendAPI = Find<BackendAPI>();
    // Every object of the scene exists once it is loaded, in the frame that made them, which the login's first call
    // then shares: its answer can come before the next frame, rather than a frame after it.
    Scenes::OnLoaded().Subscribe(this, &BackendAuthentication::BeginFirstLogin);
}

void BackendAuthentication::OnStart() {
    BeginFirstLogin();
}

// Reached from the scene's load event and from OnStart, and the first of them to find the
// component enabled starts the login. While it is disabled, the check stops before m_HasBegun is
// set, so a later OnStart can still begin.
void BackendAuthentication::BeginFirstLogin() {
    Scenes::OnLoaded().Unsubscribe(this);
    // As at its start: switched off, it waits until it is switched on.
    if (IsEnabled() && !std::exchange(m_HasBegun, true))
        Authenticate();
}

template <typename Result>
Callback<const Result&> BackendAuthentication::Then(void (BackendAuthentication::*step)(const Result&)) {
    // The callback is owned by the current attempt rather than by this object, so an answer to an
    // earlier attempt is never taken for one to the new. An attempt must exist, which
    // ResetAuthentication sees to.
    return {&*m_Attempt, [this, step](const Result& result) { (this->*step)(result); }};
}

// The event goes out before Fail, because Fail clears the session ticket and SendErrorEvent would
// then send nothing. Both texts are kept as bare pointers until the callback runs, so pass string
// literals.
ErrorCallback BackendAuthentication::FailingAs(const char* customMessage, const char* warning) {
    return {&*m_Attempt, [this, customMessage, warning](const BackendError& error) {
                Warn("{}{}", warning, error.GenerateErrorReport());
                SendErrorEvent(this, error, customMessage);
                Fail(error);
            }};
}

void BackendAuthentication::ResetAuthentication() {
    Log::Info("[BackendAuthentication] ResetAuthentication");
    // Routines stop before the realtime flag is cleared below. A WaitForRealtimeLink still running
    // would take the cleared flag for a finished link and announce the player.
    StopAllRoutines();
    m_Attempt.emplace();
    ClearAuthCallbacks();
    // The link of an abandoned login would install its token late, over the new one's.
    m_RealtimeAuth.reset();
    m_IsReady = false;
    m_IsReadingAccountData = false;
    m_BackendAPI->EndSession();
    // Until the new login answers, the old ticket would carry the events and reads that go out meanwhile, the login's
    // own error reports among them, to the session being replaced, which may be another account's. So a login never
    // finds the client logged in already.
    BackendLink::Current().Client().SetSessionTicket({});
}

// The event comes last, so its listeners find the failed attempt already torn down and the error
// stored.
void BackendAuthentication::Fail(const BackendError& error) {
    m_Failure = error;
    ResetAuthentication();
    OnAuthStateChanged.Raise(ConnectingPhase::Failed);
}

void BackendAuthentication::Authenticate() {
    ResetAuthentication();
    m_HasFailedHere = false;
    OnAuthStateChanged.Raise(ConnectingPhase::Authenticating);

    m_IsCustom = true;
    const bool wantsGoogle = Prefs::GetInt(TriggerGoogleAuthKey) == 1;
    // The wish is used up before the attempt and even when Google login is switched off, so one
    // request leads to one try and later logins use the device account again.
    Prefs::SetInt(TriggerGoogleAuthKey, 0);
    if (wantsGoogle && ServiceSettings::Get().EnableGoogleAuth)
        TryGoogleLogin();
    else
        LogIn(std::nullopt);
}

void BackendAuthentication::TryGoogleLogin() {
    Note("TryGoogleLogin");
    m_GoogleAuth = std::make_unique<PlayServicesAuth>();
    // Without a code the device's own account is played, as if nothing had been asked.
    m_GoogleAuth->StartGoogleAuthentication({&*m_Attempt, [this](const std::optional<std::string>& code) {
                                                 m_IsCustom = !code;
                                                 LogIn(code);
                                             }});
}

// The device id goes along in both kinds of login; the code is added only for Google.
void BackendAuthentication::LogIn(const std::optional<std::string>& googleAuthCode) {
    nlohmann::json arguments;
    try {
        arguments["CustomId"] = BackendLink::Current().LoadDeviceId();
    } catch (const std::runtime_error& error) {
        // Set only when the device id cannot be loaded, so this failure can be told from those
        // that the backend answers with.
        m_HasFailedHere = true;
        Fail({BackendErrorCode::ServiceUnavailable, error.what()});
        return;
    }
    if (googleAuthCode)
        arguments["ServerAuthCode"] = *googleAuthCode;
    // A failure here goes straight to Fail without an error event, as there is no session yet to
    // send one with.
    m_BackendAPI->Read(googleAuthCode ? BackendOperations::LoginWithGoogle : BackendOperations::LoginWithDevice,
                       arguments, Then(&BackendAuthentication::OnLoggedIn), Then(&BackendAuthentication::Fail));
}

void BackendAuthentication::OnLoggedIn(const LoginResult& login) {
    Note("Authentication success");
    m_LoginResult = login;
    if (login.NewlyCreated)
        m_NewPlayerId = login.BackendId;
    // The ticket is a credential: it is held here and never written to the player's records, where it would rest in
    // the clear. The server that opened the session keeps its own hash of it.
    BackendLink::Current().Client().SetSessionTicket(login.SessionTicket);
    BackendLink::Current().RememberLogin();
    // The ticket has to be in place by now, since queued calls take the ticket that is current
    // when they are sent.
    m_BackendAPI->BeginSession(login.BackendId);
    Start(SetUpAccount());
}

Routine BackendAuthentication::SetUpAccount() {
    // The setup starts a frame after the login's answer.
    co_await NextFrame();
    if (m_LoginResult.NewlyCreated) {
        // A new account gets a default name. A refusal is only reported and the login goes on. As
        // a counted call, it is among the requests waited for below.
        m_BackendAPI->SetDisplayName(GetDefaultName(), {}, {&*m_Attempt, [this](const BackendError& error) {
                                                                Note("Error at Setting Display Name");
                                                                SendErrorEvent(this, error, "NameSetup");
                                                            }});
    }
    // What the last run left unsent has to be in the payload. Its answers also come between frames, and the read then
    // follows the last of them at once rather than on the next frame.
    if (m_BackendAPI->GetDataRequests() > 0) {
        BackendLink::Current().OnAnswersDelivered.Subscribe(&*m_Attempt, [this] {
            if (m_BackendAPI->GetDataRequests() == 0)
                ReadAccountData();
        });
        co_await m_BackendAPI->RequestsFinished();
    }
    ReadAccountData();
}

// Both the answer handler and the end of SetUpAccount come here. The first one reads; the flag
// turns the second away, which would otherwise run the rest of the chain, and announce the player,
// twice.
void BackendAuthentication::ReadAccountData() {
    BackendLink::Current().OnAnswersDelivered.Unsubscribe(&*m_Attempt);
    if (std::exchange(m_IsReadingAccountData, true))
        return;
    m_BackendAPI->Read(BackendOperations::GetCombinedInfo, {}, Then(&BackendAuthentication::OnGotAccountData),
                       FailingAs("AccountData", "OnFailedToGetAccountData: "));
}

void BackendAuthentication::OnGotAccountData(const CombinedInfo& info) {
    m_Info = info;
    m_BackendAPI->Read(BackendOperations::GetCatalog, {{"CatalogVersion", BackendAPI::LiveCatalog}},
                       Then(&BackendAuthentication::OnGotCatalog),
                       FailingAs("AccountData", "OnFailedToGetAccountData: "));
}

void BackendAuthentication::OnGotCatalog(const CatalogResult& result) {
    m_CatalogItems = result.Catalog;
    m_BackendAPI->GetTitleData({GameStatics::KEY_GAME_VERSION}, Then(&BackendAuthentication::OnGotGameVersion),
                               FailingAs("GameVersion", "OnFailedToGetGameVersion: "));
}

void BackendAuthentication::OnGotGameVersion(const DataResult& result) {
    // When the title data has no version, the value held before stays in force.
    m_BackendVersion = result.Find(GameStatics::KEY_GAME_VERSION).value_or(m_BackendVersion);
    BackendAPI::SendEvent("app_version", GameConfigurations::AppVersion);
    Note("App Ver: {} / Backend Ver: {}", GameConfigurations::AppVersion, m_BackendVersion);

    // Only an older app is stopped: 1.4.0 against 1.5.0 ends here with the session closed, while
    // an equal or newer one goes on.
    if (IsOlderVersion(GameConfigurations::AppVersion, m_BackendVersion)) {
        Warn("Old version detected: stopping authentication");
        ResetAuthentication();
        OnAuthStateChanged.Raise(ConnectingPhase::OldVersion);
    } else if (const auto link = Find<IRealtimeLink>()) {
        LinkWithRealtime(*link);
    } else {
        Finish();
    }
}

void BackendAuthentication::LinkWithRealtime(const IRealtimeLink& link) {
    OnAuthStateChanged.Raise(ConnectingPhase::Connecting);
    // The flag and the subscriptions come before the request, so an answer that arrives at once
    // still lowers the flag, and the routine started last then goes on to Finish.
    m_IsLinkingToRealtime = true;
    m_RealtimeAuth = link.CreateRealtimeAuth();
    m_RealtimeAuth->OnRealtimeAuthSuccess.Subscribe(this, &BackendAuthentication::OnRealtimeAuthSuccess);
    m_RealtimeAuth->OnRealtimeAuthFailed.Subscribe(this, &BackendAuthentication::OnRealtimeAuthFailed);
    m_RealtimeAuth->RequestRealtimeToken(m_LoginResult);
    Start(WaitForRealtimeLink());
}

Routine BackendAuthentication::WaitForRealtimeLink() {
    co_await While([this] { return m_IsLinkingToRealtime; });
    Finish();
}

void BackendAuthentication::OnRealtimeAuthSuccess() {
    ClearAuthCallbacks();
}

// A failed link does not fail the login: it lowers the same flag as a success, and
// WaitForRealtimeLink finishes either way.
void BackendAuthentication::OnRealtimeAuthFailed() {
    ClearAuthCallbacks();
    Warn("Failed to link Backend with Realtime");
}

// Leaves m_RealtimeAuth itself alive, because this also runs inside that object's own events.
// ResetAuthentication is what drops it.
void BackendAuthentication::ClearAuthCallbacks() {
    if (m_RealtimeAuth) {
        m_RealtimeAuth->OnRealtimeAuthSuccess.Unsubscribe(this);
        m_RealtimeAuth->OnRealtimeAuthFailed.Unsubscribe(this);
    }
    m_IsLinkingToRealtime = false;
}

void BackendAuthentication::Finish() {
    Note("Authentication Finished!");
    // Set before the events, so that their handlers already see the login as ready.
    m_IsReady = true;
    OnAuthStateChanged.Raise(ConnectingPhase::Loading);
    OnAuthenticated.Raise(*this);
    OnAfterAuthenticated.Raise(*this);
}

// Returns copies, which stay valid when a later login replaces the catalog. A class without items
// gives an empty list.
std::vector<CatalogItem> BackendAuthentication::GetCatalogItems(std::string_view className) const {
    std::vector<CatalogItem> items;
    std::ranges::copy_if(m_CatalogItems, std::back_inserter(items),
                         [&](const CatalogItem& item) { return item.ItemClass == className; });
    return items;
}

// The pointer leads into m_CatalogItems and holds only until the next login stores a new catalog,
// so do not keep it. An unknown id gives null.
const CatalogItem* BackendAuthentication::FindCatalogItem(std::string_view itemId) const {
    const auto found = std::ranges::find(m_CatalogItems, itemId, &CatalogItem::ItemId);
    return found == m_CatalogItems.end() ? nullptr : &*found;
}

// Without a BackendGroups in the scene this does nothing. The callbacks are empty, so no caller
// learns whether the name was stored.
void BackendAuthentication::SaveDisplayNameToTitleObjects(const std::string& displayName) {
    if (const Ref<BackendGroups> groups = Find<BackendGroups>())
        groups->SetObjects(BackendObjectNames::DisplayName, displayName, GetEntityKey(), {}, {});
}

// Writes the default without looking at the present score, so calling it for a mode already played
// overwrites that score.
void BackendAuthentication::SaveDefaultElo(GameMode mode) {
    m_BackendAPI->CloudUpdateStatistics(GameStatics::GetEloScoreKey(mode), GameConfigurations::DefaultElo);
}

// Only leaves a mark; the next Authenticate reads and clears it.
void BackendAuthentication::TriggerGoogleAuth() {
    Prefs::SetInt(TriggerGoogleAuthKey, 1);
}

// Links Google to the account being played, without a new login. The callbacks belong to this
// object rather than to m_Attempt, so a login reset does not disown them.
void BackendAuthentication::TryGoogleLink(Callback<> onLinked, ErrorCallback onFailed) {
    const auto onAnswer = [this, onLinked] {
        // The stored account info is corrected before the caller hears of it, so it shows the link
        // without another read.
        m_Info.AccountInfo.HasGoogleLink = true;
        onLinked();
    };
    m_GoogleAuth = std::make_unique<PlayServicesAuth>();
    m_GoogleAuth->StartGoogleAuthentication({this, [=, this](const std::optional<std::string>& code) {
                                                 if (code)
                                                     m_BackendAPI->CallQuietly(BackendOperations::LinkGoogle,
                                                                               {{"ServerAuthCode", *code}},
                                                                               {this, onAnswer}, onFailed);
                                                 else
                                                     onFailed({});
                                             }});
}
