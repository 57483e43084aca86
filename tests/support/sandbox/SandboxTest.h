#pragma once

#include "engine/inject/Container.h"
#include "support/EngineTest.h"
#include "support/sandbox/FakePorts.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

/// Runs each test in the sandbox's scene on the default map, whose floor is flat and clear at y = 0 from x = -60 to
/// 60. Sound and the updaters are the real ones; the shell is played by FakePorts.
class SandboxTest : public EngineTest {
public:
    /// The sandbox's services. A fixture may add or replace some after calling this.
    virtual void Configure(ContainerBuilder& builder);

protected:
    void SetUp() override;

    FakePorts& Ports() const { return *_ports; }
    template <class Service>
    Service& Resolve() const {
        return Container::Innermost()->Resolve<Service>();
    }

    /// Replaces the map: "Pool".
    SceneObject& LoadMap(std::string_view name);
    /// Puts a template, "Prefabs/Items/Crate", under "Objects" (a character under "Humans"). It starts with the next
    /// frame.
    SceneObject& Place(std::string_view templatePath, Vec2 position, float degrees = 0, bool mirrored = false);
    /// The same for "Crate", giving its first physical object.
    PhysicalBeh& PlaceItem(std::string_view name, Vec2 position, float degrees = 0, bool mirrored = false);

    /// Writes what a camera there sees to "<name>.png" in the folder that TUMBLEYARD_SCREENSHOTS names. Without that
    /// variable nothing is drawn.
    void Screenshot(std::string_view name, Vec2 center = {0, 2}, float halfHeight = 3);

private:
    std::shared_ptr<FakePorts> _ports = std::make_shared<FakePorts>();
    Ref<SceneObject> _map;
};

} // namespace yard
