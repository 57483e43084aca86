/*
 * Keeps a graph of limbs and works out which of them still reach a root. Nodes join the shared
 * list when created and leave it when destroyed, and both of these, like a cut, mark the graph as
 * changed. The controller's next Tick then resets the values and lets each root spread its own
 * outwards. Until that Tick the nodes give their old answers. Code that writes isRoot or
 * connections directly has to call MarkChanged itself, or no new walk takes place.
 */
#include "bodies/limbs/ConnectedNode.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace yard {

void ConnectedNode::Describe(TypeBuilder<ConnectedNode>& type) {
    type.Field("isRoot", &ConnectedNode::isRoot);
    type.Field("connections", &ConnectedNode::connections);
    type.Field("serialisableConnectedNodes", &ConnectedNode::serialisableConnectedNodes);
    type.Field("shouldLoadSerialisableConnections", &ConnectedNode::shouldLoadSerialisableConnections);
    type.Property("IsConnectedToRoot", &ConnectedNode::IsConnectedToRoot);
    type.Property("Value", &ConnectedNode::Value);
    type.Method(Messages::kOnBeforeSerialise, &ConnectedNode::OnBeforeSerialise);
}

ConnectedNode::~ConnectedNode() {
    // Whatever held an edge to it now holds a null one, also where it never had the chance to say so.
    ConnectedNodesController::MarkChanged();
}

void ConnectedNode::OnCreate() {
    ConnectedNodesController::Nodes().emplace_back(this);
    ConnectedNodesController::MarkChanged();
}

void ConnectedNode::OnStart() {
    if (!shouldLoadSerialisableConnections) return;
    // The shorter list sets the bound, so a connection without a saved flag stays as it is.
    const std::size_t count = std::min(connections.size(), serialisableConnectedNodes.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!serialisableConnectedNodes[i]) connections[i] = nullptr;
    }
    ConnectedNodesController::MarkChanged();
}

void ConnectedNode::OnDestroy() {
    DisconnectFromEverything();
    std::erase(ConnectedNodesController::Nodes(), Ref<ConnectedNode>(this));
    ConnectedNodesController::MarkChanged();
}

bool ConnectedNode::IsConnectedTo(const ConnectedNode* other) const {
    if (!other) return false;
    return std::ranges::any_of(connections, [&](const Ref<ConnectedNode>& node) { return node.Get() == other; });
}

void ConnectedNode::DisconnectFrom(ConnectedNode& other) {
    other.SetToNull(*this);
    SetToNull(other);
}

void ConnectedNode::DisconnectFromEverything() {
    // The neighbours are told first, while the entries still name them. Entries are nulled and not
    // erased, so the flags saved by index keep matching.
    for (const Ref<ConnectedNode>& node : connections) {
        if (ConnectedNode* neighbour = node.Get()) neighbour->SetToNull(*this);
    }
    for (Ref<ConnectedNode>& node : connections) node = nullptr;
    ConnectedNodesController::MarkChanged();
}

void ConnectedNode::SetToNull(const ConnectedNode& other) {
    const auto found =
        std::ranges::find_if(connections, [&](const Ref<ConnectedNode>& node) { return node.Get() == &other; });
    if (found == connections.end()) return;
    *found = nullptr;
    ConnectedNodesController::MarkChanged();
}

void ConnectedNode::ResetValue() {
    _isConnectedToRoot = false;
    _value = isRoot ? kRootValue : 0;
}

void ConnectedNode::RootPropagation() {
    if (isRoot) Propagate();
}

void ConnectedNode::Propagate() {
    _isConnectedToRoot = isRoot || _value > 0;
    // A neighbour is visited again whenever a shorter way to it turns up, so the order of the walk does not matter.
    for (std::size_t i = 0; i < connections.size(); ++i) {
        ConnectedNode* neighbour = connections[i].Get();
        // From a root at 1000000 its neighbour gets 999999 and the node after that 999998. A node
        // is entered only when its value rises, and no value exceeds a root's, so the recursion
        // ends even in a ring.
        if (!neighbour || neighbour->_value >= _value - 1) continue;
        neighbour->_value = _value - 1;
        neighbour->Propagate();
    }
}

void ConnectedNode::OnBeforeSerialise() {
    // Saved along with the flags, it makes OnStart apply them after a load.
    shouldLoadSerialisableConnections = true;
    serialisableConnectedNodes.resize(connections.size());
    for (std::size_t i = 0; i < connections.size(); ++i)
        serialisableConnectedNodes[i] = connections[i].Get() != nullptr;
}

std::vector<Ref<ConnectedNode>>& ConnectedNodesController::Nodes() {
    static std::vector<Ref<ConnectedNode>> nodes;
    return nodes;
}

bool& ConnectedNodesController::Changed() {
    static bool changed = true;
    return changed;
}

void ConnectedNodesController::Tick() {
    if (!std::exchange(Changed(), false)) return;
    auto& nodes = Nodes();
    // All nodes are reset before the first root spreads. In a single loop, a later reset would
    // wipe out values already handed on.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (ConnectedNode* node = nodes[i].Get()) node->ResetValue();
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (ConnectedNode* node = nodes[i].Get()) node->RootPropagation();
    }
    // MarkChanged raised the version at the cut, but the answers about roots change only here, so
    // whoever read them in between needs this second rise.
    ++_version;
}

} // namespace yard
