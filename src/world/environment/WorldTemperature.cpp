#include "world/environment/WorldTemperature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/async/Workers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/camera/CameraController.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/GameLayers.h"
#include "world/World.h"
#include "world/environment/Bounds.h"
#include "world/environment/LevelSettings.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

/// An object samples at most this many points along each side.
constexpr float kMaxSamplesPerSide = 30;
/// Temperatures are clamped to this before a cell's difference from its neighbours is judged.
constexpr float kSeedingClamp = 350;
/// A cell this much hotter or colder than the air around it spreads into new cells.
constexpr float kSeedingDifference = 300;
constexpr float kBlockedScanSeconds = 15;

std::uint64_t Pack(Vec2i key) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.x)) << 32) | static_cast<std::uint32_t>(key.y);
}

/// Left, right, up, down.
std::array<Vec2i, 4> Neighbours(Vec2i key, int gridSize) {
    return {key + Vec2i(-gridSize, 0), key + Vec2i(gridSize, 0), key + Vec2i(0, gridSize), key + Vec2i(0, -gridSize)};
}

std::size_t Opposite(std::size_t side) {
    return side ^ 1;
}

float ClampForSeeding(float temperature) {
    return std::clamp(temperature, -kSeedingClamp, kSeedingClamp);
}

} // namespace

/// The cells, shared by the main thread and the pass. Cells live in chunks that never move or go away, each knows
/// its four neighbours by index, and a pass works only on the cells that existed when it was queued; so the pass
/// needs no lock and no copy of the grid, and the main thread adds cells while it runs.
struct WorldTemperature::Air {
    struct Pass;
    static constexpr std::int32_t kChunkCells = 4096;
    using Chunks = std::vector<Cell*>;

    /// Main thread only, apart from the cells themselves.
    std::vector<std::unique_ptr<Cell[]>> storage;
    /// The chunks as a pass sees them: replaced, never changed, when one is added.
    std::shared_ptr<const Chunks> chunks = std::make_shared<Chunks>();
    std::int32_t count = 0;
    std::unordered_map<std::uint64_t, std::int32_t> index;
    std::unordered_set<std::uint64_t> blocked;
    /// Fixed when the first cell is made, since the cells' links to their neighbours depend on it.
    int gridSize = 1;
    /// Which of a cell's two temperatures everybody reads.
    int reading = 0;
    /// The open pass: queued, running, or ended and not yet taken over.
    std::shared_ptr<Pass> pass;
    std::uint32_t lastPassId = 0;
    /// The cells that objects changed while the open pass ran.
    std::vector<std::int32_t> changed;

    Cell& At(std::int32_t cell) const { return storage[cell / kChunkCells][cell % kChunkCells]; }

    const Cell* Find(Vec2i key) const {
        const auto found = index.find(Pack(key));
        return found == index.end() ? nullptr : &At(found->second);
    }

    float Read(const Cell& cell) const { return cell.temperatures[reading].load(std::memory_order_relaxed); }

    /// The open pass goes on reading what the cell held when it was queued.
    void Write(Cell& cell, float temperature);

    /// An insertion under a key that is taken leaves the cell there.
    Cell& Add(Vec2i key, float temperature) {
        const auto [entry, added] = index.try_emplace(Pack(key), count);
        if (!added) return At(entry->second);
        if (count % kChunkCells == 0) {
            storage.push_back(std::make_unique<Cell[]>(kChunkCells));
            auto grown = std::make_shared<Chunks>(*chunks);
            grown->push_back(storage.back().get());
            chunks = std::move(grown);
        }
        Cell& cell = At(count);
        cell.key = key;
        cell.index = count;
        for (std::atomic<float>& slot : cell.temperatures) slot.store(temperature, std::memory_order_relaxed);
        const std::array<Vec2i, 4> sides = Neighbours(key, gridSize);
        for (std::size_t side = 0; side < sides.size(); ++side) {
            const auto found = index.find(Pack(sides[side]));
            if (found == index.end()) continue;
            cell.neighbours[side].store(found->second, std::memory_order_relaxed);
            At(found->second).neighbours[Opposite(side)].store(count, std::memory_order_relaxed);
        }
        ++count;
        return cell;
    }

