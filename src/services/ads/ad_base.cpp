/*
 * Turns ad calls into log lines, all built by one static helper from the kind's name and a fixed
 * suffix. The close hooks also pass control on to the virtual request methods, which is how a
 * derived backend gets its next load started. A backend that overrides a request or show calls the
 * base body first to keep the log line, then does its own work and reports the outcome through the
 * success and fail hooks.
 */
#include "services/ads/ad_base.h"

#include <string>

#include "engine/core/log.h"

namespace game {

// An empty detail adds nothing. With PLAY, the banner load-failure suffix and the message
// "timeout" the line reads "[광고 알림] PLAY 배너 광고 로드 실패 : timeout".
void AdBase::WriteAdLog(std::string_view kindName, std::string_view suffix, std::string_view detail) {
  std::string line;
  // The sizes are bytes, not characters, so the sum also fits the Korean text and the appends need
  // no further allocation.
  line.reserve(kLogPrefix.size() + kindName.size() + suffix.size() + detail.size());
  line.append(kLogPrefix).append(kindName).append(suffix).append(detail);
  engine::Log::Info(line);
}

void AdBase::RequestBannerAd(EBannerKind kind) {
  WriteAdLog(KindName(kind), " 배너 광고 요청");
}

void AdBase::RequestInterstitialAd(EInterstitialKind kind) {
  WriteAdLog(KindName(kind), " 전면 광고 요청");
}

void AdBase::RequestRewardAd(ERewardedKind kind) {
  WriteAdLog(KindName(kind), " 보상형 광고 요청");
}

void AdBase::ShowBannerAd(EBannerKind kind) {
  WriteAdLog(KindName(kind), " 배너 광고 표시");
}

void AdBase::HideBannerAd(EBannerKind kind) {
  WriteAdLog(KindName(kind), " 배너 광고 숨김");
}

void AdBase::ShowInterstitialAd(EInterstitialKind kind) {
  WriteAdLog(KindName(kind), " 전면 광고 재생");
}

// The action is dropped here without running, so an override that pays must keep its own copy and
// not rely on this body.
void AdBase::ShowRewardAd(ERewardedKind kind, RewardAction /*reward*/) {
  WriteAdLog(KindName(kind), " 보상형 광고 재생");
}

void AdBase::BannerOnAdLoaded(EBannerKind kind) {
  WriteAdLog(KindName(kind), " 배너 광고 로드 완료");
}

void AdBase::InterstitialOnAdLoaded(EInterstitialKind kind) {
  WriteAdLog(KindName(kind), " 전면 광고 로드 완료");
}

void AdBase::RewardOnAdLoaded(ERewardedKind kind) {
  WriteAdLog(KindName(kind), " 보상형 광고 로드 완료");
}

void AdBase::BannerOnAdLoadFail(EBannerKind kind, std::string_view message) {
  WriteAdLog(KindName(kind), " 배너 광고 로드 실패 : ", message);
}

void AdBase::InterstitialOnAdLoadFail(EInterstitialKind kind, std::string_view message) {
  WriteAdLog(KindName(kind), " 전면 광고 로드 실패 : ", message);
}

void AdBase::RewardOnAdLoadFail(ERewardedKind kind, std::string_view message) {
  WriteAdLog(KindName(kind), " 보상형 광고 로드 실패 : ", message);
}

void AdBase::InterstitialOnAdClose(EInterstitialKind kind) {
  WriteAdLog(KindName(kind), " 전면 광고 종료");
  // A virtual call: in a derived backend it reaches that backend's request, so closing an ad
  // starts a real load and not just a second log line.
  RequestInterstitialAd(kind);
}

void AdBase::RewardOnAdClose(ERewardedKind kind) {
  WriteAdLog(KindName(kind), " 보상형 광고 종료");
  RequestRewardAd(kind);
}

// Writes no log line, so it can be polled freely. The cycle interstitial asks this first, so over
// a plain AdBase it never gets as far as a show.
bool AdBase::IsInterstitialAdLoaded(EInterstitialKind /*kind*/) {
  return false;
}

bool AdBase::IsRewardAdLoaded(ERewardedKind /*kind*/) {
  return false;
}

void AdBase::SuccessShowBannerAd(EBannerKind kind) {
  WriteAdLog(KindName(kind), " 배너 광고 표시 성공");
}

void AdBase::SuccessHideBannerAd(EBannerKind kind) {
  WriteAdLog(KindName(kind), " 배너 광고 숨김 성공");
}

void AdBase::SuccessShowInterstitialAd(EInterstitialKind kind) {
  WriteAdLog(KindName(kind), " 전면 광고 표시 성공");
}

void AdBase::SuccessShowRewardAd(ERewardedKind kind) {
  WriteAdLog(KindName(kind), " 보상형 광고 표시 성공");
}

void AdBase::FailShowBannerAd(EBannerKind kind, std::string_view reason) {
  WriteAdLog(KindName(kind), " 배너 광고 표시 실패 : ", reason);
}

void AdBase::FailHideBannerAd(EBannerKind kind, std::string_view reason) {
  WriteAdLog(KindName(kind), " 배너 광고 숨김 실패 : ", reason);
}

void AdBase::FailShowInterstitialAd(EInterstitialKind kind, std::string_view reason) {
  WriteAdLog(KindName(kind), " 전면 광고 표시 실패 : ", reason);
}

void AdBase::FailShowRewardAd(ERewardedKind kind, std::string_view reason) {
  WriteAdLog(KindName(kind), " 보상형 광고 표시 실패 : ", reason);
}

}  // namespace game
