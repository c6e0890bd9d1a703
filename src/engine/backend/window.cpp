/*
 * Opens the desktop window, feeds its events to `Input` and `Scene`, and presents draw lists.
 * `HandleEvents` waits, then passes events to `Parts::Handle`, which turns desktop points with y
 * down into screen pixels with y up. `Measure` keeps the density this needs and tells `Scene` the
 * size, so it runs on opening and again on window events.
 */
#include "engine/backend/window.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/renderer.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace dl::backend {
namespace {

constexpr float kDesktopShare = 0.9F;
constexpr int kIconSide = 128;
constexpr int kMinSide = 240;

// X11 needs DISPLAY, and Wayland a socket that WAYLAND_DISPLAY or XDG_RUNTIME_DIR leads to.
bool DisplayNamed() {
  // A plain socket name is looked up in XDG_RUNTIME_DIR, so WAYLAND_DISPLAY is enough by itself
  // only as an absolute path.
  const char* const wayland = SDL_getenv("WAYLAND_DISPLAY");
  return SDL_getenv("DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/');
}

// Keeps SDL's video running for as long as it lives. A driver named in SDL_VIDEODRIVER is accepted
// as it is, even one that shows nothing.
class VideoSystem {
 public:
  VideoSystem() {
    // Without them, the Wayland library prints an error of its own while SDL looks for a display.
    if (!DisplayNamed() && !SDL_getenv("SDL_VIDEODRIVER")) {
      throw NoDisplayException("neither X11 nor Wayland answers");
    }
    // The click that brings the window to the front also counts as a click inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayException(SDL_GetError());
    // With no display SDL falls back on a driver that shows nothing, and says nothing of it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      // The destructor does not run when the constructor throws, so video is shut down here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw NoDisplayException("neither X11 nor Wayland answers");
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const std::string& title) {
  // If SDL cannot tell the usable bounds, the design's own height stands in for the desktop's.
  SDL_Rect desktop{.h = static_cast<int>(Scene::kDesignSize.y)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A desktop as high as the design gives 0.9, and one twice as high gives 1.8, which is then held
  // to 1. The window never opens larger than the design.
  const float fit = static_cast<float>(desktop.h) * kDesktopShare / Scene::kDesignSize.y;
  const Vec2 size = Scene::kDesignSize * std::min(fit, 1.0F);
  SDL_Window* const window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
      static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) ThrowSdlError("opening the window");
  SDL_SetWindowMinimumSize(window, kMinSide, kMinSide);
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* const synced = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  // Without vertical sync any renderer will do. If that fails too, the null pointer makes
  // `Renderer` throw.
  return synced ? synced : SDL_CreateRenderer(window, -1, 0);
}

void Paste() {
  const std::unique_ptr<char, SdlDeleter<SDL_free>> text(SDL_GetClipboardText());
  if (text) Input::Type({Edit::Kind::Insert, text.get()});
}

void HandleKey(const SDL_KeyboardEvent& key) {
  static constexpr std::pair<SDL_Keycode, Edit::Kind> kEditKeys[] = {
      {SDLK_BACKSPACE, Edit::Kind::Backspace}, {SDLK_DELETE, Edit::Kind::Delete},
      {SDLK_LEFT, Edit::Kind::Left},           {SDLK_RIGHT, Edit::Kind::Right},
      {SDLK_HOME, Edit::Kind::Home},           {SDLK_END, Edit::Kind::End},
      {SDLK_RETURN, Edit::Kind::Enter},        {SDLK_KP_ENTER, Edit::Kind::Enter},
  };
  const SDL_Keycode code = key.keysym.sym;
  // Holding the key down counts once, whereas the editing keys below repeat.
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) Input::PressBackKey();
  if (code == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) Paste();
  for (const auto& [editKey, kind] : kEditKeys) {
    if (code == editKey) Input::Type({kind});
  }
}

}  // namespace

struct Window::Parts {
  explicit Parts(const std::string& title)
      : window(OpenWindow(title)), renderer(OpenRenderer(window.get())) {}

