#pragma once

#include <functional>
#include <string>
#include <vector>

/// Runs the work on `count` threads with event loops, each given its index, waits for all of them, and throws what any
/// of them threw.
void RunOnThreads(int count, const std::function<void(int)>& work);

struct BesideReaders {
    /// Of each call of the one player.
    std::vector<double> Milliseconds;
    double ReadsPerSecond = 0;
};

/// How the calls of one player, ten a second, fare while `readers` other connections read the combined login info as
/// fast as the server allows.
BesideReaders MeasureBesideReaders(const std::string& serverUrl, int readers, int seconds);

struct ConnectFigures {
    double Seconds = 0;
    int Answered = 0;
};

/// Opens `count` connections that each log in a new player, and holds them all open until the last is answered.
ConnectFigures ConnectMany(const std::string& serverUrl, int count);
