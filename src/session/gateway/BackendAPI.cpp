/*
 * Gives the game one place to send its backend calls. The queued variants each build a call with
 * different flags and pass it to Enqueue, which hands it to the request queue or, during
 * GatherCalls, sets it aside to travel inside another call. CallDirect and WritePlayerEvent bypass
 * the queue and use the link's client. The queue is updated from OnUpdate and whenever the link
 * has delivered answers, and its events are raised again as this component's own.
 */
#include "session/gateway/BackendAPI.h"

#include "contract/BackendFunctions.h"
#include "engine/core/Log.h"
#include "net/BackendClient.h"
#include "session/gateway/BackendLink.h"
#include "session/gateway/RequestQueue.h"

namespace {

net::Request MakeRequest(std::string function, CallRecord arguments) {
    return {{}, std::move(function), std::move(arguments), {}};
}

} // namespace

BackendAPI::BackendAPI() : m_Queue(std::make_unique<RequestQueue>()) {}

// Defined here, where RequestQueue is a complete type, as the owning pointer needs in order to
// delete it.
BackendAPI::~BackendAPI() = default;

void BackendAPI::OnCreate() {
    // Lets the queue move on as soon as answers arrive, without waiting for the next OnUpdate.
    BackendLink::Current().OnAnswersDelivered.Subscribe(this, [this] { m_Queue->Update(); });
    m_Queue->OnFailed.Subscribe(this, [this](const BackendError& error) { OnRequestFailed.Raise(error); });
    m_Queue->OnAnswerWaited.Subscribe(this, [this](double seconds) { OnAnswerWaited.Raise(seconds); });
    m_Queue->OnSessionRefused.Subscribe(this, [this] { OnSessionRefused.Raise(); });
}

void BackendAPI::OnUpdate() {
    m_Queue->Update();
}

int BackendAPI::GetDataRequests() const {
    return m_Queue->Count();
}

Wait BackendAPI::RequestsFinished() const {
    // The wait can outlive this component, so it holds a Ref and counts as finished once the
    // component is gone.
    return Until([gateway = Ref(this)] {
        if (!gateway)
            return true;
        return gateway->GetDataRequests() == 0;
    });
}

void BackendAPI::Hurry() {
    m_Queue->Hurry();
}

void BackendAPI::BeginSession(const std::string& playerId) {
    m_Queue->Open(playerId);
}

void BackendAPI::EndSession() {
    m_Queue->Pause();
}

bool BackendAPI::HasSession() const {
    return m_Queue->IsOpen();
}

// While make runs, m_Gathered is set, and that alone is what switches Enqueue and WhenAgreed to
// collecting. Do not nest these: an inner emplace would discard what the outer one had collected,
// and its reset would end the outer gathering.
GatheredCalls BackendAPI::GatherCalls(const std::function<void()>& make) {
    m_Gathered.emplace();
    make();
    GatheredCalls gathered = std::move(*m_Gathered);
    m_Gathered.reset();
    return gathered;
}

// Outside a gathering the announcement runs at once; inside one it is held until Deliver has
// passed out the answers.
void BackendAPI::WhenAgreed(Callback<> announce) {
    if (m_Gathered)
        m_Gathered->Announcements.push_back(std::move(announce));
    else
        announce();
}

// Answers belong to calls by position, so OnAnswers must keep the order of Calls. With three calls
// and an array of two answers, the third callback gets a default CloudAnswer, and if answers is
// not an array they all do. No callback is skipped, and announcements run after the last one.
void GatheredCalls::Deliver(const nlohmann::json& answers) const {
    for (size_t index = 0; index < OnAnswers.size(); ++index) {
        const bool isAnswered = answers.is_array() && index < answers.size();
        OnAnswers[index](isAnswered ? CloudAnswer(answers[index]) : CloudAnswer());
    }
    for (const Callback<>& announce : Announcements)
        announce();
}

void BackendAPI::Enqueue(QueuedCall call) {
    // A call with its own failure callback is queued even during a gathering, since Deliver passes
    // on answers and has no path for errors. A gathered call keeps just its function, arguments
    // and answer callback; flags such as IsQuiet or IsKept do not travel with it.
    if (m_Gathered && !call.OnFailed) {
        // A gathered call goes out with the one that carries it, so its arguments are made now.
        const CallRecord arguments = call.ArgumentsAtSending ? call.ArgumentsAtSending() : call.Request.Arguments;
        m_Gathered->Calls.push_back({{"function", call.Request.Function}, {"arguments", arguments}});
        m_Gathered->OnAnswers.push_back(std::move(call.OnAnswer));
        return;
    }
    m_Queue->Add(std::move(call));
    // Raised for each call added while the count is at or above the limit, not just when it is
    // first reached.
    if (GetDataRequests() >= RequestsToWait)
        OnTooManyRequests.Raise();
    Log::Info("[API] IncrementedRequests ({})", GetDataRequests());
}

