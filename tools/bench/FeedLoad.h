#pragma once

#include <string>
#include <vector>

/// Players at one server publish lines of the event feed at their pace, and a subscriber at another server that shares
/// its database, or at the same one, hears them: the milliseconds that each line took, and none for a line not heard.
struct FeedFigures {
    std::vector<double> Milliseconds;
    int Lost = 0;
};

FeedFigures MeasureFeed(const std::string& publisherUrl, const std::string& subscriberUrl, int lines);
