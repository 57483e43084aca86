/*
 * Turns GUIDs into asset paths through one table, which PerRun builds on first use and both
 * methods share. Building it reads and parses the file; after that a look-up only searches the
 * map. Calling RuntimeInitialize early moves the cost of the read, but look-ups work without it.
 */
#include "platform/assets/GUIDMapper.h"

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/net/UrlLoader.h"
#include "engine/reflect/Serializer.h"
#include "framework/logging/CustomDebug.h"
#include "platform/device/PathUtils.h"

namespace yard {
namespace {

struct GuidTable {
    GuidTable() { Parse(); }

    void Parse() {
        const Stopwatch stopwatch = Stopwatch::StartNew();
        const std::string path = PathUtils::GetStreamingAssetsFile("guids");
        const UrlLoader file(PathUtils::AppendWwwFilePrefix(path));
        // The table counts as built even after this early return, so the file is not tried again
        // for each look-up that misses.
        if (!file.Error().empty()) {
            CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
            return;
        }
        Guarded([&] { ReadJsonText(file.Bytes(), guidMap, {.source = path}); });
        CustomDebug::LogFormat("GUIDMapper.Parse by : {:.10f} milliseconds for {}",
                               stopwatch.Elapsed().TotalMilliseconds(), guidMap.size());
    }

    std::map<std::string, std::string> guidMap;
};

} // namespace

void GUIDMapper::RuntimeInitialize() {
    PerRun<GuidTable>();
}

std::string GUIDMapper::GUIDToAssetPath(const std::string& guid) {
    const auto& guidMap = PerRun<GuidTable>().guidMap;
    if (const auto found = guidMap.find(guid); found != guidMap.end()) return found->second;
    CustomDebug::Log("GUIDMapper.Log can't find path for Guid : " + guid);
    return {};
}

} // namespace yard
