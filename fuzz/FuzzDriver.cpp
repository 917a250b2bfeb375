// A small stand-in for libFuzzer where the compiler has none (g++): feeds
// LLVMFuzzerTestOneInput with seed files, random inputs and mutations of
// earlier inputs (bit flips, inserted and deleted bytes, dictionary tokens,
// splices) for a bounded number of runs or seconds. No coverage feedback;
// the sanitizers do the finding. The input under test is written to
// "fuzz-crash-<name>" when the process dies or hangs, for replay:
//   fuzz_x [-runs=N] [-max_total_time=S] [-seed=N] [-max_len=N] [-timeout=S] [files...]
// Files given alone (no -runs or -max_total_time) are only replayed.
#include "FuzzDriver.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

// Every input, whether replayed or generated, goes through this one function; its return value is
// ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// A weak declaration, so its address is null when no sanitizer runtime defines it; main checks
// that before calling it.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

// The input under test, kept where a signal handler can write it out.
std::vector<std::uint8_t> g_current;
// This default name is overwritten with one built from the program's name before any input runs;
// snprintf cuts it to fit the 256 bytes.
char g_crashFile[256] = "fuzz-crash";

// Uses only open, write and close because it runs inside a signal handler or the sanitizer's death
// callback. O_TRUNC leaves the file holding just the last input, and an empty input leaves an
// empty file that replays as the empty input.
void dumpCurrent()
{
    const int fd = ::open(g_crashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (!g_current.empty()) {
            [[maybe_unused]] auto n = ::write(fd, g_current.data(), g_current.size());
        }
        ::close(fd);
    }
}

// Restores the default action and raises again so the process still dies from the signal after the
// input is saved. A hang arrives as SIGALRM and is raised again as SIGABRT.
void onFatalSignal(int sig)
{
    dumpCurrent();
    static const char hang[] = "fuzz driver: input did not finish in time\n";
    static const char died[] = "fuzz driver: input crashed the harness\n";
    const char* text = sig == SIGALRM ? hang : died;
    [[maybe_unused]] auto n = ::write(2, text, std::strlen(text));
    std::signal(sig, SIG_DFL);
    std::raise(sig == SIGALRM ? SIGABRT : sig);
}

