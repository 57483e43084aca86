#pragma once

namespace yard {

/// The store a build is made for.
enum class AndroidTarget { None = 0, GooglePlay = 1, Amazon = 2, Samsung = 3, Huawei = 4 };

namespace PlatformInfo {

constexpr yard::AndroidTarget AndroidTarget() {
    return yard::AndroidTarget::GooglePlay;
}

} // namespace PlatformInfo
} // namespace yard
