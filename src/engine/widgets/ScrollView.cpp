/*
 * Scrolls a content rectangle behind a window by drag, wheel or call, with coasting and a spring
 * at the ends. Each move takes its range from `AllowedTravel` and goes through `MoveContent`,
 * which holds a locked axis still. During a drag the late frame measures the content's velocity,
 * and after it `Coast` carries on with that velocity. The late frame then places the thumb and
 * reports changes, so several moves within a frame are reported as one.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Layout.h"

namespace yard {
namespace {

// Rates are per second, of an exponential decay.
constexpr float kFrictionRate = 2.5f;
constexpr float kFrictionRatePastEnd = 30;
constexpr float kSpringRate = 14;
/// How fast the velocity takes on that of the finger.
constexpr float kFollowRate = 25;
// Below this speed the content stops, and closer than the distance below it snaps to its end; a
// decay alone would never get there.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
/// The furthest that the content can be pulled past an end, as a part of the window.
constexpr float kMaxStretch = 0.4f;
constexpr float kSmallestThumb = 0.1f;

// The part that is left after that time. Two short frames multiply to the same as one long frame,
// so the motion does not depend on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content gives when it is pulled by `pull` past its end.
Vec2 Stretched(Vec2 pull, Vec2 windowSize) {
    // At least 1, so that an empty window does not lead to 0 divided by 0.
    const Vec2 limit = glm::max(windowSize * kMaxStretch, Vec2(1));
    // Small pulls give about half, and large ones approach the limit without reaching it: with a
    // limit of 40, a pull of 80 gives 20.
    return limit * pull / (glm::abs(pull) + 2.0f * limit);
}

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<UiComponent>();
    type.Field("content", &ScrollView::content);
    type.Field("viewport", &ScrollView::viewport);
    type.Field("thumb", &ScrollView::thumb);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("elastic", &ScrollView::elastic);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("wheelStep", &ScrollView::wheelStep);
    type.Field("onScroll", &ScrollView::onScroll);
    type.Property("position", &ScrollView::Position);
}

Vec2 ScrollView::Position() const {
    Vec2 position(0, 1);
    if (!content) return position;
    const Travel travel = AllowedTravel();
    for (const int axis : {0, 1}) {
        const float length = travel.high[axis] - travel.low[axis];
        // With travel from -300 to 0, content at -75 is at 0.25. For y, 1 is the top. An axis
        // without travel keeps its default, and content pulled past an end lies outside 0 to 1.
        if (length > 0) position[axis] = (travel.high[axis] - content->AnchoredPosition()[axis]) / length;
    }
    return position;
}

void ScrollView::SetPosition(Vec2 position) {
    if (!content) return;
    // The travel depends on the content's size, so pending layout changes have to be worked in
    // first.
    RebuildLayout(*this);
    const Travel travel = AllowedTravel();
    StopMovement();
    MoveContent(travel.Clamp(glm::mix(travel.high, travel.low, position)));
}

void ScrollView::Reveal(const RectTransform& element) {
    if (!content) return;
    RebuildLayout(*this);
    const Rect window = Viewport().LocalRect();
    const Rect wanted = InViewport(element);
    // An element from 120 to 150 in a window from 0 to 100 gives -50; one fully in sight gives 0.
    const Vec2 shift = glm::max(window.Min() - wanted.Min(), Vec2(0)) + glm::min(window.Max() - wanted.Max(), Vec2(0));
    StopMovement();
    MoveContent(AllowedTravel().Clamp(content->AnchoredPosition() + shift));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    // Starts from where the finger was before this event's movement, so that this first stretch is
    // not lost.
    const Vec2 finger = Viewport().GetTransform().InverseTransformPoint(event.position - event.delta);
    _drag = Drag{event.pointerId, finger, content->AnchoredPosition()};
    _lastPosition = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || !_drag || _drag->pointerId != event.pointerId) return;
    const Vec2 finger = Viewport().GetTransform().InverseTransformPoint(event.position);
    // Measured from the start of the drag and not step by step, so content held at an end picks up
    // the finger at the same spot when it returns.
    const Vec2 wanted = _drag->contentStart + finger - _drag->fingerStart;
    const Vec2 allowed = AllowedTravel().Clamp(wanted);
    MoveContent(elastic ? allowed + Stretched(wanted - allowed, Viewport().Size()) : allowed);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!_drag || _drag->pointerId != event.pointerId) return;
    // The velocity stays, and `Coast` uses it from the next late frame.
    _drag.reset();
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content || _drag) return;
    const Vec2 notch = vertical ? Vec2(0, -wheelStep) : Vec2(wheelStep, 0);
    StopMovement();
    MoveContent(AllowedTravel().Clamp(content->AnchoredPosition() + notch * event.wheel));
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    if (!_drag) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Taken from the content and not the finger, so a pull against the stretch counts for
        // less. A finger held still brings the velocity down before it lets go.
        const Vec2 fingerVelocity = (content->AnchoredPosition() - _lastPosition) / seconds;
        _velocity = Lerp(fingerVelocity, _velocity, Decay(kFollowRate, seconds));
    }
    _lastPosition = content->AnchoredPosition();
    PlaceThumb();
    ReportChange();
}

void ScrollView::OnDisable() {
    _drag.reset();
    StopMovement();
}

Rect ScrollView::InViewport(const RectTransform& rect) const {
    // Step by step and not through the world, which collapses while a window grows from a scale of 0.
    const Transform* window = &Viewport().GetTransform();
    Box box = Box::FromCenterSize(rect.LocalRect().Center(), rect.Size());
    for (const Transform* at = &rect.GetTransform(); at && at != window; at = at->Parent()) {
        box = Affine::From(at->LocalPosition(), at->LocalAngle(), at->LocalScale()).MapBox(box);
    }
    return Rect::FromMinMax(box.Min(), box.Max());
}

ScrollView::Travel ScrollView::AllowedTravel() const {
    const Rect window = Viewport().LocalRect();
    const Rect inside = InViewport(*content);
    // Content that is smaller than the window rests on the side of its pivot.
    const Vec2 spare = glm::max(window.Size() - inside.Size(), Vec2(0));
    const Vec2 hidden = glm::max(inside.Size() - window.Size(), Vec2(0));
    // Worked out relative to the present position, so the range is the same wherever the content
    // stands. Content of 300 in a window of 100, with their lower edges together at position 0,
    // may travel from -200 to 0.
    const Vec2 high = content->AnchoredPosition() + window.Min() - inside.Min() + spare * content->Pivot();
    return {high - hidden, high};
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 present = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

void ScrollView::Coast(float seconds) {
    constexpr float kRoundingError = 0.01f;
    const Vec2 before = content->AnchoredPosition();
    Vec2 position = before + _velocity * seconds;
    const Vec2 allowed = AllowedTravel().Clamp(position);
    for (const int axis : {0, 1}) {
        const float excess = position[axis] - allowed[axis];
        const bool isPastEnd = std::abs(excess) > kRoundingError;
        _velocity[axis] *= Decay(isPastEnd ? kFrictionRatePastEnd : kFrictionRate, seconds);
        // This is the velocity for the next frame; an end without elasticity stops it at once.
        if (std::abs(_velocity[axis]) < kRestSpeed || (isPastEnd && !elastic)) _velocity[axis] = 0;
        if (!isPastEnd) continue;
        const bool springs = elastic && std::abs(excess) > kRestDistance;
        // Being 20 past the end shrinks to about 9.9 in 0.05 seconds.
        position[axis] = allowed[axis] + (springs ? excess * Decay(kSpringRate, seconds) : 0);
    }
    MoveContent(position);
}

void ScrollView::PlaceThumb() const {
    if (!thumb) return;
    const int axis = vertical ? 1 : 0;
    const float seen = Viewport().Size()[axis];
    const float whole = InViewport(*content).Size()[axis];
    // Content less than one unit longer than the window counts as fitting, which hides the thumb.
    thumb->Owner().SetActive(whole > seen + 1);
    if (!thumb->Owner().ActiveSelf()) return;

    const float length = std::max(seen / whole, kSmallestThumb);
    Vec2 min = thumb->AnchorMin();
    Vec2 max = thumb->AnchorMax();
    // Clamped because a stretched pull takes the position outside 0 to 1. Content of 400 in a
    // window of 100 gives length 0.25, so halfway the thumb spans 0.375 to 0.625.
    min[axis] = Clamp01(Position()[axis]) * (1 - length);
    max[axis] = min[axis] + length;
    thumb->SetAnchors(min, max);
}

void ScrollView::ReportChange() {
    const Rect inside = InViewport(*content);
    if (inside == _lastContent && Viewport().Size() == _lastViewSize) return;
    // Stored before the calls, so a listener that moves the content is noticed in the next late
    // frame.
    _lastContent = inside;
    _lastViewSize = Viewport().Size();
    const Vec2 position = Position();
    CallBindings(onScroll, *this, position);
    scrolled(position);
}

} // namespace yard
