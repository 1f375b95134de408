/*
 * Starts the server process from its command line and runs it until a stop signal arrives. The
 * options are parsed into one struct whose halves go to the Server and to the SocketListener. The
 * content is then checked, the database opened and the sockets bound, in that order, so nobody can
 * connect before the earlier steps have succeeded. A failure in any of them is thrown as an
 * exception, which main logs before it returns 1.
 */
#include "contract/GameConfigurations.h"
#include "engine/content/Content.h"
#include "server/frame/Log.h"
#include "server/host/SocketListener.h"
#include "server/store/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QUrl>
#include <csignal>
#include <sys/signalfd.h>

namespace {

struct Options {
    server::Settings Server;
    server::ListenSettings Listen;
};

// Binds a probe to port 0, so that the system picks the port, and reads back which one it got. The
// probe closes on return, which leaves the port for the listener to bind later.
int FindFreePort(const std::string& host) {
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QString::fromStdString(host)))) {
        throw std::runtime_error("Cannot listen on " + host);
    }
    return probe.serverPort();
}

/// Where players of the other servers that share the database are sent to this one's rooms.
void SetRoomAddress(const QCommandLineParser& parser, Options& options) {
    if (parser.isSet("room-address")) {
        options.Server.RoomAddress = parser.value("room-address").toStdString();
        const QUrl rooms(parser.value("room-address"), QUrl::StrictMode);
        if (!rooms.isValid() || rooms.host().isEmpty() || (rooms.scheme() != "ws" && rooms.scheme() != "wss")) {
            throw std::runtime_error("--room-address must look like ws://HOST:PORT or wss://HOST:PORT");
        }
        // An address given by hand wins over the derived one, whether or not the database is
        // shared.
        return;
    }
    if (!server::IsSharedAddress(options.Server.Database)) {
        return;
    }
    // A wildcard address can be bound but tells a player on another machine nothing about where to
    // connect.
    if (const QHostAddress host(QString::fromStdString(options.Listen.Host));
        host == QHostAddress::AnyIPv4 || host == QHostAddress::AnyIPv6) {
        throw std::runtime_error("A server that listens on every address and shares its database needs --room-address");
    }
    // The address must be known as the server starts, so port 0 is settled here.
    if (options.Listen.Port == 0) {
        options.Listen.Port = FindFreePort(options.Listen.Host);
    }
    options.Server.RoomAddress =
        fmt::format("{}://{}:{}", parser.isSet("tls-cert") ? "wss" : "ws", options.Listen.Host, options.Listen.Port);
}

Options ReadOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves Hexbound's accounts, saves, duels and chat to many players.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"listen", "The address to bind. The default is 127.0.0.1:7350; port 0 picks a free one.", "HOST:PORT",
         "127.0.0.1:7350"},
        {"database", "A SQLite file, or postgres://USER@HOST/NAME (the password may come from PGPASSWORD).", "FILE|URL",
         "hexbound-server.sqlite"},
        {"tls-cert", "A PEM certificate chain; players then connect with wss://.", "FILE"},
        {"tls-key", "The certificate's PEM private key.", "FILE"},
        {"content", "The game's content folder, if not the installed one.", "DIR"},
        {"allow-stand-ins", "Accept unpaid purchases and unverified sign-in codes. For testing only."},
        {"bound-loopback", "Count players on this machine against the bounds on each address. For testing them."},
        {"ticket-hours", "How long a session ticket lasts after its login. The default is 24.", "HOURS", "24"},
        {"room-address",
         "Where players of the other servers that share a PostgreSQL database reach this one's rooms. The default is "
         "the --listen address.",
         "ws://HOST:PORT|wss://HOST:PORT"},
    });
    // Does not return for --help, --version or an unknown option: it prints its text and exits the
    // process.
    parser.process(application);

    const QUrl address("ws://" + parser.value("listen"));
    if (!address.isValid() || address.port() < 0 || !parser.positionalArguments().isEmpty()) {
        throw std::runtime_error("Expected --listen HOST:PORT and no other arguments; see --help");
    }
    // The listener turns to TLS when either file is named and then needs both, while
    // SetRoomAddress picks wss by the certificate alone.
    if (parser.isSet("tls-cert") != parser.isSet("tls-key")) {
        throw std::runtime_error("--tls-cert and --tls-key go together");
    }
    Options options;
    // Replaces the whole struct, so IsLoopbackBounded falls back to false here and must be set
    // afterwards.
    options.Listen = {address.host().isEmpty() ? options.Listen.Host : address.host().toStdString(), address.port(),
                      parser.value("tls-cert").toStdString(), parser.value("tls-key").toStdString()};
    options.Server.Database = parser.value("database").toStdString();
    options.Server.AllowStandIns = parser.isSet("allow-stand-ins");
    options.Listen.IsLoopbackBounded = parser.isSet("bound-loopback");
    bool isNumber = false;
    const double ticketHours = parser.value("ticket-hours").toDouble(&isNumber);
    if (!isNumber || ticketHours <= 0) {
        throw std::runtime_error("--ticket-hours takes a number of hours above 0");
    }
    // Rounded to whole seconds and at least one: 0.5 hours gives 1800, while 0.0001 hours is 0.36
    // seconds, rounds to 0 and is raised to 1.
    options.Server.SessionLength = std::chrono::seconds(std::max<std::int64_t>(1, std::llround(ticketHours * 3600)));
    // Reads the database and listen settings, so it must follow them. It may also replace port 0
    // with a real one.
    SetRoomAddress(parser, options);
    if (parser.isSet("content")) {
        options.Server.ContentDirectory = parser.value("content").toStdString();
    }
    return options;
}

/// Reads the content with the game's own readers, so that the server refuses what the game would refuse, before it
/// serves any of it. The game logs each fault as it reads it.
void CheckContent(const std::string& folder) {
    Content::SetFolder(folder);
    const std::vector<std::string> faults = Content::FindFaults();
    if (!faults.empty()) {
        throw std::runtime_error(fmt::format("The content holds {} fault{} and is not served; the first is {}",
                                             faults.size(), faults.size() == 1 ? "" : "s", faults.front()));
    }
}

/// Turns SIGINT and SIGTERM into a readable descriptor. Called before any thread starts, as threads inherit the mask.
int CatchStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // While blocked, the signals stay pending for the descriptor to report; unblocked, their
    // default action would end the process without running any destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return signalfd(-1, &stopSignals, SFD_CLOEXEC);
}

} // namespace

int main(int argc, char** argv) {
    const int stopSignals = CatchStopSignals();
    // Qt's other event loop walks a list of all the sockets twice for each message that is sent.
    qputenv("QT_NO_GLIB", "1");
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(GameConfigurations::AppVersion);
    try {
        const Options options = ReadOptions(application);
        CheckContent(options.Server.ContentDirectory);
        // Declared before the listener and so destroyed after it: the socket threads, which hold a
        // reference to the server, have ended by the time it goes.
        server::Server server(options.Server);
        // Opens and migrates the database now, so that a wrong address stops the start rather than every login.
        server.Transact([](server::Context&) {});
        const server::SocketListener listener(server, options.Listen);

        // A signal that arrived during the start is still pending, so the event loop sees it as
        // soon as it runs and quits.
        const QSocketNotifier stop(stopSignals, QSocketNotifier::Read);
        QObject::connect(&stop, &QSocketNotifier::activated, &QCoreApplication::quit);
        server::LogInfo("listening on " + listener.GetUrl());
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        server::LogError(error.what());
        return 1;
    }
}
