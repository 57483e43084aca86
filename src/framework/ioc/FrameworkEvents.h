#pragma once

#include <string>
#include <utility>

#include "framework/ioc/EventDescriptors.h"

namespace yard {

/// Asks every sound manager to fall silent for a reason, or to drop that reason again.
class ChangeSoundStateEvent : public IEvent {
public:
    ChangeSoundStateEvent(bool isMuted, std::string reason) : _isMuted(isMuted), _reason(std::move(reason)) {}

    bool IsMuted() const { return _isMuted; }
    const std::string& Reason() const { return _reason; }

private:
    bool _isMuted;
    std::string _reason;
};

struct PrivacyPersonalDataDeletingDetected : IEvent {};

struct PrivacyFirstGdprPopupReadyToShow : IEvent {};

} // namespace yard
