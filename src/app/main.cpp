#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "localserver/core/open_files.h"
#include "runtime/application.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/preferences.h"
#include "runtime/qt/desktop_host.h"
#include "runtime/qt/screen_keeper.h"
#include "runtime/random.h"
#include "runtime/world.h"
#include "shell/quit_guard.h"

using namespace std::chrono_literals;

namespace {

volatile std::sig_atomic_t interrupted = 0;

/// A user id belongs to one server, so each server has a folder of its own.
std::filesystem::path defaultDataFolder(const std::string& server) {
    const std::filesystem::path base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    return base / (server.empty() ? "local" : Http::escape(server));
}

/// Steps the game as many frames as real time asks for.
class FramePacer {
public:
    FramePacer() { clock_.start(); }

    int framesDue() {
        // After a stall the game goes on from where it stood rather than racing to catch up.
        constexpr qint64 mostAtOnce = 4;
        const qint64 frame = clock_.elapsed() * Time::framesPerSecond / 1000;
        return static_cast<int>(std::min(frame - std::exchange(frame_, frame), mostAtOnce));
    }

private:
    QElapsedTimer clock_;
    qint64 frame_ = 0;
};

void showFitted(GameWindow& window) {
    constexpr qreal shareOfScreen = 0.9;
    const qreal scale = window.screen()->availableSize().height() * shareOfScreen / window.height();
    if (scale < 1) window.resize(window.size() * scale);
    window.setIcon(QIcon(QString::fromStdString(Files::asset("art/app_icon.svg"))));
    window.show();
}

int play(Game::Options options) {
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder(options.server);
    Random::seed(std::random_device{}());
    // Before the store opens, so that an end asked for at any time after it lets the game save once more.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });

    GameWindow window;
    DesktopHost host(window);
    Game game(options);

    QObject::connect(&window, &QWindow::windowStateChanged, [&host](Qt::WindowState state) {
        const bool minimised = state == Qt::WindowMinimized;
        host.setMuted(minimised);
        minimised ? World::pause() : World::resume();
    });
    // A change that cannot be saved is told of before the window goes, while the player can still stay.
    window.guardClose([] { return QuitGuard::mayQuit(); });

    ScreenKeeper screen;
    FramePacer pacer;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] {
        for (int due = pacer.framesDue(); due > 0 && !World::paused(); --due) game.step();
        window.views().refresh();
        screen.keepAwake(Application::sleepTimeout == Application::neverSleep && !World::paused());
        if (World::quitRequested() || interrupted) QCoreApplication::exit();
    });
    frames.start(1000 / Time::framesPerSecond);

    showFitted(window);
    const int status = QCoreApplication::exec();
    frames.stop();
    window.closeViews();
    window.hide();
    // The last try to save what waits; what the disk did not take or confirm may be lost, and whoever started the game
    // hears so.
    game.quit();
    const bool lost = Preferences::unsaved();
    if (lost)
        SystemLog::write("The game ended with a change that the disk did not take or confirm", SystemLog::Level::Error);
    host.finishTransfers(3s);
    // A start that was refused has said why in the window; whoever started the game hears of it too.
    return game.refused() || lost ? EXIT_FAILURE : status;
}

/// Without a display Qt ends the program with a message about its plugins, which tells a player nothing.
void requireDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        throw std::runtime_error(
            "the game needs a display, and neither DISPLAY nor WAYLAND_DISPLAY names one: start "
            "it in a desktop session (marrowgate-drive plays it without a display)");
    }
}

/// A display that is named but cannot be reached makes Qt end the program from inside `QGuiApplication`, with a message
/// about reinstalling its plugins. While the application is made, that end says that the display cannot be reached;
/// the window system's own warnings, which name the display, still come first.
class UnreachableDisplay {
public:
    UnreachableDisplay() { previous = qInstallMessageHandler(&UnreachableDisplay::handle); }
    ~UnreachableDisplay() { qInstallMessageHandler(previous); }
    UnreachableDisplay(const UnreachableDisplay&) = delete;
    UnreachableDisplay& operator=(const UnreachableDisplay&) = delete;

private:
    static inline QtMessageHandler previous = nullptr;

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtFatalMsg) {
            previous(type, context, message);
            return;
        }
        const std::string variable = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "DISPLAY" : "WAYLAND_DISPLAY";
        const std::string display = qEnvironmentVariable(variable.c_str()).toStdString();
        const std::string why =
            display.empty() ? "QT_QPA_PLATFORM=" + qEnvironmentVariable("QT_QPA_PLATFORM").toStdString() + " opens none"
                            : variable + "=" + display + " does not answer";
        std::cerr << "marrowgate: the display cannot be reached: " << why
                  << "; start the game in a desktop session (marrowgate-drive plays it without a display)\n";
        std::_Exit(EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char* argv[]) try {
    // The game's own server takes its connections in this process.
    Backend::raiseOpenFileLimit();
    QCoreApplication::setApplicationName("marrowgate");
    QCommandLineParser parser;
    parser.setApplicationDescription("Marrowgate, a tsume-shogi game.");
    addGameOptions(parser);
    {
        // Help and mistakes in the options need no display.
        const QCoreApplication withoutDisplay(argc, argv);
        parser.process(withoutDisplay);
    }

    const Game::Options options = gameOptions(parser);
    requireDisplay();

    // Flat colours and text need no graphics driver, and so look the same on every machine.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application = [&] {
        const UnreachableDisplay unreachable;
        return QGuiApplication(argc, argv);
    }();
    return play(options);
} catch (const std::exception& error) {
    std::cerr << "marrowgate: " << error.what() << '\n';
    return 1;
}
