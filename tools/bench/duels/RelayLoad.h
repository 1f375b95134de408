#pragma once

#include <string>
#include <vector>

/// Fills a server with rooms whose masters each raise two events a second, and gives the milliseconds that each event
/// took to reach the other player.
std::vector<double> MeasureRelay(const std::string& serverUrl, int duels, int seconds);
