#pragma once

namespace yard {

class Collider;

/// Counts the requests that two colliders ignore each other: the first applies it and the last release undoes it.
/// The order of the two does not matter, and a call that names a missing collider does nothing.
namespace IgnoreCollisionStackController {

/// Makes a request, or releases one.
void IgnoreCollisionSubstituteMethod(Collider* a, Collider* b, bool ignore = true);
void RequestIgnoreCollision(Collider* a, Collider* b);
void RequestDontIgnoreCollision(Collider* a, Collider* b);
/// Drops all requests for the pair.
void ForceDontIgnoreCollision(Collider* a, Collider* b);
/// Forgets every pair, without touching the colliders.
void Clear();

} // namespace IgnoreCollisionStackController

} // namespace yard
