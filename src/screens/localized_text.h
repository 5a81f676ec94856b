#pragma once
// Binds the label on its object to a term of the localisation tables: the label shows the
// term's text in the current language, and again after every change of language.

#include <string>

#include "engine/core/component.h"
#include "engine/localization/localization.h"

namespace game {

class LocalizedText : public engine::Component {
 public:
  explicit LocalizedText(std::string term = {}) : term_(std::move(term)) {}

  const std::string& Term() const { return term_; }
  void SetTerm(std::string term);

  void Awake() override;
  void OnDestroy() override;

 private:
  void Refresh();

  std::string term_;
  engine::Localization::Subscription subscription_;
};

}  // namespace game
