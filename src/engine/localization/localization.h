#pragma once
// The game's localised texts: the term table in use, the current language, and lookups that
// fall back to English and then to the term itself. Widgets bound to terms subscribe to
// language changes and fetch their text again.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/localization/term_table.h"

namespace engine {

class Localization {
 public:
  static constexpr std::string_view kTermsResource = "Localization/Terms";
  static constexpr std::string_view kFallbackLanguage = "English";

  // Loads a term table from a text resource, replacing the one in use; false (logged, the old
  // table kept) when it is missing or unreadable. The first lookup loads kTermsResource itself.
  static bool Load(std::string_view resource = kTermsResource);
  static void SetTable(TermTable table);
  static const TermTable& Table();

  // A language name of the table ("English", "Korean", ...), English at start.
  static const std::string& CurrentLanguage();
  // By name or code. An unknown language is refused (logged) and the current one kept; a change
  // notifies the subscribers.
  static bool SetCurrentLanguage(std::string_view nameOrCode);

  // The term's text in the current language, in the given language (name or code) or in the
  // table's column; else its English text; else the term itself. Each miss is logged once.
  static std::string GetTranslation(std::string_view term);
  static std::string GetTranslation(std::string_view term, std::string_view language);
  static std::string GetTranslationAt(std::string_view term, int column);

  // Calls its callback after every change of the current language until it is destroyed.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();
    void Reset();

    struct Registry;

   private:
    friend class Localization;
    Subscription(std::weak_ptr<Registry> registry, int id) : registry_(std::move(registry)), id_(id) {}
    std::weak_ptr<Registry> registry_;
    int id_ = 0;
  };
  [[nodiscard]] static Subscription OnLanguageChanged(std::function<void()> callback);
};

}  // namespace engine
