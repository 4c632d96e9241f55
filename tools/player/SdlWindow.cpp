/*
 * Opens an SDL2 window for a Player, shows the running scene in it and turns SDL events into
 * engine touches, keys and text. play() drives the loop: it drains events, steps the player by the
 * measured time, then presents the frame. The frame keeps its full pixel size in the texture and
 * only the window is scaled, so scale_, set once in create(), also serves to map mouse positions
 * back. Window::open() runs create() before handing the window out, because the other methods rely
 * on the renderer and texture it makes.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Player.h"
#include "Window.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Director.h"

namespace player {

namespace {

class SdlWindow : public Window {
public:
    explicit SdlWindow(Player& player) : player_(player) {}

    // Also runs after a create() that stopped halfway, hence the null checks. The texture goes
    // before its renderer, since destroying the renderer frees its textures and would leave
    // texture_ dangling.
    ~SdlWindow() override {
        SDL_StopTextInput();
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool create() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("cannot start the video");
        const engine::Size frame = player_.options().frame;
        width_ = static_cast<int>(std::lround(frame.width));
        height_ = static_cast<int>(std::lround(frame.height));
        // Scaled down to fit the desktop's usable area, never up.
        SDL_Rect usable{0, 0, width_, height_};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        // The tighter side decides, with a 5% margin. A 1080x1920 frame on a 1920x1040 desktop
        // gives min(1, 1.689, 0.5146), so the window becomes 556x988.
        scale_ = std::min({1.0, 0.95 * usable.w / width_, 0.95 * usable.h / height_});
        const int w = std::max(1, static_cast<int>(std::lround(width_ * scale_)));
        const int h = std::max(1, static_cast<int>(std::lround(height_ * scale_)));
        window_ = SDL_CreateWindow("Gardenrobe", usable.x, usable.y, w, h, SDL_WINDOW_SHOWN);
        if (!window_) return fail("cannot open the window");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return fail("cannot draw into the window");
        // SDL reads this hint when a texture is created, so it must be set before the call below.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width_,
                                     height_);
        if (!texture_) return fail("cannot make the frame's texture");
        SDL_StartTextInput();
        return true;
    }

    void present() override {
        int w = 0, h = 0;
        // A frame of another size would not match the texture, so it is skipped and the window
        // keeps its last picture.
        if (!engine::ScreenCapture::drawRunningScene(canvas_, w, h) || w != width_ || h != height_) return;
        // Canvas rows run bottom up: the copy turns them upright.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
        // Copied row by row because pitch, the texture's row length in bytes, may be larger than w
        // * 4.
        for (int y = 0; y < h; ++y)
            std::copy_n(&canvas_[static_cast<std::size_t>(h - 1 - y) * w * 4], w * 4,
                        static_cast<uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch);
        SDL_UnlockTexture(texture_);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    bool pumpEvents() override {
        SDL_Event event;
        // Empties the whole queue even after a close request; closed_ is never reset, so later
        // calls return false too.
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // pressed_ pairs each touchBegan with one touchEnded and keeps plain hovering from
                // being sent as a drag.
                if (event.button.button == SDL_BUTTON_LEFT && !pressed_) {
                    pressed_ = true;
                    engine::inject::touchBegan(designPoint(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (pressed_) engine::inject::touchMoved(designPoint(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    engine::inject::touchEnded(designPoint(event.button.x, event.button.y));
                }
                break;
            case SDL_KEYDOWN:
                // Holding Escape sends one press, while a held Backspace goes on deleting with
                // each key repeat.
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
                    engine::inject::keyPressed(engine::KEY_BACK);
                else if (event.key.keysym.sym == SDLK_BACKSPACE)
                    Player::deleteBackwardInFocus();
                else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                    Player::pressReturnInFocus();
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE) engine::inject::keyReleased(engine::KEY_BACK);
                break;
            case SDL_TEXTINPUT: Player::typeInFocus(event.text.text); break;
            default: break;
            }
        }
        return !closed_;
    }

    void play() override {
        using Steady = std::chrono::steady_clock;
        auto last = Steady::now();
        const auto frameTime = std::chrono::microseconds(1000000 / Player::kFramesPerSecond);
        while (pumpEvents()) {
            const auto now = Steady::now();
            // Measured from the previous pass, so the delay and drawing time count and a slow
            // frame yields a longer step.
            const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
            last = now;
            player_.stepBy(micros);
            present();
            const auto spent = Steady::now() - now;
            // The delay is cut to whole milliseconds: at 60 frames per second, 10000 of 16666
            // microseconds spent leaves 6666, a 6 ms sleep. A frame over its budget does not
            // sleep.
            if (spent < frameTime)
                SDL_Delay(static_cast<Uint32>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(frameTime - spent).count()));
        }
    }

private:
    bool fail(const char* what) {
        std::fprintf(stderr, "player: %s: %s\n", what, SDL_GetError());
        return false;
    }

    // A window pixel as a point of the design area (origin at the bottom left).
    engine::Vec2 designPoint(int x, int y) const {
        const engine::View* view = engine::Director::instance().view();
        // Takes the pixel's centre, undoes the window scale and flips y. With height_ 720 and
        // scale_ 0.5, window row 0 gives 720 - 1 = 719. Without a view this frame position is
        // returned as it is.
        const double fx = (x + 0.5) / scale_, fy = height_ - (y + 0.5) / scale_;
        if (!view) return engine::Vec2(static_cast<float>(fx), static_cast<float>(fy));
        const engine::Vec2 origin = view->visibleOrigin();
        return engine::Vec2(static_cast<float>(origin.x + fx / view->scaleX()),
                            static_cast<float>(origin.y + fy / view->scaleY()));
    }

    Player& player_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<uint8_t> canvas_;
    int width_ = 0, height_ = 0;
    double scale_ = 1;
    bool pressed_ = false;
    bool closed_ = false;
};

} // namespace

std::unique_ptr<Window> Window::open(Player& player) {
    auto window = std::make_unique<SdlWindow>(player);
    // On failure the unique_ptr destroys the half-built window, which releases whatever create()
    // had made.
    if (!window->create()) return nullptr;
    return window;
}

} // namespace player