    void Queue(std::shared_ptr<Air> self, float ambient, std::optional<Box> bounds);
    /// What the pass computed replaces what it started from; what objects exchanged meanwhile is kept on top.
    void TakeOver();
};

/// One pass of diffusion, over the cells that existed when it was queued. It reads each cell as it was then and
/// writes only the temperature that nobody reads, so its result does not depend on how fast the worker is.
struct WorldTemperature::Air::Pass {
    struct Seed {
        std::int32_t cell;
        Vec2i key;
    };

    std::shared_ptr<const Chunks> chunks;
    std::int32_t count = 0;
    int reading = 0;
    std::uint32_t id = 0;
    float ambient = 0;
    std::optional<Box> bounds;
    int gridSize = 1;
    /// The neighbours that cells seed, added when the pass is taken over.
    std::vector<Seed> seeds;
    std::atomic<bool> ended = false;

    Cell& At(std::int32_t cell) const { return (*chunks)[cell / kChunkCells][cell % kChunkCells]; }

    /// What the cell held when the pass was queued. An object that changes it first keeps that aside, and says so
    /// after; so a changed temperature is only ever seen together with the mark.
    float Input(const Cell& cell) const {
        const float live = cell.temperatures[reading].load(std::memory_order_acquire);
        return cell.changedInPass.load(std::memory_order_acquire) == id ? cell.atQueue.load(std::memory_order_relaxed)
                                                                        : live;
    }

    /// Only cells that existed when the pass was queued count.
    const Cell* Neighbour(const Cell& cell, std::size_t side) const {
        const std::int32_t neighbour = cell.neighbours[side].load(std::memory_order_relaxed);
        return neighbour >= 0 && neighbour < count ? &At(neighbour) : nullptr;
    }

    /// One cell's next temperature: the mean of itself and its four neighbours, absent ones reading as the air. A
    /// cell far from the air around it first seeds the neighbours that it lacks, once in its life.
    float Average(std::int32_t index, const Cell& cell) {
        const float own = Input(cell);
        std::array<float, 4> around{};
        std::array<bool, 4> present{};
        for (std::size_t side = 0; side < around.size(); ++side) {
            const Cell* neighbour = Neighbour(cell, side);
            present[side] = neighbour != nullptr;
            around[side] = neighbour && neighbour->canTransferTemperature ? Input(*neighbour) : ambient;
        }

        const bool inside = bounds && bounds->Contains(Vec2(cell.key));
        if (cell.canCreateNeighbours.load(std::memory_order_relaxed) && inside &&
            std::abs(ClampForSeeding(own) - ClampForSeeding(ambient)) > kSeedingDifference) {
            const std::array<Vec2i, 4> sides = Neighbours(cell.key, gridSize);
            for (std::size_t side = 0; side < sides.size(); ++side) {
                if (present[side] ||
                    std::abs(ClampForSeeding(around[side]) - ClampForSeeding(own)) <= kSeedingDifference) {
                    continue;
                }
                seeds.push_back({index, sides[side]});
            }
        }
        double sum = own;
        for (const float temperature : around) sum += temperature;
        return static_cast<float>(sum / 5.0);
    }

    void Run() {
        const int writing = 1 - reading;
        for (std::int32_t index = 0; index < count; ++index) {
            Cell& cell = At(index);
            cell.temperatures[writing].store(Average(index, cell), std::memory_order_relaxed);
        }
        ended.store(true, std::memory_order_release);
    }
};

