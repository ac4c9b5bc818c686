#pragma once
// The command line's side of a command: who runs is the single-instance
// lock's answer; the session bus is only the way to reach the one that does.

#include "app/CommandLine.h"
#include "platform/SessionBus.h"
#include "platform/SingleInstance.h"

#include <QTextStream>

#include <functional>

namespace cli {

// How long the command line waits.
struct ClientWaits {
    // For a running Kestrine to appear on the bus: one that has just
    // started takes its name once it is up.
    int forNameMs = 5000;
    // For Kestrine to end after --quit (its save, then the end).
    int forExitMs = 10000;
};

struct ClientOutcome {
    // No Kestrine runs: this process is to start it and then carry out the
    // command itself.
    bool startKestrine = false;
    int status = Done;
};

// Who holds the single-instance lock.
using InstanceProbe = std::function<platform::InstanceCheck()>;
// The session bus, asked for only when a running Kestrine is to be reached.
using BusFactory = std::function<platform::BusConnection()>;

// Carries a command to the running Kestrine and says what came of it: the
// answer of --status on out, failures in one line on err. When none runs,
// --status and --quit say so (status NotRunning) and every other command
// asks for Kestrine to be started. The command goes only to the process that
// holds the instance lock: the owner of Kestrine's name on the bus must be
// that process, so another program that holds the name hears nothing.
ClientOutcome carryToRunning(const CommandLine& request, const InstanceProbe& probe,
                             const BusFactory& bus, QTextStream& out, QTextStream& err,
                             const ClientWaits& waits = {});

} // namespace cli
