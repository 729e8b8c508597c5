#include "app/windowed_app.h"

#include <dlfcn.h>
#include <link.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <future>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "drive/log_watch.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/engine/scene.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/scroll_view.h"
#include "playground.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quor::test {
namespace {

// An X server of 700 x 648 pixels, which is the process's display for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw Error("Cannot make a pipe");
        const std::string reportTo = std::to_string(ends[1]);
        const char* arguments[] = {
            "Xvfb",     "-displayfd", reportTo.c_str(),      "-screen", "0", "700x648x24",
            "-noreset", "-fbdir",     folder.Path().c_str(), nullptr};
        const bool started =
            posix_spawnp(&server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0;
        close(ends[1]);
        std::string name = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        if (!started || name == ":") throw Error("Cannot start Xvfb");
        setenv("DISPLAY", name.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }
    ~VirtualDisplay() {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    // Red, green and blue, from 0 to 255, of what the display shows, counted from its top left.
    glm::ivec3 RgbAt(int x, int y) const {
        const std::string dump = ReadFile(folder / "Xvfb_screen0").value();
        const char* bgr = &dump.at(dump.size() - 4 * ((648 - y) * 700 - x));
        return {std::uint8_t(bgr[2]), std::uint8_t(bgr[1]), std::uint8_t(bgr[0])};
    }

    // "RRGGBB" of the same.
    std::string ColorAt(int x, int y) const {
        const glm::ivec3 rgb = RgbAt(x, y);
        return fmt::format("{:02X}{:02X}{:02X}", rgb.r, rgb.g, rgb.b);
    }

    // Whether anything but black lies in that box, from the top left, on a grid of 20 pixels.
    bool Shows(glm::ivec4 box) const {
        for (int y = box.y; y < box.w; y += 20) {
            for (int x = box.x; x < box.z; x += 20) {
                if (ColorAt(x, y) != "000000") return true;
            }
        }
        return false;
    }

private:
    TempFolder folder;
    pid_t server = 0;
};

// The GL driver that the window loads is unloaded with it, before the leak checker runs, which then cannot
// name the driver's own leaks to pass over them. Pinned, the driver stays loaded until the process ends.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (*info->dlpi_name != 0) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

class WindowedAppTest : public testing::Test {
protected:
    // Runs after the members, once the window has loaded its driver.
    WindowedAppTest() { KeepLoadedLibraries(); }

    // Lets xdotool act on the window, in which y runs down, and runs frames until that has had its effect.
    void Act(const std::string& actions, const std::function<bool()>& done) {
        const std::string command = "xdotool search --name '^Quor$' " + actions;
        auto status = std::async(std::launch::async, [&] { return std::system(command.c_str()); });
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done() && std::chrono::steady_clock::now() < limit) running = app.RunFrame();
        EXPECT_EQ(status.get(), 0) << actions;
        EXPECT_TRUE(done()) << actions;
    }

    LogCapture quiet;
    drive::LogWatch log;
    TempFolder folder;
    VirtualDisplay display;
    WindowedApp app{{.dataDir = folder.Path(), .width = 800, .height = 1200}, AddPlayground};
    Engine& engine = Engine::Current();
    bool running = app.RunFrame();
};

TEST_F(WindowedAppTest, FitsTheDisplayAndActsAsATouchScreen) {
    ASSERT_EQ(engine.device.screen.Size(), Vector2(400, 600));
    Act("windowmove 0 0",
        [&] { return display.ColorAt(70, 50) == "FFFFFF" && display.ColorAt(70, 200) == "FF0000"; });

    bool tapped = false;
    Act("windowfocus mousemove -w %1 200 500 click 1",
        [&] { return tapped = tapped || log.Take("Tapped cube"); });
    const InputField& field = *engine.scene().FindObjectOfType<InputField>();
    Act("mousemove -w %1 200 125 click 1", [&] { return field.IsFocused(); });
    Act("key --window 0 h e x BackSpace y", [&] { return field.GetText() == "hey"; });
    const ScrollView& list = *engine.scene().FindObjectOfType<ScrollView>();
    Act("mousemove -w %1 200 300 click 5", [&] { return list.Offset() > 20; });

    const std::vector<Touch>& touches = engine.input.Touches();
    float spread = 0;
    Act("mousemove -w %1 200 500 click 4", [&] {
        if (touches.size() == 2) spread += touches[1].deltaPosition.x - touches[0].deltaPosition.x;
        return spread > 10 && touches.empty();
    });
    Act("mousemove -w %1 200 500 mousedown 3 mousemove -w %1 200 450",
        [&] { return touches.size() == 2 && touches[0].position.y == 150 && touches[1].position.y == 150; });
    Act("mouseup 3", [&] { return touches.empty(); });
    EXPECT_FALSE(log.Take("Tapped cube")) << "two fingers are no tap";

    // Without a window manager, hiding the window is what minimising it comes to. Shown again, it shows
    // the picture again, although nothing in it changed.
    Act("windowunmap", [&] { return engine.IsPaused(); });
    Act("windowmap --sync windowfocus --sync",
        [&] { return !engine.IsPaused() && display.ColorAt(70, 50) == "FFFFFF"; });

    Act("windowsize 600 300", [&] {
        return engine.device.screen.Size() == Vector2(600, 300) && display.Shows({0, 0, 600, 300});
    });
    Act("key --window 0 Escape", [&] { return !running; });
}

// The window asks for no more than OpenGL ES 3.0, where a multisampled picture cannot be sampled and a blit
// that resolves one must keep its format, which the window's back buffer may lack.
struct GlesThreeZero {
    GlesThreeZero() { setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1); }
    ~GlesThreeZero() { unsetenv("MESA_GLES_VERSION_OVERRIDE"); }
};

class WindowedAppOnGles30Test : GlesThreeZero, public WindowedAppTest {};

TEST_F(WindowedAppOnGles30Test, DrawsTheWorldIntoTheWindow) {
    Act("windowmove 0 0", [&] { return display.ColorAt(70, 50) == "FFFFFF"; });
    ASSERT_EQ(epoxy_gl_version(), 30);
    // The cube, lit light grey as on later versions, give or take a rounding, in front of a black sky.
    const glm::ivec3 cube = display.RgbAt(200, 500), grey(0xDF, 0xDD, 0xDB);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(cube[channel], grey[channel], 4) << "the cube is " << display.ColorAt(200, 500);
    EXPECT_EQ(display.ColorAt(20, 590), "000000");
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace quor::test
