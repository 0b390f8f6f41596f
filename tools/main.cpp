/*
 * Hands the words after the program's name to `runCommand` and exits with the status it returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    return runCommand(words, std::cin, std::cout, std::cerr);
}
