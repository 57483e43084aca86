#pragma once

#include "platform/game_services/NativeRecords.h"

namespace yard {

/// A player as the store's game services know them.
class UserProfileGpgs : public virtual IUserProfileGpgs {
public:
    UserProfileGpgs() = default;
    explicit UserProfileGpgs(const NativeUserProfile& profile) : _userName(profile.displayName), _id(profile.id) {}

    std::string UserName() const override { return _userName; }
    void SetUserName(std::string userName) { _userName = std::move(userName); }
    std::string Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    bool IsFriend() const override { return false; }
    social::UserState State() const override { return social::UserState::Online; }
    std::shared_ptr<Texture> Image() const override { return nullptr; }

private:
    std::string _userName;
    std::string _id;
};

/// The player on this device. Name and id are known once `Authenticate` has succeeded. Must be owned by a
/// `std::shared_ptr`.
class LocalUserGpgs final : public UserProfileGpgs,
                            public ILocalUserGpgs,
                            public std::enable_shared_from_this<LocalUserGpgs> {
public:
    bool Authenticated() const override;
    bool Underage() const override;
    void Authenticate(social::ResultCallback callback) override;

    /// The store offers none of these: they throw `NotImplementedError`.
    social::List<IUserProfile> Friends() const override;
    void Authenticate(social::ResultAndErrorCallback callback) override;
    void LoadFriends(social::ResultCallback callback) override;

private:
    void ReadProfile();
};

} // namespace yard
