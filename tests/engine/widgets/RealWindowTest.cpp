// The gallery in a real window on a virtual desktop, driven by a real mouse through the X server. It needs the
// programs Xvfb and xdotool (scripts/packages.txt), and says so when they are missing.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "WidgetTest.h"
#include "engine/render/Display.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace yard {
namespace {

constexpr Vec2i kDesktop(1280, 720);

bool OnPath(const char* program) {
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", program).c_str()) == 0;
}

/// A virtual X desktop of its own, for the life of the object.
class VirtualDesktop {
public:
    VirtualDesktop() {
        const std::string name = fmt::format(":{}", 100 + getpid() % 800);
        const std::string screen = fmt::format("{}x{}x24", kDesktop.x, kDesktop.y);
        _server = fork();
        if (_server == 0) {
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        const std::string socket = "/tmp/.X11-unix/X" + name.substr(1);
        for (int tries = 0; tries < 100 && !std::filesystem::exists(socket); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        _previous = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        setenv("DISPLAY", name.c_str(), 1);
    }
    ~VirtualDesktop() {
        if (_server > 0) {
            kill(_server, SIGTERM);
            waitpid(_server, nullptr, 0);
        }
        setenv("DISPLAY", _previous.c_str(), 1);
    }

private:
    pid_t _server = -1;
    std::string _previous;
};

class RealWindow : public WidgetTest {
protected:
    // The desktop outlives every engine and window of the tests.
    static void SetUpTestSuite() {
        if (OnPath("Xvfb") && OnPath("xdotool")) _desktop.emplace();
    }
    static void TearDownTestSuite() { _desktop.reset(); }

    void SetUp() override {
        if (!_desktop) GTEST_SKIP() << "Xvfb and xdotool are needed for a real window";
        // The window fills the desktop, so its pixels are the desktop's.
        Display::Open({.mode = DisplayMode::Window, .width = kDesktop.x, .height = kDesktop.y});
        _canvas = Instantiate(Resources::LoadTemplate("Prefabs/Gallery/Widgets"));
        RunFrames(5);
    }

    /// Moves the desktop's pointer to a point of the screen (from the bottom left) and runs `xdotool` actions there.
    void Mouse(Vec2 point, std::string_view actions) {
        const std::string command = fmt::format("xdotool mousemove --sync {} {} {}", static_cast<int>(point.x),
                                                kDesktop.y - 1 - static_cast<int>(point.y), actions);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        // The server's events reach the window on the frames after.
        for (int frame = 0; frame < 10; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            RunFrames();
        }
    }

    static inline std::optional<VirtualDesktop> _desktop;
};

TEST_F(RealWindow, AClickTogglesAndADragSlides) {
    auto& check = Get<Toggle>("Check");
    ASSERT_TRUE(check.IsOn());
    Mouse(PointOf(Element("Check"), {0.1f, 0.5f}), "click 1");
    EXPECT_FALSE(check.IsOn()) << "a click on the toggle turns it off";
    EXPECT_FALSE(Element("Pictures").ActiveSelf()) << "and its handler ran";

    auto& volume = Get<Slider>("Volume");
    const float before = volume.Value();
    Mouse(PointOf(Element("Volume"), {0.5f, 0.5f}), "mousedown 1");
    Mouse(PointOf(Element("Volume"), {0.97f, 0.5f}), "mouseup 1");
    EXPECT_GT(volume.Value(), before) << "a drag to the right raises the slider";
}

} // namespace
} // namespace yard
