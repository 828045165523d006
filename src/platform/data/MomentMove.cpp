/*
 * Shifts a moment by a fixed span, unless it is unset or among the exceptions, which copies share.
 */
#include "platform/data/MomentMove.h"

namespace Platform {

MomentMove::MomentMove(TimeSpan by, std::set<DateTime> staying)
    : _by(by), _staying(staying.empty() ? nullptr : std::make_shared<const std::set<DateTime>>(std::move(staying))) {}

DateTime MomentMove::operator()(DateTime moment) const {
    if (moment == DateTime())
        return moment;
    // Noted before the test for staying, so that moments which don't move are collected too.
    if (_seen)
        _seen->insert(moment);
    if (_by.ticks == 0 || (_staying && _staying->contains(moment)))
        return moment;
    return moment + _by;
}

MomentMove MomentMove::Noting(std::set<DateTime>& seen) const {
    MomentMove noting = *this;
    noting._seen = &seen;
    return noting;
}

}
