/*
 * Builds small graphs of linked nodes, ticks a controller over them and checks which nodes reach a
 * root and by how few hops. A node's value starts at kRootValue in a root, falls by one per hop
 * and is 0 where no root reaches. The parameterised cases vary the shape of the graph, while the
 * later tests follow one pair of nodes through repeated ticks, a destroyed neighbour and a save.
 * The bodies types are registered before the first component is added.
 */
#include <gtest/gtest.h>

#include <map>

#include "bodies/BodiesTypes.h"
#include "bodies/limbs/ConnectedNode.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "world/Messages.h"

namespace yard {
namespace {

struct GraphCase {
    const char* name;
    /// Directed neighbour lists; the names in `roots` anchor the graph.
    std::vector<std::pair<std::string, std::string>> edges;
    std::vector<std::string> roots;
    /// Cut both ways before the tick.
    std::vector<std::pair<std::string, std::string>> cuts;
    // Checked after the tick, and only for the names listed: TwoRoots, for instance, gives no
    // entry for its two roots.
    std::map<std::string, int> hops; ///< -1: unreachable.
};

class ConnectedNodeTest : public EngineTest, public ::testing::WithParamInterface<GraphCase> {
protected:
    ConnectedNodeTest() { RegisterBodiesTypes(TypeRegistry::Global()); }

    // Makes the node on first mention and returns the same one afterwards, so edges may name nodes
    // in any order. A name that appears only in `hops` would get a fresh node after the tick, one
    // the walk has not seen.
    ConnectedNode& Node(const std::string& name) {
        auto found = _nodes.find(name);
        if (found != _nodes.end()) return *found->second;
        ConnectedNode& node = SceneObject::Create(name).AddComponent<ConnectedNode>();
        return *(_nodes[name] = &node);
    }

