#pragma once

#include "engine/core/Event.h"
#include "net/Outbox.h"
#include "session/gateway/CloudAnswer.h"

#include <deque>
#include <functional>

/// A counted call and who is waiting for it.
struct QueuedCall {
    net::Request Request;
    AnswerCallback OnAnswer{};
    /// While its owner lives, it is told of a failure and the call is not sent again.
    ErrorCallback OnFailed{};
    /// The player has been shown the effect already, so nobody waits for the answer that it has.
    bool IsEffectShown = false;
    /// A failure is an everyday matter, such as a name that is taken: the call is not sent again, only its failure
    /// callback hears of it, and without one nobody does.
    bool IsQuiet = false;
    /// Its caller is answered even by an answer that refuses the session, which the gateway reports all the same.
    bool IsUngated = false;
    /// Kept in the outbox, so that a later run sends it. An opening is not: it shows what it held only with its answer,
    /// and taken after the process died it would leave the player with contents they never saw come out.
    bool IsKept = true;
    /// When set, gives the arguments as they stand when the call goes out, after its wait. The outbox keeps those of
    /// the call until then, as a run that ends sooner can no longer make any.
    std::function<nlohmann::ordered_json()> ArgumentsAtSending{};
};

/// Sends counted calls one at a time, in the order made, each after its own wait, and again under the same id after a
/// failure. A call waits (n - 1) x 1.6 s, n being the calls pending with it included, counted when it is made. Every
/// call but an opening is kept in the player's outbox until it ends, so that what it changes reaches the server once
/// even when the process dies first; its callbacks die with the process.
///
/// One at a time rather than all at once: two writes of one key that overtake each other would leave the older value
/// stored.
class RequestQueue : public Tracked {
public:
    static constexpr double RequestDelayFactor = 1.6;

    Event<const BackendError&> OnFailed;
    Event<> OnSessionRefused;
    /// The seconds from a call to its answer, for a call whose caller waits for one.
    Event<double> OnAnswerWaited;

    /// Starts sending for this player, beginning with what an earlier run left in their outbox.
    void Open(const std::string& playerId);
    /// Holds everything back until the next `Open`.
    void Pause() { m_IsOpen = false; }
    bool IsOpen() const { return m_IsOpen; }

    void Add(QueuedCall call);
    /// Ends the waits of all that is queued now, as before quitting.
    void Hurry();
    void Update();
    int Count() const { return static_cast<int>(m_Entries.size()); }

private:
    struct Entry : QueuedCall {
        double MadeAt = 0;
        double DueAt = 0;
        bool MayHaveRun = false;
    };

    double Spacing() const;
    /// Gives a call a new id and, unless it ends with the process, writes it to the outbox with its arguments as they
    /// stand.
    void Keep(QueuedCall& call);
    void OnAnswered(const net::Answer& answer);
    /// The session check of an answer: one that refuses the session ends the sending until the next login.
    bool IsValidRequest(const CloudAnswer& answer);
    void OnSessionEnded(const CloudAnswer& answer);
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
