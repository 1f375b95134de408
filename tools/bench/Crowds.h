#pragma once

#include <string>
#include <vector>

/// The milliseconds that each call of one player took while `readers` other connections read the combined login
/// info as fast as the server allows.
std::vector<double> MeasureBesideReaders(const std::string& serverUrl, int readers, int seconds);

struct ConnectFigures {
    double Seconds = 0;
    int Answered = 0;
};

/// Opens `count` connections that each log in a new player, and holds them all open until the last is answered.
ConnectFigures ConnectMany(const std::string& serverUrl, int count);
