#pragma once

#include "platform/Platform.h"
#include "platform/device/SystemInfo.h"

namespace Solvex::Glimra {

// The package's own texts, from content/text/Account.csv. It speaks before the game has chosen a language,
// which is why the stand-in ads and their consent window use it too.
namespace Phrases {

// In the package's language. Throws DataError for an unknown name.
std::string Get(const std::string& translationName);
// "English" or "Russian". Every LocalizedPhrase follows at once.
void SetLang(std::string language);

}

// Keeps a phrase in the text on its node.
class LocalizedPhrase : public Component {
public:
    static void Describe(Fields<LocalizedPhrase>& fields);

    std::string TranslationName;

private:
    void Awake() override;
    void Translate();
};

// Chooses the package's language: Russian if that is the stored choice or else the device's, and otherwise English.
class GlimraLocalization : public Component {
public:
    static constexpr const char* SavedGameSystemLang = "SavedGameSystemLang";
    static inline Ref<GlimraLocalization> Instance;

    // The choice is stored.
    void SetCurrentLang(Platform::SystemLanguage lang);

private:
    void Awake() override;
    static void ChangeLang(Platform::SystemLanguage lang);
};

}
