/*
 * Runs the game in an SDL window. `RunOnDesktop` finds the assets, builds a `Desktop` and reports
 * a failure as an exit code. `Desktop::Run` describes the machine to the runtime as a `Device`,
 * then repeats a cycle of handling events, running and drawing a frame, and sleeping until the
 * next is due. The device's callbacks point back into the `Desktop`, which therefore has to
 * outlive the runtime that lives within `Run`.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Input.h"
#include "engine/platform/Runtime.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kIconPixels = 128;
constexpr float kLowestRenderScale = 0.5F;

// Memory handed out by SDL has to go back through `SDL_free`.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* owned) { SDL_free(owned); })>;

std::string DataFolder(const std::string& name) {
  const SdlOwned<char> path(SDL_GetPrefPath(nullptr, name.c_str()));
  if (!path) Fail(std::string("There is no folder for saves (") + SDL_GetError() + ")");
  std::string folder = path.get();
  // SDL ends the path with a separator, which is cut off here.
  folder.pop_back();
  return folder;
}

DeviceLanguage SystemLanguage() {
  const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales());
  // The list ends with an entry that has no language, so an empty list shows up in its first
  // entry.
  if (!first || first->language == nullptr) return LanguageOfLocale("", "");
  return LanguageOfLocale(first->language, first->country != nullptr ? first->country : "");
}

/// The zone's standard time: without daylight saving every day is 24 hours long.
int UtcOffsetSeconds() {
  // Reads the zone again. `timezone` counts seconds west of UTC, hence the sign: at UTC+8 it is
  // -28800, and the result 28800.
  tzset();
  return static_cast<int>(-timezone);
}

std::string Clipboard() {
  const SdlOwned<char> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

/// Spaces frames at the target rate, whatever the monitor's.
class Pacer {
 public:
  /// Sleeps until the next frame is due. A late frame is not made up for.
  void Wait() {
    const Duration period(1.0 / std::max(Time::TargetFrameRate(), 1));
    // Counting from the last due time keeps small oversleeps from adding up. With a period of 20
    // ms, a frame due at 100 is followed by one at 120; if it is already 135, the frame starts at
    // once and the next is due at 155.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(due);
  }

  /// The seconds since it was last asked.
  float Lap() {
    const auto before = std::exchange(last, Clock::now());
    return static_cast<float>(Duration(last - before).count());
  }

 private:
  Clock::time_point due = Clock::now(), last = due;
};

/// The game's window, and the device that it stands for.
class Desktop {
 public:
  explicit Desktop(const DesktopApp& given) : app(given), context(app.title, Canvas::kDesignSize) {
    // SDL may begin with text input on and the screen saver off, so both are set to what a game
    // without a text field needs.
    SDL_StopTextInput();
    SDL_EnableScreenSaver();
  }

  void Run(const std::string& assetFolder) {
    Runtime runtime(MakeDevice(assetFolder));
    ShowIcon();
    Audio::OpenDevice();
    app.wire();
    runtime.Start(app.firstScene);
    // The first lap is thrown away, so that loading time doesn't count toward the first frame.
    for (pacer.Lap(); !runtime.HasQuit(); pacer.Wait()) {
      for (SDL_Event event; !runtime.HasQuit() && SDL_PollEvent(&event) != 0;) Handle(event, runtime);
      // Taken even while minimized; otherwise the whole pause would arrive as one long frame.
      const float seconds = pacer.Lap();
      if (!isMinimized && !runtime.HasQuit()) RunFrame(runtime, seconds);
    }
  }

 private:
  Device MakeDevice(const std::string& assetFolder) {
    Device device{
        .assetFolder = assetFolder,
        .dataFolder = DataFolder(app.saveFolder),
        .language = SystemLanguage(),
        .seed = std::random_device()(),
        .screenSize = ScreenSize(),
        .clock = [] { return Duration(std::chrono::system_clock::now().time_since_epoch()).count(); },
        .utcOffsetSeconds = UtcOffsetSeconds(),
        .http = MakeCurlClient(),
        .setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
        .getClipboard = Clipboard,
        .openUrl = OpenWebPage,
        .keepScreenAwake = [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); },
        .requestResolution = [this](int, int height, bool) { SetRenderHeight(height); },
        .setTextEntry = [this](bool on, Rect area) { on ? StartTextEntry(area) : SDL_StopTextInput(); },
    };
    // Comes last, so the app can replace any of the entries above.
    app.prepareDevice(device);
    return device;
  }

  // Addresses may come from a server, and the system's opener would take a file or an option as well.
  static void OpenWebPage(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) SDL_OpenURL(url.c_str());
  }

  void RunFrame(Runtime& runtime, float seconds) {
    // Refreshed every frame, since the window's size, the render scale and the system's zone can
    // all change while the game runs.
    GetDevice().screenSize = ScreenSize();
    GetDevice().utcOffsetSeconds = UtcOffsetSeconds();
    runtime.Frame(seconds);
    // Once the game has quit during the frame, nothing more is drawn.
    if (runtime.HasQuit()) return;
    renderer.DrawFrame();
    context.Present();
    // They are in the log, and no driver is here to collect them.
    Faults::Take();
  }

  void Handle(const SDL_Event& event, Runtime& runtime) {
    if (event.type == SDL_QUIT) return runtime.Quit();
    if (event.type != SDL_WINDOWEVENT) return ForwardInput(event, WindowSize());
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.SetFocus(true);
      // Keys released while another window has the focus are never reported here, so they are let
      // go now.
      case SDL_WINDOWEVENT_FOCUS_LOST: InputQueue::ReleaseAll(); return runtime.SetFocus(false);
      // The scale was worked out for the old height, so drawing returns to full resolution until
      // another is requested.
      case SDL_WINDOWEVENT_SIZE_CHANGED: renderScale = 1; return;
      default:
        // Asks for the window's state instead of matching single events, so minimizing and
        // restoring take the same path.
        isMinimized = (SDL_GetWindowFlags(context.Window()) & SDL_WINDOW_MINIMIZED) != 0;
        Audio::SetPaused(isMinimized);
        return runtime.SetPaused(isMinimized);
    }
  }

  // At least one pixel each way, which also keeps the division in `StartTextEntry` from meeting
  // zero.
  Vec2 ScreenSize() const { return glm::max(glm::round(context.PixelSize() * renderScale), 1.0F); }

  Vec2 WindowSize() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(context.Window(), &width, &height);
    return {width, height};
  }

  /// The picture keeps the window's shape, and is never drawn finer than it is shown.
  void SetRenderHeight(int height) {
    // In a window 1080 pixels high, 540 gives 0.5, 360 is raised to 0.5, and 1440 is held at 1.
    // Zero or less asks for full resolution.
    renderScale = height <= 0 ? 1 : Clamp(static_cast<float>(height) / context.PixelSize().y, kLowestRenderScale, 1);
  }

  void StartTextEntry(const Rect& area) const {
    const Vec2 scale = WindowSize() / ScreenSize();
    // The area counts upwards in render pixels, SDL downwards in window units. With a screen
    // height of 1080, a window height of 540 and a top edge at 300, the corner lies at (1080 -
    // 300) * 0.5 = 390.
    const glm::ivec2 corner = Vec2(area.min.x, ScreenSize().y - area.max.y) * scale, size = area.Size() * scale;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
  }

  void ShowIcon() const {
    const Sprite icon(app.icon);
    if (!icon) return;
    Bitmap pixels = icon.Rasterize(kIconPixels, kIconPixels);
    SDL_SetWindowIcon(context.Window(), SurfaceOver(pixels).get());
  }

  // Only a reference, so the app's description must outlive the window.
  const DesktopApp& app;
  GlContext context;
  // Built from `context`, so it must be declared after it, and is destroyed before it.
  Renderer renderer{context};
  Pacer pacer;
  float renderScale = 1;
  bool isMinimized = false;
};

}  // namespace

int RunOnDesktop(const DesktopApp& app) {
  // Both hints are set before the `Desktop` opens its window.
  SDL_SetHint(SDL_HINT_APP_NAME, app.title.c_str());
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  try {
    const std::string assetFolder = FindAssetFolder();
    // The result is dropped, but an exception thrown here ends the run before a window appears.
    Font::Find(U' ', false);
    Desktop(app).Run(assetFolder);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << app.title << " can't run. " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

DeviceLanguage LanguageOfLocale(const std::string& language, const std::string& country) {
  // A system without a real locale gets Simplified Chinese, not `Other`.
  if (language.empty() || language == "C" || language == "POSIX") return DeviceLanguage::ChineseSimplified;
  if (language == "zh") {
    // Any other country, or none, means Simplified: "zh" with "SG" or with an empty country.
    const bool isTraditional = country == "TW" || country == "HK" || country == "MO";
    return isTraditional ? DeviceLanguage::ChineseTraditional : DeviceLanguage::ChineseSimplified;
  }
  if (language == "ja") return DeviceLanguage::Japanese;
  if (language == "ko") return DeviceLanguage::Korean;
  return language == "en" ? DeviceLanguage::English : DeviceLanguage::Other;
}

}  // namespace engine
