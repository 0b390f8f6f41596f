/*
 * Starts the server from the command line and keeps it up until SIGINT or SIGTERM. The arguments
 * become options, the options a server, and the main thread then only waits for a signal while the
 * server's threads answer. Leaving the function that waits destroys the server, so an interrupt
 * ends in an orderly shutdown. Errors come back to `main` as exceptions, and their type decides
 * between the usage text and a plain message.
 */
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "localserver/core/open_files.h"
#include "localserver/local_server.h"

namespace {

constexpr int DefaultPort = 8765;
// Differs from EXIT_FAILURE, so that a script can tell wrong arguments from a server that failed.
constexpr int UsageError = 2;

// The defaults are written out by hand here, so a change to one in the code needs the same change
// in this text.
constexpr std::string_view Usage =
    R"(Usage: marrowgate-server [--db FILE] [--port N] [--host ADDRESS] [--ipv6-prefix BITS] | -h | --help

Runs the game server until it is interrupted. Players join with: marrowgate --server URL

  --db FILE       the database, made when missing (default: marrowgate-server.db)
  --port N        the port; 0 takes any free one (default: 8765)
  --host ADDRESS  the address to listen on (default: 127.0.0.1, this machine only)
  --ipv6-prefix BITS
                  of an IPv6 address, the leading bits that name one network, whose players share one
                  budget as the players behind one IPv4 address do (default: 64)

A player's changes need the secret that their game was given when it registered, but it travels unencrypted:
open the server to a trusted network only.
)";

/// What a person can do about an address that cannot be listened on, whatever the system's reason was.
constexpr std::string_view ListenAdvice =
    "Another program may be listening there: --port chooses another port, --port 0 any free one, and --host another "
    "address.\n";

int parseNumber(std::string_view name, std::string_view text, int most) {
    int number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // Reading must have used the whole text: "80a" gives 80 but stops at the "a", and is refused.
    // So are an empty text, a number too large for an int, and a negative one.
    if (error != std::errc() || stop != text.end() || number < 0 || number > most)
        throw std::invalid_argument(std::string(name) + " takes a number up to " + std::to_string(most));
    return number;
}

LocalServer::Options parseOptions(std::span<char*> arguments) {
    // The assets are found from the program's real place, with links resolved, whatever the
    // working directory: /opt/game/bin/marrowgate-server looks in
    // /opt/game/share/marrowgate/assets. The default database name is relative, so that file does
    // depend on the working directory.
    const std::filesystem::path binFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    LocalServer::Options options{.databaseFile = "marrowgate-server.db",
                                 .assetsFolder = binFolder.parent_path() / "share/marrowgate/assets",
                                 .port = DefaultPort};
    // Arguments are read in pairs of name and value. When an option is given twice, the later
    // value wins.
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string name = arguments[index];
        // A name at the very end gets an empty value, which the check below refuses.
        const std::string value = index + 1 < arguments.size() ? arguments[index + 1] : "";
        if (name != "--db" && name != "--port" && name != "--host" && name != "--ipv6-prefix")
            throw std::invalid_argument("unknown option " + name);
        // This also refuses an empty value given on purpose; as a database file it would mean
        // keeping everything in memory.
        if (value.empty()) throw std::invalid_argument(name + " needs a value");
        if (name == "--db") options.databaseFile = value;
        if (name == "--port") options.port = parseNumber(name, value, 65535);
        if (name == "--ipv6-prefix") options.ipv6PeerBits = parseNumber(name, value, 128);
        if (name == "--host") options.host = value;
    }
    return options;
}

void serveUntilInterrupted(const LocalServer::Options& options) {
    // Blocked before the server's threads start, so that they inherit the mask and only `sigwait` sees the signals.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Backend::raiseOpenFileLimit();
    const LocalServer server(options);
    // The flush matters when the output is a pipe: whoever started the server can read the address
    // at once, which with port 0 is the way to learn the port.
    std::cout << "Listening on " << server.url() << std::endl;
    int received = 0;
    // Once a signal is taken the function returns, and the server's destructor answers what has
    // already arrived.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char*> arguments(argv + 1, argv + argc);
    // Looked for only as the first argument; after another option, `parseOptions` refuses it as
    // unknown.
    if (!arguments.empty() &&
        (std::string_view(arguments.front()) == "--help" || std::string_view(arguments.front()) == "-h")) {
        std::cout << Usage;
        return EXIT_SUCCESS;
    }
    try {
        serveUntilInterrupted(parseOptions(arguments));
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        std::cerr << "marrowgate-server: " << error.what() << "\n\n" << Usage;
        return UsageError;
    } catch (const std::exception& error) {
        const std::string_view what = error.what();
        std::cerr << "marrowgate-server: " << what << '\n';
        // The advice depends on how the message begins, so rewording that message would silently
        // drop it.
        if (what.starts_with("cannot listen on")) std::cerr << ListenAdvice;
        return EXIT_FAILURE;
    }
}
