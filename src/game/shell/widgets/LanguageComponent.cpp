#include "game/shell/LanguageManager.h"

namespace game {

/// Gives a text its words from the language table; without a key they stay as they are.
class LanguageComponent final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_PROPERTIES(languageKey);
    BIND_OPTIONAL_FIELDS(m_text);
  }

  void OnFirstRun() override {
    if (!m_text) m_text = GetNode().Get<Text>();
    ResetLanguage();
  }

  void Init() { ResetLanguage(); }
  void ReceviceLanguageChange(const EventArgs&) { ResetLanguage(); }
  void ResetLanguage() {
    if (!languageKey.empty()) m_text->SetText(LanguageManager::GetTxt(languageKey));
  }

 private:
  std::string languageKey;
  Ref<Text> m_text;
};

REGISTER_COMPONENT(LanguageComponent);

}  // namespace game
