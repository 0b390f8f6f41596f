/*
 * Starts `marrowgate-drive` as a child and talks with it over a socket pair, one command line out
 * and one line of JSON back. `process_` decides how it ends: `finish` reaps the child and sets it
 * to 0, after which `kill` and the destructor leave the process alone.
 */
#include "tests/journeys/drive_process.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

DriveProcess::DriveProcess(std::vector<std::string> arguments, const std::vector<std::string>& launcher) {
    arguments.insert(arguments.begin(),
                     std::filesystem::canonical("/proc/self/exe").parent_path() / "marrowgate-drive");
    arguments.insert(arguments.begin(), launcher.begin(), launcher.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // Both ends close on exec, while the copies made as stdin and stdout stay open. A child that
    // kept this side's end would never see its input end.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawn(&process_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, reading would block after the child's death instead of meeting the
    // end of the stream.
    close(ends[1]);
    socket_ = ends[0];
    answers_ = fdopen(socket_, "r");
    if (failure != 0) throw std::runtime_error("Could not start " + arguments[0]);
}

DriveProcess::~DriveProcess() {
    kill();
    std::fclose(answers_);
}

nlohmann::json DriveProcess::ask(const std::string& command) {
    const std::string line = command + '\n';
    // Writing to a dead child must not raise SIGPIPE; the read below then finds the end and
    // throws.
    send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
    std::string answer;
    for (int letter; (letter = getc_unlocked(answers_)) != '\n'; answer += static_cast<char>(letter)) {
        if (letter == EOF) throw std::runtime_error("The game died at: " + command);
    }
    return nlohmann::json::parse(answer);
}

bool DriveProcess::finish() {
    shutdown(socket_, SHUT_WR);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void DriveProcess::kill() {
    // Signalling process 0 would kill this program's whole process group.
    if (process_ == 0) return;
    ::kill(process_, SIGKILL);
    finish();
}
