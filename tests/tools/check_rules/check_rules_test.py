import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[3] / "tools/check-rules"

# Sources that keep every rule, in the forms that come closest to breaking one.
CLEAN = {
    "src/engine/core/clock.cpp": """
        #include <chrono>
        #include <SDL.h>
        namespace engine {
        double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
        }  // namespace engine
    """,
    "src/game/carservice/wash/wash.h": """
        #pragma once
        #include <string>
        #include "engine/core/callback.h"
        #include "game/firebrigade/hose.h"
        #include "game/kit/pool_manager.h"
        class Wash final : public engine::Component {
         public:
          static inline engine::StaticRef<Wash> instance;
          static constexpr float kSeconds = 2;
          static void SetSoap(int (*soap)(int));
          void OnDone(engine::Callback<> done, std::string_view label = {});
          engine::Routine Rinse(std::string part, float seconds);
         private:
          int count_ = 0;
          const char* const kName = "wash";
        };
    """,
    "src/game/carservice/wash/wash.cpp": """
        #include "game/carservice/wash/wash.h"
        namespace {
        constexpr int kRounds = 3;
        const std::string kLabel = "a { brace ; in a string";
        engine::PerRun<std::vector<int>> rounds;
        engine::Routine Pass(float seconds) { co_await engine::Seconds{seconds}; }
        }  // namespace
        Wash::Wash() : count_{kRounds} { auto start = [](int x) { return x + 1; }; }
        engine::Routine Wash::Rinse(std::string part, float seconds) { co_await Pass(seconds); }
        // Sleeps and clocks may be named in comments: std::this_thread::sleep_for, steady_clock::now().
    """,
}

# Each breach, alone in an otherwise clean tree, and the line it must be named at.
BREACHES = [
    ("a mutable static in a game file", "src/game/flight/fuel.cpp", 3, "static", """
        #include "game/flight/fuel.h"
        int Refill() {
          static int count = 0;
          return ++count;
        }
    """),
    ("a clock read in a game file", "src/game/kit/stopwatch.cpp", 3, "outside", """
        #include <chrono>
        auto Started() {
          return std::chrono::steady_clock::now();
        }
    """),
    ("an engine file including a game header", "src/engine/scene/peek.h", 3, "layer", """
        #pragma once
        #include "engine/core/ref.h"
        #include "game/shell/scenes.h"
    """),
    ("a framework file including a test header", "src/framework/ui/probe.cpp", 2, "layer", """
        #include "framework/ui/probe.h"
        #include "tests/support/test_app.h"
    """),
    ("std::function in a game header's callback", "src/game/carservice/tires/tire.h", 5, "function", """
        #pragma once
        #include <functional>
        class Tire {
         public:
          void OnFitted(std::function<void()> fitted);
        };
    """),
    ("a mutable variable at namespace scope", "src/services/ads/banner.cpp", 3, "static", """
        namespace Qor {
        namespace {
        int shown = 0;
        }  // namespace
        }  // namespace Qor
    """),
    ("a mutable static member", "src/game/shell/map.h", 3, "static", """
        class Map {
         public:
          static inline std::vector<int> opened;
        };
    """),
    ("a container of singletons passing for one", "src/game/shell/map.h", 3, "static", """
        class Map {
         public:
          static inline std::vector<engine::StaticRef<Map>> opened;
        };
    """),
    ("a StaticRef of a game's own making", "src/game/kit/handles.h", 3, "static", """
        #pragma once
        #include "engine/core/ref.h"
        template <class T> using StaticRef = engine::Ref<T>;
    """),
    ("a game including another game", "src/game/flight/hangar.cpp", 1, "layer", """
        #include "game/carservice/wash/wash.h"
    """),
    ("a system library above the engine", "src/services/audio/mixer.cpp", 1, "library", """
        #include <SDL_mixer.h>
    """),
    ("a system library in an engine header", "src/engine/window/window.h", 2, "library", """
        #pragma once
        #include <SDL.h>
    """),
    ("a sleep in a game file", "src/game/laboratory/oven.cpp", 2, "outside", """
        void Bake() {
          std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    """),
    ("the environment read in the framework", "src/framework/core/settings.cpp", 1, "outside", """
        const char* Home() { return std::getenv("HOME"); }
    """),
    ("a routine that takes a string_view", "src/game/flight/intro.cpp", 1, "routine", """
        engine::Routine Intro::Say(std::string_view voice) {
          co_await AudioController::PlayVoice(voice);
        }
    """),
    ("a routine that takes a reference", "src/game/flight/outro.cpp", 2, "routine", """
        namespace {
        engine::Routine Glow(const std::vector<Ref<Sprite>>& glows) {
          co_await engine::NextFrame{};
        }
        }  // namespace
    """),
]


class CheckRulesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in CLEAN.items():
            self.write(name, text)

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text).lstrip("\n"))

    def check(self):
        run = subprocess.run([sys.executable, "-B", str(CHECK), str(self.root)], capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()

    def test_a_clean_tree_passes(self):
        self.assertEqual(self.check(), (0, []))

    def test_each_breach_fails_naming_its_place(self):
        for what, name, line, rule, text in BREACHES:
            with self.subTest(what):
                self.setUp()
                self.write(name, text)
                status, lines = self.check()
                self.assertEqual(status, 1)
                self.assertEqual([entry.split(": ")[0:2] for entry in lines], [[f"{name}:{line}", rule]], lines)

    def test_an_exemption_needs_its_rule_and_a_reason_and_something_to_exempt(self):
        cases = [
            ("int shown = 0;  // allow(static): counted for the whole process", 0, []),
            ("// allow(static): the line below is the one exempted\nint shown = 0;", 0, []),
            ("int shown = 0;  // allow(static)", 1, ["src/game/flight/a.cpp:1: exemption", "src/game/flight/a.cpp:1: static"]),
            ("int shown = 0;  // allow(layer): the wrong rule is named", 1, ["src/game/flight/a.cpp:1: exemption", "src/game/flight/a.cpp:1: static"]),
            ("const int kShown = 0;  // allow(static): nothing is wrong here", 1, ["src/game/flight/a.cpp:1: exemption"]),
        ]
        for text, status, expected in cases:
            with self.subTest(text):
                self.setUp()
                self.write("src/game/flight/a.cpp", text)
                got, lines = self.check()
                self.assertEqual(got, status, lines)
                self.assertEqual(sorted(": ".join(entry.split(": ")[0:2]) for entry in lines), expected)


if __name__ == "__main__":
    unittest.main()
