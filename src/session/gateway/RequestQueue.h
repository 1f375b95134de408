#pragma once

#include "engine/core/Event.h"
#include "net/Outbox.h"
#include "session/gateway/CloudAnswer.h"

#include <deque>

/// A counted call and who is waiting for it.
struct QueuedCall {
    net::Request Request;
    AnswerCallback OnAnswer{};
    /// While its owner lives, it is told of a failure and the call is not sent again.
    ErrorCallback OnFailed{};
    /// The player has been shown the effect already, so the call must outlive the process.
    bool IsDurable = false;
    /// A failure is an everyday matter, such as a name that is taken, and only the caller hears of it.
    bool IsQuiet = false;
};

/// Sends counted calls one at a time, in the order made, spaced out, and again under the same id after a failure.
class RequestQueue : public Tracked {
public:
    static constexpr double RequestDelayFactor = 1.6;

    Event<const BackendError&> OnFailed;
    Event<> OnSessionRefused;

    /// Starts sending for this player, beginning with what an earlier run left in their outbox.
    void Open(const std::string& playerId);
    /// Holds everything back until the next `Open`.
    void Pause() { m_IsOpen = false; }
    bool IsOpen() const { return m_IsOpen; }

    void Add(QueuedCall call);
    /// Ends the waits of all that is queued now.
    void Hurry();
    /// The same, but a pause after a failure still runs its course.
    void EndSpacing();
    void Update();
    int Count() const { return static_cast<int>(m_Entries.size()); }

private:
    struct Entry : QueuedCall {
        double DueAt = 0;
        bool MayHaveRun = false;
    };

    double Spacing() const;
    void OnAnswered(const net::Answer& answer);
    void OnError(const BackendError& error);
    Entry TakeFirst();

    std::deque<Entry> m_Entries;
    std::optional<net::Outbox> m_Outbox;
    std::string m_PlayerId;
    double m_BackOff = 0;
    double m_ResumeAt = 0;
    bool m_IsOpen = false;
    /// Owns the callback of the call in flight; dropping it disowns the answer.
    std::optional<Tracked> m_Flight;
};
