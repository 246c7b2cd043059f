// Start-up on the sample game, three ways:
// - BM_FirstTitleFrame: the real LNFPlay started in a copy of the sample game on the display in
//   $DISPLAY (an Xvfb), timed from the fork to the moment the selection screen's red game title
//   is on the screen (the window sits at 0,0 without a window manager). Argument: 1 audio off,
//   0 audio on. Skipped without a display.
// - BM_LoadDatafiles: the library datafiles that start-up loads, loaded and checked as the game
//   does it, in this process without a display. Argument as above.
// - BM_RawReadStartUpFiles: the anchor, every file that start-up reads, its unpacked stream
//   read whole through the packed-file layer (with the password for the datafiles) and no more.
//   Argument as above.
// Start-up should stay within three times the raw read.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <allegro.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/FileIO.h"
#include "data/LNCStructs.h"
#include "engine/Datafiles.h"
#include "tests/support/DbFixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(LNF_BINARY_DIR) + "/sample/LNFData";
const std::string kGame = std::string(LNF_BINARY_DIR) + "/LNFPlay";

double NowSeconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Sets the little-endian int32 at `offset` of a file.
bool SetInt32(const std::string& path, long offset, int value) {
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (f == nullptr) return false;
    unsigned char b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xff);
    const bool ok = std::fseek(f, offset, SEEK_SET) == 0 && std::fwrite(b, 1, 4, f) == 4;
    return std::fclose(f) == 0 && ok;
}

// A copy of the sample game in a fresh temporary folder, windowed, audio off or on.
struct GameCopy {
    std::string dir;
    explicit GameCopy(bool audioOff) {
        char name[] = "/tmp/lnf-bench.XXXXXX";
        if (mkdtemp(name) == nullptr) return;
        dir = name;
        std::error_code e;
        fs::copy(kSample, dir + "/LNFData", fs::copy_options::recursive, e);
        const std::string cfg = dir + "/LNFData/LNFCfg.dat";
        if (e || !SetInt32(cfg, 12, audioOff ? 1 : 0) || !SetInt32(cfg, 20, 1)) dir.clear();
    }
    ~GameCopy() {
        if (dir.empty()) return;
        std::error_code e;
        fs::remove_all(dir, e);
    }
};

// Whether the box of the first game's title on the selection screen holds red text.
bool TitleShown(Display* d) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), 220, 200, 104, 8, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    int red = 0;
    const unsigned long want = image->red_mask;  // full red, no green or blue
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 104; ++x) red += XGetPixel(image, x, y) == want;
    XDestroyImage(image);
    return red >= 60;
}

bool ScreenIsBlank(Display* d) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), 220, 200, 104, 8, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool blank = true;
    for (int y = 0; y < 8 && blank; ++y)
        for (int x = 0; x < 104 && blank; ++x) blank = XGetPixel(image, x, y) != image->red_mask;
    XDestroyImage(image);
    return blank;
}

void BM_FirstTitleFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    Display* d = display ? XOpenDisplay(display) : nullptr;
    if (d == nullptr) {
        state.SkipWithError("no X display (run under Xvfb)");
        return;
    }
    GameCopy game(state.range(0) == 1);
    if (game.dir.empty()) {
        XCloseDisplay(d);
        state.SkipWithError("the sample game could not be copied (build sample_data)");
        return;
    }
    for (auto _ : state) {
        if (!ScreenIsBlank(d)) {
            state.SkipWithError("the screen already shows a title: another game is running");
            break;
        }
        const double start = NowSeconds();
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(game.dir.c_str()) != 0) _exit(127);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            execl(kGame.c_str(), kGame.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        bool shown = false;
        int status = 0;
        while (!shown && NowSeconds() - start < 10.0) {
            shown = TitleShown(d);
            if (!shown && waitpid(pid, &status, WNOHANG) == pid) break;
            if (!shown) usleep(500);
        }
        const double elapsed = NowSeconds() - start;
        kill(pid, SIGTERM);
        // Ended within 5 s, else killed.
        bool ended = false;
        for (int i = 0; i < 500 && !ended; ++i) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (!ended) usleep(10000);
        }
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        if (!shown) {
            state.SkipWithError("no title frame within 10 s");
            break;
        }
        state.SetIterationTime(elapsed);
        // The window is gone before the next start.
        for (int i = 0; i < 200 && !ScreenIsBlank(d); ++i) usleep(5000);
    }
    XCloseDisplay(d);
}
BENCHMARK(BM_FirstTitleFrame)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);

// The library without a display, the colour depth the game loads its pictures at, and the
// working folder in a copy of the sample game.
struct Headless {
    GameCopy game;
    explicit Headless(bool audioOff) : game(audioOff) {
        if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
        set_color_depth(16);
    }
};

void BM_LoadDatafiles(benchmark::State& state) {
    Headless lib(state.range(0) == 1);
    if (lib.game.dir.empty() || chdir(lib.game.dir.c_str()) != 0) {
        state.SkipWithError("the sample game could not be copied (build sample_data)");
        return;
    }
    lnf::test::FillMinimalDatabase();
    lnf::Monsters[1].MonsterCount = 1;
    for (auto _ : state) {
        if ((state.range(0) == 0 && !lnf::LoadAudioDatafiles()) || !lnf::LoadPictureDatafiles()) {
            state.SkipWithError(lnf::DataError().c_str());
            break;
        }
    }
    lnf::UnloadDatafiles();
    if (chdir("/") != 0) state.SkipWithError("chdir");
}
BENCHMARK(BM_LoadDatafiles)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Reads the unpacked stream of a file whole; its length, -1 when it cannot be opened.
long ReadStream(const std::string& path, bool datafile, std::vector<unsigned char>& buffer) {
    packfile_password(datafile ? LNF_DATAFILE_PASSWORD : nullptr);
    PACKFILE* f = pack_fopen(path.c_str(), F_READ_PACKED);
    if (f == nullptr) f = pack_fopen(path.c_str(), F_READ);
    long total = -1;
    if (f != nullptr) {
        total = 0;
        long got;
        while ((got = pack_fread(buffer.data(), static_cast<long>(buffer.size()), f)) > 0)
            total += got;
        pack_fclose(f);
    }
    packfile_password(nullptr);
    return total;
}

void BM_RawReadStartUpFiles(benchmark::State& state) {
    Headless lib(state.range(0) == 1);
    if (lib.game.dir.empty()) {
        state.SkipWithError("the sample game could not be copied (build sample_data)");
        return;
    }
    // What start-up reads of the second game (the game loaded before the player chooses).
    std::vector<std::string> plain = {
        "LNFCfg.dat", "LNC.dat", "Item.dat", "BattleCommands.dat", "Shops.dat", "Monsters.dat",
        "Spells.dat", "Maps2.dat", "Battles.dat", "Return.dat", "Character.dat", "Joystick.dat",
        "Class.dat", "Base.dat", "SG.dat", "Speeches2.dat"};
    std::vector<std::string> datafiles = {"Monbit.dat", "Graphics.dat", "Screenbmp.dat"};
    if (state.range(0) == 0) {
        datafiles.push_back("Music.dat");
        datafiles.push_back("Sound.dat");
    }
    std::vector<unsigned char> buffer(1 << 20);
    int64_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto* list : {&plain, &datafiles})
            for (const std::string& name : *list) {
                const long n = ReadStream(lib.game.dir + "/LNFData/" + name, list == &datafiles, buffer);
                if (n < 0) {
                    state.SkipWithError(("cannot read " + name).c_str());
                    return;
                }
                bytes += n;
            }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_RawReadStartUpFiles)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
