#pragma once
// Local stand-in of the ad-mediation package: the SDK start with its key, banners, interstitials
// and rewarded ads by ad unit id, with the package's events. Nothing is sent anywhere: a load
// "arrives" after a short delay (or fails, when told to), and a shown ad is either settled at once
// (headless runs and tests) or shown in the window as a full-screen panel with a countdown and a
// close button, where a rewarded ad pays only when it was watched to its end. Events are delivered
// on the main thread, in the animate phase of a frame. One per world, like the package is one per
// process; ad unit ids and the key are never written to the log.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/ui/ui_event.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  double revenue = 0.0;
};

struct AdErrorInfo {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

// What the stand-in does where the real package would talk to its servers and show a page.
struct AdMediationBehaviour {
  enum class Show {
    AtOnceWatched,  // settled in the frame it is shown: displayed, paid, rewarded, closed
    AtOnceClosed,   // closed before the end: displayed, paid, closed, no reward
    Panel,          // the window's panel: the player watches and closes it
  };
  Show show = Show::AtOnceWatched;
  float loadDelaySeconds = 1.f;
  bool failLoads = false;
  float interstitialSeconds = 3.f;  // the countdown of the panel
  float rewardedSeconds = 5.f;      // a rewarded ad pays when this has run out
  double revenuePerImpression = 0.001;
};

class AdMediation : public engine::WorldSystem {
 public:
  enum class Format { Banner, Interstitial, Rewarded };

  template <class... Args>
  using Event = engine::UiEvent<Args...>;
  using AdEvent = Event<const std::string&, const AdInfo&>;
  using AdErrorEvent = Event<const std::string&, const AdErrorInfo&>;

  static constexpr std::string_view kNetworkName = "StandIn";
  static constexpr std::string_view kNoFillMessage = "No fill";
  static constexpr int kNoFillCode = 204;

  // The package of the current world.
  static AdMediation& Current();

  AdMediationBehaviour behaviour;

  // --- Start-up ---
  void SetSdkKey(std::string_view key) { sdkKey_ = std::string(key); }
  // Starts the SDK; the initialised event follows in the next animate phase. Without a key the
  // SDK does not start (logged).
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }
  Event<> OnSdkInitializedEvent;

  // --- Banners ---
  // Creates the banner of a unit and loads it; a banner shows once it is loaded and asked to show.
  void CreateBanner(std::string_view adUnitId, BannerPosition position);
  void ShowBanner(std::string_view adUnitId);
  void HideBanner(std::string_view adUnitId);
  struct BannerEvents {
    AdEvent OnAdLoadedEvent;
    AdErrorEvent OnAdLoadFailedEvent;
    AdEvent OnAdRevenuePaidEvent;
  } Banner;

  // --- Interstitials ---
  void LoadInterstitial(std::string_view adUnitId) { Load(Format::Interstitial, adUnitId); }
  void ShowInterstitial(std::string_view adUnitId) { ShowFullScreen(Format::Interstitial, adUnitId); }
  bool IsInterstitialReady(std::string_view adUnitId) const { return IsReady(Format::Interstitial, adUnitId); }
  struct InterstitialEvents {
    AdEvent OnAdLoadedEvent;
    AdErrorEvent OnAdLoadFailedEvent;
    AdEvent OnAdHiddenEvent;
    AdEvent OnAdClickedEvent;
    AdEvent OnAdRevenuePaidEvent;
  } Interstitial;

  // --- Rewarded ads ---
  void LoadRewardedAd(std::string_view adUnitId) { Load(Format::Rewarded, adUnitId); }
  void ShowRewardedAd(std::string_view adUnitId) { ShowFullScreen(Format::Rewarded, adUnitId); }
  bool IsRewardedAdReady(std::string_view adUnitId) const { return IsReady(Format::Rewarded, adUnitId); }
  struct RewardedEvents {
    Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
    AdEvent OnAdLoadedEvent;
    AdErrorEvent OnAdLoadFailedEvent;
    AdEvent OnAdHiddenEvent;
    AdEvent OnAdClickedEvent;
    AdEvent OnAdDisplayedEvent;
    AdEvent OnAdRevenuePaidEvent;
  } Rewarded;

  // --- The ad on screen (the panel's controls; tests use them too) ---
  bool IsShowingAd() const { return showing_.has_value(); }
  std::optional<Format> ShowingFormat() const;
  // Seconds of the countdown left; 0 when nothing is shown.
  float ShowingSecondsLeft() const { return showing_ ? showing_->secondsLeft : 0.f; }
  // The close button: the hidden event follows; a rewarded ad closed before its end pays nothing.
  void CloseShowingAd();
  // A press on the ad itself.
  void ClickShowingAd();
  bool IsBannerShown(std::string_view adUnitId) const;
  int LoadsStarted() const { return loadsStarted_; }

  void OnAnimate() override;

 private:
  enum class UnitState { Idle, Loading, Ready };
  struct Unit {
    UnitState state = UnitState::Idle;
    float loadLeft = 0.f;
    bool bannerVisible = false;
  };
  struct Showing {
    Format format = Format::Interstitial;
    std::string unit;
    float secondsLeft = 0.f;
    bool rewardPaid = false;
  };
  using UnitKey = std::pair<Format, std::string>;

  Unit* Find(Format format, std::string_view adUnitId);
  const Unit* Find(Format format, std::string_view adUnitId) const;
  bool IsReady(Format format, std::string_view adUnitId) const;
  void Load(Format format, std::string_view adUnitId);
  void ShowFullScreen(Format format, std::string_view adUnitId);
  void Advance(float seconds);
  void FinishLoad(const UnitKey& key, Unit& unit);
  void PayReward();
  AdInfo InfoFor(const std::string& adUnitId, double revenue = 0.0) const;
  // Queues an event for the next delivery, so every event reaches the game in the animate phase
  // and never inside the call that caused it.
  void Post(std::function<void()> event) { queued_.push_back(std::move(event)); }

  // The window's pictures of the ad on screen and of the visible banner.
  void OpenPanel();
  void ClosePanel();
  void RefreshPanel();
  void RefreshBannerStrip();

  std::string sdkKey_;
  bool initializing_ = false;
  bool initialized_ = false;
  std::map<UnitKey, Unit> units_;
  std::optional<Showing> showing_;
  std::vector<std::function<void()>> queued_;
  int loadsStarted_ = 0;
  engine::Handle<engine::GameObject> panel_;
  engine::Handle<engine::Text> countdown_;
  engine::Handle<engine::GameObject> bannerStrip_;
};

}  // namespace sdk
