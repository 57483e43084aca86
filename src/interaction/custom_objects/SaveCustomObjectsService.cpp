/*
 * Saves a selection of objects and wires as a JSON record with a preview picture, and lists, loads
 * and deletes such records. Saving measures the selection, stores positions relative to its
 * centre, moves the selection to a capture layer for the screenshot, puts the layers back, writes
 * both files and then announces the result on the bus. The record file decides whether a custom
 * object exists: the name check and the listing look at it and not at the preview. Names pass
 * IsValidName before they become part of a path.
 */
#include "interaction/custom_objects/SaveCustomObjectsService.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "bodies/character/Character.h"
#include "devices/wires/ActivatableWire.h"
#include "devices/wires/WireBase.h"
#include "devices/wires/Wires.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/inject/MessageBus.h"
#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "interaction/tools/SelectionTool.h"
#include "world/ports/IFiles.h"
#include "world/ports/IPreviews.h"
#include "world/ports/ISandboxAnalytics.h"

namespace fs = std::filesystem;

namespace yard {

namespace {

constexpr std::string_view kRecordExtension = ".json";
constexpr std::string_view kPreviewExtension = ".png";
/// World units by which a wire's ends may lie outside the group and still be saved.
constexpr float kWireMargin = 5;
/// The smallest side of the preview square, in world units.
constexpr float kMinScaleSize = 0.8f;
/// The preview square grows by this share of its side on every side.
constexpr float kCaptureMargin = 0.1f;
/// The layer that the capture camera shows.
constexpr int kCaptureLayer = 15;
/// Names longer than this (in bytes) are refused, well below what file systems allow.
constexpr std::size_t kMaxNameBytes = 100;

/// The corners of the boxes of a group's colliders.
class GroupBounds {
public:
    void Add(const SceneObject& root) {
        for (const Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
            // A light's beam or a sensor's area is no part of the object's body: it would shift the centre and
            // shrink the object in its preview.
            if (collider->IsTrigger()) continue;
            const Box box = collider->WorldBounds();
            // A collider without a shape (a wire's outline before it is filled) has a box at the origin.
            if (box.extents.x <= 0 && box.extents.y <= 0) continue;
            // Two opposite corners are enough, since the box is aligned to the axes.
            Add(box.Min());
            Add(box.Max());
        }
    }
    void Add(Vec2 corner) {
        // The first corner sets both limits. Starting from the zeros would pull the origin in: the
        // corners (4, 4) and (6, 5) would give a minimum of (0, 0).
        if (!_any) {
            _min = _max = corner;
            _any = true;
        }
        _min = glm::min(_min, corner);
        _max = glm::max(_max, corner);
    }
    bool Any() const { return _any; }
    Vec2 Min() const { return _min; }
    Vec2 Max() const { return _max; }
    Vec2 Center() const { return (_min + _max) * 0.5f; }

private:
    bool _any = false;
    Vec2 _min{0, 0}, _max{0, 0};
};

// Turns "Crate(Clone)" into "Crate", so that the name can be matched with a template's name when
// the group is rebuilt.
std::string TemplateName(const std::string& objectName) {
    return strings::ReplaceAll(objectName, "(Clone)", "");
}

/// Moves what is saved onto the capture layer, and puts back every layer and sorting order on every way out.
class CaptureLayers {
public:
    // Has to be spelled out, because declaring the copy constructor removes the implicit default
    // one. Copies are barred since each would put the layers back on its own.
    CaptureLayers() = default;
    CaptureLayers(const CaptureLayers&) = delete;
    ~CaptureLayers() { Restore(); }

