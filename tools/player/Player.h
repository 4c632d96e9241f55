// The command-line player: the one game application on the stand-in engine,
// headless, 60 frames a second with the wall clock moving along, driven by a
// session of commands (or by the built-in walk from the logo to the garden)
// and telling what arrives on stage.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

class GameApplication;
namespace engine {
class Node;
class Scene;
} // namespace engine

namespace player {

class AndroidStandIns;
class Window;

struct Options {
    engine::Size frame{640, 960};
    std::string language = "zh";
    std::string data;     // the writable folder
    bool fresh = false;   // empty it first
    long long clock = -1; // epoch seconds; -1: the real time at start
    int timeZone = 0;     // seconds east of UTC
    std::string session;  // a file, "-" for standard input, "" for the built-in walk
    std::string shots;    // folder for pictures, "" for none
    bool android = false; // the Java stand-ins in a Java VM
    bool window = false;  // a desktop window (SDL2)
};

class Player {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Player(const Options& options);
    ~Player();

    // Sets up the engine's seams and launches the game; false when the
    // writable folder cannot be made.
    bool start();
    // Runs the session (or the built-in walk); the exit code: 0 done, 1 a step failed.
    int run();

    // One frame of 1/60 s, the clock moving with it; reports a new scene.
    void step();
    void stepSeconds(double seconds);
    // One frame of the given real time (the window's own pace).
    void stepBy(long long micros);

    // Typed text, the delete key and the return key for the focused edit box
    // (a text entry attached to the keyboard, or an edit box being edited);
    // false when none is focused.
    static bool typeInFocus(const std::string& text);
    static bool deleteBackwardInFocus();
    static bool pressReturnInFocus();

    // The class of what runs: the scene's own class or that of its screen
    // layer ("HomeScene"); "(transition)" during a fade, "(none)" before.
    static std::string sceneClass(engine::Scene* scene);
    // Whether the class is the garden (the stand-in until the garden exists).
    static bool isGarden(const std::string& sceneClass);
    // The front-most visible node of that name on the running scene, or null.
    static engine::Node* findVisible(const std::string& name);
    // Names and places of the visible buttons, front-most last.
    static std::string visibleButtons();
    std::string describe(const std::string& what) const;

    const Options& options() const { return options_; }
    GameApplication* app() { return app_.get(); }
    AndroidStandIns* android() { return android_.get(); }

private:
    // Where a failing line of an included file stands: "line 7 of tutorial.session,
    // included at line 40", told by the outermost session.
    struct Failure {
        std::string at;
        std::string line;
        std::string why;
    };

    bool runLine(const std::string& line, std::string& error);
    // Runs the lines from the given index on; the exit code (0 done, 1 a step failed).
    int runLines(const std::vector<std::string>& lines, bool builtIn, std::size_t from = 0);
    // Runs the lines of an included session as if written in place of the include.
    bool include(const std::string& name, std::string& error);
    void reportScene();
    void printAndroidCalls();

    Options options_;
    std::unique_ptr<GameApplication> app_;
    std::unique_ptr<AndroidStandIns> android_;
    std::unique_ptr<Window> window_;
    bool closed_ = false; // the window was closed: the game ends
    std::string lastScene_;
    bool builtIn_ = false;
    // The session files being run, outermost first (canonical paths; "" for standard input).
    std::vector<std::string> files_;
    std::vector<std::string> fileNames_; // as written in the include, for messages
    std::unique_ptr<Failure> includedFailure_;
};

} // namespace player
