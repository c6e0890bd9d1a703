/// The yardstick for the game's start-up time and memory: a window with a few labels and one
/// drawing, and nothing else. tools/measure.py runs it. Usage: dicelane-bare SVG

#include <cstdio>
#include <initializer_list>

#include <SDL.h>
#include <SDL_image.h>
#include <pango/pangocairo.h>

namespace {

// Uploads the surface as a texture and copies it unscaled at x 40. It frees the surface, so a
// caller must not use it afterwards.
void Show(SDL_Renderer* renderer, SDL_Surface* surface, int y) {
  SDL_Texture* const texture = SDL_CreateTextureFromSurface(renderer, surface);
  const SDL_Rect place{40, y, surface->w, surface->h};
  SDL_RenderCopy(renderer, texture, nullptr, &place);
  SDL_FreeSurface(surface);
}

// Cairo draws straight into the SDL surface's pixels: both formats are 32-bit words with alpha in
// the top byte, and the surface's pitch serves as the stride, so nothing has to be copied.
SDL_Surface* Label(const char* text) {
  SDL_Surface* const surface =
      SDL_CreateRGBSurfaceWithFormat(0, 300, 50, 32, SDL_PIXELFORMAT_ARGB8888);
  cairo_t* const context = cairo_create(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_ARGB32, surface->w, surface->h,
      surface->pitch));
  PangoLayout* const layout = pango_cairo_create_layout(context);
  pango_layout_set_font_description(layout,
                                    pango_font_description_from_string("Quicksand Bold 24"));
  pango_layout_set_text(layout, text, -1);
  cairo_set_source_rgb(context, 1, 1, 1);
  pango_cairo_show_layout(context, layout);
  return surface;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // The game's window is this size too.
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Nine tenths of the usable height, at most 1334, with the width kept at 750:1334. A usable
  // height of 1000 gives 900, and a width of 505.
  const int height = SDL_min(desktop.h * 9 / 10, 1334);
  SDL_Window* const window = SDL_CreateWindow("Bare", 0, 0, height * 750 / 1334, height, 0);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Surface* const drawing = IMG_Load(argv[1]);
  if (!renderer || !drawing) return 1;

  SDL_RenderClear(renderer);
  Show(renderer, drawing, 0);
  int y = 350;
  // `y` grows before each call, so the labels land at 410, 470 and 530.
  for (const char* text : {"Dice Lane", "Play", "Guest"}) Show(renderer, Label(text), y += 60);
  SDL_RenderPresent(renderer);
  std::puts("First frame");
  // Output to a pipe is buffered, and the process now waits, so without the flush a reader would
  // not see the line yet.
  std::fflush(stdout);

  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
  }
}