void WorldTemperature::Air::Write(Cell& cell, float temperature) {
    if (pass && cell.index < pass->count && cell.changedInPass.load(std::memory_order_relaxed) != pass->id) {
        cell.atQueue.store(Read(cell), std::memory_order_relaxed);
        cell.changedInPass.store(pass->id, std::memory_order_release);
        changed.push_back(cell.index);
    }
    cell.temperatures[reading].store(temperature, std::memory_order_release);
}

void WorldTemperature::Air::Queue(std::shared_ptr<Air> self, float ambient, std::optional<Box> bounds) {
    auto next = std::make_shared<Pass>();
    next->chunks = chunks;
    next->count = count;
    next->reading = reading;
    next->id = ++lastPassId;
    next->ambient = ambient;
    next->bounds = bounds;
    next->gridSize = gridSize;
    pass = next;
    // A pass that fails stays open, so no further one is queued in this scene; the failure is logged.
    Workers::Start([self = std::move(self), next] { next->Run(); });
}

void WorldTemperature::Air::TakeOver() {
    const std::shared_ptr<Pass> ended = std::exchange(pass, nullptr);
    const int next = 1 - reading;
    for (const std::int32_t index : changed) {
        if (index >= ended->count) continue;
        Cell& cell = At(index);
        const float exchanged =
            cell.temperatures[reading].load(std::memory_order_relaxed) - cell.atQueue.load(std::memory_order_relaxed);
        cell.temperatures[next].store(cell.temperatures[next].load(std::memory_order_relaxed) + exchanged,
                                      std::memory_order_relaxed);
    }
    changed.clear();
    // Cells made while the pass ran were not in it.
    for (std::int32_t index = ended->count; index < count; ++index) {
        Cell& cell = At(index);
        cell.temperatures[next].store(cell.temperatures[reading].load(std::memory_order_relaxed),
                                      std::memory_order_relaxed);
    }
    reading = next;
    for (const Pass::Seed& seed : ended->seeds) {
        At(seed.cell).canCreateNeighbours.store(false, std::memory_order_relaxed);
        Add(seed.key, ended->ambient);
    }
}

WorldTemperature::Cell::Cell() {
    for (std::atomic<std::int32_t>& neighbour : neighbours) neighbour.store(-1, std::memory_order_relaxed);
}

WorldTemperature::WorldTemperature() : _air(std::make_shared<Air>()) {}
WorldTemperature::~WorldTemperature() = default;

void WorldTemperature::Describe(TypeBuilder<WorldTemperature>& type) {
    type.Field("objectToAirTransferRate", &WorldTemperature::objectToAirTransferRate);
    type.Field("airToObjectTransferRate", &WorldTemperature::airToObjectTransferRate);
    type.Field("ambientTemperatureTransferRate", &WorldTemperature::ambientTemperatureTransferRate);
    type.Field("gridSize", &WorldTemperature::gridSize);
    type.Property("CellCount", &WorldTemperature::CellCount);
}

void WorldTemperature::OnStep() {
    // The step never waits: a pass that has not ended is looked at again at the next.
    if (_air->pass && _air->pass->ended.load(std::memory_order_acquire)) _air->TakeOver();
    if (!PreferencesManager::Current().ambientTemperatureTransfer || _air->pass) return;

    std::optional<Box> bounds;
    if (const LevelSettings* settings = LevelSettings::instance; settings && settings->bounds) {
        bounds = settings->bounds->boundingBox;
    }
    _air->Queue(_air, PhysicalBeh::AmbientTemperature(), bounds);
}

bool WorldTemperature::IsDiffusing() const {
    return _air->pass != nullptr;
}

