/*
 * Fills the tabbed menu with sample widgets and moves two kinds of scene object. On start,
 * TestDevContent creates four tabs and hands each tab's number to the method that fills it; the
 * widgets' handlers write to the log. Models needed after that are kept in members, while the rest
 * are left to the menu. Rotator and TrailMover work apart from the menu, one turning its object
 * every frame and the other moving it from a routine.
 */
#include "devmenu/samples/Samples.h"

#include "devmenu/composite/CompositeModels.h"
#include "devmenu/schemes/ColorSchemeModel.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace yard {

namespace {

// The Text overloads let the log handlers below format a vector or a colour with the same call.
std::string Text(Vec2 value) {
    return fmt::format("({}, {})", strings::FormatFloat(value.x), strings::FormatFloat(value.y));
}

std::string Text(Vec3 value) {
    return fmt::format("({}, {}, {})", strings::FormatFloat(value.x), strings::FormatFloat(value.y),
                       strings::FormatFloat(value.z));
}

std::string Text(Color color) {
    return color.ToHex(true);
}

} // namespace

void TestDevContent::Describe(TypeBuilder<TestDevContent>& type) {
    type.Field("objectToTransform", &TestDevContent::objectToTransform);
}

void TestDevContent::OnStart() {
    // Comes before any tab or widget is added, so that the setting already holds when the menu
    // receives them.
    DevContent::SetIsSerializationEnabled(true);
    DevContent& menu = DevContent::Instance();
    const int first = menu.tabs->AddTab(TabIcon::Gear);
    const int second = menu.tabs->AddTab(TabIcon::Dice);
    const int third = menu.tabs->AddTab(TabIcon::Flask);
    const int fourth = menu.tabs->AddTab(TabIcon::Wrench);
    // These three go in without a tab number, unlike the widgets added by the Fill methods.
    menu.AddTransparencySlider();
    menu.AddWidget(std::make_shared<AbTestModel>());
    menu.AddWidget(std::make_shared<ColorSchemeModel>());
    FillFirstTab(first);
    FillSecondTab(second);
    FillThirdTab(third);
    FillFourthTab(fourth);
}

void TestDevContent::FillFirstTab(int tab) {
    DevContent& menu = DevContent::Instance();
    menu.AddWidget(MakeLabeled<SeparatorModel>("FIRST TAB"), tab);
    _colorModel = MakeLabeled<ColorModel>("My Color");
    _colorModel->SetValue({0.25f, 0.6f, 0.95f, 1});
    _colorModel->DefaultColor = Color::White();
    // Attached after SetValue, so the starting colour is not logged as a change.
    _colorModel->onChange += [](Color color) { Log::Info("Color: {}", Text(color)); };
    menu.AddWidget(_colorModel, tab);
    auto button = MakeLabeled<ButtonModel>("Some Button");
    button->SetButton("Press");
    button->onClick += [] { Log::Info("Button click"); };
    menu.AddWidget(button, tab);
    auto dropdown = MakeLabeled<DropdownModel>("My Dropdown");
    dropdown->SetOptions({"First", "Second"});
    dropdown->onChange += [](int index, const std::string& text) { Log::Info("Dropdown Field {} {}", index, text); };
    menu.AddWidget(dropdown, tab);
    // Replaces the options after the dropdown has joined the menu, which exercises updating a live
    // widget: the two first entries give way to three.
    dropdown->SetOptions({"Alpha", "Beta", "Gamma"});
}

void TestDevContent::FillSecondTab(int tab) {
    DevContent& menu = DevContent::Instance();
    menu.AddWidget(MakeLabeled<SeparatorModel>("SECOND TAB"), tab);
    auto number = MakeLabeled<FloatInputModel>("Float field");
    number->onChange += [](float value) { Log::Info("Float field {}", strings::FormatFloat(value)); };
    menu.AddWidget(number, tab);
    auto integer = MakeLabeled<IntInputModel>("Int field");
    integer->onChange += [](int value) { Log::Info("Int field {}", value); };
    menu.AddWidget(integer, tab);
    auto text = MakeLabeled<InputModel>("Text field");
    text->SetPlaceholder("Type here");
    text->onChange += [](const std::string& value) { Log::Info("Field {}", value); };
    menu.AddWidget(text, tab);
    auto radio = MakeLabeled<RadioModel>("Some Radio");
    radio->SetOptions({"One", "Two", "Three"});
    radio->onChange += [](int index) { Log::Info("Radio Field {}", index); };
    menu.AddWidget(radio, tab);
    menu.AddWidget(MakeLabeled<SeparatorModel>("SECOND DIVIDER"), tab);
    auto slider = MakeLabeled<SliderModel>("Some Slider");
    // The range of 12 to 25 is in place before the value, so 12 is a valid value at the moment it
    // is set.
    slider->SetMax(25);
    slider->SetMin(12);
    slider->SetValue(12);
    slider->onChange += [](float value) { Log::Info("Slider Field {}", strings::FormatFloat(value)); };
    menu.AddWidget(slider, tab);
    auto switcher = MakeLabeled<SwitchModel>("Some Switch");
    switcher->Options = {"Left", "Middle", "Right"};
    switcher->onChange += [](int index, const std::string& value) { Log::Info("Switch Field {} {}", index, value); };
    menu.AddWidget(switcher, tab);
    auto tumbler = MakeLabeled<TumblerModel>("Some Tumbler");
    tumbler->onChange += [](bool on) { Log::Info("Tumbler Field {}", strings::FormatBool(on)); };
    menu.AddWidget(tumbler, tab);
}

