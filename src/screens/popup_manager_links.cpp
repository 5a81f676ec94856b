// The host's ways out of the game: web pages and the support mail, their addresses read from
// settings/links.json so that they change without a new build, and the games service's
// achievements screen.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/url_opener.h"
#include "engine/resources/resources.h"
#include "screens/popup_manager.h"
#include "services/gpgs_manager.h"

namespace game {
namespace {

constexpr std::string_view kLinksResource = "settings/links";

// The address of a link, or empty (logged) when the file or the entry is missing or not text.
std::string Address(std::string_view key) {
  const std::optional<std::string> text = engine::Resources::LoadText(kLinksResource);
  const nlohmann::json links = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  const auto it = links.is_object() ? links.find(key) : links.end();
  if (!links.is_object() || it == links.end() || !it->is_string() || it->get<std::string>().empty()) {
    engine::Log::Error("PopupManager: " + std::string(kLinksResource) + " has no address '" + std::string(key) +
                       "'; nothing is opened");
    return {};
  }
  return it->get<std::string>();
}

void OpenLink(std::string_view key) {
  const std::string address = Address(key);
  if (!address.empty() && !engine::UrlOpener::Open(address)) {
    engine::Log::Error("PopupManager: the address of '" + std::string(key) + "' cannot be opened");
  }
}

}  // namespace

void PopupManager::OpenAchievement() {
  if (GpgsManager* games = GpgsManager::GetInstance()) games->ShowAchievementUI();
}

void PopupManager::OnClickMoreGame() {
  OpenLink("MoreGame");
}
void PopupManager::OnClickPrivacyPolicyURL() {
  OpenLink("PrivacyPolicy");
}
void PopupManager::FaceBookLike() {
  OpenLink("FaceBook");
}
void PopupManager::TirvoYoutubeCannel() {
  OpenLink("YoutubeChannel");
}
void PopupManager::OnClickReview() {
  OpenLink("Review");
}

void PopupManager::OnClickServiceCenter() {
  const std::string mail = Address("SupportMail");
  if (mail.empty()) return;
  const std::string body = "_____\n\nDevice Model : " + engine::Device::Model() +
                           "\n\nDevice OS : " + engine::Device::OperatingSystem() + "\n\n_____";
  engine::UrlOpener::Open("mailto:" + mail + "?subject=" + EscapeURL("Lumora Cs Report") + "&body=" + EscapeURL(body));
}

std::string PopupManager::EscapeURL(std::string_view text) {
  // Form escaping, but a space is "%20": mail programs show a "+" as it stands.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '_' || byte == '.' || byte == '*';
    if (plain) {
      escaped += c;
    } else if (byte == ' ') {
      escaped += "%20";
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    }
  }
  return escaped;
}

}  // namespace game
