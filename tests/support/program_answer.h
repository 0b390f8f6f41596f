#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

/// How a program ended, and all that it wrote to its standard output and error.
struct ProgramAnswer {
    /// -1 when a signal ended it.
    int status;
    std::string said;
};

/// Runs `program`, which lies beside the test program, through the shell with `arguments` and nothing to read.
/// `launcher` goes before it, as `env -u DISPLAY`.
inline ProgramAnswer answerOf(const std::string& program, const std::string& arguments,
                              const std::string& launcher = "") {
    const auto path = std::filesystem::canonical("/proc/self/exe").parent_path() / program;
    const std::string command = launcher + " '" + path.string() + "' " + arguments + " 2>&1 </dev/null";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string said;
    for (int letter; (letter = std::fgetc(pipe.get())) != EOF;) said += static_cast<char>(letter);
    const int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}
