#include "UnreliableServer.h"
#include "engine/core/Log.h"
#include "foundation/time/DateTimeUtility.h"
#include "foundation/time/GlobalTime.h"
#include "session/gateway/BackendServerDate.h"
#include "social/widgets/AgeTexts.h"

using namespace std::chrono;

namespace {

/// The device's clock says noon on Wednesday, 6 January 2027.
class ServerDateTest : public UnreliableServerTest {
protected:
    void LogInWithDateAnswer(std::function<void(net::Answer&)> change) {
        Launch();
        m_Network->Tamper = [=](const std::string& function, net::Answer& answer) {
            if (function == "getServerDate")
                change(answer);
        };
        ASSERT_TRUE(StepUntil([] { return Find<BackendServerDate>()->IsSettled(); }));
    }

    /// The names of the player events about the date that were written.
    std::vector<std::string> DateEvents() const {
        std::vector<std::string> names;
        for (const auto& sent : m_Network->Sent) {
            const std::string name = sent.Request.Arguments.value("EventName", "");
            if (sent.Request.Function == "writePlayerEvent" && name.starts_with("date_"))
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(ServerDateTest, TheDayFollowsTheServersDateAndNotTheDevicesClock) {
    ASSERT_EQ(floor<days>(Time::UtcNow()), sys_days(January / 6 / 2027));
    LogInWithDateAnswer(
        [](net::Answer& answer) { answer.Result["response"] = R"({"currentDateTime":"2027-01-07T01:00Z"})"; });
    const UtcTime server = sys_days(January / 7 / 2027) + 1h;
    EXPECT_EQ(Find<BackendServerDate>()->LastFetchedDate, server);
    EXPECT_LT(abs(GlobalTime::UtcNow() - server), 1s);

    EXPECT_EQ(DateTimeUtility::GetUtcDay(), sys_days(January / 7 / 2027));
    EXPECT_EQ(floor<hours>(DateTimeUtility::GetTimeToMidnight()), 22h);
    const auto saturday = floor<seconds>(sys_days(January / 9 / 2027) + 6h).time_since_epoch().count();
    EXPECT_EQ(AgeTexts::GetDeclaredString(saturday), "Declared In: 1 Days");
    EXPECT_TRUE(DateEvents().empty());
}

TEST_F(ServerDateTest, AnAnswerWithoutADateLeavesTheDevicesClockAndIsReported) {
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
             answer.Error = BackendError{BackendErrorCode::InternalError, "down"};
         },
         "", BackendServerDate::DateFetchFailed},
    };
    for (const auto& [change, warning, event] : cases) {
        const Log::Recorder log;
        LogInWithDateAnswer(change);
        EXPECT_EQ(Find<BackendServerDate>()->LastFetchedDate, UtcTime::min()) << event;
        EXPECT_EQ(GlobalTime::UtcNow(), Time::UtcNow()) << event;
        EXPECT_EQ(DateTimeUtility::GetUtcDay(), sys_days(January / 6 / 2027)) << event;
        if (!warning.empty())
            EXPECT_THAT(log.Lines(), testing::Contains(warning));
        ASSERT_TRUE(StepUntil([&] { return !DateEvents().empty(); })) << event;
        EXPECT_THAT(DateEvents(), testing::ElementsAre(event));
        Restart();
    }
}

} // namespace
