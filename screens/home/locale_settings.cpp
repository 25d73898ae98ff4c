/*
 * Builds two rows of the settings sheet whose buttons step through a list and wrap round at its
 * end. A press stores the new choice through Data, drops the matching locale override, then calls
 * ApplyPlayerLocale, so the stored value is in place before it is applied. After that the two
 * differ: a language press loads the home scene again, while a text size press just rewrites its
 * own label.
 */
#include "screens/home/locale_settings.h"

#include "platform/i18n/languages.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_scale.h"
#include "profile/data.h"
#include "screens/common/click_binding.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/home/ctr_home.h"
#include "shell/flow/play_manager.h"
#include "shell/locale/player_locale.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace quillet::screen {
namespace {

using namespace style::anchor;

std::string TextSizeText() {
    // Rounded, not cut: a scale held as 1.1499999 reads 115, where a plain cast would show 114.
    return Format(tr("{0} %"), {std::to_string(static_cast<int>(std::lround(TextScale::Current() * 100)))});
}

void NextLanguage() {
    const auto languages = GameLanguages();
    const auto at = std::find_if(languages.begin(), languages.end(),
                                 [](const GameLanguage& l) { return l.code == CurrentLanguage().code; });
    // The last language wraps to the first, and so does a current code that is missing from the
    // list. The end test comes first because std::next must not be called on end().
    const GameLanguage& next = at == languages.end() || std::next(at) == languages.end() ? languages.front() : *std::next(at);
    Data::SetLanguage(next.code);
    LocaleOverrides overrides = CurrentLocaleOverrides();
    overrides.language.clear();  // the player's choice replaces the one the run started with
    SetLocaleOverrides(overrides);
    ApplyPlayerLocale();
    // Texts take their language when they are built: build the home screen again.
    CtrHome::reopenSettings = true;
    if (auto* manager = PlayManager::Instance()) manager->LoadScene(Data::scene_home);
}

void NextTextSize(Text* label) {
    // The stored sizes are whole percentages, so the scale is rounded back to one before the exact
    // search; a cut value could miss its entry and jump to the first size.
    const int now = static_cast<int>(std::lround(TextScale::Current() * 100));
    const auto* at = std::find(std::begin(Data::kTextSizes), std::end(Data::kTextSizes), now);
    const int next = at == std::end(Data::kTextSizes) || std::next(at) == std::end(Data::kTextSizes) ? Data::kTextSizes[0]
                                                                                                    : *std::next(at);
    Data::SetTextSize(next);
    LocaleOverrides overrides = CurrentLocaleOverrides();
    overrides.textSize = 0;
    SetLocaleOverrides(overrides);
    ApplyPlayerLocale();
    if (label) label->text = TextSizeText();
}

// With the row 900 wide, the caption covers 150 to 510 from its left edge and the button 510 to
// 890, so widening either makes them overlap.
Button* ChoiceRow(GameObject* sheet, const char* name, std::string caption, std::string value, float y) {
    GameObject* row = Box(sheet, name, Top, {0, y}, {900, 100});
    // The caption lines up with the captions of the switch rows above.
    Label(row, "Caption", std::move(caption), style::BodySize, style::Hex(style::TextLight), {0, 0.5f}, {330, 0},
          {360, 60}, TextAnchor::MiddleLeft);
    return TextButton(row, std::string(name) + "Button", std::move(value), style::Blue, {1, 0.5f}, {-200, 0}, {380, 90});
}

}  // namespace

void LocaleRows(GameObject* sheet, float languageY, float textSizeY, CtrHome& home) {
    Button* language =
        ChoiceRow(sheet, "LanguageRow", tr("LANGUAGE"), std::string(CurrentLanguage().nativeName), languageY);
    OnClick(language, &home, [] {
        PlaySoundEffect(SoundList::sound_common_btn_in);
        NextLanguage();
    });
    Button* size = ChoiceRow(sheet, "TextSizeRow", tr("TEXT SIZE"), TextSizeText(), textSizeY);
    // The handler keeps a Ref to the label, and NextTextSize skips the label when that gives null;
    // the new size is stored and applied all the same.
    OnClick(size, &home, [sizeLabel = Ref<Text>(ButtonLabel(size))] {
        PlaySoundEffect(SoundList::sound_common_btn_in);
        NextTextSize(sizeLabel.Get());
    });
}

}  // namespace quillet::screen
