/*
 * Simulates an ad SDK with timers, a state per ad unit and a queue of callbacks. A load moves a
 * unit from idle to loading, and the frame update counts it down to ready, or back to idle on
 * failure. Showing a full-screen ad uses the unit up and fills the single slot for the ad on
 * screen. State mostly changes at once, but listeners hear of it only when the animate phase
 * drains the queue. The SDK has to be initialised first, since loads before that are dropped.
 */
#include "sdk/ad_mediation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace sdk {

AdMediation& AdMediation::Current() {
  return engine::World::Current().GetSystem<AdMediation>();
}

void AdMediation::InitializeSdk() {
  // A second call while the start is pending or done does nothing, so the initialised event is
  // queued once.
  if (initialized_ || initializing_) return;
  if (sdkKey_.empty()) {
    engine::Log::Warning("AdMediation: no SDK key was set; the SDK does not start and no ad loads");
    return;
  }
  initializing_ = true;
  // The flag turns true only when this queued event runs, just before the listeners are told, so a
  // listener can start loading from inside the event.
  Post([this] {
    initializing_ = false;
    initialized_ = true;
    OnSdkInitializedEvent.Invoke();
  });
}

std::optional<AdMediation::Format> AdMediation::ShowingFormat() const {
  if (!showing_) return std::nullopt;
  return showing_->format;
}

AdMediation::Unit* AdMediation::Find(Format format, std::string_view adUnitId) {
  const auto it = units_.find(UnitKey(format, std::string(adUnitId)));
  return it == units_.end() ? nullptr : &it->second;
}

const AdMediation::Unit* AdMediation::Find(Format format, std::string_view adUnitId) const {
  const auto it = units_.find(UnitKey(format, std::string(adUnitId)));
  return it == units_.end() ? nullptr : &it->second;
}

bool AdMediation::IsReady(Format format, std::string_view adUnitId) const {
  const Unit* unit = Find(format, adUnitId);
  return unit && unit->state == UnitState::Ready;
}

AdInfo AdMediation::InfoFor(const std::string& adUnitId, double revenue) const {
  return AdInfo{
      .adUnitIdentifier = adUnitId, .networkName = std::string(kNetworkName), .placement = {}, .revenue = revenue};
}

void AdMediation::Load(Format format, std::string_view adUnitId) {
  if (!initialized_) {
    engine::Log::Warning("AdMediation: an ad was asked to load before the SDK started; the request is dropped");
    return;
  }
  if (adUnitId.empty()) {
    engine::Log::Warning("AdMediation: an ad was asked to load without an ad unit id; the request is dropped");
    return;
  }
  // The first request for a unit creates its entry, idle. The format is part of the key, so the
  // same id under two formats makes two separate units.
  Unit& unit = units_[UnitKey(format, std::string(adUnitId))];
  // One load per unit at a time, as the package does; a loaded unit reports its ad again.
  if (unit.state == UnitState::Loading) return;
  if (unit.state == UnitState::Ready) {
    // The view may not outlive this call, so the queued event keeps its own copy of the id.
    const std::string id(adUnitId);
    Post([this, format, id] {
      const AdInfo info = InfoFor(id);
      if (format == Format::Banner) Banner.OnAdLoadedEvent.Invoke(id, info);
      if (format == Format::Interstitial) Interstitial.OnAdLoadedEvent.Invoke(id, info);
      if (format == Format::Rewarded) Rewarded.OnAdLoadedEvent.Invoke(id, info);
    });
    return;
  }
  unit.state = UnitState::Loading;
  unit.loadLeft = behaviour.loadDelaySeconds;
  ++loadsStarted_;
}

void AdMediation::FinishLoad(const UnitKey& key, Unit& unit) {
  const auto [format, id] = key;
  if (behaviour.failLoads) {
    unit.state = UnitState::Idle;
    Post([this, format, id] {
      const AdErrorInfo error{kNoFillCode, std::string(kNoFillMessage)};
      if (format == Format::Banner) Banner.OnAdLoadFailedEvent.Invoke(id, error);
      if (format == Format::Interstitial) Interstitial.OnAdLoadFailedEvent.Invoke(id, error);
      if (format == Format::Rewarded) Rewarded.OnAdLoadFailedEvent.Invoke(id, error);
    });
    return;
  }
  unit.state = UnitState::Ready;
  // A banner asked to show while it was still loading has earned nothing yet; its impression is
  // paid here, after the loaded event. ShowBanner pays for one that is already loaded.
  const bool paidBanner = format == Format::Banner && unit.bannerVisible;
  Post([this, format, id, paidBanner] {
    const AdInfo info = InfoFor(id);
    if (format == Format::Banner) Banner.OnAdLoadedEvent.Invoke(id, info);
    if (format == Format::Interstitial) Interstitial.OnAdLoadedEvent.Invoke(id, info);
    if (format == Format::Rewarded) Rewarded.OnAdLoadedEvent.Invoke(id, info);
    if (paidBanner) Banner.OnAdRevenuePaidEvent.Invoke(id, InfoFor(id, behaviour.revenuePerImpression));
  });
  if (format == Format::Banner) RefreshBannerStrip();
}

void AdMediation::CreateBanner(std::string_view adUnitId, BannerPosition /*position*/) {
  Load(Format::Banner, adUnitId);
}