    void AddObject(SceneObject& object) {
        if (auto* sprite = object.GetComponentInChildren<SpriteRenderer>(true)) {
            // Only the first sprite renderer found is flattened to order 0, and its former order
            // is kept for Restore. If the same sprite comes up twice, try_emplace keeps the first
            // value, which is the true one.
            _sortingOrders.try_emplace(Ref<SpriteRenderer>(sprite), sprite->sortingOrder);
            sprite->sortingOrder = 0;
        }
        MoveWithLayeredChildren(object);
    }
    void AddWire(SceneObject& wire) {
        // Unlike an object, a wire moves with all the parts that the walk visits, those on layer 0
        // included.
        wire.Walk(true, [&](SceneObject& part) {
            Move(part);
            return true;
        });
    }
    void Restore() {
        // The references are tested in case something was destroyed since it was recorded.
        // Clearing the maps at the end makes a second call, such as the destructor's after an
        // explicit Restore, do nothing.
        for (const auto& [object, layer] : _layers) {
            if (object) object->SetLayer(layer);
        }
        for (const auto& [sprite, order] : _sortingOrders) {
            if (sprite) sprite->sortingOrder = order;
        }
        _layers.clear();
        _sortingOrders.clear();
    }

private:
    void Move(SceneObject& object) {
        // An object can come up twice, as a selected object and as the child of another. By then
        // it is on the capture layer already, so the first recorded layer must not be overwritten.
        _layers.try_emplace(Ref<SceneObject>(object), object.Layer());
        object.SetLayer(kCaptureLayer);
    }
    /// A child on layer 0 keeps its layer, and so does everything below it.
    void MoveWithLayeredChildren(SceneObject& object) {
        // The object passed in moves whatever its layer is; the test for layer 0 applies to its
        // children.
        Move(object);
        for (Transform* child : object.GetTransform().Children()) {
            if (child->Owner().Layer() != 0) MoveWithLayeredChildren(child->Owner());
        }
    }

    std::map<Ref<SceneObject>, int> _layers;
    std::map<Ref<SpriteRenderer>, int> _sortingOrders;
};

// Gives the points in world space, whichever space the line keeps them in.
std::vector<Vec2> LinePoints(const LineRenderer& line) {
    if (line.useWorldSpace) return line.positions;
    std::vector<Vec2> points;
    for (const Vec2& point : line.positions) points.push_back(line.GetTransform().TransformPoint(point));
    return points;
}

/// The kind of connection that a wire is kept as, and its length.
std::pair<ToolType, float> WireKind(const WireBase* wire) {
    // A null wire is allowed: every cast then gives null and the result is None with length 0. A
    // fixed wire also has length 0, as the length is read from two-way wires alone.
    if (dynamic_cast<const FixedWire*>(wire)) return {ToolType::ToughBindingWireTool, 0};
    if (const auto* twoWay = dynamic_cast<const TwoWayWireBase*>(wire)) {
        const float length = twoWay->currentDistance;
        if (dynamic_cast<const ToughWire*>(wire)) return {ToolType::ToughWireTool, length};
        if (dynamic_cast<const ElasticWire*>(wire)) return {ToolType::ElasticWireTool, length};
        if (dynamic_cast<const ActivatableWire*>(wire)) return {ToolType::ActivatableWireTool, length};
        // The rebuild lays a power wire from two points, so it is kept as one.
        if (dynamic_cast<const PowerElectroWire*>(wire)) return {ToolType::PowerElectroWireTool, length};
    }
    // A wire of another kind is still recorded, but CustomObjectGroup::Connect lays nothing for
    // None.
    return {ToolType::None, 0};
}

// The limits themselves count as outside.
bool InsideSquare(Vec2 point, Vec2 min, Vec2 max) {
    return point.x > min.x && point.y > min.y && point.x < max.x && point.y < max.y;
}

} // namespace

SaveCustomObjectsService::SaveCustomObjectsService(IPreviews& previews, IFiles& files, MessageBus& bus,
                                                   ISandboxAnalytics& analytics)
    : _previews(previews),
      _files(files),
      _bus(bus),
      _analytics(analytics),
      _folder(Engine::Config().dataFolder / kFolderName) {}

void SaveCustomObjectsService::Describe(TypeBuilder<SaveCustomObjectsService>& type) {
    type.Constructor<IPreviews&, IFiles&, MessageBus&, ISandboxAnalytics&>();
}

bool SaveCustomObjectsService::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    // Refuses names made of dots alone, such as "." and "..", which stand for folders in a path.
    if (name.find_first_not_of('.') == std::string_view::npos) return false;
    // Also refused where another system would read them as separators or devices.
    if (name.find_first_of("\\/:") != std::string_view::npos) return false;
    return files::IsPlainName(name);
}

