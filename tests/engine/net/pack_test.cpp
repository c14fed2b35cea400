/*
 * Builds content packs, serves them over a local HTTPS server and follows them through download,
 * cache and loading. The cache knows a pack by the file name in its address and by the version
 * asked for, not by server or folder. Fetch runs a request to its end, so a test can read the pack
 * or the error directly from it. The other half feeds in damaged bytes, huge files and names that
 * try to leave their folder, which must give neither wrong assets nor stray files.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/net/pack_builder.h"
#include "engine/net/pack_cache.h"
#include "engine/net/pack_request.h"
#include "tests/support/https/https_server.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Versions picked by hand. As text, kOne is 31 zeros and a 1, which is also its file name in the
// cache.
constexpr PackHash kOne{0, 0, 0, 1}, kTwo{0, 0, 0, 2};

class PackTest : public testing::Test {
 protected:
  PackTest() { server.Trust(); }

  std::shared_ptr<PackRequest> Finish(std::shared_ptr<PackRequest> request) {
    // Done does not mean successful: the caller still looks at GetPack() or Error().
    EXPECT_TRUE(app.Until([&] { return request->IsDone(); }, 60));
    return request;
  }
  std::shared_ptr<PackRequest> Fetch(const std::string& path, PackHash version) {
    return Finish(PackRequest::Get(server.Address(path), version));
  }

  /// All files in the test's own folder, which is the one above the data folder.
  std::vector<fs::path> Files() {
    std::vector<fs::path> files;
    // Starts one level above the data folder, so a file written just outside it would be found
    // too.
    for (const auto& entry : fs::recursive_directory_iterator(app.Settings().data_dir.parent_path())) {
      if (entry.is_regular_file()) files.push_back(entry);
    }
    return files;
  }

  static std::string Tone() { return content::Resource("TestSounds/tone", ".ogg").value(); }
  static std::string Greeting(std::string text) {
    return PackArchive{"words", {{AssetKind::Text, "hello", std::move(text)}}}.Write();
  }

  // Declared before `app`, so it is still there while the app shuts down.
  HttpsServer server;
  TestApp app{[](Registry&) {}, {.device = "phone"}};
};

TEST_F(PackTest, WhatIsBuiltAndServedArrivesByTheManifestsHashAndLaterComesFromTheCache) {
  app.Write("voice/deep/Well Done.ogg", Tone());
  app.Write("voice/flag.png", Bitmap({3, 2}, kBlack).EncodePng());
  // Packed for its extension, without a look at the content. The damage is logged when the picture
  // is asked for.
  app.Write("voice/torn.png", "no picture");
  app.Write("voice/words.json", "{}");
  app.Write("voice/notes.md", "not an asset");
  const fs::path sources = app.Settings().content_dirs.front() / "voice";
  const fs::path site = Device::TemporaryDir() / "site";
  const PackManifest built = PublishPacks({GatherPack("english.locale", sources)}, site / "AndroidBundles/");
  server.ServeFolder(site);

  // The manifest is served under the name of its folder. The kOne here is just the key to cache it
  // under, as the version asked for is not compared with the content.
  const auto manifest = Fetch("/AndroidBundles/AndroidBundles", kOne)->GetPack()->FindManifest();
  // Asked with a capital letter on purpose: names match in either case.
  const PackHash version = manifest->HashOf("English.locale");
  EXPECT_EQ(version, built.packs.at(0).hash);
  // Gathering the same folder again gives the same bytes, or the hash would differ from build to
  // build.
  EXPECT_EQ(version, PackHash::Of(GatherPack("english.locale", sources).Write()));
  ASSERT_TRUE(Fetch("/AndroidBundles/english.locale", version)->GetPack());

  // With the server stopped and no network, only the cache can answer. It does so for another
  // folder and a query, since the last part of the path and the version are the same.
  server.Stop();
  app.Restart();
  Device::Current().reachability = Reachability::None;
  const auto pack = Fetch("/another/server/english.locale?x=1", version)->GetPack();
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->Name(), "english.locale");
  // Found without its folder "deep" and in lower case, yet it keeps the name of its file.
  EXPECT_EQ(pack->FindClip("well done").Name(), "Well Done");
  EXPECT_NEAR(pack->FindClip("well done").Length(), 1, 0.01);
  EXPECT_EQ(pack->FindText("words"), "{}");
  EXPECT_EQ(pack->FindPicture("flag").ReadPixels(), Bitmap({3, 2}, kBlack));
  EXPECT_FALSE(pack->FindPicture("torn"));
  EXPECT_EQ(app.Claim("is damaged"), 1);
  // The kind is part of the lookup: "words" exists, but as a text.
  EXPECT_FALSE(pack->FindClip("words"));
  EXPECT_FALSE(pack->FindText("notes"));
}

TEST_F(PackTest, VersionsAreCachedApartAndEvictedByFileName) {
  // This pack also calls itself "words" inside. It is cached as "other", after its address, and so
  // survives the evictions below.
  server.Serve("/other", Greeting("other"));
  Fetch("/other", kOne);
  server.Serve("/words", Greeting("old"));
  Fetch("/words", kOne);
  server.Serve("/words", Greeting("new"));
  // The server has the new text by now, but version kOne is cached and is not fetched again.
  EXPECT_EQ(Fetch("/words", kOne)->GetPack()->FindText("hello"), "old");
  EXPECT_EQ(Fetch("/words", kTwo)->GetPack()->FindText("hello"), "new");

  pack_cache::EvictOtherVersions("words", kTwo);
  EXPECT_FALSE(pack_cache::Has("words", kOne));
  // A full address and a bare file name lead to the same entry.
  EXPECT_TRUE(pack_cache::Has(server.Address("/words"), kTwo));
  pack_cache::EvictAllVersions(server.Address("/words"));
  EXPECT_FALSE(pack_cache::Has("words", kTwo));
  EXPECT_TRUE(pack_cache::Has("other", kOne));
}

TEST_F(PackTest, NothingDamagedOrShortEntersTheCacheAndADamagedEntryIsFetchedAgain) {
  const std::string whole = Greeting("a text that no packer would shorten");
  std::string flipped = whole;
  // The entry's name is ten characters long, so 14 lands behind it. The length stays the same, so
  // no check of the size can notice.
  flipped[whole.find("Text/hello") + 14] ^= 1;
  for (const std::string& body : {flipped, whole.substr(0, whole.size() - 9), std::string("<html>"), std::string()}) {
    server.Serve("/words", body);
    const auto request = Fetch("/words", kOne);
    EXPECT_FALSE(request->GetPack());
    EXPECT_THAT(request->Error(), HasSubstr("Not a content pack"));
  }
  server.Serve("/words", whole);
  server.SetMishap(HttpsServer::Mishap::Cut);
  // A transfer that breaks off counts as a network error, not as a bad pack.
  EXPECT_TRUE(Fetch("/words", kOne)->IsNetworkError());
  // After five failed fetches not even a partial file is left behind.
  EXPECT_THAT(Files(), testing::IsEmpty());

  server.SetMishap(HttpsServer::Mishap::None);
  // Write stores the bytes unchecked, which puts a damaged entry where the request will look
  // first. The request has to notice, download the pack and replace the entry.
  pack_cache::Write("words", kOne, flipped);
  const auto request = Fetch("/words", kOne);
  EXPECT_TRUE(request->GetPack());
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(pack_cache::Read("words", kOne), whole);

  const std::vector<fs::path> files = Files();
  const auto cached = std::ranges::find_if(files, [](const fs::path& file) { return file.filename() == kOne.Text(); });
  ASSERT_NE(cached, files.end());
  // Has to be turned down without reading it whole, which would take 64 GiB of memory.
  fs::resize_file(*cached, std::uintmax_t{64} << 30);  // sparse, and far too large to be a pack
  EXPECT_TRUE(Fetch("/words", kOne)->GetPack());
  EXPECT_EQ(app.Claim("passed over as damaged"), 1);
  EXPECT_EQ(pack_cache::Read("words", kOne), whole);
}

TEST_F(PackTest, NoChangedByteGivesOtherAssetsOrAnythingButAPackError) {
  const std::string whole = Greeting(std::string(200, 'a'));
  for (std::size_t i = 0; i < whole.size(); ++i) {
    std::string damaged = whole;
    // Flips four bits, so the byte is different whatever it was.
    damaged[i] ^= 0x55;
    try {
      // A changed byte may go unnoticed only if the assets read back write the original bytes
      // again. An exception other than PackError fails the test.
      EXPECT_EQ(PackArchive::Read(damaged).Write(), whole) << "byte " << i;
    } catch (const PackError&) {
    }
  }
}

TEST_F(PackTest, NoNameFromOutsideBecomesAPath) {
  server.Serve("/evil", PackArchive{"../../evil", {{AssetKind::Text, "../../../evil", "boo"}}}.Write());
  // Inside a pack a name is just a key, so this odd one is found as written.
  EXPECT_EQ(Fetch("/evil", kOne)->GetPack()->FindText("../../../evil"), "boo");
  for (const char* name : {"..", "../..", "/", "", "a\\..\\..", "%2e%2e"}) {
    pack_cache::Write(name, kOne, "bytes");
    // Each round removes what it wrote. A name followed as a path would leave a file elsewhere or
    // take the entry of "evil" along, and exactly that one entry must remain.
    pack_cache::EvictAllVersions(name);
  }
  ASSERT_EQ(Files().size(), 1u);
  // The folder is 32 hex digits in place of the name, so nothing from outside reaches the file
  // system.
  EXPECT_THAT(Files()[0].string(), testing::ContainsRegex("/data/packs/[0-9a-f]{32}/0{31}1$"));
  // Publishing does name files after packs, so it refuses such a name.
  EXPECT_THROW(PublishPacks({{"../evil"}}, Device::TemporaryDir()), PackError);
}

TEST_F(PackTest, ClipsLoadOverSeveralFramesAndOutliveAnUnloadOnlyWhenKept) {
  PackArchive archive{"voice", {{AssetKind::Clip, "broken", "no sound"}}};
  for (int i = 0; i < 20; ++i) archive.assets.push_back({AssetKind::Clip, std::to_string(i), Tone()});
  const fs::path file = Device::TemporaryDir() / "voice";
  ASSERT_FALSE(WriteFileAtomically(file, archive.Write()));

  const auto pack = Finish(PackRequest::FromFile(file))->GetPack();
  const auto load = pack->LoadAllClipsAsync();
  app.Frames(2);
  // Two frames in, the load is under way but not finished, so the 21 clips do not all hold up one
  // frame.
  EXPECT_TRUE(load->Progress() > 0 && !load->IsDone());
  ASSERT_TRUE(app.Until([&] { return load->IsDone(); }));
  EXPECT_EQ(load->clips.size(), 20u);
  EXPECT_EQ(load->clips, pack->LoadAllClips());
  // The broken clip is left out of the 20 and logged once, although the clips were asked for
  // twice.
  EXPECT_EQ(app.Claim("broken"), 1);
  pack->Unload(Pack::Assets::Keep);
  // Clips handed out earlier stay usable, while the pack itself finds nothing any more.
  EXPECT_TRUE(load->clips[0]);
  EXPECT_FALSE(pack->FindClip("0"));

  const auto again = Pack::Load(file);
  const Clip clip = again->FindClip("0");
  const auto cut_short = again->LoadAllClipsAsync();
  again->Unload(Pack::Assets::Unload);
  EXPECT_FALSE(clip);
  app.Frames(2);
  // Unloading in the middle of a load ends it with no clips, so a caller that waits for it does
  // not hang.
  EXPECT_TRUE(cut_short->IsDone() && cut_short->clips.empty());
}

TEST_F(PackTest, AMissingFileABadManifestAndTwinNamesAreErrors) {
  EXPECT_FALSE(Pack::Load("/no/such/pack"));
  EXPECT_EQ(app.Claim("no such file"), 1);
  // The request reports the missing file in Error(), where Pack::Load logs it and returns nothing.
  EXPECT_EQ(Finish(PackRequest::FromFile("/no/such/pack"))->Error(), "No such file");

  // In turn: no hash, no name, an empty name after the space, and a minus sign in place of the
  // first digit, which keeps the length right and which a lenient number parser would accept.
  for (const std::string& text :
       {std::string("english"), kOne.Text(), kOne.Text() + " ", "-" + kOne.Text().substr(1) + " a"}) {
    EXPECT_FALSE(Pack({"list", {{AssetKind::Manifest, "m", text}}}).FindManifest("m")) << text;
    EXPECT_EQ(app.Claim("not a hash and a name"), 1);
  }
  // Lookups ignore case, so one of these two could never be found. Writing the archive refuses
  // them.
  const PackArchive twins{"twins", {{AssetKind::Text, "a"}, {AssetKind::Text, "A"}}};
  EXPECT_THROW(twins.Write(), PackError);
}

}  // namespace
}  // namespace engine
