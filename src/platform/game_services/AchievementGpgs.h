/*
 * Presents one native achievement record through both the achievement and the description
 * interface. Id, texts and state come from a stored copy of the record, while the percentage and
 * the report date are separate fields. ReportProgress sends the current percentage to the
 * platform, so a caller sets it first.
 */
#pragma once

#include "platform/game_services/NativeRecords.h"

namespace yard {

/// An achievement together with its description.
class AchievementGpgs final : public IAchievementGpgs {
public:
    // The record is default-made here, so SetId has to be called before reporting.
    explicit AchievementGpgs(std::shared_ptr<ISocialGpgs> platform) : _platform(std::move(platform)) {}
    AchievementGpgs(const NativeAchievement& record, std::shared_ptr<ISocialGpgs> platform);

    std::string Id() const override { return _record.id; }
    void SetId(std::string id) override { _record.id = std::move(id); }
    std::string Title() const override { return _record.name; }
    std::shared_ptr<Texture> Image() const override { return nullptr; }
    std::string AchievedDescription() const override { return _record.description; }
    // The same text as the achieved one.
    std::string UnachievedDescription() const override { return _record.description; }
    int Points() const override { return static_cast<int>(_record.xpValue); }
    bool IsIncremental() const override { return _record.type == AchievementType::Incremental; }
    bool Hidden() const override { return _record.state == AchievementState::Hidden; }
    // Follows the record's state alone, so SetPercentCompleted(100) does not make this true.
    bool Completed() const override { return _record.state == AchievementState::Unlocked; }
    double PercentCompleted() const override { return _percentCompleted; }
    void SetPercentCompleted(double percent) override { _percentCompleted = percent; }
    DateTime LastReportedDate() const override { return _lastReportedDate; }

    /// Throws `NotImplementedError` for an incremental achievement.
    void ReportProgress(social::ResultCallback callback) override;

private:
    std::shared_ptr<ISocialGpgs> _platform;
    NativeAchievement _record;
    double _percentCompleted = 0;
    DateTime _lastReportedDate;
};

} // namespace yard
