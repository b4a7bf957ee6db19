// The floor for the browser benchmark (bench/web_page.mjs): an empty SDL2 page from the same
// toolchain and libraries as the game, which clears its window every frame and counts the
// frames as the game's page does.
#include <SDL.h>
#include <emscripten.h>

namespace {

SDL_Renderer* renderer = nullptr;

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {}
    SDL_SetRenderDrawColor(renderer, 20, 22, 28, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    EM_ASM({ Module.framesShown = (Module.framesShown || 0) + 1; });
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 390, 844, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
