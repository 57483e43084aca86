/*
 * Answers rough "what is near here" queries from a hash grid of square chunks. A query rebuilds
 * the grid from the registered objects if it has been marked stale, then picks a chunk and visits
 * what is in it. Both filing and looking up go through GetChunkNear, whose random jitter spreads
 * large objects and wide queries over neighbouring chunks, so results vary between calls.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

std::uint64_t KeyOf(Vec2i chunk) {
    // The casts to 32 bits keep a negative y from spreading its sign into the upper half: (1, -1)
    // gives 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(chunk.x)) << 32) |
           static_cast<std::uint32_t>(chunk.y);
}

/// Halves go to the even neighbour, as the default rounding mode does.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

} // namespace

Vec2i World::GetChunkNear(Vec2 position, float radius) {
    const Vec2 jitter = Random::InsideUnitCircle();
    // Rounding centres chunks on multiples of 1.5: without jitter, x = 2 gives 1.33 and so chunk
    // 1, which spans about 0.75 to 2.25.
    const float x = (position.x + jitter.x * radius * 0.5f) * kInverseChunkSize;
    const float y = (position.y + jitter.y * radius * 0.5f) * kInverseChunkSize;
    return {RoundHalfEven(x), RoundHalfEven(y)};
}

Vec2i World::GetChunkOf(const PhysicalBeh& object) {
    return GetChunkNear(Vec2(object.GetTransform().Position()), object.objectArea * 0.5f);
}

void World::UpdatePhysicalBehaviourChunks() {
    // Chunks are emptied but kept, so their storage is reused.
    for (auto& [key, chunk] : _physicalChunks) {
        chunk.count = 0;
        chunk.objects.fill(nullptr);
    }
    for (const Ref<PhysicalBeh>& entry : _physicalObjects) {
        PhysicalBeh* object = entry.Get();
        if (!object || object->isDisintegrated) continue;
        PhysicalChunk& chunk = _physicalChunks[KeyOf(GetChunkOf(*object))];
        // A crowded chunk keeps the first ones; queries miss the rest until the next rebuild.
        if (chunk.count < kMaxChunkCapacity) chunk.objects[static_cast<std::size_t>(chunk.count++)] = entry;
    }
    _chunksUpToDate = true;
}

void World::VisitChunk(Vec2i key, Visitor visit) {
    const auto found = _physicalChunks.find(KeyOf(key));
    if (found == _physicalChunks.end()) return;
    const PhysicalChunk& chunk = found->second;
    for (int i = 0; i < chunk.count; ++i) {
        PhysicalBeh* object = chunk.objects[static_cast<std::size_t>(i)].Get();
        // Tested again because an object may have gone or disintegrated since the grid was built.
        if (object && !object->isDisintegrated) visit(*object);
    }
}

void World::GetPhysicsObjectsNear(const PhysicalBeh& me, Visitor visit) {
    if (!_chunksUpToDate) UpdatePhysicalBehaviourChunks();
    VisitChunk(GetChunkOf(me), [&](PhysicalBeh& other) {
        if (&other != &me) visit(other);
    });
}

void World::GetPhysicsObjectsNearPosition(Vec2 position, float radius, Visitor visit) {
    if (!_chunksUpToDate) UpdatePhysicalBehaviourChunks();
    VisitChunk(GetChunkNear(position, radius), visit);
}

void World::GetPhysicsObjectsNearPositionAccurate(Vec2 position, float radius, float accuracy, Visitor visit) {
    if (!_chunksUpToDate) UpdatePhysicalBehaviourChunks();
    const int size = static_cast<int>(std::ceil(radius));
    // Centres the lattice on the position: radius 3 gives size 3 and offsets -1, 0 and 1. A radius
    // of 0 visits nothing.
    const float half = static_cast<float>(size) * 0.5f;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            if (accuracy < 0.999f && Random::Value() > accuracy) continue;
            const Vec2 point =
                position + Vec2(static_cast<float>(i) - half + 0.5f, static_cast<float>(j) - half + 0.5f);
            VisitChunk(GetChunkNear(point, 0), visit);
        }
    }
}

} // namespace yard
