#pragma once

#include <vector>

/// The processor time, user and system, that this process has taken so far.
double OwnCpuSeconds();
/// The processor time, user and system, that a running process has taken so far; 0 once it has gone.
double ProcessCpuSeconds(long process);
/// The processes whose parent it is, as they stand now.
std::vector<long> ChildProcesses(long parent);
/// The processor time that this machine's cores have spent busy so far, summed over all of them.
double MachineBusySeconds();
