/*
 * Plays the rating dialog over the map of a running game and checks what it counts, when it may
 * show again and how the store review ends. StartOnMap comes before Answer, since it subscribes to
 * the closing event whose outcomes gather in `endings`. The text test and the last two call the
 * module's text lookup and the review directly.
 */
#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "framework/localization/languages.h"
#include "framework/ui/warning_panel.h"
#include "services/audio/audio_controller.h"
#include "services/rateme/in_app_review.h"
#include "services/rateme/rate_me_module.h"
#include "tests/services/rateme/rating_fixture.h"

namespace RateMePlugin {
namespace {

using Languages::Language;
using testing::ElementsAre;

class RatingDialogTest : public RatingFixture {
 protected:
  void StartOnMap() {
    app.Start("Map");
    app.Frames();
    RateMeModule::OnCloseDialogue() += {&owner, [this](bool positive) { endings += positive ? '+' : '-'; }};
  }

  /// Over the map, and then taps those in turn.
  void Answer(std::initializer_list<const char*> taps) {
    // The second argument lifts the minute's wait: three closes in a row can each be followed by a
    // new dialog, which `(true, false, false)` refuses.
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
    app.Frames();
    for (const char* name : taps) Player().Tap(name);
  }

  engine::Tracked owner;
  std::string endings;
};

TEST_F(RatingDialogTest, TwoBadRatingsOrThreeClosesEndTheAsking) {
  StartOnMap();
  Answer({"Rate"});
  EXPECT_TRUE(RateMeModule::IsVisible()) << "the button worked without a star";
  Answer({"Star 5", "Star 2"});
  // A good star left alone rates by itself after about a second. Two seconds outlast that, so Star
  // 2 must have called it off: the Rate button is still there and no good rating is counted.
  app.Wait(2);
  Player().Tap("Rate");
  EXPECT_TRUE(RateMeModule::IsValidEvaluation());
  Answer({"Star 3", "Rate"});
  EXPECT_FALSE(RateMeModule::IsValidEvaluation());
  EXPECT_EQ(endings, "--");
  EXPECT_THAT(Counts(), ElementsAre(0, 2, 0));

  engine::Prefs::DeleteAll();
  app.Restart();
  StartOnMap();
  for (int closes = 0; closes < 3; ++closes) {
    EXPECT_TRUE(RateMeModule::IsValidEvaluation());
    Answer({"Close"});
  }
  EXPECT_FALSE(RateMeModule::IsValidEvaluation());
}

TEST_F(RatingDialogTest, ClosingAfterAGoodStarIsOneGoodRating) {
  StartOnMap();
  // The star decides, not the button: this counts as a good rating and not as a close.
  Answer({"Star 5", "Close"});
  app.Wait(5);
  EXPECT_EQ(endings, "+");
  EXPECT_THAT(Counts(), ElementsAre(1, 0, 0));
  EXPECT_EQ(engine::StoreReview::Current().TimesAsked(), 1);
  EXPECT_FALSE(Qor::WarningPanel::IsShown());
}

TEST_F(RatingDialogTest, ItWaitsAMinuteBeforeItAsksAgain) {
  StartOnMap();
  Answer({"Close"});
  app.Wait(59);
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
  app.Wait(2);
  EXPECT_TRUE(RateMeModule::ShowDialogue(true, false, false));
}

TEST_F(RatingDialogTest, ItAsksInThePlayersLanguageAndFallsSilentWhenClosed) {
  StartOnMap();
  Languages::SetLanguage(Language::Russian);
  Answer({});
  EXPECT_THAT(Player().Find("Question")->Get<engine::ui::Text>()->text, testing::StartsWith("Нравится"));
  EXPECT_TRUE(Qor::AudioController::IsSoundPlaying("rateme_Russian", Qor::StreamGroup::VOICE));
  Player().Tap("Close");
  EXPECT_FALSE(Qor::AudioController::IsSoundPlaying("rateme_Russian"));
}

TEST_F(RatingDialogTest, EnglishStandsInForAMissingText) {
  app.Settings().language = "ru";
  const auto text_from = [this](std::string_view lines) {
    app.Write("resources/RateMeModuleRes/RateMeText.txt", lines);
    app.Restart();
    app.Start("Map");
    return RateMeModule::GetLocalisedText();
  };
  EXPECT_EQ(text_from("German Hallo\nEnglish Hello\n"), "Hello");
  // A Russian line with no text on it gives an empty text. English stands in only where the line
  // itself is absent.
  EXPECT_EQ(text_from("English Hello\nRussian"), "");
  EXPECT_EQ(text_from("German Hallo"), "");
  // The log is kept across restarts, so one entry for three runs means that only the last file,
  // which has neither language, reported it.
  EXPECT_EQ(app.Claim("RateMeText have no text for English language."), 1);
}

TEST_F(RatingDialogTest, AReviewThatCannotOpenFallsBackOnTheStorePage) {
  for (const auto health : {engine::ServiceHealth::Failing, engine::ServiceHealth::Missing}) {
    app.Restart();
    app.Start("Map");
    engine::StoreReview::Current().health = health;
    bool done = false;
    Qor::Services::InAppReview::Launch({&owner, [&] { done = true; }});
    EXPECT_TRUE(Qor::WarningPanel::IsShown());
    EXPECT_FALSE(done);

    ASSERT_TRUE(app.Until([&] { return done; }, 0.2f));
    EXPECT_FALSE(Qor::WarningPanel::IsShown());
    EXPECT_THAT(engine::Device::Current().opened_links, ElementsAre(testing::HasSubstr("org.nubba.game")));
    EXPECT_EQ(app.Claim("Launch In-App review failed"), health == engine::ServiceHealth::Missing);
  }
}

TEST_F(RatingDialogTest, TheReviewEndsAlsoWhenItsNoticeWasClosedFirst) {
  StartOnMap();
  Qor::Services::InAppReview::Launch({&owner, [this] { endings = "done"; }});
  // Closing the notice must not lose the callback: it still comes by the end of the sheet, and no
  // store page opens.
  Qor::WarningPanel::Hide();
  app.Wait(engine::StoreReview::kSheetSeconds + 0.5f);
  EXPECT_EQ(endings, "done");
  EXPECT_THAT(engine::Device::Current().opened_links, testing::IsEmpty());
}

}  // namespace
}  // namespace RateMePlugin
