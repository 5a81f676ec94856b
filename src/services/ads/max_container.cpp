/*
 * Drives the mediation package from three maps of slots, one map per ad format. Init fills the
 * maps and starts the package; its started event then attaches the handlers and sends the first
 * requests. Load events set a slot's flag, shows read it, and a full-screen show clears it until
 * the request made on close brings a new load. A reward action waits in one member between the
 * show and the reward event. Init must come first, since the package pointer is null until then;
 * with empty maps the request and show methods never touch it.
 */
#include "services/ads/max_container.h"

#include "engine/core/log.h"
#include "sdk/ad_mediation.h"
#include "sdk/attribution_agent.h"

namespace game {
namespace {

// The show rule of every backend: a kind without a slot fails with the no-slot reason; a loaded
// one is shown (`show` gets the unit); any other fails as not loaded, then `otherwise` runs.
template <class Slots, class Kind, class Fail, class Show, class Otherwise>
void FollowShowRule(Slots& slots, Kind kind, Fail fail, Show show, Otherwise otherwise) {
  // Exactly one of the three outcomes is taken, and `otherwise` follows only the not-loaded one:
  // without a slot there is no unit to request.
  const auto it = slots.find(kind);
  if (it == slots.end()) {
    fail(AdBase::kNoSlotReason);
  } else if (it->second.IsLoad) {
    // A copy: showing may change the slots.
    const std::string unit = it->second.AdKey;
    show(unit);
  } else {
    fail(AdBase::kNotLoadedReason);
    otherwise();
  }
}

// A shown ad is used up for every kind whose slot holds its unit, until the unit's next load
// (which the ad's close asks for).
template <class Slots>
void MarkUnitShown(Slots& slots, const std::string& unit) {
  // Goes through all the slots without stopping at the first match: showing NEXTSTAGE also clears
  // CONTINUESTAGE and WORLDMAP, which were built with the same unit.
  for (auto& [kind, slot] : slots) {
    if (slot.AdKey == unit) slot.IsLoad = false;
  }
}

}  // namespace

void MaxContainer::Init() {
  AdBase::Init();
  // A second Init would add another start listener and initialize the package again, so everything
  // below runs once per container.
  if (started_) return;
  started_ = true;
  settings_ = AdUnitSettings::Load();
  // A format without a usable unit gets no slots, so its shows fail with the no-slot reason.
  if (!settings_.bannerAdUnitId.empty()) {
    for (EBannerKind kind : kAllBannerKinds) bannerAdList.emplace(kind, MaxBannerAdClass(settings_.bannerAdUnitId));
  }
  if (!settings_.interstitialAdUnitId.empty()) {
    for (EInterstitialKind kind : kAllInterstitialKinds) {
      interstitialAdList.emplace(kind, MaxInterstitialAdClass(settings_.interstitialAdUnitId));
    }
  }
  if (!settings_.rewardedAdUnitId.empty()) {
    for (ERewardedKind kind : kAllRewardedKinds)
      rewardAdList.emplace(kind, MaxRewardAdClass(settings_.rewardedAdUnitId));
  }
  package_ = &sdk::AdMediation::Current();
  // The listener and the key go in before InitializeSdk, so a started event raised during that
  // call is still heard.
  package_->OnSdkInitializedEvent.AddListener(*this, [this] { OnSdkInitialized(); });
  package_->SetSdkKey(settings_.sdkKey);
  package_->InitializeSdk();
}

void MaxContainer::OnSdkInitialized() {
  // A repeated started event must not attach the handlers twice, or each load would be logged
  // twice and each payment reported twice.
  if (wired_) return;
  wired_ = true;
  WireBanners();
  WireInterstitials();
  WireRewarded();
  // Revenue and reward listeners are added once per format, outside the loops over kinds. Inside
  // the rewarded loop, one paid impression would be reported eight times.
  package_->Banner.OnAdRevenuePaidEvent.AddListener(
      *this, [this](const std::string&, const sdk::AdInfo& info) { ReportRevenue(info); });
  package_->Interstitial.OnAdRevenuePaidEvent.AddListener(
      *this, [this](const std::string&, const sdk::AdInfo& info) { ReportRevenue(info); });
  package_->Rewarded.OnAdRevenuePaidEvent.AddListener(
      *this, [this](const std::string&, const sdk::AdInfo& info) { ReportRevenue(info); });
  package_->Rewarded.OnAdReceivedRewardEvent.AddListener(
      *this, [this](const std::string&, const sdk::AdReward&, const sdk::AdInfo&) { RunReward(); });
  package_->Rewarded.OnAdDisplayedEvent.AddListener(
      *this, [](const std::string&, const sdk::AdInfo&) { engine::Log::Info("광고가 시작되는 순간"); });
}

// The handlers do not compare the event's unit: every kind of a format shares one unit, so an
// event of the format is news for each of its kinds.
void MaxContainer::WireBanners() {
  auto& events = package_->Banner;
  // Kinds without a slot are wired too: their handlers still log, while the slot lookups and the
  // request find nothing to act on.
  for (EBannerKind kind : kAllBannerKinds) {
    events.OnAdLoadedEvent.AddListener(*this, [this, kind](const std::string&, const sdk::AdInfo&) {
      // The hook runs before the flag is set, so an override of it still sees the slot's earlier
      // state.
      BannerOnAdLoaded(kind);
      if (auto it = bannerAdList.find(kind); it != bannerAdList.end()) it->second.IsLoad = true;
    });
    // A failed load neither changes the flag nor retries; the next request comes from a show that
    // finds the slot not loaded.
    events.OnAdLoadFailedEvent.AddListener(*this, [this, kind](const std::string&, const sdk::AdErrorInfo& error) {
      BannerOnAdLoadFail(kind, error.message);
    });
    // Sent after this kind's listeners are attached, so even a load reported during the call is
    // noticed. Later kinds send their own request in their turn.
    RequestBannerAd(kind);
  }
}

void MaxContainer::WireInterstitials() {
  auto& events = package_->Interstitial;
  for (EInterstitialKind kind : kAllInterstitialKinds) {
    events.OnAdLoadedEvent.AddListener(*this, [this, kind](const std::string&, const sdk::AdInfo&) {
      InterstitialOnAdLoaded(kind);
      if (auto it = interstitialAdList.find(kind); it != interstitialAdList.end()) it->second.IsLoad = true;
    });
    events.OnAdLoadFailedEvent.AddListener(*this, [this, kind](const std::string&, const sdk::AdErrorInfo& error) {
      InterstitialOnAdLoadFail(kind, error.message);
    });
    // The hook leads through AdBase to this class's RequestInterstitialAd, which loads the unit
    // again. One closed ad reaches the handlers of all three kinds, so each logs and requests.
    events.OnAdHiddenEvent.AddListener(
        *this, [this, kind](const std::string&, const sdk::AdInfo&) { InterstitialOnAdClose(kind); });
    // A click also marks the slot as used, and it stays so until the next loaded event.
    events.OnAdClickedEvent.AddListener(*this, [this, kind](const std::string&, const sdk::AdInfo&) {
      if (auto it = interstitialAdList.find(kind); it != interstitialAdList.end()) it->second.IsLoad = false;
    });
    RequestInterstitialAd(kind);
  }
}

void MaxContainer::WireRewarded() {
  auto& events = package_->Rewarded;
  for (ERewardedKind kind : kAllRewardedKinds) {
    events.OnAdLoadedEvent.AddListener(*this, [this, kind](const std::string&, const sdk::AdInfo&) {
      RewardOnAdLoaded(kind);
      if (auto it = rewardAdList.find(kind); it != rewardAdList.end()) it->second.IsLoad = true;
    });
    events.OnAdLoadFailedEvent.AddListener(*this, [this, kind](const std::string&, const sdk::AdErrorInfo& error) {
      RewardOnAdLoadFail(kind, error.message);
    });
    events.OnAdHiddenEvent.AddListener(*this,
                                       [this, kind](const std::string&, const sdk::AdInfo&) { RewardOnAdClose(kind); });
    events.OnAdClickedEvent.AddListener(*this, [this, kind](const std::string&, const sdk::AdInfo&) {
      engine::Log::Info("클릭한 순간");
      if (auto it = rewardAdList.find(kind); it != rewardAdList.end()) it->second.IsLoad = false;
    });
    RequestRewardAd(kind);
  }
}

void MaxContainer::RunReward() {
  // Nothing is waiting when the show was given an empty action or when an earlier event already
  // took it.
  if (!reward) return;
  // Taken out before it runs, so a second reward event (or one the action causes) finds none.
  RewardAction action = std::move(reward);
  // A moved-from std::function is left in an unspecified state, so the member is cleared
  // explicitly; otherwise the test above could still find an action.
  reward = nullptr;
  action();
}

// The platform name comes from the settings and the currency is fixed; the amount and the rest are
// passed on from the event unchanged.
void MaxContainer::ReportRevenue(const sdk::AdInfo& info) const {
  sdk::AttributionAgent::Instance().TrackAdRevenue(sdk::AdRevenue{.platform = settings_.revenuePlatform,
                                                                  .currency = std::string(kRevenueCurrency),
                                                                  .revenue = info.revenue,
                                                                  .adUnit = info.adUnitIdentifier,
                                                                  .network = info.networkName,
                                                                  .placement = info.placement});
}

void MaxContainer::RequestBannerAd(EBannerKind kind) {
  // The qualified call runs only the base body for its log line; an unqualified one would call
  // this method again without end.
  AdBase::RequestBannerAd(kind);
  if (auto it = bannerAdList.find(kind); it != bannerAdList.end()) {
    package_->CreateBanner(it->second.AdKey, sdk::BannerPosition::TopCenter);
  }
}

void MaxContainer::RequestInterstitialAd(EInterstitialKind kind) {
  AdBase::RequestInterstitialAd(kind);
  if (auto it = interstitialAdList.find(kind); it != interstitialAdList.end())
    package_->LoadInterstitial(it->second.AdKey);
}

void MaxContainer::RequestRewardAd(ERewardedKind kind) {
  AdBase::RequestRewardAd(kind);
  if (auto it = rewardAdList.find(kind); it != rewardAdList.end()) package_->LoadRewardedAd(it->second.AdKey);
}

void MaxContainer::ShowBannerAd(EBannerKind kind) {
  AdBase::ShowBannerAd(kind);
  // Banners skip MarkUnitShown: the flag stays set after a show, which lets the later hide find
  // the slot loaded and lets the same banner be shown again.
  FollowShowRule(
      bannerAdList, kind, [&](std::string_view reason) { FailShowBannerAd(kind, reason); },
      [&](const std::string& unit) {
        SuccessShowBannerAd(kind);
        package_->ShowBanner(unit);
      },
      [&] { RequestBannerAd(kind); });
}

// Hiding a banner that is not loaded is logged as a failure but requests nothing, unlike a show.
void MaxContainer::HideBannerAd(EBannerKind kind) {
  AdBase::HideBannerAd(kind);
  FollowShowRule(
      bannerAdList, kind, [&](std::string_view reason) { FailHideBannerAd(kind, reason); },
      [&](const std::string& unit) {
        SuccessHideBannerAd(kind);
        package_->HideBanner(unit);
      },
      [] {});
}

void MaxContainer::ShowInterstitialAd(EInterstitialKind kind) {
  AdBase::ShowInterstitialAd(kind);
  FollowShowRule(
      interstitialAdList, kind, [&](std::string_view reason) { FailShowInterstitialAd(kind, reason); },
      [&](const std::string& unit) {
        SuccessShowInterstitialAd(kind);
        // Cleared before the package is called, so a loaded event raised during the show is not
        // wiped out afterwards.
        MarkUnitShown(interstitialAdList, unit);
        package_->ShowInterstitial(unit);
      },
      [&] { RequestInterstitialAd(kind); });
}

void MaxContainer::ShowRewardAd(ERewardedKind kind, RewardAction action) {
  // The base gets nullptr because it discards its action; handing over the real one here would
  // leave nothing to pay.
  AdBase::ShowRewardAd(kind, nullptr);
  FollowShowRule(
      rewardAdList, kind, [&](std::string_view reason) { FailShowRewardAd(kind, reason); },
      [&](const std::string& unit) {
        SuccessShowRewardAd(kind);
        // Stored before the ad starts, so the reward event finds it, and it replaces an action
        // left from a show that earned nothing. When the show fails, this line is not reached: the
        // new action is dropped unrun and the member keeps what it held.
        reward = std::move(action);
        MarkUnitShown(rewardAdList, unit);
        package_->ShowRewardedAd(unit);
      },
      [&] { RequestRewardAd(kind); });
}

// A kind without a slot answers false, like one still loading. The flag is the one the show rule
// reads, so after true an immediate show takes the loaded branch.
bool MaxContainer::IsInterstitialAdLoaded(EInterstitialKind kind) {
  const auto it = interstitialAdList.find(kind);
  return it != interstitialAdList.end() && it->second.IsLoad;
}

bool MaxContainer::IsRewardAdLoaded(ERewardedKind kind) {
  const auto it = rewardAdList.find(kind);
  return it != rewardAdList.end() && it->second.IsLoad;
}

}  // namespace game
