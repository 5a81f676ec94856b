/*
 * The label is written on waking, on each language change and on SetTerm; the subscription ends
 * with the object because its callback captures this.
 */
#include "screens/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace game {

void LocalizedText::Awake() {
  subscription_ = engine::Localization::OnLanguageChanged([this] { Refresh(); });
  Refresh();
}

void LocalizedText::OnDestroy() {
  subscription_.Reset();
}

void LocalizedText::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

// An empty term leaves the label's text as it is.
void LocalizedText::Refresh() {
  if (engine::Text* text = gameObject().GetComponent<engine::Text>(); text && !term_.empty()) {
    text->text = engine::Localization::GetTranslation(term_);
  }
}

}  // namespace game
