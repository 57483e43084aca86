#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/scene/SceneObject.h"

namespace yard {

class PhysicalBeh;

/// The air of the map as a sparse grid of temperatures. Objects exchange heat with the cells that they cover, and a
/// worker spreads it between cells. All of it rests while the preference for ambient heat transfer is off.
///
/// A cell's key is the multiple of `gridSize` that is nearest to its points. Cells are never removed: the grid only
/// grows while the scene lives.
///
/// The main thread only queues a pass and, at the first step after it has ended, takes its result over; so passes
/// come less often as the grid grows, and a step never waits for one. A pass computes every cell from the
/// temperatures of the step that queued it, and what objects gave to or took from a cell while it ran is kept on top
/// of its result.
class WorldTemperature final : public Component {
public:
    /// One square of air. Only the grid reads and writes its temperatures, through the calls below.
    struct Cell {
        Vec2i key;
        std::int32_t index = 0;
        /// The temperature that everybody reads, and the one that the running pass computes. Which is which turns
        /// over at each pass taken over.
        std::array<std::atomic<float>, 2> temperatures;
        /// The temperature that the open pass started from, once an object has changed the cell under it.
        std::atomic<float> atQueue = 0;
        std::atomic<std::uint32_t> changedInPass = 0;
        /// Cleared the first time the cell seeds a neighbour.
        std::atomic<bool> canCreateNeighbours = true;
        bool canTransferTemperature = true;
        /// Left, right, up, down, by index; -1 where there is none yet.
        std::array<std::atomic<std::int32_t>, 4> neighbours;

        Cell();
    };

    static inline Ref<WorldTemperature> instance;

    float objectToAirTransferRate = 0.002f;
    float airToObjectTransferRate = 0.002f;
    float ambientTemperatureTransferRate = 0.002f;
    /// Taken when the first cell is made; cells keep their neighbours by it.
    int gridSize = 1;

    WorldTemperature();
    ~WorldTemperature() override;
    static void Describe(TypeBuilder<WorldTemperature>& type);

    /// One step's exchange between an object and the cells under its sprite.
    void TransferHeat(PhysicalBeh& object);
    void Transfer(PhysicalBeh& object, Cell& cell, float multiplier);

    /// By key; the ambient temperature where there is no cell.
    float GetTemperatureAt(int x, int y) const;
    float GetTemperatureAtPoint(Vec2 worldPoint) const;
    /// Made at the ambient temperature if need be.
    Cell& CellAt(Vec2i key);
    float Get(const Cell& cell) const;
    /// Sets the temperature that everybody reads.
    void ForceSet(Cell& cell, float temperature);
    int CellCount() const;
    Vec2i WorldToGridPoint(float x, float y) const;
    static Vec2 GridToWorldPoint(int x, int y) { return {x, y}; }
    /// A pass is queued or running, or has ended and waits to be taken over.
    bool IsDiffusing() const;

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
