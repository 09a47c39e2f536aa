// The real clock, random numbers and program starter of the host.
#pragma once

#include "platform/sys/services.h"

#include <random>

namespace plat::sys {

class SystemClock : public Clock {
public:
    double Now() override;
};

class SystemRandom : public Random {
public:
    void Randomize() override;
    double Rnd() override;

private:
    std::mt19937 gen_{12345};
};

// Starts a program of the mapped drive detached. The install set's ".bat" and ".exe" files are
// host scripts with those names, so any executable file of the drive can be started as it is.
class HostShell : public Shell {
public:
    bool start(const QString& winPath, const QString& arguments, int windowStyle) override;
    QString missingHostProgram(const QString& winPath) override;
    int runAndWait(const QString& winPath, const QString& arguments, int timeoutMs) override;
};

}  // namespace plat::sys
