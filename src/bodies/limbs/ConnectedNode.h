#pragma once

#include <cstdint>
#include <vector>

#include "engine/inject/ILoopEntry.h"
#include "engine/scene/Component.h"
#include "world/Messages.h"

namespace yard {

/// A limb in the graph of the joints that still hold its body together.
class ConnectedNode final : public Component, public Messages::IOnBeforeSerialise {
public:
    static constexpr int kRootValue = 1000000;

    bool isRoot = false;
    /// An entry becomes null when its edge is cut.
    std::vector<Ref<ConnectedNode>> connections;
    /// The saved form: which of `connections` were still there.
    std::vector<bool> serialisableConnectedNodes;
    bool shouldLoadSerialisableConnections = false;

    static void Describe(TypeBuilder<ConnectedNode>& type);
    ~ConnectedNode() override;

    /// A cut shows from the next frame on.
    bool IsConnectedToRoot() const { return _isConnectedToRoot; }
    /// kRootValue less the hops to the nearest root; 0 when there is no way there.
    int Value() const { return _value; }

    bool IsConnectedTo(const ConnectedNode* other) const;
    void DisconnectFrom(ConnectedNode& other);
    void DisconnectFromEverything();
    /// Forgets the other node, which still knows this one.
    void SetToNull(const ConnectedNode& other);
    void ResetValue();
    void RootPropagation();
    void OnBeforeSerialise() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Propagate();

    int _value = 0;
    bool _isConnectedToRoot = true;
};

/// Finds out, once a frame, which nodes can still reach a root. The walk is repeated only after a node came, went or
/// lost an edge: until then it would find what it found last time.
class ConnectedNodesController final : public ILoopEntry {
public:
    static std::vector<Ref<ConnectedNode>>& Nodes();
    static void MarkChanged() {
        Changed() = true;
        ++_version;
    }
    /// Rises whenever a node comes or goes, an edge is cut, or the walk finds anew which nodes reach a root. Until it
    /// rises, what was read of the graph (an edge, or whether a node reaches a root) still holds.
    static std::uint64_t Version() { return _version; }

    void Tick() override;

private:
    static bool& Changed();

    static inline std::uint64_t _version = 1;
};

} // namespace yard
