/*
 * Plays the game without a display: each line of standard input that is not empty is run as one
 * command and answered with one line of JSON. The options and the random seed are settled before
 * the driver is made. When the input ends the game quits, and the exit code tells how the run
 * went.
 */
#include <QGuiApplication>
#include <QTemporaryDir>
#include <iostream>

#include "app/command_line.h"
#include "app/drive/commands.h"
#include "localserver/core/open_files.h"
#include "runtime/random.h"

namespace {

std::string localeOf(const QString& language) {
    const std::map<QString, std::string> locales{{"ja", "ja_JP"}, {"en", "en_US"}, {"zh", "zh_CN"}};
    const auto locale = locales.find(language);
    if (locale == locales.end()) throw std::runtime_error("The language is ja, en or zh");
    return locale->second;
}

}  // namespace

int main(int argc, char* argv[]) try {
    // The game's own server takes its connections in this process.
    Backend::raiseOpenFileLimit();
    // Qt reads these while the application object is made, so they have to be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Marrowgate without a display, driven by one command a line.");
    addGameOptions(parser);
    parser.addOptions({{"language", "The phone's language: ja, en or zh.", "CODE", "ja"},
                       {"seed", "The seed of the random source.", "N", "1"}});
    parser.process(application);

    Game::Options options = gameOptions(parser);
    // Without a given folder the game saves into the scratch folder, which is removed when `main`
    // ends.
    if (options.dataFolder.empty()) options.dataFolder = scratch.filePath("data").toStdString();
    bool isNumber = false;
    const quint64 seed = parser.value("seed").toULongLong(&isNumber);
    if (!isNumber) {
        throw std::runtime_error("--seed takes a whole number from 0 to 18446744073709551615, not \"" +
                                 parser.value("seed").toStdString() + '"');
    }
    Random::seed(seed);

    Driver driver(options, localeOf(parser.value("language")));
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        // Bytes that are not UTF-8 are replaced, as `dump` would otherwise throw on them. `endl`
        // flushes, so a caller that waits for the answer gets it at once.
        std::cout << runCommand(driver, line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << std::endl;
    }
    driver.quit();
    // 1 means that faults were noted; an exception ends with 2.
    return driver.faults().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "marrowgate-drive: " << error.what() << '\n';
    return 2;
}
