#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "app/drive/commands.h"
#include "bench/screens/offscreen_game.h"
#include "prompts/sharing/screenshot.h"
#include "runtime/host.h"

namespace {

/// This thread's CPU time, which is the game's work and the drawing, and is little swayed by what else the machine
/// does.
double processorMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The editor's "Check for mate" on a mate in three, in the whole game drawn offscreen. `capture_ms` is what the
/// picture that goes with a shared problem, taken as each check begins, costs its frame. `frame_ms` is the longest
/// frame of a check, drawing included, from the tap until the verdict has opened.
void EditorCheckFrames(benchmark::State& state) {
    OffscreenGame offscreen("Edit");
    Driver& game = offscreen.driver();
    const auto run = [&](const std::string& command) {
        const nlohmann::json answer = runCommand(game, command);
        if (answer.contains("error"))
            state.SkipWithError((command + ": " + answer["error"].get<std::string>()).c_str());
        return answer;
    };
    // The king to 11, a gold of the defender on 12 and one of the attacker on 13, and a knight and a gold in hand.
    for (const char* command :
         {"set EditHelpTutorialSave 1", "await Edit", "type inputField たろう", "tap InputName", "square 51",
          "square 11", "wait 0.3", "hand 1 KI", "square 12", "hand 1 KI", "tap EditChangeButton", "hand 0 KI",
          "square 13", "hand 1 KE", "tap EditChangeButton", "hand 1 KI", "tap EditChangeButton", "wait 1"}) {
        run(command);
    }
    game.present();

    constexpr int framesOfACheck = 60;
    const Rect band{0, designSize.y * 0.11f, designSize.x, designSize.y * 0.78f};
    double longestCapture = 0;
    double longestFrame = 0;
    for (auto _ : state) {
        const double captureStart = processorMs();
        Host::current().captureScreen(band, vGUIScreenshot::imagePath(), [](bool) {});
        longestCapture = std::max(longestCapture, processorMs() - captureStart);
        game.host().settle();

        run("tap answerButton");
        double longest = 0;
        for (int frame = 0; frame < framesOfACheck; ++frame) {
            const double start = processorMs();
            run("wait 0.0167");
            game.present();
            longest = std::max(longest, processorMs() - start);
        }
        state.SetIterationTime(longest / 1e3);
        longestFrame = std::max(longestFrame, longest);
        // Closing the verdict of a mate in three shows that the check was made.
        if (run("read chackCompreteTesuu")["text"] != "3手詰め")
            state.SkipWithError("The check found no mate in three");
        run("tap chackCompreteDialog.Close");
        run("wait 1");
    }
    state.counters["capture_ms"] = longestCapture;
    state.counters["frame_ms"] = longestFrame;
    game.quit();
}
BENCHMARK(EditorCheckFrames)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