  void Measure() {
    int pixelWidth = 0;
    int pixelHeight = 0;
    int width = 0;
    SDL_GetRendererOutputSize(&renderer.Sdl(), &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // A window without pixels keeps its last size and density.
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    // 1600 pixels across 800 points give 2.
    density = static_cast<float>(pixelWidth) / static_cast<float>(width);
    Scene::SetScreenSize({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
  }

  Vec2 ToScreen(int x, int y) const {
    // With density 2 and a screen 1200 pixels high, a y of 100 points from the top becomes 1000
    // from the bottom.
    return {static_cast<float>(x) * density,
            Scene::ScreenSize().y - static_cast<float>(y) * density};
  }

  /// SDL reports the first finger of a touch screen as the mouse.
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        (event.button.state == SDL_PRESSED ? Input::Press : Input::Release)(
            ToScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        // Movement is passed on only while a button is held.
        if (event.motion.state != 0) Input::Move(ToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        Input::Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
      case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
      case SDL_TEXTINPUT:
        Input::Type({Edit::Kind::Insert, event.text.text});
        break;
      case SDL_TEXTEDITING:
        Input::Type({Edit::Kind::Compose, event.edit.text});
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The device has lost its textures, so they are dropped and rasterised again when next
        // drawn. The screen must then be redrawn, hence the fall through.
        renderer.Textures().Clear();
        [[fallthrough]];
      case SDL_WINDOWEVENT:
        Measure();
        Scene::Invalidate();
        break;
      default:
        break;
    }
  }

  // The order matters: the window needs video and the renderer needs the window, and they are
  // destroyed the other way round.
  VideoSystem video;
  std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> window;
  Renderer renderer;
  float density = 1;  ///< Pixels to one of the desktop's points.
  bool closed = false;
  std::optional<Rect> textInputArea;
};

Window::Window(const std::string& title, const Sprite& icon)
    : parts_(std::make_unique<Parts>(title)) {
  if (icon) {
    const Bitmap bitmap = icon.Rasterize(kIconSide, kIconSide);
    // SDL copies the icon, so the view and the bitmap may go afterwards.
    SDL_SetWindowIcon(parts_->window.get(), ViewOf(bitmap).get());
  }
  // SDL can start with text input switched on. It stays off until `SetTextInputArea` is given an
  // area.
  SDL_StopTextInput();
  parts_->Measure();
}

Window::~Window() = default;

bool Window::HandleEvents(double patience) {
  SDL_Event event;
  // Rounded up, so that a wait of 0.4 milliseconds becomes 1 and not 0, which would return at
  // once. Only the first event is waited for: the exchange leaves 0, and the rest of the queue is
  // drained without delay.
  int milliseconds = static_cast<int>(std::ceil(std::max(patience, 0.0) * 1000));
  while (SDL_WaitEventTimeout(&event, std::exchange(milliseconds, 0))) parts_->Handle(event);
  return !parts_->closed;
}

void Window::Present(const DrawList& list, Color background) {
  parts_->renderer.Draw(list, background);
  SDL_RenderPresent(&parts_->renderer.Sdl());
}

void Window::SetTextInputArea(const std::optional<Rect>& area) {
  // An unchanged area returns early, so repeated calls do not restart text input.
  if (std::exchange(parts_->textInputArea, area) == area) return;
  if (!area) return SDL_StopTextInput();
  // The reverse of `ToScreen`: SDL wants points, measured from the top.
  const auto points = [this](float pixels) { return static_cast<int>(pixels / parts_->density); };
  const SDL_Rect rect{points(area->min.x), points(Scene::ScreenSize().y - area->Max().y),
                      points(area->size.x), points(area->size.y)};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Window::SetScreenSleepAllowed(bool allowed) {
  if (allowed == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) return;
  (allowed ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

}  // namespace dl::backend