void TestDevContent::FillThirdTab(int tab) {
    DevContent& menu = DevContent::Instance();
    auto vector2 = MakeLabeled<Vector2Model>("Vector 2");
    vector2->onChange += [](Vec2 value) { Log::Info("Vector2 Field {}", Text(value)); };
    menu.AddWidget(vector2, tab);
    auto vector3 = MakeLabeled<Vector3Model>("Vector 3");
    vector3->onChange += [](Vec3 value) { Log::Info("Vector3 Field {}", Text(value)); };
    menu.AddWidget(vector3, tab);
    auto transform = MakeLabeled<TransformModel>("Transformation");
    // The object comes from the scene through the described field objectToTransform; the widget
    // edits that transform and not a copy made here.
    transform->SetTransform(objectToTransform);
    transform->onChange += [] { Log::Info("Transform Changed"); };
    menu.AddWidget(transform, tab);
}

void TestDevContent::FillFourthTab(int tab) {
    DevContent& menu = DevContent::Instance();
    auto group = MakeLabeled<WidgetGroupModel>("Test Group");
    // The group joins the menu while still empty, and its members are then added through the group
    // and not through the menu, so they need no tab number.
    menu.AddWidget(group, tab);
    group->AddWidget(MakeLabeled<InputModel>("Group input"));
    auto selector = MakeLabeled<DropdownModel>("Selector");
    selector->SetOptions({"Red", "Green", "Blue"});
    group->AddWidget(selector);
    group->AddWidget(MakeLabeled<ColorModel>("Group color"));

    // Kept in a member because this wrapper is a unique_ptr and would otherwise be destroyed at
    // the end of the method. The empty Action means that changes to it are not logged.
    _nullableInput = std::make_unique<NullableWidget<InputModel>>("Nullable input", true,
                                                                  MakeLabeled<InputModel>("Value"), Action(), tab);
    auto color = MakeLabeled<ColorModel>("Value");
    color->SetValue(Color::White());
    _nullableColor = std::make_unique<NullableWidget<ColorModel>>(
        "Nullable color", true, color,
        Action(this,
               [this] {
                   // The callback reads _nullableColor, which is assigned only once the
                   // constructor has returned, so it must not be run from inside that constructor.
                   // TryGetWidget decides between the two log lines, and present is used only when
                   // it returns true.
                   std::shared_ptr<ColorModel> present;
                   if (_nullableColor->TryGetWidget(present)) {
                       Log::Info("Nullable color: {}", Text(present->Value()));
                   } else {
                       Log::Info("Nullable color: null");
                   }
               }),
        tab);
}

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Field("speed", &Rotator::speed);
}

void Rotator::OnFrame() {
    Transform& transform = GetTransform();
    // Scaling by the frame time makes the turn independent of the frame rate: at 45 degrees per
    // second, a frame of 0.02 seconds adds 0.9 degrees.
    transform.SetLocalEulerAngles(transform.LocalEulerAngles() + speed * Time::Delta());
}

void TrailMover::Describe(TypeBuilder<TrailMover>& type) {
    type.Field("radius", &TrailMover::radius);
    type.Field("delay", &TrailMover::delay);
}

void TrailMover::OnStart() {
    StartRoutine(Move());
}

// Loops for as long as the routine is kept running; the wait is what hands control back between
// hops, and without it the loop would never let the frame finish.
Routine TrailMover::Move() {
    while (true) {
        // Sets the position outright, so hops do not add up: with a radius of 1.2 the object stays
        // within 1.2 units of the origin. Both fields are read again on each round, so a change to
        // them takes effect without a restart.
        GetTransform().SetPosition(Random::InsideUnitCircle() * radius);
        co_await Wait::Seconds(delay);
    }
}

} // namespace yard