    std::map<std::string, ConnectedNode*> _nodes;
};

TEST_P(ConnectedNodeTest, EachNodeKnowsItsShortestWayToARoot) {
    const GraphCase& graph = GetParam();
    // Each pair adds one direction only, so a two-way link has to be listed twice.
    for (const auto& [from, to] : graph.edges) Node(from).connections.emplace_back(&Node(to));
    for (const std::string& root : graph.roots) Node(root).isRoot = true;
    // Until a tick has run, a node counts as connected, even one like "b" in OneSided that the
    // tick then finds unreachable.
    for (const auto& [name, node] : _nodes) EXPECT_TRUE(node->IsConnectedToRoot()) << "before any tick: " << name;
    for (const auto& [a, b] : graph.cuts) Node(a).DisconnectFrom(Node(b));

    ConnectedNodesController().Tick();

    for (const auto& [name, hops] : graph.hops) {
        EXPECT_EQ(Node(name).IsConnectedToRoot(), hops >= 0) << name;
        // With "b" two hops from "r" in Chain, the expected value is kRootValue - 2.
        EXPECT_EQ(Node(name).Value(), hops >= 0 ? ConnectedNode::kRootValue - hops : 0) << name;
    }
}

// In TwoRoots "c" is three hops from "r" but one from "s", and the nearer root must win. In
// OneSided "b" lists "r" but "r" does not list "b", so the link does not carry the connection to
// "b". In ShortcutFoundLate "c" is reachable in three hops through "a" and "b", and the direct
// edge, listed last, must still bring it to one. The closing lambda turns the case name into the
// test's suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Graphs, ConnectedNodeTest,
    ::testing::Values(
        GraphCase{"Chain", {{"r", "a"}, {"a", "r"}, {"a", "b"}, {"b", "a"}}, {"r"}, {}, {{"r", 0}, {"a", 1}, {"b", 2}}},
        GraphCase{"Cut",
                  {{"r", "a"}, {"a", "r"}, {"a", "b"}, {"b", "a"}},
                  {"r"},
                  {{"a", "b"}},
                  {{"r", 0}, {"a", 1}, {"b", -1}}},
        GraphCase{"TwoRoots",
                  {{"r", "a"}, {"a", "b"}, {"b", "c"}, {"c", "s"}, {"s", "c"}, {"c", "b"}, {"b", "a"}, {"a", "r"}},
                  {"r", "s"},
                  {},
                  {{"a", 1}, {"b", 2}, {"c", 1}}},
        GraphCase{"OneSided", {{"r", "a"}, {"b", "r"}}, {"r"}, {}, {{"a", 1}, {"b", -1}}},
        GraphCase{"ShortcutFoundLate",
                  {{"r", "a"}, {"a", "b"}, {"b", "c"}, {"r", "c"}},
                  {"r"},
                  {},
                  {{"a", 1}, {"b", 2}, {"c", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ACutAfterAWalkShowsInTheNextAndAQuietFrameKeepsWhatWasFound) {
    RegisterBodiesTypes(TypeRegistry::Global());
    auto& root = SceneObject::Create("root").AddComponent<ConnectedNode>();
    auto& node = SceneObject::Create("limb").AddComponent<ConnectedNode>();
    root.isRoot = true;
    root.connections = {&node};
    node.connections = {&root};
    ConnectedNodesController controller;
    controller.Tick();
    // Nothing changed since the first tick, so this one must leave the values standing.
    controller.Tick();
    EXPECT_EQ(node.Value(), ConnectedNode::kRootValue - 1);

    // The same controller is kept on purpose: it has already walked this graph and must notice the
    // cut.
    node.DisconnectFrom(root);
    controller.Tick();

    EXPECT_FALSE(node.IsConnectedToRoot());
    EXPECT_EQ(node.Value(), 0);
    EXPECT_TRUE(root.IsConnectedToRoot());
}

TEST_F(EngineTest, ADestroyedNeighbourIsForgottenByBothSides) {
    RegisterBodiesTypes(TypeRegistry::Global());
    auto& root = SceneObject::Create("root").AddComponent<ConnectedNode>();
    SceneObject& limb = SceneObject::Create("limb");
    auto& node = limb.AddComponent<ConnectedNode>();
    root.isRoot = true;
    root.connections = {&node};
    node.connections = {&root};

    Destroy(&limb);
    // The destruction takes effect while frames run, so `limb` and `node` are not touched from
    // here on.
    RunFrames();
    ConnectedNodesController().Tick();

    // The slot stays in the list and becomes null, which keeps the positions of the other edges.
    EXPECT_EQ(root.connections.front(), nullptr);
    EXPECT_TRUE(root.IsConnectedToRoot());
}

TEST_F(EngineTest, ASavedNodeRemembersWhichEdgesWereGoneAndCutsThemWhenItComesBack) {
    RegisterBodiesTypes(TypeRegistry::Global());
    auto& root = SceneObject::Create("root").AddComponent<ConnectedNode>();
    auto& arm = SceneObject::Create("arm").AddComponent<ConnectedNode>();
    SceneObject& leg = SceneObject::Create("leg");
    root.connections = {&arm, &leg.AddComponent<ConnectedNode>()};
    Destroy(&leg);
    RunFrames();
    // Saving writes one flag per slot in the order of the connections: true for the arm, false for
    // the destroyed leg.
    root.Owner().Send(Messages::kOnBeforeSerialise);
    EXPECT_TRUE(root.shouldLoadSerialisableConnections);
    EXPECT_EQ(root.serialisableConnectedNodes, (std::vector<bool>{true, false}));

    // Loaded again, its edges are whole until the saved flags say otherwise.
    auto& other = SceneObject::Create("other leg").AddComponent<ConnectedNode>();
    // The callback sets the edges and flags as the component is added, before the frames that
    // apply them. Since `other` is alive throughout, its slot can become null only through the
    // saved false.
    auto& loaded = SceneObject::Create("loaded").AddComponent<ConnectedNode>([&](ConnectedNode& node) {
        node.connections = {&arm, &other};
        node.serialisableConnectedNodes = root.serialisableConnectedNodes;
        node.shouldLoadSerialisableConnections = true;
    });
    RunFrames();
    EXPECT_EQ(loaded.connections[0], &arm);
    EXPECT_EQ(loaded.connections[1], nullptr);
}

} // namespace
} // namespace yard
