/*
 * Checks that a date fetched from the server is kept as the last fetched date but does not move
 * the game's own day, and that an answer without a usable date calls the failure handler and sends
 * an event. The calls go to a real embedded server, and a hook rewrites only the answers to
 * getServerDate on their way back.
 */
#include "UnreliableServer.h"
#include "engine/core/Log.h"
#include "foundation/time/DateTimeUtility.h"
#include "session/gateway/BackendServerDate.h"

using namespace std::chrono;

namespace {

/// The device's clock says noon on Wednesday, 6 January 2027; the server's answer says otherwise.
class ServerDateTest : public UnreliableServerTest {
protected:
    void SetUp() override {
        UnreliableServerTest::SetUp();
        LogIn();
        // Set after the login because the network exists only from then on. The hook looks at
        // m_Change when an answer arrives, so a test can swap the change between two fetches.
        m_Network->Tamper = [this](const std::string& function, net::Answer& answer) {
            if (function == "getServerDate" && m_Change)
                m_Change(answer);
        };
    }

    // Events share the function writePlayerEvent, so they are listed by their EventName and other
    // calls by their function. That way "date_" finds events and "getServerDate" finds the call
    // itself.
    std::vector<std::string> Sent(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const auto& sent : m_Network->Sent) {
            const std::string name = sent.Request.Function == "writePlayerEvent"
                                         ? sent.Request.Arguments.value("EventName", "")
                                         : sent.Request.Function;
            if (name.starts_with(prefix))
                names.push_back(name);
        }
        return names;
    }

    // The response is a string that itself holds JSON, not a nested object. Its time is 13 hours
    // after the device's noon, which is enough to fall on the next day.
    std::function<void(net::Answer&)> m_Change = [](net::Answer& answer) {
        answer.Result["response"] = R"({"currentDateTime":"2027-01-07T01:00Z"})";
    };
};

TEST_F(ServerDateTest, TheDayIsTheDevicesEvenWhenTheServersDateIsAnother) {
    EXPECT_TRUE(Sent("getServerDate").empty()) << "the login asks the server for no date";

    std::optional<UtcTime> fetched;
    Find<BackendServerDate>()->FetchDate({&m_Listener, [&](UtcTime date) { fetched = date; }});
    ASSERT_TRUE(StepUntil([&] { return fetched.has_value(); }));
    EXPECT_EQ(*fetched, sys_days(January / 7 / 2027) + 1h);
    EXPECT_EQ(Find<BackendServerDate>()->LastFetchedDate, *fetched);

    EXPECT_EQ(DateTimeUtility::GetUtcDay(), sys_days(January / 6 / 2027));
    // Noon leaves 12 hours to midnight, but the clock has run on a little since, so the rest
    // rounds down to 11.
    EXPECT_EQ(floor<hours>(DateTimeUtility::GetTimeToMidnight()), 11h);
    // With the 6th a Wednesday, the next Monday is the 11th.
    EXPECT_EQ(DateTimeUtility::GetTimeToStartOfMonday(), sys_days(January / 11 / 2027) - Time::UtcNow());
}

TEST_F(ServerDateTest, AnAnswerWithoutADateFailsAndIsReported) {
    struct Case {
        std::function<void(net::Answer&)> Change;
        std::string Warning;
        std::string Event;
    };
    const Case cases[] = {
        {[](net::Answer& answer) { answer.Result.erase("response"); },
         "[BackendServerDate] OnCurrentUTCFetched() Null response", BackendServerDate::DateParseFailed},
        {[](net::Answer& answer) { answer.Result = nullptr; },
         "[BackendServerDate] OnCurrentUTCFetched() Null jsonResult", BackendServerDate::DateParseFailed},
        {[](net::Answer& answer) {
             // The result is left alone and the call itself is marked as failed, which has an
             // event of its own, apart from the one for a date that cannot be read.
             answer.Error = BackendError{BackendErrorCode::InternalError, "down"};
         },
         "", BackendServerDate::DateFetchFailed},
    };
    for (const auto& [change, warning, event] : cases) {
        const Log::Recorder log;
        // Drops the events of the case before, since the last check wants this case's event and no
        // other.
        m_Network->Sent.clear();
        m_Change = change;
        bool failed = false, succeeded = false;
        Find<BackendServerDate>()->FetchDate({&m_Listener, [&](UtcTime) { succeeded = true; }},
                                             {&m_Listener, [&] { failed = true; }});
        // Waits for the handler and the event together, so the checks do not depend on which of
        // them comes first.
        ASSERT_TRUE(StepUntil([&] { return failed && !Sent("date_").empty(); })) << event;
        EXPECT_FALSE(succeeded) << event;
        // No fetch in this test succeeds, so the date has to keep its lowest value through all the
        // cases.
        EXPECT_EQ(Find<BackendServerDate>()->LastFetchedDate, UtcTime::min()) << event;
        if (!warning.empty())
            EXPECT_THAT(log.Lines(), testing::Contains(warning));
        EXPECT_THAT(Sent("date_"), testing::ElementsAre(event));
    }
}

} // namespace
