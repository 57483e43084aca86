/*
 * Draws a band behind a moving object by recording its world position late in the frame and
 * letting old points run out. OnLateFrame adds or moves the newest point, then Expire trims the
 * oldest end, and WorldPoints hands over what is left with the object's end first.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace yard {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<StripRenderer>();
    type.Field("seconds", &TrailRenderer::seconds);
    type.Field("minPointDistance", &TrailRenderer::minPointDistance);
    type.Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::Clear() {
    _points.clear();
}

void TrailRenderer::OnEnable() {
    StripRenderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const Vec2 position = GetTransform().Position();
    if (emitting && (_points.empty() || _points.back().position != position)) {
        const std::size_t count = _points.size();
        const bool headIsNear =
            count >= 2 && Distance(_points[count - 1].position, _points[count - 2].position) < minPointDistance;
        // The last point is replaced until it lies minPointDistance from the one before. With 0.1,
        // a head 0.06 away moves along, while one 0.12 away stays and a new head follows.
        if (headIsNear) _points.pop_back();
        _points.push_back({position, Time::Precise()});
    }
    Expire();
}

void TrailRenderer::Expire() {
    const double oldest = Time::Precise() - seconds;
    auto tail = std::ranges::find_if(_points, [&](const Point& point) { return point.time > oldest; });
    // At begin nothing has expired, and at end everything has, so neither has a segment to
    // shorten. With oldest at 9.5 and points at 9.4 and 9.6, passed is 0.5 and the end moves
    // halfway.
    if (tail != _points.begin() && tail != _points.end()) {
        // The end slides along its segment instead of dropping it at once.
        const Point& next = *tail--;
        const auto passed = static_cast<float>((oldest - tail->time) / (next.time - tail->time));
        *tail = {Lerp(tail->position, next.position, passed), oldest};
    }
    _points.erase(_points.begin(), tail);
}

std::vector<Vec2> TrailRenderer::WorldPoints() const {
    std::vector<Vec2> points;
    points.reserve(_points.size());
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) points.push_back(point->position);
    return points;
}

} // namespace yard
