// Runs every input of the given folders through the fuzz target's checks, without libFuzzer, so
// that the corpus guards against regressions in any build. A broken check aborts the run after
// the name of the input that broke it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> InputsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> inputs;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool Replay(const std::filesystem::path& input) {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "replay_corpus: cannot read %s\n", input.string().c_str());
        return false;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    std::printf("replay_corpus: %s, %zu bytes\n", input.string().c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: replay_corpus FOLDER...\n", stderr);
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        if (!std::filesystem::is_directory(argv[i], error)) {
            std::fprintf(stderr, "replay_corpus: %s is not a folder\n", argv[i]);
            return 1;
        }
        for (const std::filesystem::path& input : InputsIn(argv[i])) {
            if (!Replay(input)) {
                return 1;
            }
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fputs("replay_corpus: no input found\n", stderr);
        return 1;
    }
    std::printf("replay_corpus: %zu inputs, every check held\n", replayed);
    return 0;
}
