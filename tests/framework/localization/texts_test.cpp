/*
 * Checks how text tables are parsed, loaded from resources or over HTTPS, and looked up by key.
 * The local tests write files and start the app; the web tests put a test server's address in the
 * settings as the path prefix, and a downloaded table is cached on disk per app version. When the
 * file of the chosen language cannot be used, the English one takes its place.
 */
#include "engine/device/device.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/scenes/scene_loader_base.h"
#include "tests/framework/localization/language_fixture.h"
#include "tests/support/https/https_server.h"

namespace {

using namespace engine;
using enum Languages::Language;
using Qor::TextFormat;
using Qor::Localization::LoadableLangText;
using Qor::Localization::LocalizationText;
using TextsTest = LanguageFixture;

// Doubled braces are fmt's escape for single ones, so "Hello" gives {"data": [{"key": "hi",
// "text": "Hello"}]}. The greeting goes in unescaped and must not contain quotes or backslashes.
std::string Json(std::string_view hello) {
  return fmt::format(R"({{"data": [{{"key": "hi", "text": "{}"}}]}})", hello);
}

TEST_F(TextsTest, BothFormsGiveTheFirstTextOfAKey) {
  // The JSON begins with a UTF-8 byte order mark and the XML carries a namespace and an escaped
  // ampersand, none of which may disturb the parser. Both repeat "a", and the first text counts.
  const std::pair<TextFormat, std::string> files[] = {
      {TextFormat::JsonSeveralRoot,
       "\xEF\xBB\xBF"
       R"({"v": 1, "data": [{"key": "a", "text": "1 & я"}, {"key": "a", "text": "2"}]})"},
      {TextFormat::XmlSingleRoot, R"(<LocalizationText xmlns:x="urn:x"><data><String key="a" text="1 &amp; я"/>
                                     <String key="a" text="2"/></data></LocalizationText>)"}};
  for (const auto& [format, file] : files) {
    const auto table = LocalizationText::TryParse(file, format);
    EXPECT_EQ(table->Get("a", ""), "1 & я");
    // Keys are case-sensitive, so "A" is missing. A given default is returned as it is, an empty
    // one becomes "####", and the two misses together leave one log entry.
    EXPECT_EQ(table->Get("A", "other"), "other");
    EXPECT_EQ(table->Get("A", ""), "####");
    EXPECT_EQ(app.Claim("Text with key 'A'  does not exist ."), 1);
  }
  // A wrong root element, or data that is not a list, throws instead of giving an empty table.
  EXPECT_ANY_THROW(LocalizationText::TryParse("<Texts/>", TextFormat::XmlSeveralRoot));
  EXPECT_ANY_THROW(LocalizationText::TryParse(R"({"data": 5})", TextFormat::JsonSingleRoot));
}

TEST_F(TextsTest, WithoutAUsableFormatThereAreOnlyDefaults) {
  for (const std::string format : {"none", "Obsolete"}) {
    Configure("locale_text_format: " + format);
    app.StartWith("[]");
    EXPECT_EQ(Manager::GetString("play_btn"), "####");
    // The comparison serves as the expected count: 1 for "Obsolete", 0 for "none", which turns
    // texts off without a word in the log.
    EXPECT_EQ(app.Claim("LoadableLangText are not supported text format Obsolete"), format == "Obsolete");
    EXPECT_EQ(app.Claim("early"), format == "Obsolete");
  }
}

TEST_F(TextsTest, TheMainLanguageStandsInForAMissingOrBrokenFile) {
  app.Write("resources/Texts/english.json", Json("Hello"));
  app.Write("resources/Texts/russian.json", Json("Привет"));
  app.Write("resources/Texts/french.json", "{");
  Configure(R"({locale_text_format: JsonSingleRoot, localized_text_path: {prefix: Texts/},
                available_languages: [English, Russian, German, French]})");
  app.StartWith("[]");
  for (const Language language : {German, French}) {
    // Going back to Russian first shows that "Hello" is loaded anew and is not left over from the
    // round before.
    Languages::SetLanguage(Russian);
    EXPECT_EQ(Manager::GetString("hi"), "Привет");
    Languages::SetLanguage(language);
    EXPECT_EQ(Manager::GetString("hi"), "Hello");
    EXPECT_EQ(app.Claim("Text file for " + NameOf(language) + " not found !"), 1);
  }
  // Of the two, French alone has a file that exists but cannot be parsed; German simply has none.
  EXPECT_EQ(app.Claim("could not read resources Texts/french"), 1);
}

class WebTextsTest : public LanguageFixture {
 protected:
  // The texts are served before the app is configured with the server's address. The prefix ends
  // in a slash because the language's file name is appended to it, as in /texts/english.json.
  WebTextsTest() {
    server.Serve("/texts/english.json", Json("Hello"));
    server.Serve("/texts/russian.json", Json("Привет"));
    Configure(fmt::format(R"({{locale_text_format: JsonSingleRoot, localized_text_path: {{prefix: "{}"}}}})",
                          server.Address("/texts/")));
  }

