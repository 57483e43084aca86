#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "shell/scene/SceneHierarchy.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

class CustomObjectPreviewTest : public GameTest {
protected:
    CustomObjectPreviewTest() : GameTest(DisplayMode::Offscreen) {}
};

// A saved contraption's picture shows the object on nothing, as the catalogue's icons do, so that it sits on its
// slot rather than as a dark square on it.
TEST_F(CustomObjectPreviewTest, ThePictureOfASavedObjectHasNoBackground) {
    Play("boot veteran\n spawn SimpleObject/Crate 1 0.6\n wait 1");
    Transform& crate = Required(Get<SceneHierarchy>().GetElement("Objects").GetTransform().Find("Crate(Clone)"));
    const std::vector<Ref<SceneObject>> selection{&crate.Owner()};
    ASSERT_TRUE(Get<SaveCustomObjectsService>().TrySaveEngineObjects(selection, {}, "box"));

    const auto file = DataFolder() / SaveCustomObjectsService::kFolderName / "box.png";
    const std::optional<Bitmap> picture = Bitmap::Decode(files::Read(file));
    ASSERT_TRUE(picture);
    const int side = picture->Width();
    EXPECT_EQ(picture->Pixel(1, 1).a, 0) << "the margin around the crate";
    EXPECT_EQ(picture->Pixel(side - 2, side - 2).a, 0);
    EXPECT_EQ(picture->Pixel(side / 2, side / 2).a, 1) << "the crate itself";
}

} // namespace

} // namespace yard
