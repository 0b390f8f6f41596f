#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/files.h"
#include "runtime/preferences.h"
#include "runtime/store/copy.h"

namespace {

namespace fs = std::filesystem;

/// What a copy of the store holds when it is read.
enum class Damage { None, OneBit, TwoBits };

/// A store of about `megabytes` MB of texts of 1,000 letters, as the store writes it, with `damage` in its middle.
fs::path storeOf(int megabytes, Damage damage) {
    const fs::path folder = fs::temp_directory_path() / ("marrowgate-store-read-" + std::to_string(getpid()));
    fs::remove_all(folder);
    Preferences::open(folder);
    for (int key = 0; key < megabytes * 1000; ++key) {
        Preferences::setString("Text" + std::to_string(key), std::string(1000, static_cast<char>('a' + key % 26)));
    }
    Preferences::save();
    Preferences::close();
    const fs::path file = folder / "preferences.json";
    std::string text = Files::read(file).value();
    const std::size_t middle = text.find("aaaa", text.size() / 2);
    if (damage != Damage::None) text[middle] ^= 0x02;
    if (damage == Damage::TwoBits) text[middle + 1] ^= 0x04;
    if (!Files::write(file, text)) throw std::runtime_error("could not write " + file.string());
    return file;
}

/// Reads the file of a store of `range(0)` MB whose damage is `range(1)`.
void ReadCopy(benchmark::State& state) {
    const fs::path file = storeOf(static_cast<int>(state.range(0)), static_cast<Damage>(state.range(1)));
    for (auto _ : state) {
        Copy copy = readCopy(file);
        benchmark::DoNotOptimize(copy);
    }
    state.SetLabel(state.range(1) == 0 ? "whole" : state.range(1) == 1 ? "one bit changed" : "two bits changed");
    fs::remove_all(file.parent_path());
}

BENCHMARK(ReadCopy)->ArgsProduct({{2, 20}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
