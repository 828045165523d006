/*
 * Converts moments, held as ticks since the start of year 1, to and from calendar parts, Unix
 * seconds and two text forms. Both parsers cut digits out with Take and pass them to
 * TryFromCalendar, which alone decides whether a date exists; both writers start from ToCalendar.
 * Local times lean on LocalOffset, which asks the engine's clock at each call, so the text of a
 * Local moment depends on the device's zone at that time. Arithmetic ends in the two operators at
 * the bottom, which hold every result between 0 and MaxTicks.
 */
#include "platform/data/DateTime.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

namespace Platform {

namespace {

// Days from 0001-01-01 to 1970-01-01. The chrono calendar counts from 1970 and the ticks from year
// 1, so each crossing between them adds or subtracts this.
constexpr int64_t DaysBefore1970 = 719'162;

std::optional<DateTime> TryFromCalendar(const DateTime::Calendar& c) {
    const auto date = std::chrono::year(c.year) / c.month / c.day;
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges are checked as well as date.ok(), since chrono's year, month and day don't
    // promise to keep a number outside their range. What is left for ok() is the length of the
    // month: 30 February passes the ranges and fails there.
    if (!within(c.year, 1, 9999) || !within(c.month, 1, 12) || !within(c.day, 1, 31) || !date.ok() ||
        !within(c.hour, 0, 23) || !within(c.minute, 0, 59) || !within(c.second, 0, 59))
        return std::nullopt;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBefore1970;
    return DateTime{(((days * 24 + c.hour) * 60 + c.minute) * 60 + c.second) * TimeSpan::TicksPerSecond};
}

// Takes text of a fixed shape off the front. In the shape, y M d H m s stand for digits of that part.
std::optional<DateTime::Calendar> Take(std::string_view& text, std::string_view shape) {
    // Shape and text are walked by the same index, so the text must be at least as long. On any
    // failure the text is left uncut.
    if (text.size() < shape.size())
        return std::nullopt;
    int parts[6] = {};
    for (size_t i = 0; i < shape.size(); ++i) {
        const size_t part = std::string_view("yMdHms").find(shape[i]);
        // A character of the shape that isn't one of the six letters, such as '-' or 'T', must
        // stand in the text as it is. Case matters: M is the month and m the minute.
        if (part == std::string_view::npos ? text[i] != shape[i] : text[i] < '0' || text[i] > '9')
            return std::nullopt;
        if (part != std::string_view::npos)
            parts[part] = parts[part] * 10 + (text[i] - '0');
    }
    text.remove_prefix(shape.size());
    // Parts that the shape doesn't mention stay 0, so "+HH:mm" gives a calendar with month 0 and
    // day 0, of which only the hour and minute are of use.
    return DateTime::Calendar{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

TimeSpan LocalOffset() {
    // With no engine running there is no clock to ask, and local time is taken to be UTC.
    return Engine::IsRunning() ? Time::Clock().ZoneOffset() : TimeSpan();
}

}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Written as a negated "less than" so that NaN, which compares false with everything, is
    // refused too. The limit keeps the product below in range: 3.2e11 seconds are 3.2e18 ticks,
    // and int64_t holds about 9.2e18.
    if (!(std::abs(seconds) < 3.2e11))
        throw std::out_of_range(fmt::format("{} seconds is not a length of time", seconds));
    return {std::llround(seconds * TicksPerSecond)};
}

DateTime DateTime::FromCalendar(const Calendar& calendar, Kind kind) {
    if (const auto moment = TryFromCalendar(calendar))
        return moment->WithKind(kind);
    throw std::out_of_range("No such date");
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Goes through AddSeconds, so a count of 3.2e11 or more either way throws, and a smaller one
    // that leaves years 1 to 9999 stops at the nearer end.
    return DateTime{DaysBefore1970 * TimeSpan::TicksPerDay, Kind::Utc}.AddSeconds(static_cast<double>(seconds));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const auto calendar = Take(text, "yyyy-MM-ddTHH:mm:ss");
    auto moment = calendar ? TryFromCalendar(*calendar) : std::nullopt;
    if (!moment)
        return std::nullopt;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // The unit shrinks tenfold before each digit is added: ".25" adds 2 * 1,000,000 and 5 *
        // 100,000 ticks. After seven digits it reaches 0, so further digits are read but add
        // nothing.
        for (int64_t unit = TimeSpan::TicksPerSecond; !text.empty() && text[0] >= '0' && text[0] <= '9';
             text.remove_prefix(1))
            moment->ticks += (text[0] - '0') * (unit /= 10);
    }
    if (text.empty())
        return moment;
    if (text == "Z")
        return moment->WithKind(Kind::Utc);
    const bool behind = text.starts_with('-');
    const auto offset = Take(text, behind ? "-HH:mm" : "+HH:mm");
    if (!offset || !text.empty())
        return std::nullopt;
    // Taking the written offset off gives UTC, and adding the device's gives local time:
    // 12:00+02:00 is 10:00 UTC, which is 13:00 on a device at +03:00.
    const auto zone = TimeSpan::FromMinutes((offset->hour * 60 + offset->minute) * (behind ? -1 : 1));
    return (*moment - zone + LocalOffset()).WithKind(Kind::Local);
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
    const auto calendar = Take(text, "MM/dd/yyyy HH:mm:ss");
    return calendar && text.empty() ? TryFromCalendar(*calendar) : std::nullopt;
}

DateTime::Calendar DateTime::ToCalendar() const {
    const std::chrono::sys_days day{std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBefore1970)};
    const std::chrono::year_month_day date(day);
    const TimeSpan time = TimeOfDay();
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            time.Hours(),
            time.Minutes(),
            time.Seconds()};
}

