// lnf_build_sample <outdir> [<sample sources>]: writes <outdir>/LNFData, the data folder of
// the four sample games, and <outdir>/contact.png with every picture in it.
#include <chrono>
#include <cstdio>
#include <string>

#include "tools/SampleBuilder.h"

#ifndef LNF_SAMPLE_SOURCE_DIR
#define LNF_SAMPLE_SOURCE_DIR "sample"
#endif

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <outdir> [<sample sources>]\n", argv[0]);
        return 2;
    }
    const std::string sources = argc == 3 ? argv[2] : LNF_SAMPLE_SOURCE_DIR;
    const auto start = std::chrono::steady_clock::now();
    std::string phases, error;
    if (!lnf::sample::BuildSample(argv[1], sources, phases, error)) {
        std::fprintf(stderr, "lnf_build_sample: %s\n", error.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("lnf_build_sample: %s/LNFData built in %.2f s (%s)\n", argv[1], seconds, phases.c_str());
    return 0;
}
