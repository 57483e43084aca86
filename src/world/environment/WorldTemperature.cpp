#include "world/environment/WorldTemperature.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <shared_mutex>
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

float ClampForSeeding(float temperature) {
    return std::clamp(temperature, -kSeedingClamp, kSeedingClamp);
}

} // namespace

/// The cells, shared by the main thread and the pass. Cells never move or go away, so a pointer to one stays good for
/// as long as the Air lives; the lock guards only the index of them.
struct WorldTemperature::Air {
    struct Pass;

    mutable std::shared_mutex mutex;
    std::deque<Cell> storage;
    std::unordered_map<std::uint64_t, Cell*> cells;
    std::unordered_set<std::uint64_t> blocked;
    int gridSize = 1;
    /// The pass under way, if any.
    std::shared_ptr<Pass> pass;

    Cell* Find(Vec2i key) const {
        const std::shared_lock lock(mutex);
        const auto found = cells.find(Pack(key));
        return found == cells.end() ? nullptr : found->second;
    }
    /// An insertion under a key that is taken leaves the cell there.
    Cell& Add(Vec2i key, float temperature) {
        const std::unique_lock lock(mutex);
        auto [entry, added] = cells.try_emplace(Pack(key), nullptr);
        if (added) entry->second = &storage.emplace_back(temperature);
        return *entry->second;
    }
    std::vector<std::pair<Vec2i, Cell*>> Snapshot() const {
        const std::shared_lock lock(mutex);
        std::vector<std::pair<Vec2i, Cell*>> all;
        all.reserve(cells.size());
        for (const auto& [packed, cell] : cells) {
            all.emplace_back(Vec2i(static_cast<std::int32_t>(packed >> 32), static_cast<std::int32_t>(packed)), cell);
        }
        return all;
    }
    float TemperatureAt(Vec2i key, float ambient) const {
        const Cell* cell = Find(key);
        return cell && cell->canTransferTemperature ? cell->Get() : ambient;
    }

    /// What a pass starts from: every cell's temperature at the step that queued it.
    struct Input {
        Vec2i key;
        Cell* cell;
        float temperature;
        bool canCreateNeighbours;
    };
    struct Output {
        float temperature = 0;
        /// The neighbours that this cell seeds, once in its life.
        std::vector<Vec2i> seeded;
    };
    /// One pass of diffusion. The worker reads only the pass's own copy of the air and writes only its outputs, and
    /// the main thread takes the outputs over at a step of its own choosing, so a run repeats exactly.
    struct Pass {
        std::vector<Input> inputs;
        std::unordered_map<std::uint64_t, float> temperatures;
        std::vector<Output> outputs;
        float ambient = 0;
        std::optional<Box> bounds;
        int gridSize = 1;

        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;

        float TemperatureAt(Vec2i key) const {
            const auto found = temperatures.find(Pack(key));
            return found == temperatures.end() ? ambient : found->second;
        }

        /// One cell's next temperature: the mean of itself and its four neighbours. A cell far from the air around
        /// it first seeds the neighbours that it lacks.
        Output Average(const Input& input) const {
            Output output;
            const float own = input.temperature;
            const Vec2i key = input.key;
            const std::array<Vec2i, 4> neighbours{key + Vec2i(-gridSize, 0), key + Vec2i(gridSize, 0),
                                                  key + Vec2i(0, gridSize), key + Vec2i(0, -gridSize)};
            std::array<float, 4> around{};
            for (std::size_t i = 0; i < neighbours.size(); ++i) around[i] = TemperatureAt(neighbours[i]);

            const bool inside = bounds && bounds->Contains(Vec2(key));
            if (input.canCreateNeighbours && inside &&
                std::abs(ClampForSeeding(own) - ClampForSeeding(ambient)) > kSeedingDifference) {
                for (std::size_t i = 0; i < neighbours.size(); ++i) {
                    if (std::abs(ClampForSeeding(around[i]) - ClampForSeeding(own)) <= kSeedingDifference) continue;
                    if (temperatures.contains(Pack(neighbours[i]))) continue;
                    output.seeded.push_back(neighbours[i]);
                }
            }
            double sum = own;
            for (const float temperature : around) sum += temperature;
            output.temperature = static_cast<float>(sum / 5.0);
            return output;
        }

