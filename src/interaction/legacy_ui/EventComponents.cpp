/*
 * Connects things that happen to an object, such as impacts, deletion, disintegration and pointer
 * movement, to event lists that templates and code can fill. The action components wait for their
 * engine callback, message or delegate, apply their conditions if they have them, and then call
 * EventList::Raise with themselves as the raiser. Two of them also destroy companion objects
 * first. UiCoverImage stands apart: it resizes a picture to its box at the start and on later size
 * changes.
 */
#include "interaction/legacy_ui/EventComponents.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {

namespace {

// A reference may be empty or its object already gone, for instance when two objects name each
// other as companions.
void DestroyCompanions(const std::vector<Ref<SceneObject>>& companions) {
    for (const Ref<SceneObject>& companion : companions) {
        if (companion) Destroy(companion.Get());
    }
}

} // namespace

void EventList::Describe(TypeBuilder<EventList>& type) {
    type.Field("bindings", &EventList::bindings);
}

// Listeners added by code run before the template's bindings, and the bindings alone receive the
// raiser.
void EventList::Raise(const Component& raiser) const {
    listeners();
    CallBindings(bindings, raiser);
}

void OnCollideAction::Describe(TypeBuilder<OnCollideAction>& type) {
    type.Field("ImpactForceThreshold", &OnCollideAction::impactForceThreshold);
    type.Field("DispatchChance", &OnCollideAction::dispatchChance);
    type.Field("Collider", &OnCollideAction::collider);
    type.Field("Actions", &OnCollideAction::actions);
}

void OnCollideAction::OnCollisionEnter(const Collision& collision) {
    // The draw comes before the other tests, so collisions that would fail them use up a random
    // number too. With a chance of 0.25, a draw of 0.3 ends here.
    if (Random::Value() > dispatchChance) return;
    // The contacts that the older interface looked at: the first four.
    constexpr std::size_t kContactBuffer = 4;
    const std::span<const ContactPoint> points = collision.Points();
    // A span's first() must not be asked for more than it holds, hence the minimum: 2 contacts
    // give 2, 6 give 4.
    const std::span<const ContactPoint> contacts = points.first(std::min(points.size(), kContactBuffer));
    if (collider && collision.ownCollider != collider) return;
    // The average must exceed the threshold; an impact exactly at it raises nothing.
    if (Utils::GetAverageImpulse(contacts) > impactForceThreshold) actions.Raise(*this);
}

void OnDeleteAction::Describe(TypeBuilder<OnDeleteAction>& type) {
    type.Field("Event", &OnDeleteAction::event);
    type.Field("DestroyWith", &OnDeleteAction::destroyWith);
    type.Method("OnUserDelete", &OnDeleteAction::OnUserDelete);
}

// The companions are given up before the event goes out, so what is bound to the event should not
// count on them.
void OnDeleteAction::OnUserDelete() {
    DestroyCompanions(destroyWith);
    event.Raise(*this);
}

void OnDestructionAction::Describe(TypeBuilder<OnDestructionAction>& type) {
    type.Field("Event", &OnDestructionAction::event);
    type.Field("DestroyWith", &OnDestructionAction::destroyWith);
}

void OnDestructionAction::OnDestroy() {
    DestroyCompanions(destroyWith);
    event.Raise(*this);
}

void OnDisintegrateAction::Describe(TypeBuilder<OnDisintegrateAction>& type) {
    type.Field("physicalBeh", &OnDisintegrateAction::physicalBeh);
    type.Field("Event", &OnDisintegrateAction::event);
}

void OnDisintegrateAction::OnCreate() {
    // Remembers which object was subscribed to. If physicalBeh is assigned anew later, OnDestroy
    // still unsubscribes from the right one, but the new object is not watched.
    _watched = physicalBeh;
    if (_watched) _watched->onDisintegration += {this, &OnDisintegrateAction::Disintegrated};
}

void OnDisintegrateAction::OnDestroy() {
    if (_watched) _watched->onDisintegration -= {this, &OnDisintegrateAction::Disintegrated};
}

void OnDisintegrateAction::Disintegrated(PhysicalBeh&) {
    event.Raise(*this);
}

void UiEventEmitter::Describe(TypeBuilder<UiEventEmitter>& type) {
    type.Field("MouseEntered", &UiEventEmitter::mouseEntered);
    type.Field("MouseExited", &UiEventEmitter::mouseExited);
    type.Field("MouseDown", &UiEventEmitter::mouseDown);
    type.Field("MouseUp", &UiEventEmitter::mouseUp);
    type.Field("MouseClicked", &UiEventEmitter::mouseClicked);
}

void UiHoverEventEmitter::Describe(TypeBuilder<UiHoverEventEmitter>& type) {
    type.Field("MouseEntered", &UiHoverEventEmitter::mouseEntered);
    type.Field("MouseExited", &UiHoverEventEmitter::mouseExited);
}

void Describe(EnumBuilder<UiCoverImage::ImageMode>& type) {
    // The names stand in the order of the enumerators.
    type.Names({"Cover", "Contain"});
}

void UiCoverImage::Describe(TypeBuilder<UiCoverImage>& type) {
    type.Field("Image", &UiCoverImage::image);
    type.Field("BoxTransform", &UiCoverImage::boxTransform);
    type.Field("Mode", &UiCoverImage::mode);
}

void UiCoverImage::OnRectResized() {
    // Resizes that arrive while the component is inactive or disabled are skipped; enabling it
    // does not by itself call Fit here.
    if (IsActiveAndEnabled()) Fit();
}

void UiCoverImage::Fit() {
    if (!image || !image->sprite || !boxTransform) return;
    const Rect spriteRect = image->sprite->TextureRect();
    // Both sides must be positive, because the aspect is a quotient and is itself divided by
    // below.
    if (spriteRect.width <= 0 || spriteRect.height <= 0) return;
    const Vec2 box = boxTransform->Size();
    const float aspect = spriteRect.width / spriteRect.height;

    const Vec2 byWidth(box.x, box.x / aspect), byHeight(box.y * aspect, box.y);
    // Sized by the width, the picture is taller than the box: covering keeps that, containing takes the other.
    const bool widthOverflowsHeight = box.x / aspect > box.y;
    // A 200 by 100 sprite has aspect 2. In a 100 by 100 box the width gives 100 by 50, which does
    // not overflow, so Cover takes the height's 200 by 100 and Contain takes 100 by 50.
    const bool useWidth = mode == ImageMode::Cover ? widthOverflowsHeight : !widthOverflowsHeight;
    RectTransform::Of(image->Owner()).SetSize(useWidth ? byWidth : byHeight);
}

} // namespace yard
