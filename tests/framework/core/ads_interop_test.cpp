/*
 * Checks how the enabled kinds of ads are stored, restored and announced. InitAndGetAd takes the
 * kinds on offer and combines them with the stored preferences, so these must be in place before
 * it is called. Subscribers write into the diary, which shows how often and in what order they
 * were told.
 */
#include "framework/core/ads_interop.h"

#include "engine/core/prefs.h"
#include "engine/device/device.h"
#include "tests/framework/core/core_fixture.h"

namespace Qor::ADS::Core {
namespace {

using engine::Prefs;
using AdState = CoreFixture;

constexpr AdTypeFlags kOffered = AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded;

TEST_F(AdState, AFreshInstallStoresTheKindsOfTheService) {
  AdsInterop::OnEnabledAdsChanged() += {&owner, [&](AdTypeFlags kinds) { diary += engine::NameOf(kinds); }};
  AdsInterop::InitAndGetAd(kOffered);
  AdsInterop::SetEnabledAds(AdTypeFlags::Everything);
  // Two calls, yet the kinds are told just once.
  EXPECT_EQ(diary, "7");
  EXPECT_EQ(Prefs::GetInt("typesadsavailable"), 7);

  EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
  engine::Device::Current().platform = engine::Platform::Android;
  EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
}

TEST_F(AdState, WhatIsStoredEnablesAllKindsOrNone) {
  const struct {
    std::string_view key;
    int value;
    AdTypeFlags enabled;
  } kCases[] = {
      {"typesadsavailable", 0, AdTypeFlags::None},
      {"typesadsavailable", 1, kOffered},
      {"AdmobDisabled", 1, AdTypeFlags::None},
      {"AdmobDisabled", 0, kOffered},
  };
  for (const auto& [key, value, enabled] : kCases) {
    // The restart drops the state of the previous case, and DeleteAll its preferences.
    app.Restart();
    Prefs::DeleteAll();
    Prefs::SetInt(key, value);
    AdsInterop::InitAndGetAd(kOffered);
    EXPECT_EQ(AdsInterop::enabledAds(), enabled) << key << value;
  }
}

TEST_F(AdState, TheFullScreenFlagIsToldOnEveryWriteAndTheMuteFlagOnChanges) {
  AdsInterop::OnFullscreenAdVisibilityChanged() += {&owner, [&](bool) { diary += "ad "; }};
  AdsInterop::OnMuteSoundsChanged() += {&owner, [&](bool) { diary += "mute "; }};
  for (const bool on : {false, true, true}) {
    AdsInterop::SetFullscreenAdVisible(on);
    AdsInterop::SetMuteSounds(on);
  }
  // The writes false, true, true give three ads, but one mute: muting starts as false, so only the
  // second write changes it.
  EXPECT_EQ(diary, "ad ad mute ad ");
}

}  // namespace
}  // namespace Qor::ADS::Core