int64_t DateTime::ToUnixSeconds() const {
    // The division comes before the subtraction, while the ticks are still not negative, so a
    // fraction is dropped towards the past even before 1970: half a second before 1970 gives -1.
    // No offset is applied; the ticks are taken as UTC.
    return ticks / TimeSpan::TicksPerSecond - DaysBefore1970 * 86400;
}

std::string DateTime::ToIso() const {
    const Calendar c = ToCalendar();
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
    // A fraction of 5,000,000 ticks becomes ".5000000" and then ".5". Since the fraction isn't 0,
    // the trimming stops at one of its digits and can't reach the seconds.
    if (const int64_t fraction = ticks % TimeSpan::TicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == Kind::Utc)
        text += 'Z';
    if (kind == Kind::Local) {
        // Hours and minutes each carry the sign of the whole, so the sign is written once and both
        // are made positive. It is taken from the ticks because at -00:30 the hours are 0 and show
        // none.
        const TimeSpan zone = LocalOffset();
        text +=
            fmt::format("{}{:02}:{:02}", zone.ticks < 0 ? '-' : '+', std::abs(zone.Hours()), std::abs(zone.Minutes()));
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    int64_t sum = 0;
    // Overflow is caught before the clamp, which would otherwise see a wrapped sum and stop at the
    // wrong end.
    if (__builtin_add_overflow(ticks, span.ticks, &sum))
        sum = span.ticks < 0 ? 0 : MaxTicks;
    return {std::clamp<int64_t>(sum, 0, MaxTicks), kind};
}

DateTime DateTime::operator-(TimeSpan span) const {
    int64_t difference = 0;
    // Subtracting a negative span moves forwards, so the ends are the other way round from those
    // in operator+.
    if (__builtin_sub_overflow(ticks, span.ticks, &difference))
        difference = span.ticks < 0 ? MaxTicks : 0;
    return {std::clamp<int64_t>(difference, 0, MaxTicks), kind};
}

// The fraction and the kind are not written, so ParseGeneral gives back whole seconds of kind
// Unspecified.
std::string DateTime::ToGeneral() const {
    const Calendar c = ToCalendar();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

}
