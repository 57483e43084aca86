#pragma once

#include <gmock/gmock.h>

#include "devmenu/DevMenuTypes.h"
#include "devmenu/menu/DevContent.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/widgets/Label.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace yard {

using ::testing::ElementsAre;

/// The developer menu on a fresh engine, made from the game's own templates.
class DevMenuTest : public EngineTest {
protected:
    DevMenuTest() { RegisterDevMenuTypes(TypeRegistry::Global()); }

    static DevContent& Menu() { return DevContent::Instance(); }

    std::filesystem::path UaDataPath() const { return DataFolder() / DevContent::UaDataFilename; }
    Json ReadUaData() const { return Json::parse(files::Read(UaDataPath())); }
    void WriteUaData(const Json& document) const { files::Write(UaDataPath(), document.dump()); }

    template <class T>
    std::shared_ptr<T> Add(int tab = -1) {
        return Menu().AddWidget(std::make_shared<T>(), tab);
    }

    /// The view's object in the menu.
    static SceneObject& ViewOf(const WidgetModel& model) { return Required(model.widgetInstance.Get()).Owner(); }
};

} // namespace yard