        void Run() {
            outputs.reserve(inputs.size());
            for (const Input& input : inputs) outputs.push_back(Average(input));
            const std::lock_guard lock(mutex);
            done = true;
            finished.notify_all();
        }

        void Wait() {
            std::unique_lock lock(mutex);
            finished.wait(lock, [this] { return done; });
        }
    };

    std::shared_ptr<Pass> StartPass(float ambient, std::optional<Box> bounds) {
        auto pass = std::make_shared<Pass>();
        pass->ambient = ambient;
        pass->bounds = bounds;
        pass->gridSize = gridSize;
        for (const auto& [key, cell] : Snapshot()) {
            const float temperature = cell->Get();
            pass->inputs.push_back({key, cell, temperature, cell->canCreateNeighbours.load(std::memory_order_relaxed)});
            if (cell->canTransferTemperature) pass->temperatures.emplace(Pack(key), temperature);
        }
        Workers::Start([pass] { pass->Run(); });
        return pass;
    }

    /// Takes a finished pass over. What objects gave to or took from a cell while the pass ran is kept on top.
    void Finish(Pass& pass) {
        pass.Wait();
        for (std::size_t i = 0; i < pass.inputs.size(); ++i) {
            const Input& input = pass.inputs[i];
            const Output& output = pass.outputs[i];
            const float exchanged = input.cell->Get() - input.temperature;
            input.cell->Set(output.temperature + exchanged);
            input.cell->Sync();
            if (output.seeded.empty()) continue;
            input.cell->canCreateNeighbours.store(false, std::memory_order_relaxed);
            for (const Vec2i& neighbour : output.seeded) Add(neighbour, pass.ambient);
        }
    }
};

void WorldTemperature::Cell::ForceSet(float temperature) {
    readTemperature.store(temperature, std::memory_order_relaxed);
    writeTemperature.store(temperature, std::memory_order_relaxed);
}

void WorldTemperature::Cell::Sync() {
    readTemperature.store(writeTemperature.load(std::memory_order_relaxed), std::memory_order_relaxed);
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
    if (!PreferencesManager::Current().ambientTemperatureTransfer) return;
    // One pass a step: the last one is taken over before the next starts, however long the worker took.
    if (const std::shared_ptr<Air::Pass> last = std::exchange(_air->pass, nullptr)) _air->Finish(*last);
    _air->gridSize = std::max(1, gridSize);

    std::optional<Box> bounds;
    if (const LevelSettings* settings = LevelSettings::instance; settings && settings->bounds) {
        bounds = settings->bounds->boundingBox;
    }
    _air->pass = _air->StartPass(PhysicalBeh::AmbientTemperature(), bounds);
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

void WorldTemperature::Transfer(PhysicalBeh& object, Cell& cell, float multiplier) const {
    if (!object.simulateTemperature) return;
    const float own = object.temperature;
    const float air = cell.Get();
    const float capacity = object.GetHeatCapacity();
    const float toObject = std::clamp(airToObjectTransferRate / capacity * multiplier, 0.0f, 1.0f);
    object.temperature = own + (air - own) * toObject;
    const float toAir = std::clamp(capacity * objectToAirTransferRate * multiplier, 0.0f, 1.0f);
    cell.ForceSet(air + (own - air) * toAir);
}

float WorldTemperature::GetTemperatureAt(int x, int y) const {
    return _air->TemperatureAt({x, y}, PhysicalBeh::AmbientTemperature());
}

float WorldTemperature::GetTemperatureAtPoint(Vec2 worldPoint) const {
    const Vec2i key = WorldToGridPoint(worldPoint.x, worldPoint.y);
    return GetTemperatureAt(key.x, key.y);
}

WorldTemperature::Cell& WorldTemperature::CellAt(Vec2i key) {
    if (Cell* existing = _air->Find(key)) return *existing;
    return _air->Add(key, PhysicalBeh::AmbientTemperature());
}

int WorldTemperature::CellCount() const {
    const std::shared_lock lock(_air->mutex);
    return static_cast<int>(_air->cells.size());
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
    const std::unique_lock lock(_air->mutex);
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
    const std::shared_lock lock(_air->mutex);
    return _air->blocked.contains(Pack(point));
}

} // namespace yard
