#pragma once

#include <string>
#include <string_view>

namespace yard {

/// What kind of build is running, and the facts that the build recorded about itself.
class BuildInfo {
public:
    static constexpr const char* BuildNumberKey = "BuildNumber";
    static constexpr const char* BranchKey = "GitBranch";
    static constexpr const char* GitCommitHashKey = "GitCommitHash";
    static constexpr const char* BuildInfoFileResourcePath = "jenkins_build_info";

    /// The three kinds are chosen when the build is configured; all are off in the shipped game.
    static bool IsDebugBuild();
    static bool IsUaBuild();
    static bool IsChinaBuild();

    /// Empty when the key, or the whole record, is missing. Main thread only.
    static std::string GetInfoByKey(std::string_view key);
};

} // namespace yard