void WorldTemperature::TransferHeat(PhysicalBeh& object) {
    if (!object.simulateTemperature) return;
    const SpriteRenderer* renderer = object.spriteRenderer;
    if (!renderer) return;
    const Box bounds = renderer->WorldBounds();
    const Vec2 size = bounds.Size();
    const float width = std::min(size.x, kMaxSamplesPerSide);
    const float height = std::min(size.y, kMaxSamplesPerSide);
    const int columns = static_cast<int>(std::ceil(width));
    const int rows = static_cast<int>(std::ceil(height));
    if (columns <= 0 || rows <= 0) return;
    const float multiplier = 1.0f / static_cast<float>(columns * rows);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const Vec2 sample{bounds.center.x + static_cast<float>(i) - width / 2,
                              bounds.center.y + static_cast<float>(j) - height / 2};
            Transfer(object, CellAt(WorldToGridPoint(sample.x, sample.y)), multiplier);
        }
    }
}

void WorldTemperature::Transfer(PhysicalBeh& object, Cell& cell, float multiplier) {
    if (!object.simulateTemperature) return;
    const float own = object.temperature;
    const float air = Get(cell);
    const float capacity = object.GetHeatCapacity();
    const float toObject = std::clamp(airToObjectTransferRate / capacity * multiplier, 0.0f, 1.0f);
    object.temperature = own + (air - own) * toObject;
    const float toAir = std::clamp(capacity * objectToAirTransferRate * multiplier, 0.0f, 1.0f);
    ForceSet(cell, air + (own - air) * toAir);
}

float WorldTemperature::GetTemperatureAt(int x, int y) const {
    const Cell* cell = _air->Find({x, y});
    return cell && cell->canTransferTemperature ? Get(*cell) : PhysicalBeh::AmbientTemperature();
}

float WorldTemperature::GetTemperatureAtPoint(Vec2 worldPoint) const {
    const Vec2i key = WorldToGridPoint(worldPoint.x, worldPoint.y);
    return GetTemperatureAt(key.x, key.y);
}

WorldTemperature::Cell& WorldTemperature::CellAt(Vec2i key) {
    if (_air->count == 0) _air->gridSize = std::max(1, gridSize);
    return _air->Add(key, PhysicalBeh::AmbientTemperature());
}

float WorldTemperature::Get(const Cell& cell) const {
    return _air->Read(cell);
}

void WorldTemperature::ForceSet(Cell& cell, float temperature) {
    _air->Write(cell, temperature);
}

int WorldTemperature::CellCount() const {
    return _air->count;
}

Vec2i WorldTemperature::WorldToGridPoint(float x, float y) const {
    const int size = std::max(1, gridSize);
    const auto snap = [size](float value) {
        // Halves go to the even neighbour.
        return size * static_cast<int>(std::nearbyint(value / static_cast<float>(size)));
    };
    return {snap(x), snap(y)};
}

void WorldTemperature::ComputeBlockedCellPositions() {
    Log::Info("Computing blocked ambient temperature cell positions...");
    const World* world = World::main;
    const CameraController* camera = world ? world->cameraController.Get() : nullptr;
    _air->blocked.clear();
    if (!camera) return;
    const Box bounds = camera->boundingBox;
    Utils::DrawLine(bounds.Min(), bounds.Max(), Color{0, 1, 1, 1}, kBlockedScanSeconds);
    const float size = static_cast<float>(std::max(1, gridSize));
    const int fromX = static_cast<int>(std::floor(bounds.Min().x / size) * size);
    const int toX = static_cast<int>(std::ceil(bounds.Max().x / size) * size);
    const int fromY = static_cast<int>(std::floor(bounds.Min().y / size) * size);
    const int toY = static_cast<int>(std::ceil(bounds.Max().y / size) * size);
    for (int i = fromX; i < toX; ++i) {
        for (int j = fromY; j < toY; ++j) {
            const Vec2 point{static_cast<float>(i), static_cast<float>(j)};
            for (const Ref<Collider>& collider : Physics::FindAtPoint(point)) {
                if (collider && collider->Owner().Layer() == GameLayers::kWalls) {
                    _air->blocked.insert(Pack({i, j}));
                    break;
                }
            }
        }
    }
}

bool WorldTemperature::IsInsideWorldWall(Vec2i point) const {
    return _air->blocked.contains(Pack(point));
}

} // namespace yard
