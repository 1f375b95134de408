#pragma once

#include <string>
#include <vector>

/// Fills a server with rooms whose masters each raise two events a second, and gives the milliseconds that each event
/// took to reach the other player. The guests log in at the second address, the same server or another that shares
/// its database.
std::vector<double> MeasureRelay(const std::string& serverUrl, const std::string& guestUrl, int duels, int seconds);
