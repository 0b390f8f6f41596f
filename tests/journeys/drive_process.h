#pragma once

#include <sys/types.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// A running `marrowgate-drive`.
class DriveProcess {
public:
    /// `launcher`, when there is one, starts it, as a program that starts it as another user.
    explicit DriveProcess(std::vector<std::string> arguments, const std::vector<std::string>& launcher = {});
    DriveProcess(const DriveProcess&) = delete;
    ~DriveProcess();

    /// Throws std::runtime_error when the process has died.
    nlohmann::json ask(const std::string& command);

    /// Ends the input, and answers whether the game then quit with no fault.
    bool finish();
    void kill();

private:
    pid_t process_ = 0;
    int socket_ = -1;
    std::FILE* answers_ = nullptr;
};