// Reads the whole file as raw bytes; a path that cannot be opened gives an empty vector, so it
// adds an empty input.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Matches only when the argument starts with "-name="; for example "-runs=500" gives 500 for
// "runs" and the fallback for every other name. A value that is not a number reads as 0.
long option(const std::string& arg, const char* name, long fallback)
{
    const std::string prefix = std::string("-") + name + "=";
    return arg.rfind(prefix, 0) == 0 ? std::strtol(arg.c_str() + prefix.size(), nullptr, 10) : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    // The value -1 means no limit was given; with both limits unset and files present, the files
    // are only replayed.
    long runs = -1;
    long seconds = -1;
    // The seed is random unless given, and it is printed at the end so a run can be repeated with
    // -seed.
    long seed = static_cast<long>(std::random_device {}());
    long maxLen = 256;
    long timeout = 10;
    std::vector<std::vector<std::uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg[0] == '-') {
            runs = option(arg, "runs", runs);
            seconds = option(arg, "max_total_time", seconds);
            seed = option(arg, "seed", seed);
            maxLen = option(arg, "max_len", maxLen);
            timeout = option(arg, "timeout", timeout);
            continue;
        }
        const std::filesystem::path path(arg);
        // Reads only the regular files directly inside a directory, without going into
        // subdirectories.
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    corpus.push_back(readFile(entry.path()));
        } else {
            corpus.push_back(readFile(path));
        }
    }

    // For example "./fuzz_x" gives "fuzz-crash-fuzz_x". The name is set before the handlers are
    // installed.
    std::snprintf(g_crashFile, sizeof g_crashFile, "fuzz-crash-%s",
                  std::filesystem::path(argv[0]).filename().c_str());
    std::signal(SIGSEGV, onFatalSignal);
    std::signal(SIGABRT, onFatalSignal);
    std::signal(SIGFPE, onFatalSignal);
    std::signal(SIGALRM, onFatalSignal);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(dumpCurrent);

    // g_current is set before the call so the handlers save this exact input. The alarm raises
    // SIGALRM after timeout seconds unless alarm(0) cancels it first; a timeout of 0 arms no alarm
    // at all.
    auto runOne = [&](const std::vector<std::uint8_t>& input) {
        g_current = input;
        ::alarm(static_cast<unsigned>(timeout));
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ::alarm(0);
    };

    // Seed inputs are always run first, even when fuzzing follows.
    for (const auto& input : corpus)
        runOne(input);
    if (runs < 0 && seconds < 0 && !corpus.empty()) {
        std::printf("replayed %zu inputs\n", corpus.size());
        return 0;
    }
    // With neither limit nor any files, the run stops after 100000 inputs.
    if (runs < 0 && seconds < 0)
        runs = 100000;

    std::mt19937_64 rng(static_cast<std::uint64_t>(seed));
    // Returns a value in [0, n), and 0 when n is 0, so an empty range never divides by zero.
    auto pick = [&](std::size_t n) { return n ? static_cast<std::size_t>(rng() % n) : 0; };
    std::vector<std::string> dictionary = vrxFuzzDictionary();
    // An empty input gives mutation something to start from. Each dictionary token is also added
    // as a whole input.
    if (corpus.empty())
        corpus.emplace_back();
    for (const std::string& token : dictionary)
        corpus.emplace_back(token.begin(), token.end());

    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    // The loop stops at whichever limit is reached first; a limit of -1 is never reached.
    while ((runs < 0 || done < runs)
           && (seconds < 0
               || std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds))) {
        std::vector<std::uint8_t> input;
        // One input in eight is fresh random bytes, between 0 and maxLen long.
        if (pick(8) == 0) {
            input.resize(pick(static_cast<std::size_t>(maxLen) + 1));
            for (auto& b : input)
                b = static_cast<std::uint8_t>(rng());
        } else {
            input = corpus[pick(corpus.size())];
            // Each input gets between one and six mutations.
            const std::size_t mutations = 1 + pick(6);
            for (std::size_t m = 0; m < mutations; ++m) {
                switch (pick(7)) {
                case 0: // flip a bit
                    if (!input.empty())
                        input[pick(input.size())] ^= static_cast<std::uint8_t>(1u << pick(8));
                    break;
                case 1: // insert a byte
                    input.insert(input.begin() + static_cast<long>(pick(input.size() + 1)),
                                 static_cast<std::uint8_t>(rng()));
                    break;
                case 2: // delete a run
                    if (!input.empty()) {
                        const std::size_t at = pick(input.size());
                        // Removes 1 to 8 bytes, cut short at the end; for example size 5, at 3 and
                        // a pick of 7 remove only the last 2.
                        input.erase(input.begin() + static_cast<long>(at),
                                    input.begin() + static_cast<long>(std::min(input.size(), at + 1 + pick(8))));
                    }
                    break;
                case 3: // insert a dictionary token
                    if (!dictionary.empty()) {
                        const std::string& t = dictionary[pick(dictionary.size())];
                        input.insert(input.begin() + static_cast<long>(pick(input.size() + 1)), t.begin(), t.end());
                    }
                    break;
                case 4: { // splice another input
                    const auto& other = corpus[pick(corpus.size())];
                    if (!other.empty()) {
                        const std::size_t from = pick(other.size());
                        input.insert(input.begin() + static_cast<long>(pick(input.size() + 1)),
                                     other.begin() + static_cast<long>(from), other.end());
                    }
                    break;
                }
                case 5: // set a byte to a digit or a separator
                    if (!input.empty())
                        input[pick(input.size())] = static_cast<std::uint8_t>("0123456789.,-:$\"()|&!<>=+*/ "[pick(28)]);
                    break;
                default: // repeat a chunk
                    // The chunk length runs from 1 to min(16, size - at), so the chunk stays
                    // inside the input; for example size 10 and at 7 allow 1 to 3 bytes.
                    if (!input.empty() && input.size() < static_cast<std::size_t>(maxLen)) {
                        const std::size_t at = pick(input.size());
                        const std::size_t len = 1 + pick(std::min<std::size_t>(16, input.size() - at));
                        std::vector<std::uint8_t> chunk(input.begin() + static_cast<long>(at),
                                                        input.begin() + static_cast<long>(at + len));
                        input.insert(input.begin() + static_cast<long>(at), chunk.begin(), chunk.end());
                    }
                    break;
                }
            }
            // Mutated inputs are capped at four times maxLen, which is 1024 bytes with the default
            // of 256.
            if (input.size() > static_cast<std::size_t>(maxLen) * 4)
                input.resize(static_cast<std::size_t>(maxLen) * 4);
        }
        runOne(input);
        ++done;
        // Keep some inputs as material for later mutations.
        if (pick(64) == 0) {
            if (corpus.size() < 2000)
                corpus.push_back(input);
            else
                corpus[pick(corpus.size())] = input;
        }
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // This line is reached only when no input crashed or hung, since either of those ends the
    // process.
    std::printf("%ld runs in %.1f s (seed %ld), no failure\n", done, elapsed, seed);
    return 0;
}
