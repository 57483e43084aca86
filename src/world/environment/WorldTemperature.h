#pragma once

#include <atomic>
#include <memory>

#include "engine/scene/SceneObject.h"

namespace yard {

class PhysicalBeh;

/// The air of the map as a sparse grid of temperatures. Objects exchange heat with the cells that they cover, and a
/// worker spreads it between cells. All of it rests while the preference for ambient heat transfer is off.
///
/// A cell's key is the multiple of `gridSize` that is nearest to its points.
class WorldTemperature final : public Component {
public:
    /// Shared by both threads without a lock: an exchange that lands in the middle of a pass may be lost.
    struct Cell {
        std::atomic<float> readTemperature;
        /// What the running pass has computed.
        std::atomic<float> writeTemperature;
        std::atomic<bool> canCreateNeighbours = true;
        const bool canTransferTemperature = true;

        explicit Cell(float temperature) : readTemperature(temperature), writeTemperature(temperature) {}
        float Get() const { return readTemperature.load(std::memory_order_relaxed); }
        void Set(float temperature) { writeTemperature.store(temperature, std::memory_order_relaxed); }
        void ForceSet(float temperature);
        void Sync();
    };

    static inline Ref<WorldTemperature> instance;

    float objectToAirTransferRate = 0.002f;
    float airToObjectTransferRate = 0.002f;
    float ambientTemperatureTransferRate = 0.002f;
    int gridSize = 1;

    WorldTemperature();
    ~WorldTemperature() override;
    static void Describe(TypeBuilder<WorldTemperature>& type);

    /// One step's exchange between an object and the cells under its sprite.
    void TransferHeat(PhysicalBeh& object);
    void Transfer(PhysicalBeh& object, Cell& cell, float multiplier) const;

    /// By key; the ambient temperature where there is no cell.
    float GetTemperatureAt(int x, int y) const;
    float GetTemperatureAtPoint(Vec2 worldPoint) const;
    /// Made at the ambient temperature if need be.
    Cell& CellAt(Vec2i key);
    int CellCount() const;
    Vec2i WorldToGridPoint(float x, float y) const;
    static Vec2 GridToWorldPoint(int x, int y) { return {x, y}; }

    /// Notes which points within the camera's bounds lie in walls.
    void ComputeBlockedCellPositions();
    bool IsInsideWorldWall(Vec2i point) const;

private:
    /// All that a pass touches; the pass keeps it alive, so the scene may end under it.
    struct Air;

    void OnCreate() override { instance = this; }
    void OnStep() override;

    std::shared_ptr<Air> _air;
};

} // namespace yard