void AdMediation::ShowBanner(std::string_view adUnitId) {
  Unit* unit = Find(Format::Banner, adUnitId);
  if (!unit) {
    engine::Log::Warning("AdMediation: a banner that was never created was asked to show");
    return;
  }
  // Repeated calls pay nothing more. After HideBanner, showing a loaded banner again counts as a
  // new impression.
  if (unit->bannerVisible) return;
  unit->bannerVisible = true;
  if (unit->state == UnitState::Ready) {
    const std::string id(adUnitId);
    Post([this, id] { Banner.OnAdRevenuePaidEvent.Invoke(id, InfoFor(id, behaviour.revenuePerImpression)); });
  }
  RefreshBannerStrip();
}

void AdMediation::HideBanner(std::string_view adUnitId) {
  if (Unit* unit = Find(Format::Banner, adUnitId)) unit->bannerVisible = false;
  RefreshBannerStrip();
}

bool AdMediation::IsBannerShown(std::string_view adUnitId) const {
  const Unit* unit = Find(Format::Banner, adUnitId);
  return unit && unit->bannerVisible && unit->state == UnitState::Ready;
}

void AdMediation::ShowFullScreen(Format format, std::string_view adUnitId) {
  Unit* unit = Find(format, adUnitId);
  if (!unit || unit->state != UnitState::Ready || showing_) {
    engine::Log::Warning("AdMediation: an ad that is not ready was asked to show; nothing is shown");
    return;
  }
  // A shown ad is used up: the unit has to load again before it can show again.
  unit->state = UnitState::Idle;
  const std::string id(adUnitId);
  const float seconds = format == Format::Rewarded ? behaviour.rewardedSeconds : behaviour.interstitialSeconds;
  showing_ = Showing{.format = format, .unit = id, .secondsLeft = seconds};
  // Queued before the switch below, so even a rewarded ad settled at once reports displayed, paid,
  // reward and hidden in that order.
  Post([this, format, id] {
    const AdInfo paid = InfoFor(id, behaviour.revenuePerImpression);
    if (format == Format::Rewarded) {
      Rewarded.OnAdDisplayedEvent.Invoke(id, InfoFor(id));
      Rewarded.OnAdRevenuePaidEvent.Invoke(id, paid);
    } else {
      Interstitial.OnAdRevenuePaidEvent.Invoke(id, paid);
    }
  });
  switch (behaviour.show) {
    case AdMediationBehaviour::Show::AtOnceWatched:
      showing_->secondsLeft = 0.f;
      // PayReward reads the ad on screen, so it has to come before CloseShowingAd, which clears
      // it.
      PayReward();
      CloseShowingAd();
      break;
    case AdMediationBehaviour::Show::AtOnceClosed:
      CloseShowingAd();
      break;
    case AdMediationBehaviour::Show::Panel:
      OpenPanel();
      break;
  }
}

void AdMediation::PayReward() {
  // Pays once per ad and does nothing for interstitials, so callers need not check the format.
  if (!showing_ || showing_->format != Format::Rewarded || showing_->rewardPaid) return;
  showing_->rewardPaid = true;
  const std::string id = showing_->unit;
  Post([this, id] { Rewarded.OnAdReceivedRewardEvent.Invoke(id, AdReward{"reward", 1}, InfoFor(id)); });
}

// The slot is emptied before the hidden event is delivered, so a listener may show another ready
// ad straight away.
void AdMediation::CloseShowingAd() {
  if (!showing_) return;
  // Copied out first, because the reset below destroys them.
  const Format format = showing_->format;
  const std::string id = showing_->unit;
  showing_.reset();
  ClosePanel();
  Post([this, format, id] {
    if (format == Format::Rewarded) {
      Rewarded.OnAdHiddenEvent.Invoke(id, InfoFor(id));
    } else {
      Interstitial.OnAdHiddenEvent.Invoke(id, InfoFor(id));
    }
  });
}

void AdMediation::ClickShowingAd() {
  if (!showing_) return;
  const Format format = showing_->format;
  const std::string id = showing_->unit;
  Post([this, format, id] {
    if (format == Format::Rewarded) {
      Rewarded.OnAdClickedEvent.Invoke(id, InfoFor(id));
    } else {
      Interstitial.OnAdClickedEvent.Invoke(id, InfoFor(id));
    }
  });
}

void AdMediation::Advance(float seconds) {
  for (auto& [key, unit] : units_) {
    if (unit.state != UnitState::Loading) continue;
    // With a delay of 1 s and frames of 0.25 s, a load ends on the fourth frame; the slack below
    // absorbs float rounding. FinishLoad adds no units, so the map can be walked meanwhile.
    unit.loadLeft -= seconds;
    if (unit.loadLeft <= static_cast<float>(engine::kTimeSlack)) FinishLoad(key, unit);
  }
  // Only the panel runs a countdown. Reaching zero does not close the ad: it stays until
  // CloseShowingAd is called.
  if (showing_ && behaviour.show == AdMediationBehaviour::Show::Panel && showing_->secondsLeft > 0.f) {
    showing_->secondsLeft -= seconds;
    if (showing_->secondsLeft <= static_cast<float>(engine::kTimeSlack)) {
      showing_->secondsLeft = 0.f;
      PayReward();
    }
    RefreshPanel();
  }
}

void AdMediation::OnAnimate() {
  const engine::World* world = engine::World::CurrentOrNull();
  // Unscaled time keeps loads and countdowns running when the game slows or pauses its clock.
  // Advancing before the queue is drained lets a load that ends now report in this same frame.
  Advance(world ? world->time().unscaledDeltaTime : 0.f);
  // A listener may post again; what it posts waits for the next frame.
  std::vector<std::function<void()>> events;
  events.swap(queued_);
  for (auto& event : events) event();
}

}  // namespace sdk
