/*
 * Describes the sound data and answers questions about it. A category holds items, and an item
 * holds the sub-items that carry the clips. SoundItem::Prepare links the levels and works out the
 * probability sums, and must run before a random choice. ChooseSubItems then picks what to play,
 * while the sub-item's getters add random variation. Volumes are multiplied up the chain of parent
 * categories.
 */
#include "sound/categories/SoundsCategory.h"

#include "engine/core/Random.h"
#include "sound/categories/SoundObject.h"
#include "sound/categories/SoundsManager.h"

namespace yard {

namespace {
constexpr float kSemitonesPerOctave = 12;
}

void Describe(EnumBuilder<SoundPickSubItemMode>& type) {
    type.Names({"Disabled", "Random", "RandomNotSameTwice", "Sequence", "Simultaneously"});
}

void Describe(EnumBuilder<SoundLoopMode>& type) {
    type.Names({"DoNotLoop", "LoopSubitem", "LoopSequence"});
}

void Describe(EnumBuilder<SoundClipType>& type) {
    type.Names({"Unknown", "Clip", "StreamingClip", "Native"});
}

float SoundUtility::TransformPitch(float semitones) {
    // Each 12 semitones double the frequency: 0 gives 1, 12 gives 2 and -12 gives 0.5.
    return std::exp2(semitones / kSemitonesPerOctave);
}

void SoundSubItem::Describe(TypeBuilder<SoundSubItem>& type) {
    type.Field("clip", &SoundSubItem::clip);
    type.Field("clipref", &SoundSubItem::clipref);
    type.Field("Probability", &SoundSubItem::probability);
    type.Field("Volume", &SoundSubItem::volume);
    type.Field("PitchShift", &SoundSubItem::pitchShift);
    type.Field("Pan2D", &SoundSubItem::pan2D);
    type.Field("Delay", &SoundSubItem::delay);
    type.Field("RandomPitch", &SoundSubItem::randomPitch);
    type.Field("RandomVolume", &SoundSubItem::randomVolume);
    type.Field("RandomDelay", &SoundSubItem::randomDelay);
    type.Field("FadeIn", &SoundSubItem::fadeIn);
    type.Field("FadeOut", &SoundSubItem::fadeOut);
    type.Field("RandomStartPosition", &SoundSubItem::randomStartPosition);
    type.Field("AndroidIsStreaming", &SoundSubItem::androidIsStreaming);
}

SoundClipType SoundSubItem::SubItemType() const {
    // A direct clip wins over a reference when both are set.
    if (clip) return SoundClipType::Clip;
    return clipref.IsStreamingAsset() ? SoundClipType::StreamingClip : SoundClipType::Unknown;
}

// This and the next two getters draw a new random value on each call, so a caller that needs a
// stable value must keep the result.
float SoundSubItem::GetPitch() const {
    return SoundUtility::TransformPitch(pitchShift +
                                        (randomPitch != 0 ? Random::Services().Range(-randomPitch, randomPitch) : 0));
}

float SoundSubItem::GetVolume() const {
    // The result is clamped only when it varies: 0.9 with a variation of 0.2 could reach 1.1 and
    // is cut to 1, while a fixed volume is returned as it is.
    return randomVolume != 0 ? Clamp01(volume + Random::Services().Range(-randomVolume, randomVolume)) : volume;
}

float SoundSubItem::GetDelay() const {
    // The variation only lengthens the delay: 0.5 with a random part of 0.2 gives 0.5 to 0.7.
    return delay + (randomDelay > 0 ? Random::Services().Range(0, randomDelay) : 0);
}

void SoundItem::Describe(TypeBuilder<SoundItem>& type) {
    type.Field("Name", &SoundItem::name);
    type.Field("Loop", &SoundItem::loop);
    type.Field("loopSequenceCount", &SoundItem::loopSequenceCount);
    type.Field("DestroyOnLoad", &SoundItem::destroyOnLoad);
    type.Field("Volume", &SoundItem::volume);
    type.Field("SubItemPickMode", &SoundItem::subItemPickMode);
    type.Field("MaxInstanceCount", &SoundItem::maxInstanceCount);
    type.Field("SkipWhenExeeded", &SoundItem::skipWhenExeeded);
    type.Field("Delay", &SoundItem::delay);
    type.Field("OverlapTime", &SoundItem::overlapTime);
    type.Field("MinTimeBetweenPlays", &SoundItem::minTimeBetweenPlays);
    type.Field("overrideAudioSourceSettings", &SoundItem::overrideAudioSourceSettings);
    type.Field("audioSource_MinDistance", &SoundItem::audioSource_MinDistance);
    type.Field("audioSource_MaxDistance", &SoundItem::audioSource_MaxDistance);
    type.Field("delayBetweenSubItemsInSequence", &SoundItem::delayBetweenSubItemsInSequence);
    type.Field("SoundSettingsOverride", &SoundItem::soundSettingsOverride);
    type.Field("subItems", &SoundItem::subItems);
}

// Turns the probabilities into running sums from 0 to 1: 1, 1 and 2 become 0.25, 0.5 and 1. Run it
// again after changing the sub-items or their probabilities, or the sums and the links back to
// this item are out of date.
void SoundItem::Prepare(SoundsCategory& owner) {
    category = owner;
    float total = 0;
    for (const SoundSubItem& subItem : subItems) total += subItem.probability;
    float sum = 0;
    for (SoundSubItem& subItem : subItems) {
        subItem.item = this;
        // If all probabilities are 0, nothing is divided and the sums stay 0; a random choice
        // among several then ends at the last sub-item.
        if (total > 0) sum += subItem.probability / total;
        subItem._summedProbability = sum;
    }
}

// Returns an empty list if there is nothing to choose or if picking is disabled among several
// sub-items; a lone sub-item is chosen even then. The pointer leads into `subItems`, so it is
// valid only until that vector is changed.
std::vector<SoundSubItem*> SoundItem::ChooseSubItems(SoundPickSubItemMode mode) {
    const int count = static_cast<int>(subItems.size());
    if (count == 0 || (count > 1 && mode == SoundPickSubItemMode::Disabled)) return {};
    const bool isRandom = mode == SoundPickSubItemMode::Random || mode == SoundPickSubItemMode::RandomNotSameTwice;
    // Sequence steps on by one and wraps around: of three, index 2 is followed by 0. A lone
    // sub-item always gives 0, without a draw.
    lastChosen =
        isRandom && count > 1 ? ChooseRandomSubitem(mode == SoundPickSubItemMode::Random) : (lastChosen + 1) % count;
    return {&subItems[lastChosen]};
}

int SoundItem::ChooseRandomSubitem(bool allowSameTwice) const {
    const int last = static_cast<int>(subItems.size()) - 1;
    const auto summed = [&](int index) { return index < 0 ? 0 : subItems[index]._summedProbability; };
    // -1 bars nothing. This also covers a last choice that lies beyond the end because the list
    // has become shorter.
    const int barred = allowSameTwice || lastChosen > last ? -1 : lastChosen;
    const float barredShare = summed(barred) - summed(barred - 1);

    const float draw = Random::Services().Range(0, 1 - barredShare);
    for (int index = 0; index < last; ++index) {
        // One that is followed only by impossible choices must be allowed to repeat.
        if (index == barred && summed(index) != 1) continue;
        // Sums after the barred one still contain its share, which is taken off to match the
        // shortened draw. The strict comparison keeps a first sub-item of probability 0 from
        // winning a draw of 0.
        if (summed(index) - (index > barred ? barredShare : 0) > draw) return index;
    }
    // The last one takes whatever is left, so sums that miss 1 by a rounding error still give a
    // valid index.
    return last;
}

void SoundsCategory::Describe(TypeBuilder<SoundsCategory>& type) {
    type.Field("Name", &SoundsCategory::name);
    type.Field("volume", &SoundsCategory::volume);
    type.Field("parentCategoryName", &SoundsCategory::parentCategoryName);
    type.Field("SoundSettingsOverride", &SoundsCategory::soundSettingsOverride);
    type.Field("AudioItems", &SoundsCategory::audioItems);
}

// Looks the parent up by name on first use and keeps it. An empty name means no parent, whatever
// was kept before. A failed lookup is tried again on the next call.
SoundsCategory* SoundsCategory::ParentCategory() const {
    if (parentCategoryName.empty()) return nullptr;
    if (_parentCategory) return _parentCategory;
    if (soundsManager) {
        _parentCategory = soundsManager->FindCategory(parentCategoryName);
    } else {
        Log::Warning("_audioController == null");
    }
    return _parentCategory;
}

// Sets the pointer and the name together, because ParentCategory trusts a kept pointer without
// comparing names. Use this to change the parent, not the name alone.
void SoundsCategory::SetParentCategory(SoundsCategory* parent) {
    _parentCategory = parent;
    parentCategoryName = parent ? parent->name : "";
}

// A volume of 0.5 under a parent of 0.8 gives 0.4. The chain of parents must end somewhere, as a
// loop in it would make this and IsWithin recurse without end.
float SoundsCategory::VolumeTotal() const {
    const SoundsCategory* parent = ParentCategory();
    return parent ? volume * parent->VolumeTotal() : volume;
}

// A category counts as within itself, as well as within its parent and those further up.
bool SoundsCategory::IsWithin(std::string_view categoryName) const {
    const SoundsCategory* parent = ParentCategory();
    return name == categoryName || (parent && parent->IsWithin(categoryName));
}

} // namespace yard
