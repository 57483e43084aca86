/*
 * Asks a Java class about the player on this device and signs them in. `Authenticate` hands over a
 * callback proxy; on success the answer first reads the profile as JSON, copies display name and
 * id into this object, and then tells the caller. The signed-in state and the age flag are not
 * stored here but asked for on each call.
 */
#include "platform/game_services/LocalUserGpgs.h"

#include "engine/core/Json.h"
#include "framework/helpers/Errors.h"
#include "host/runtime/HostRuntime.h"
#include "platform/native/WuxAndroidJavaCallback.h"

namespace yard {
namespace {

// These names are passed as text, so the compiler cannot check them against the Java methods.
constexpr std::string_view AuthenticateMethodName = "WuxLocalUserGPGSAuthenticate";
constexpr std::string_view IsAuthenticatedMethodName = "WuxLocalUserGPGSIsAuthenticated";
constexpr std::string_view IsUnderAgeMethodName = "WuxLocalUserGPGSIsUnderage";
constexpr std::string_view GetCurrentPlayerJsonMethodName = "WuxLocalUserGPGSGetCurrentPlayerJSON";

HostObjectPtr LocalUserClass() {
    return HostRuntime::OpenClass("com.quorkit.WuxSocialGPGS.WuxLocalUserGPGS");
}

} // namespace

bool LocalUserGpgs::Authenticated() const {
    return LocalUserClass()->Call(IsAuthenticatedMethodName).As<bool>();
}

bool LocalUserGpgs::Underage() const {
    return LocalUserClass()->Call(IsUnderAgeMethodName).As<bool>();
}

void LocalUserGpgs::Authenticate(social::ResultCallback callback) {
    // Sharing ownership keeps this object alive until the answer arrives. `shared_from_this`
    // throws `std::bad_weak_ptr` when no `std::shared_ptr` owns the object.
    const auto onAnswer = [self = shared_from_this(), callback](bool success) {
        // A profile that cannot be read leaves the name and id as they were; the player is signed in all the same.
        if (success) Guarded([&] { self->ReadProfile(); }, "the signed-in player's profile");
        // Comes after the profile is read, so that the callback can already use the new name and
        // id.
        social::Answer(callback, success);
    };
    LocalUserClass()->Call(AuthenticateMethodName, {WuxAndroidJavaCallback::ProxyCallback<bool>(onAnswer)});
}

void LocalUserGpgs::ReadProfile() {
    // A null text counts as empty, and an empty one never reaches the parser.
    const std::string text = LocalUserClass()->Call(GetCurrentPlayerJsonMethodName).As<HostText>().value_or("");
    if (text.empty()) return;
    const NativeUserProfile profile = NativeUserProfile::Read(Json::parse(text));
    SetUserName(profile.displayName);
    SetId(profile.id);
}

social::List<social::IUserProfile> LocalUserGpgs::Friends() const {
    throw NotImplementedError("Friends are not offered.");
}

void LocalUserGpgs::Authenticate(social::ResultAndErrorCallback) {
    throw NotImplementedError("Signing in gives no error text.");
}

void LocalUserGpgs::LoadFriends(social::ResultCallback) {
    throw NotImplementedError("Friends are not offered.");
}

} // namespace yard
