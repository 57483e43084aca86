/*
 * Turns calendar dates, clock readings, ISO text and packed numbers into one tick count and back.
 * Dates come out of FromTicks, which refuses a count outside the calendar; paths that shift by a
 * zone offset mostly clamp first. Zone offsets come from the C library through OffsetAtInstant for
 * a UTC instant and OffsetAtReading for a local reading, and mixing up those two inputs gives
 * errors around clock changes. Text is read by IsoReader and checked by TicksOf before it becomes
 * a date.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/Json.h"

namespace yard {
namespace {

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr std::uint64_t kUtcBit = 1ULL << 62;
constexpr std::uint64_t kLocalBit = 1ULL << 63;
// The largest reading, kMaxTicks, is below 2^62, so the kind bits never overlap a valid tick
// count.
constexpr std::uint64_t kTicksMask = kUtcBit - 1;
constexpr int kFractionDigits = 7;

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // Division drops the time of day. It truncates toward zero, so ticks must not be negative.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

// Gives nothing for an impossible date or time, so the constructor can throw where ParseIso
// returns empty. A second of 60 is refused.
std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    // The range checks let 30 February through; only the calendar knows the length of each month.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return days * TimeSpan::kTicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

/// The machine's zone at an instant, in whole minutes because ISO text can say no more.
std::int64_t OffsetAtInstant(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    // tm_gmtoff is in seconds, positive east of Greenwich. If the zone lookup fails, the time
    // counts as UTC.
    return localtime_r(&seconds, &local) ? local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute : 0;
}

/// The second look corrects a first guess that fell on the wrong side of a clock change.
std::int64_t OffsetAtReading(std::int64_t localTicks) {
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. For the reading 01:30 the inner call
    // takes it as UTC and says +2; the outer call then looks at 23:30 UTC and gets the right +1.
    return OffsetAtInstant(localTicks - OffsetAtInstant(localTicks));
}

DateTime Clamped(std::int64_t ticks, DateKind kind) {
    // A zone shift can push a date near either end out of the calendar, where FromTicks would
    // throw.
    return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), kind);
}

DateTime LocalAtInstant(std::int64_t utcTicks) {
    return Clamped(utcTicks + OffsetAtInstant(utcTicks), DateKind::Local);
}

/// Consumes the pieces of an ISO date from the front of a text.
struct IsoReader {
    std::string_view rest;

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    bool Digits(int count, int& value) {
        // Needs exactly `count` digits. On failure the digits already read stay consumed, so
        // callers give up rather than try another form.
        for (value = 0; count > 0; --count) {
            if (rest.empty() || rest.front() < '0' || rest.front() > '9') return false;
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        return true;
    }

    bool Fraction(std::int64_t& ticks) {
        const std::size_t before = rest.size();
        int digit = 0;
        // For "25" this adds 2 * 1,000,000 and 5 * 100,000, giving 2,500,000 ticks. After seven
        // digits the unit is 0, so further digits are consumed but add nothing.
        for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; Digits(1, digit); unit /= 10) ticks += digit * unit;
        // A point with no digit after it is an error.
        return rest.size() < before;
    }

    bool Offset(std::int64_t& ticks) {
        const bool behind = Skip('-');
        int hours = 0;
        int minutes = 0;
        if (!(behind || Skip('+')) || !Digits(2, hours)) return false;
        // Minutes may be left out, so "+01", "+0130" and "+01:30" are all read, but a colon must
        // be followed by minutes.
        if ((Skip(':') || !rest.empty()) && !Digits(2, minutes)) return false;
        ticks = (hours * 60 + minutes) * TimeSpan::kTicksPerMinute * (behind ? -1 : 1);
        // An offset must end the text, so anything left over fails the parse.
        return hours < 24 && minutes < 60 && rest.empty();
    }
};

} // namespace

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // Written as a negated "less than" so that NaN, which fails every comparison, throws too. The
    // limit lies just under the 64-bit maximum, which keeps the conversions below from
    // overflowing.
    if (!(std::abs(ticks) < 9.2e18)) throw std::out_of_range("The duration is too long");
    // Whole units are multiplied as integers: a double cannot hold every tick of a long duration.
    const double whole = std::trunc(value);
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit +
                    std::llround((value - whole) * static_cast<double>(ticksPerUnit)));
}

// An impossible date becomes -1 ticks, which FromTicks turns into std::out_of_range.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) {
    *this = FromTicks(TicksOf(year, month, day, hour, minute, second).value_or(-1), kind);
}

DateTime DateTime::Max() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kUnixEpochTicks, DateKind::Utc);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateKind kind) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("The date is not in the calendar");
    DateTime date;
    date._ticks = ticks;
    date._kind = kind;
    return date;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The double costs no precision: any count that FromUnits accepts is far below 2^53.
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // A huge span could overflow the sum, so it is swapped for -1, which FromTicks rejects. A very
    // negative span needs no such check because _ticks is never below 0.
    return FromTicks(span.Ticks() > kMaxTicks ? -1 : _ticks + span.Ticks(), _kind);
}

TimeSpan DateTime::UtcOffset() const {
    // An unspecified reading is taken as local here, while ToLocal takes it as UTC.
    return TimeSpan::FromTicks(_kind == DateKind::Utc ? 0 : OffsetAtReading(_ticks));
}

DateTime DateTime::ToUtc() const {
    return Clamped(_ticks - UtcOffset().Ticks(), DateKind::Utc);
}

DateTime DateTime::ToLocal() const {
    return _kind == DateKind::Local ? *this : LocalAtInstant(_ticks);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Each side is divided before subtracting so that times before 1970 round down: half a second
    // before the epoch gives -1, not 0.
    return ToUtc()._ticks / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ToUtc()._ticks / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

std::int64_t DateTime::Pack() const {
    if (_kind == DateKind::Unspecified) return _ticks;
    // Uses the unclamped instant, unlike ToUtc, so that no local reading is lost. At +1 hour,
    // 00:30 on the first day is -30 minutes, which the mask stores as 2^62 less 30 minutes.
    const auto instant = static_cast<std::uint64_t>(_ticks - UtcOffset().Ticks()) & kTicksMask;
    return static_cast<std::int64_t>(instant | (_kind == DateKind::Utc ? kUtcBit : kLocalBit));
}

DateTime DateTime::Unpack(std::int64_t packed) {
    const auto bits = static_cast<std::uint64_t>(packed);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (!(bits & kLocalBit)) return FromTicks(ticks, bits & kUtcBit ? DateKind::Utc : DateKind::Unspecified);
    // East of Greenwich the first local hours of year 1 lie before tick 0, and were stored wrapped around.
    constexpr auto kWrap = static_cast<std::int64_t>(kUtcBit);
    // Valid instants end far below the last day of the 62-bit range, so a value there can only be
    // a wrapped negative.
    if (ticks > kWrap - TimeSpan::kTicksPerDay) ticks -= kWrap;
    // The zone may now be further west than when the date was packed, which could put the reading
    // before year 1; it is then held at tick 0.
    return FromTicks(std::max<std::int64_t>(ticks + OffsetAtInstant(ticks), 0), DateKind::Local);
}

std::string DateTime::ToIso() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss");
    if (const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond) {
        // Padding to seven digits keeps the leading zeros: 2,500,000 ticks become ".2500000", then
        // ".25" once the trailing zeros go.
        text += fmt::format(".{:0{}}", fraction, kFractionDigits);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateKind::Utc) text += 'Z';
    if (_kind == DateKind::Local) {
        const TimeSpan offset = UtcOffset();
        // The sign is taken from the whole offset, since at -00:30 the hours are 0 and carry none.
        const char sign = offset < TimeSpan() ? '-' : '+';
        text += fmt::format("{}{:02}:{:02}", sign, offset.Abs().Hours(), offset.Abs().Minutes());
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    IsoReader in{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!in.Digits(4, year) || !in.Skip('-') || !in.Digits(2, month) || !in.Skip('-') || !in.Digits(2, day)) return {};
    if (in.Skip('T') || in.Skip(' ')) {
        if (!in.Digits(2, hour) || !in.Skip(':') || !in.Digits(2, minute)) return {};
        if (in.Skip(':') && !in.Digits(2, second)) return {};
        if (in.Skip('.') && !in.Fraction(fraction)) return {};
    }
    const auto wholeSeconds = TicksOf(year, month, day, hour, minute, second);
    if (!wholeSeconds) return {};

    const std::int64_t ticks = *wholeSeconds + fraction;
    // The fraction is under a second, so even the last second of 9999 stays within kMaxTicks and
    // FromTicks cannot throw here.
    if (in.rest.empty()) return FromTicks(ticks);
    if (in.rest == "Z") return FromTicks(ticks, DateKind::Utc);
    std::int64_t offset = 0;
    if (!in.Offset(offset)) return {};
    // The written offset only locates the instant and is not kept: "12:00+03:00" is 09:00 UTC,
    // shown in the machine's zone.
    return LocalAtInstant(ticks - offset);
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},      {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},        {"mm", Minute()}, {"ss", Second()},
                                                       {"fff", Millisecond()}};
    std::string text;
    while (!pattern.empty()) {
        // Matching is by prefix, with case telling months from minutes. Literal text has no
        // quoting, so the "mm" in "Hammer" would be replaced.
        const auto* field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        if (field == std::end(fields)) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            // The field's name sets its width, so day 5 under "dd" gives "05".
            text += fmt::format("{:0{}}", field->second, field->first.size());
            pattern.remove_prefix(field->first.size());
        }
    }
    return text;
}

void FromJson(const Json& json, DateTime& date) {
    // The type is checked first so that a non-string fails with the same exception as bad text.
    // `date` is untouched on failure.
    const auto parsed = json.is_string() ? DateTime::ParseIso(json.get_ref<const std::string&>()) : std::nullopt;
    if (!parsed) throw std::invalid_argument("expected an ISO 8601 date");
    date = *parsed;
}

void ToJson(Json& json, const DateTime& date) {
    json = date.ToIso();
}

} // namespace yard