void BackendAPI::Call(std::string function, CallRecord arguments, AnswerCallback onAnswer, ErrorCallback onFailed) {
    Enqueue({MakeRequest(std::move(function), std::move(arguments)), std::move(onAnswer), std::move(onFailed)});
}

void BackendAPI::CallWithEffectShown(std::string function, CallRecord arguments, AnswerCallback onAnswer,
                                     bool isUngated) {
    Enqueue({.Request = MakeRequest(std::move(function), std::move(arguments)),
             .OnAnswer = std::move(onAnswer),
             .IsEffectShown = true,
             .IsUngated = isUngated});
}

void BackendAPI::CallQuietly(std::string function, CallRecord arguments, AnswerCallback onAnswer,
                             ErrorCallback onFailed) {
    Enqueue({.Request = MakeRequest(std::move(function), std::move(arguments)),
             .OnAnswer = std::move(onAnswer),
             .OnFailed = std::move(onFailed),
             .IsQuiet = true});
}

// A gathered call runs the arguments function inside Enqueue; otherwise the function goes into the
// queue with the call, so whatever it captures must stay valid after this method returns.
void BackendAPI::CallWithArgumentsAtSending(std::string function, std::function<CallRecord()> arguments,
                                            AnswerCallback onAnswer, bool isKept) {
    Enqueue({.Request = MakeRequest(std::move(function), {}),
             .OnAnswer = std::move(onAnswer),
             .IsKept = isKept,
             .ArgumentsAtSending = std::move(arguments)});
}

// When argumentsAtSending is set, a gathered call uses its result and ignores arguments; when it
// is empty, arguments is used.
void BackendAPI::CallUngated(std::string function, CallRecord arguments, AnswerCallback onAnswer,
                             std::function<CallRecord()> argumentsAtSending) {
    Enqueue({.Request = MakeRequest(std::move(function), std::move(arguments)),
             .OnAnswer = std::move(onAnswer),
             .IsUngated = true,
             .ArgumentsAtSending = std::move(argumentsAtSending)});
}

void BackendAPI::CallOpening(std::string function, CallRecord arguments, AnswerCallback onAnswer) {
    Enqueue({.Request = MakeRequest(std::move(function), std::move(arguments)),
             .OnAnswer = std::move(onAnswer),
             .IsKept = false});
}

void BackendAPI::CallDirect(std::string operation, const nlohmann::json& arguments, AnswerCallback onAnswer,
                            ErrorCallback onFailed) {
    // Captures copies, because the answer can come after this method has returned. One of the two
    // callbacks runs for an answer, so both must be set. As the queue never sees this call,
    // GetDataRequests does not count it and RequestsFinished does not wait for it.
    const auto deliver = [=](const net::Answer& answer) {
        Log::Guarded("a backend answer",
                     [&] { answer.Error ? onFailed(*answer.Error) : onAnswer(CloudAnswer(answer.Result)); });
    };
    BackendLink::Current().Client().Call(std::move(operation), arguments, deliver);
}

// Reduces an answer to its success flag, for callers that need nothing else from it.
AnswerCallback BackendAPI::ReadingSuccess(Callback<bool> onAnswer) {
    return {this, [onAnswer](const CloudAnswer& answer) { onAnswer(answer.IsSuccess()); }};
}

void BackendAPI::SendEvent(const std::string& title, const std::string& details, Callback<bool> onDone) {
    WritePlayerEvent(title, {{"EventDetails", details}}, std::move(onDone));
}

void BackendAPI::WritePlayerEvent(const std::string& name, const nlohmann::json& body, Callback<bool> onDone) {
    // Without a login nothing is sent and onDone gets false before this method returns, so callers
    // must set their state first. ContactUsUI, for example, disables its send button before the
    // call, and OnSent enables it again.
    if (!BackendLink::Current().IsLoggedIn()) {
        onDone(false);
        return;
    }
    const auto report = [name, onDone](const net::Answer& answer) {
        if (answer.Error)
            Log::Warning("[BackendAPI] Failed to send custom event: {}|{}", name, answer.Error->ErrorMessage);
        else
            Log::Info("[BackendAPI]: Sent Custom Event: {}", name);
        Log::Guarded("a backend answer", [&] { onDone(!answer.Error); });
    };
    BackendLink::Current().Client().Call(BackendOperations::WritePlayerEvent, {{"EventName", name}, {"Body", body}},
                                         report);
}