  /// The greeting, once a new app has loaded all it can.
  std::string Greeting(const std::string& version = "1.0") {
    // Trust and version are set between the restart and the start, so that they hold for the new
    // app before it asks for a text. The wait has to outlast a download that stalls until it is
    // given up.
    app.Restart();
    server.Trust();
    Device::Current().app_version = version;
    app.StartWith("[]");
    EXPECT_TRUE(app.Until([] { return !Qor::SceneLoaderBase::IsResourcesAreWaiting(); }, 70));
    return Manager::GetString("hi");
  }

  HttpsServer server;
};

TEST_F(WebTextsTest, AreDownloadedOnceForAVersionAndAgainWhenTheCacheIsBroken) {
  EXPECT_EQ(Greeting(), "Hello");
  server.Serve("/texts/english.json", Json("Hi"));
  // The server now says "Hi", but the old greeting comes from the cache, as the single visit
  // confirms.
  EXPECT_EQ(Greeting(), "Hello");
  EXPECT_EQ(server.Visits().size(), 1u);

  const auto cache = LoadableLangText::GetCachePath(server.Address("/texts/english"));
  // The app version is part of the cache's file name, so version 1.1 below finds no file and
  // downloads again.
  EXPECT_TRUE(cache.string().ends_with("/CachedText/english1.0.t"));
  // A false result means that the write succeeded.
  ASSERT_FALSE(WriteFileAtomically(cache, "{broken"));
  EXPECT_EQ(Greeting(), "Hi");
  EXPECT_EQ(app.Claim("Read cache error:"), 1);
  // The new download has also replaced the broken cache file.
  EXPECT_EQ(ReadFile(cache), Json("Hi"));
  // The shift gives 64 GiB, which would overflow a plain int. The size must lead to a logged error
  // and a new download, as broken content does.
  std::filesystem::resize_file(cache, std::uintmax_t{64} << 30);  // sparse, and far too large to be a text
  EXPECT_EQ(Greeting(), "Hi");
  EXPECT_EQ(app.Claim("Read cache error:"), 1);
  EXPECT_EQ(ReadFile(cache), Json("Hi"));

  server.Serve("/texts/english.json", Json("Hey"));
  EXPECT_EQ(Greeting("1.1"), "Hey");
}

TEST_F(WebTextsTest, ABadAnswerIsLoggedAndLeavesTheMainLanguage) {
  using Mishap = HttpsServer::Mishap;
  app.Settings().language = "ru";
  // In turn: a cut body, a stalled answer, a missing file, an empty body, and bytes that are
  // neither UTF-8 nor JSON. Because the version stays the same, a bad answer kept in the cache
  // would show in the next round as a missing download error.
  const std::pair<Mishap, std::string> answers[] = {{Mishap::Cut, Json("Привет")},
                                                    {Mishap::Stall, Json("Привет")},
                                                    {Mishap::NotFound, ""},
                                                    {Mishap::None, ""},
                                                    {Mishap::None, "\xFF<garbage"}};
  for (const auto& [mishap, body] : answers) {
    server.Serve("/texts/russian.json", body);
    // The mishap is tied to the Russian path, so the English file that stands in still arrives.
    server.SetMishap(mishap, "/texts/russian");
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_EQ(app.Claim("could not download"), 1);
    EXPECT_EQ(app.Claim("Text file for Russian not found !"), 1);
  }
}

}  // namespace
