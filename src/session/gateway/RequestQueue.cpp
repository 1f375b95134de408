#include "session/gateway/RequestQueue.h"

#include "contract/BackendFunctions.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "net/BackendClient.h"
#include "session/gateway/BackendLink.h"

#include <algorithm>

namespace {

constexpr double kFirstBackOff = 0.5;
constexpr double kLongestBackOff = 8;

/// The ticket current at sending goes first; the outbox never holds it.
net::Request WithSessionTicket(const net::Request& request, const std::string& ticket) {
    if (!BackendFunctions::TakesSessionTicket(request.Function))
        return request;
    net::Request sent = request;
    sent.Arguments = {{"sessionTicket", ticket}};
    sent.Arguments.update(request.Arguments);
    return sent;
}

} // namespace

void RequestQueue::Open(const std::string& playerId) {
    m_Flight.reset();
    m_IsOpen = true;
    if (playerId != m_PlayerId) {
        if (m_Outbox)
            m_Entries.clear();
        m_PlayerId = playerId;
        m_Outbox.emplace(Engine::Current().Options().DataFolder, playerId);
        // Calls made before the first login belong to this player.
        for (Entry& entry : m_Entries)
            Keep(entry);
        const std::vector<net::Outbox::Kept>& left = m_Outbox->GetCalls();
        for (auto kept = left.rbegin(); kept != left.rend(); ++kept)
            m_Entries.push_front({{.Request = kept->Call, .IsQuiet = kept->IsQuiet}});
    }
    // The login reads the payload only once all that is queued is answered, so that the payload holds what was saved.
    // What an earlier run left took its turns in that run; what this run queued before logging in again would hold the
    // login up by its whole pacing.
    Hurry();
}

void RequestQueue::Add(QueuedCall call) {
    if (call.Request.Arguments.is_null())
        call.Request.Arguments = nlohmann::ordered_json::object();
    if (m_Outbox)
        Keep(call);
    m_Entries.push_back({std::move(call)});
    m_Entries.back().MadeAt = Time::RealNow();
    m_Entries.back().DueAt = m_Entries.back().MadeAt + Spacing();
}

void RequestQueue::Keep(QueuedCall& call) {
    call.Request.Id = BackendLink::Current().Client().NewRequestId();
    if (!call.IsKept)
        return;
    if (call.ArgumentsAtSending)
        call.Request.Arguments = call.ArgumentsAtSending();
    if (!m_Outbox->Add(call.Request, call.IsQuiet))
        Log::Warning("[BackendAPI] The outbox cannot be written");
}

double RequestQueue::Spacing() const {
    return std::max(Count() - 1, 0) * RequestDelayFactor;
}

void RequestQueue::Hurry() {
    m_ResumeAt = 0;
    for (Entry& entry : m_Entries)
        entry.DueAt = 0;
}

void RequestQueue::Update() {
    if (!m_IsOpen || m_Flight || m_Entries.empty() || Time::RealNow() < std::max(m_Entries.front().DueAt, m_ResumeAt))
        return;
    net::BackendClient& client = BackendLink::Current().Client();
    Entry& first = m_Entries.front();
    net::Request& request = first.Request;
    if (first.ArgumentsAtSending) {
        request.Arguments = first.ArgumentsAtSending();
        m_Outbox->Update(request);
    }
    client.Send(WithSessionTicket(request, client.GetSessionTicket()),
                Callback<const net::Answer&>(&m_Flight.emplace(), [this](const net::Answer& answer) {
                    Log::Guarded("a backend answer", [&] { OnAnswered(answer); });
                }));
}

void RequestQueue::OnAnswered(const net::Answer& answer) {
    m_Flight.reset();
    if (answer.Error) {
        OnError(*answer.Error);
        return;
    }
    m_BackOff = 0;
    const CloudAnswer read(answer.Result);
    if (!IsValidRequest(read))
        return;
    const Entry answered = TakeFirst();
    if (answered.OnAnswer && !answered.IsEffectShown)
        OnAnswerWaited.Raise(Time::RealNow() - answered.MadeAt);
    answered.OnAnswer(read);
}

bool RequestQueue::IsValidRequest(const CloudAnswer& answer) {
    if (!answer.IsInvalidSessionTicketResponse())
        return true;
    OnSessionEnded(answer);
    return false;
}

void RequestQueue::OnSessionEnded(const CloudAnswer& answer) {
    // The call stays first in line with the rest behind it, neither dropped nor failed: dropped, it would lose what
    // the player earned; failed, it would be told as such and then be sent by this account's next login. A login of
    // another account never takes it, and logging in again starts a new session, whose gateway does not run the
    // handlers that the screens of this one gave.
    Log::Warning("[BackendAPI] INVALID SESSION TICKET");
    // While a new login is under way, the end of the old session is no news to the player.
    if (std::exchange(m_IsOpen, false))
        OnSessionRefused.Raise();
    // Its caller hears of it once; the next login sends the call again without it.
    if (Entry& first = m_Entries.front(); first.IsUngated)
        std::exchange(first.OnAnswer, {})(answer);
}

void RequestQueue::OnError(const BackendError& error) {
    // The calls that are not the game's server functions refuse an ended session with an error.
    if (error.Error == BackendErrorCode::NotAuthenticated) {
        OnSessionEnded(CloudAnswer());
        return;
    }
    // Sending again as fast as failures come back would spin a core and hammer a server that is already struggling.
    // The pause is the queue's rather than the call's, so it also slows a caller that tries again by itself.
    m_BackOff = std::clamp(m_BackOff * 2, kFirstBackOff, kLongestBackOff);
    m_ResumeAt = Time::RealNow() + m_BackOff;

    Entry& first = m_Entries.front();
    // Only the server knows whether such a call ran, and calling it a failure could cost the player what they paid, so
    // it is asked again under the same id, which the server answers without running the call twice.
    first.MayHaveRun |= error.Error == BackendErrorCode::AnswerLost;
    const bool isSentAgain = first.MayHaveRun || (!first.OnFailed && !first.IsQuiet);
    if (error.IsTransient() && isSentAgain) {
        if (!first.IsQuiet)
            OnFailed.Raise(error);
        return;
    }

    const Entry ended = TakeFirst();
    if (ended.OnFailed) {
        ended.OnFailed(error);
    } else if (!ended.IsQuiet) {
        // A call refused for good with nobody to tell is a fault of the game's own; the server's words are not logged.
        Log::Error("[BackendAPI] {} was refused", ended.Request.Function);
        ended.OnAnswer(CloudAnswer());
    }
    if (!ended.IsQuiet)
        OnFailed.Raise(error);
}

RequestQueue::Entry RequestQueue::TakeFirst() {
    Entry first = std::move(m_Entries.front());
    m_Entries.pop_front();
    m_Outbox->Remove(first.Request.Id);
    Log::Info("[API] DecrementedRequests ({})", Count());
    return first;
}
