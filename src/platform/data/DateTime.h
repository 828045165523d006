#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    // Throws std::out_of_range for NaN and for more than ten thousand years.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    // The parts as a clock shows them, each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A moment, in ticks of 100 ns since the start of year 1. The kind is a label: comparisons ignore it.
// Moving a moment stops at the start of year 1 and at the last tick of 9999, so that every date written reads back.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    // 9999-12-31T23:59:59.9999999.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    struct Calendar {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    // Throws std::out_of_range for a date that doesn't exist.
    static DateTime FromCalendar(const Calendar& calendar, Kind kind = Kind::Unspecified);
    static DateTime FromUnixSeconds(int64_t seconds);
    // Reads what ToIso writes. A moment with an offset comes back in this device's local time.
    static std::optional<DateTime> ParseIso(std::string_view text);
    // Reads what ToGeneral writes.
    static std::optional<DateTime> ParseGeneral(std::string_view text);

    Calendar ToCalendar() const;
    int64_t ToUnixSeconds() const;
    // "2026-12-20T08:03:42.5Z": up to seven fractional digits, then Z, the local offset or nothing, by kind.
    std::string ToIso() const;
    // "12/20/2026 08:03:42".
    std::string ToGeneral() const;

    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    DateTime WithKind(Kind newKind) const { return {ticks, newKind}; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

}
