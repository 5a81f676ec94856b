/*
 * Serves texts by term from one process-wide table, filled on first use, and tells subscribers
 * when the current language changes. The translation calls pick a language and hand its code to
 * Resolve, which walks the fallbacks and logs a miss once. SetCurrentLanguage stores the
 * language's name and runs the callbacks in a registry that the subscription handles refer to only
 * weakly.
 */
#include "engine/localization/localization.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {

// Ids start at 1, which leaves 0 for a handle that holds nothing. The map keeps callbacks in order
// of subscription, and shared ownership lets a running callback remove itself without destroying
// the function under it.
struct Localization::Subscription::Registry {
  int nextId = 1;
  std::map<int, std::shared_ptr<std::function<void()>>> callbacks;
};

namespace {

struct State {
  // Empty means that no table was asked for or set yet, which differs from a loaded table without
  // terms.
  std::optional<TermTable> table;
  std::string current = std::string(Localization::kFallbackLanguage);
  std::set<std::string, std::less<>> reported;  // misses already logged, so each shows once
};

State& GetState() {
  static State state;
  return state;
}

// Handles keep a weak_ptr to this, so one destroyed after the registry at program exit finds it
// expired and does nothing.
const std::shared_ptr<Localization::Subscription::Registry>& GetRegistry() {
  static const auto registry = std::make_shared<Localization::Subscription::Registry>();
  return registry;
}

void ReportOnce(std::string key, const std::string& message) {
  if (GetState().reported.insert(std::move(key)).second) Log::Warning("Localization: " + message);
}

// The table decides which code its English texts use; "en" serves a table that does not list the
// language.
std::string EnglishCode() {
  const auto* english = Localization::Table().FindLanguageOrNull(Localization::kFallbackLanguage);
  return english ? english->code : "en";
}

// The term's text in a language, else its English text, else the term itself.
std::string Resolve(std::string_view term, const std::string& code, std::string_view languageName) {
  const TermTable& table = Localization::Table();
  if (const auto* text = table.FindTextOrNull(term, code)) return *text;
  const std::string termText(term);
  if (!table.HasTerm(term)) {
    ReportOnce(termText, "no term " + Quoted(term) + " in " + Quoted(table.Source()) + "; showing the term itself");
    return termText;
  }
  const std::string english = EnglishCode();
  const auto* fallback = code == english ? nullptr : table.FindTextOrNull(term, english);
  // The separator keeps term and code apart in the key, so a term missing in "ko" is logged again
  // when it is also missing in another language. When the code is already the English one, the
  // fallback is null and the term itself is shown.
  ReportOnce(termText + '\x1f' + code, "term " + Quoted(term) + " has no " + std::string(languageName) +
                                           " text; showing " + (fallback ? "the English text" : "the term itself"));
  return fallback ? *fallback : termText;
}

}  // namespace

bool Localization::Load(std::string_view resource) {
  auto text = Resources::LoadText(resource);
  if (!text) {
    Log::Warning("Localization: the term table " + Quoted(resource) + " is missing under " +
                 Quoted(Resources::Root().string()) + "; keeping the terms in use");
    return false;
  }
  auto table = TermTable::FromJson(*text, resource);
  if (!table) return false;
  SetTable(std::move(*table));
  return true;
}

// Pointers to languages or texts of the old table are invalid after this. The logged misses
// belonged to that table, so they are forgotten and can be reported for the new one.
void Localization::SetTable(TermTable table) {
  GetState().table = std::move(table);
  GetState().reported.clear();
}

const TermTable& Localization::Table() {
  auto& state = GetState();
  if (!state.table) {
    // Set first so that a failed load is not retried on every lookup.
    state.table.emplace();
    // On success SetTable replaces the empty table inside the same state; on failure the empty one
    // stays until a later Load or SetTable.
    Load(kTermsResource);
  }
  return *state.table;
}

const std::string& Localization::CurrentLanguage() {
  return GetState().current;
}

bool Localization::SetCurrentLanguage(std::string_view nameOrCode) {
  const auto* language = Table().FindLanguageOrNull(nameOrCode);
  if (!language) {
    Log::Warning("Localization: no language " + Quoted(nameOrCode) + " in " + Quoted(Table().Source()) + "; keeping " +
                 GetState().current);
    return false;
  }
  // Names are compared after the lookup, so passing "ko" while "Korean" is current succeeds
  // without notifying anyone.
  if (language->name == GetState().current) return true;
  GetState().current = language->name;
  // A snapshot: callbacks may subscribe or unsubscribe while they run.
  std::vector<std::pair<int, std::shared_ptr<std::function<void()>>>> callbacks(GetRegistry()->callbacks.begin(),
                                                                                GetRegistry()->callbacks.end());
  for (const auto& [id, callback] : callbacks) {
    // Skips a callback that an earlier one in this round unsubscribed; one added during the round
    // waits for the next change.
    if (GetRegistry()->callbacks.count(id)) (*callback)();
  }
  return true;
}

std::string Localization::GetTranslation(std::string_view term) {
  // The current name survives a change of table. If the new table lacks it, the call below takes
  // the unknown-language path and shows English.
  return GetTranslation(term, GetState().current);
}

std::string Localization::GetTranslation(std::string_view term, std::string_view language) {
  if (const auto* found = Table().FindLanguageOrNull(language)) {
    return Resolve(term, found->code, found->name);
  }
  // The leading control character keeps language misses apart from term keys in the shared set;
  // column misses use another one.
  ReportOnce(std::string(1, '\x1e') + std::string(language),
             "no language " + Quoted(language) + " in " + Quoted(Table().Source()) + "; showing English texts for it");
  return Resolve(term, EnglishCode(), kFallbackLanguage);
}

std::string Localization::GetTranslationAt(std::string_view term, int column) {
  const auto& languages = Table().Languages();
  if (column >= 0 && static_cast<std::size_t>(column) < languages.size()) {
    const auto& language = languages[static_cast<std::size_t>(column)];
    return Resolve(term, language.code, language.name);
  }
  ReportOnce(std::string(1, '\x1d') + std::to_string(column),
             "column " + std::to_string(column) + " is not in " + Quoted(Table().Source()) + " (" +
                 std::to_string(languages.size()) + " languages); showing English texts for it");
  return Resolve(term, EnglishCode(), kFallbackLanguage);
}

Localization::Subscription Localization::OnLanguageChanged(std::function<void()> callback) {
  auto& registry = *GetRegistry();
  const int id = registry.nextId++;
  registry.callbacks.emplace(id, std::make_shared<std::function<void()>>(std::move(callback)));
  return Subscription(GetRegistry(), id);
}

Localization::Subscription::Subscription(Subscription&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

Localization::Subscription& Localization::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // Unsubscribes the callback held so far; otherwise it would stay registered with no handle
    // left to remove it.
    Reset();
    registry_ = std::move(other.registry_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Localization::Subscription::~Subscription() {
  Reset();
}

// Calling it twice, or on an empty or moved-from handle, has no effect because the lock fails.
void Localization::Subscription::Reset() {
  if (auto registry = registry_.lock()) registry->callbacks.erase(id_);
  registry_.reset();
  id_ = 0;
}

}  // namespace engine