bool SaveCustomObjectsService::TrySaveEngineObjects(Objects objects, Objects wires, const std::string& name) {
    // Comes before the name check, so the selection is cleared even when the save is refused.
    if (SelectionTool::main) SelectionTool::main->ClearSelection();
    if (!IsValidName(name)) {
        Log::Warning("A custom object cannot be named \"{}\"", name);
        return false;
    }

    GroupBounds bounds;
    for (const Ref<SceneObject>& object : objects) {
        if (object) bounds.Add(*object);
    }
    for (const Ref<SceneObject>& wire : wires) {
        if (wire) bounds.Add(*wire);
    }
    // With no usable collider the objects' positions stand in for the bounds. If there are no
    // objects either, the bounds stay at zero and so does the centre.
    if (!bounds.Any()) {
        for (const Ref<SceneObject>& object : objects) {
            if (object) bounds.Add(Vec2(object->GetTransform().Position()));
        }
    }
    // The reference for all saved positions. Corners at (2, 1) and (6, 3) give the centre (4, 2),
    // and an object at (5, 2) is stored at (1, 0).
    const Vec2 center = bounds.Center();

    MajorSavedObject record;
    record.centerPoint = center;
    for (const Ref<SceneObject>& object : objects) {
        // A character gets no entry in the list of objects, though it still counts in the bounds
        // and appears in the preview.
        if (!object || object->GetComponent<Character>()) continue;
        const Transform& transform = object->GetTransform();
        record.listOfObjects.push_back({.type = TemplateName(object->Name()),
                                        .pos = Vec2(transform.Position()) - center,
                                        .angle = transform.Angle(),
                                        .scale = transform.LocalScale()});
    }
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        for (const HingeJoint* hinge : object->GetComponents<HingeJoint>()) {
            // The anchor is local to the object, so it goes to world space before the centre is
            // taken off. A nail has one end; the second position keeps its default.
            const Vec2 pin = object->GetTransform().TransformPoint(hinge->Anchor());
            record.listOfConnections.push_back({.type = ToolType::Nail, .firstObjConnectionPos = pin - center});
        }
    }
    // For bounds from (0, 0) to (4, 2) a wire's ends must lie strictly between (-5, -5) and (9,
    // 7).
    const Vec2 wireMin = bounds.Min() - Vec2(kWireMargin), wireMax = bounds.Max() + Vec2(kWireMargin);
    for (const Ref<SceneObject>& object : wires) {
        if (!object) continue;
        const WireBase* wire = object->GetComponent<WireBase>();
        // The wire's own line is preferred; otherwise a line renderer on the object itself will
        // do. An object with neither is skipped.
        const LineRenderer* line = wire && wire->Line() ? wire->Line().Get() : object->GetComponent<LineRenderer>();
        if (!line) continue;
        const std::vector<Vec2> points = LinePoints(*line);
        if (points.empty()) continue;
        // Both ends must be near the group. Just these two points are stored, so the wire's course
        // between them is not kept.
        if (!InsideSquare(points.front(), wireMin, wireMax) || !InsideSquare(points.back(), wireMin, wireMax)) {
            continue;
        }
        const auto [kind, length] = WireKind(wire);
        record.listOfConnections.push_back({.type = kind,
                                            .length = length,
                                            .firstObjConnectionPos = points.front() - center,
                                            .nextObjConnectionPos = points.back() - center});
    }
    record.name = name;

    // Declared before anything is moved, so that its destructor puts the layers back on every
    // return below and if something throws.
    CaptureLayers capture;
    for (const Ref<SceneObject>& object : objects) {
        if (object) capture.AddObject(*object);
    }
    for (const Ref<SceneObject>& wire : wires) {
        if (wire) capture.AddWire(*wire);
    }
    const Vec2 size = bounds.Max() - bounds.Min();
    // The preview is square, so the longer side counts. A group of 3 by 0.5 gives a side of 3 and
    // a margin of 0.3; one of 0.2 by 0.1 is raised to 0.8.
    const float side = std::max({size.x, size.y, kMinScaleSize});
    const Rect square = Rect::FromMinMax(center - Vec2(side / 2), center + Vec2(side / 2));
    std::shared_ptr<Texture> preview =
        _previews.TakeScreenshot(square, kCaptureMargin * side, {kPreviewPixels, kPreviewPixels});
    // A white texture replaces a failed screenshot, so the save can go on and the pointer can be
    // dereferenced below.
    if (!preview) preview = Texture::White();

    std::error_code ignored;
    // A preview without a record does not make the name taken. If the check itself fails, the file
    // counts as absent.
    if (fs::exists(_folder / (name + std::string(kRecordExtension)), ignored)) {
        return false;
    }
    // Called before the message goes out, so that subscribers find the objects on their usual
    // layers.
    capture.Restore();
    if (!WriteFiles(record, *preview)) return false;

    // Sent after both files are written. The message carries the texture, so a listener need not
    // read it back from disk.
    _bus.Publish(CustomObjectData{preview, record});
    _analytics.SendCustomObjectSaved(static_cast<int>(objects.size()), static_cast<int>(wires.size()));
    return true;
}

