/*
 * Checks how sound clips are found, shared, unloaded and read from scene files, and how damaged
 * Ogg data is handled. Most tests write copies of a known good sound into the test app's resources
 * and load them back by name. Where playback matters, a Speaker plays the clip while the app runs
 * frames.
 */
#include "engine/audio/clip.h"

#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/audio/register.h"
#include "engine/content/content.h"
#include "engine/core/files.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ClipTest : public testing::Test {
 protected:
  TestApp app{RegisterAudio};
  // Holds the raw bytes of the file. It is initialised after app, in order of declaration, so the
  // lookup runs while the app exists.
  std::string tone = content::Resource("TestSounds/tone", ".ogg").value();
};

TEST_F(ClipTest, IsFoundByNameAndByFolder) {
  const Clip clip = Clip::Load("TestSounds/two steps");
  EXPECT_EQ(clip.Name(), "two steps");
  EXPECT_FLOAT_EQ(clip.Length(), 1);
  EXPECT_EQ(std::ssize(clip.Decode()), clip.Samples());
  EXPECT_FALSE(Clip::Load("TestSounds/none"));

  app.Write("resources/Voices/b.ogg", tone);
  app.Write("resources/Voices/deep/a.1.ogg", tone);
  // This folder's name merely begins like Voices, so its clip must stay out of the list below,
  // while the one in the subfolder deep belongs in it.
  app.Write("resources/VoicesToo/c.ogg", tone);
  EXPECT_THAT(Clip::LoadFolder("Voices/"), testing::ElementsAre(Clip::Load("Voices/b"), Clip::Load("Voices/deep/a.1")));
  EXPECT_EQ(Clip::Load("Voices/deep/a.1").Name(), "a.1");
  EXPECT_THAT(Clip::LoadFolder("Nowhere/"), testing::IsEmpty());
}

// The speaker loops, so it would not fall silent by itself within these frames. The old handle
// then reads as an empty clip of length 0, but unloading a resource does not bar its name: loading
// it again gives a working clip.
TEST_F(ClipTest, UnloadingKillsEveryHandleAndStopsItsSpeakers) {
  const Clip clip = Clip::FromBytes("packed", tone);
  const Ref<Speaker> speaker = Object::Create("Speaker")->Add<Speaker>();
  speaker->SetClip(clip);
  speaker->loop = true;
  speaker->Play();
  app.Frames();

  clip.Unload();
  app.Frames();
  EXPECT_FALSE(speaker->GetClip());
  EXPECT_FALSE(speaker->IsPlaying());
  EXPECT_EQ(clip.Length(), 0);

  Clip::Load("TestSounds/tone").Unload();
  EXPECT_TRUE(Clip::Load("TestSounds/tone"));
}

// A bare file name is enough while one folder has it. Two folders hold hello, so that name needs
// its folder, and the error lists both candidates. The YAML null "~" reads as an empty clip, not
// as an error.
TEST_F(ClipTest, ScenesNameItBrieflyWhereThatIsClear) {
  app.Write("resources/English/hello.ogg", tone);
  app.Write("resources/Russian/hello.ogg", tone);
  const auto read = [](std::string_view yaml) { return Reader().Read<Clip>(Node::Parse(yaml, "a.yaml")); };
  EXPECT_EQ(read("two steps"), Clip::Load("TestSounds/two steps"));
  EXPECT_EQ(read("Russian/hello"), Clip::Load("Russian/hello"));
  EXPECT_FALSE(read("~"));
  EXPECT_THAT([&] { read("hello"); }, ThrowsMessage<ContentError>(HasSubstr("English/hello or Russian/hello")));
  EXPECT_THAT([&] { read("goodbye"); }, ThrowsMessage<ContentError>(HasSubstr("no sound \"goodbye\"")));
}

TEST_F(ClipTest, ADamagedFileIsReportedOnceAndStillComesToAnEnd) {
  const std::string tune = content::Resource("Sounds/NonLanguage/victory", ".ogg").value();
  // The scribbles overwrite eight bytes with eight, so those files keep their size and are damaged
  // only inside. The chained entry joins two good files, and that is refused too.
  const std::map<std::string, std::string> files = {
      {"empty", ""},
      {"text", "not a sound"},
      {"cut in the header", tune.substr(0, 200)},
      {"cut short", tune.substr(0, tune.size() - 100)},
      {"holed", std::string(tune).replace(tune.size() / 2, 8, "scribble")},
      {"holed early", std::string(tune).replace(tune.size() / 4, 8, "scribble")},
      {"chained", tone + tune},
  };
  Mixer::Get().BeginCapture();
  const Ref<Speaker> speaker = Object::Create("Speaker")->Add<Speaker>();
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    app.Write("resources/" + name + ".ogg", bytes);
    speaker->SetClip(Clip::Load(name));
    // The second time shows that playing a bad clip again still ends and adds no second report.
    for (int time = 0; time < 2; ++time) {
      speaker->Play();
      EXPECT_TRUE(app.Until([&] { return !speaker->IsPlaying(); }));
    }
    EXPECT_EQ(app.Claim(name + ".ogg: cannot be played"), 1);
  }

  // The restart keeps only the first content directory, so project.yaml is copied over beforehand.
  // CheckContent must then report each damaged file without any being played, and leave whole.ogg
  // out of the count.
  app.Write("project.yaml", ReadFile(content::Find("project.yaml").value()).value());
  app.Write("resources/whole.ogg", tone);
  app.Settings().content_dirs.resize(1);
  app.Restart();
  Registry::Current().CheckContent();
  EXPECT_EQ(app.Claim("cannot be played"), std::ssize(files));

  // Bytes that come without a file are reported under the name given to them, and the clip is
  // empty.
  EXPECT_FALSE(Clip::FromBytes("packed", files.at("cut short")));
  EXPECT_EQ(app.Claim("packed: cannot be played, since it is cut short"), 1);
}

}  // namespace
}  // namespace engine
