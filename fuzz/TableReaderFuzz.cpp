// Feeds arbitrary bytes to the configuration table reader, straight and
// through a scrambled file, and checks that scrambling twice restores them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "FuzzStage.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/SecretUtility.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Files.h"

using vimbaFramework::CSVParse;

namespace {

class Reader : public CSVParse {
public:
    Reader() = default;
};

std::string gFolder;

// Reads every cell the way the managers do: by column name and by index.
void walk(CSVParse* reader) {
    const uint64_t rows = reader->getRows();
    std::vector<std::string> names{"", "id"};
    for (uint32_t c = 0; c < 32; ++c) names.push_back(reader->getData(0, c));
    for (uint32_t r = 0; r <= rows && r < 256; ++r) {
        for (const std::string& name : names) {
            const char* cell = reader->getDatas(r, name.c_str());
            FUZZ_CHECK(cell);
            (void)std::atoi(cell);
        }
        FUZZ_CHECK(reader->findColsData(r, "id") >= -1);
        (void)reader->getData(r, 0xFFFFFFFFu);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    char pattern[] = "/tmp/gardenrobe-fuzz-XXXXXX";
    gFolder = std::string(mkdtemp(pattern)) + "/";
    engine::Files::instance().setWritablePath(gFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Straight from memory.
    Reader* reader = new Reader();
    reader->loadBytes(reinterpret_cast<const char*>(data), size);
    walk(reader);
    const uint64_t rows = reader->getRows();
    reader->release();

    // Scrambling is its own inverse.
    std::vector<uint8_t> bytes(data, data + size);
    SecretUtility::scramble(bytes);
    SecretUtility::scramble(bytes);
    FUZZ_CHECK(bytes == std::vector<uint8_t>(data, data + size));

    // Through a file, plain and scrambled.
    const std::string path = gFolder + "table.csv";
    if (!engine::Files::instance().writeBytes(path, std::vector<uint8_t>(data, data + size))) return 0;
    CSVParse* plain = CSVParse::create(path, false);
    FUZZ_CHECK((plain == nullptr) == (size == 0));
    FUZZ_CHECK(!plain || plain->getRows() == rows);
    if (CSVParse* scrambled = CSVParse::create(path, true)) walk(scrambled);
    engine::AutoreleasePool::drain();
    return 0;
}