bool SaveCustomObjectsService::WriteFiles(const MajorSavedObject& record, const Texture& preview) const {
    const std::string recordName = record.name + std::string(kRecordExtension);
    try {
        // The preview goes first and the record last: if this step fails, no record has been
        // written and the name does not appear in the listing.
        _previews.SaveScreenshot(preview, record.name, kFolderName);
    } catch (const std::exception& failure) {
        Log::Warning("The preview of custom object {} could not be written: {}", record.name, failure.what());
        return false;
    }
    try {
        _files.SaveData(_folder, recordName, record.ToJsonText());
    } catch (const std::exception& failure) {
        Log::Warning("Custom object {} could not be written: {}", record.name, failure.what());
        // No record: the preview alone would be an orphan.
        std::error_code ignored;
        fs::remove(_folder / (record.name + std::string(kPreviewExtension)), ignored);
        return false;
    }
    return true;
}

std::vector<std::string> SaveCustomObjectsService::GetNamesOfSaves() const {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder simply means that nothing has been saved yet.
    if (!fs::is_directory(_folder, error)) return names;
    // The overloads with an error code do not throw for file system errors; a failed step ends the
    // listing with the names found so far.
    for (fs::directory_iterator entry(_folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string file = entry->path().filename().string();
        if (!file.ends_with(kRecordExtension) || !entry->is_regular_file(error)) continue;
        // "cart.json" gives "cart". A file called just ".json" gives an empty name, which
        // IsValidName refuses.
        std::string name = file.substr(0, file.size() - kRecordExtension.size());
        if (IsValidName(name)) names.push_back(std::move(name));
    }
    return names;
}

std::optional<MajorSavedObject> SaveCustomObjectsService::LoadSavedEngineObjects(const std::string& name) const {
    if (!IsValidName(name)) return std::nullopt;
    // Covers reading as well as parsing, so one bad file costs its own entry and does not stop the
    // caller.
    try {
        MajorSavedObject record =
            MajorSavedObject::Parse(_files.LoadStringData(_folder, name + std::string(kRecordExtension)));
        // The file's name is the one that the previews and the listing know it by.
        record.name = name;
        return record;
    } catch (const std::exception& failure) {
        Log::Warning("Custom object {} cannot be used and is skipped: {}", name, failure.what());
        return std::nullopt;
    }
}

void SaveCustomObjectsService::DeleteSavedObject() {
    // A copy, so that the name published below is the one deleted here even if the member changes
    // meanwhile.
    const std::string name = objectToDelete;
    if (IsValidName(name)) {
        for (const std::string_view extension : {kRecordExtension, kPreviewExtension}) {
            std::error_code error;
            // A file that is already absent is no error for remove, so nothing is logged for it.
            fs::remove(_folder / (name + std::string(extension)), error);
            if (error) Log::Warning("Could not delete {}{}: {}", name, extension, error.message());
        }
    }
    // Sent even if the name was refused or a file could not be removed, so subscribers drop the
    // entry in those cases too.
    _bus.Publish(RemoveCustomObjectData{name});
}

} // namespace yard
