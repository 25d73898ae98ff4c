/*
 * Turns the texts and controls of an object tree into plain strings. ShownTexts collects the
 * visible texts, and PlainText strips their markup and evens out their spaces. ReadableText joins
 * those outside controls into sentences, while ControlLabel joins those on one control and falls
 * back to its object name or a neighbouring text. ControlLabels applies ControlLabel to each
 * control that can be clicked.
 */
#include "platform/ui/readable_text.h"

#include "platform/engine/game_object.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>
#include <vector>

namespace quillet {
namespace {

// The parsed runs leave out the paired tags, so joining their pieces of the source gives the
// visible words. Tags that do not pair up stay in the result.
std::string PlainText(const Text& text) {
    std::vector<TextRun> runs;
    ParseRichText(text.text, text.richText, {}, runs);
    std::string plain;
    for (const TextRun& run : runs) plain.append(text.text, run.begin, run.length);
    // Lines and runs of spaces read as one space.
    std::string out;
    for (char c : plain) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        // Skips white space at the start or after a space already written, so "Play", a line break
        // and two spaces before "now" give "Play now".
        if (space && (out.empty() || out.back() == ' ')) continue;
        out.push_back(space ? ' ' : c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool OnAControl(const GameObject& object, const GameObject& root) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        // Tested before the root check, so a control on `root` itself counts too; controls above
        // `root` do not.
        if (at->GetComponent<Selectable>()) return true;
        if (at == &root) return false;
    }
    return false;
}

// `withControls`: also the texts on controls under `root` (a control's own label reads them).
std::vector<std::string> ShownTexts(const GameObject& root, bool withControls) {
    std::vector<Text*> texts;
    root.GetComponentsInChildren(texts);
    std::vector<std::string> out;
    for (const Text* text : texts) {
        // Looks at the text's own colour only: an alpha of zero hides it here, whatever its tint.
        if (!text->enabled() || !text->gameObject().activeInHierarchy() || text->color.a <= 0) continue;
        if (!withControls && OnAControl(text->gameObject(), root)) continue;
        if (std::string plain = PlainText(*text); !plain.empty()) out.push_back(std::move(plain));
    }
    return out;
}

// An empty text does not end a sentence. A colon counts as an end, so "Score:" is followed by a
// space and not by a full stop.
bool EndsSentence(std::string_view text) {
    return !text.empty() && std::string_view(".!?:").find(text.back()) != std::string_view::npos;
}

// "NextGameButton" → "Next game": the words of the name, without the word for what the object is.
std::string NameInWords(std::string_view name) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_' || c == ' ' || c == '-') {
            // A separator starts a new, empty word; empty ones left by leading or doubled
            // separators are erased below.
            words.emplace_back();
            continue;
        }
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        const bool afterDigit = i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]));
        // A word starts at a capital after a lower-case letter or digit, and at the first digit of
        // a number: "Level12Button" gives "level", "12" and "button". Capitals in a row stay
        // together, so "HUDPanel" becomes the single word "hudpanel".
        if (words.empty() || (upper && (afterLower || afterDigit)) || (digit && !afterDigit)) words.emplace_back();
        words.back().push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // Done before the first letter is raised, so the capital lands on the first word that remains.
    std::erase_if(words, [](const std::string& w) { return w.empty() || w == "button" || w == "btn"; });
    std::string out;
    for (const std::string& word : words) {
        if (!out.empty()) out.push_back(' ');
        out += word;
    }
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace

std::string ReadableText(const GameObject& root) {
    std::string out;
    for (const std::string& text : ShownTexts(root, false)) {
        // The separator depends on what is already joined: "Score", "Well done!" and "Next" become
        // "Score. Well done! Next."
        if (!out.empty()) out += EndsSentence(out) ? " " : ". ";
        out += text;
    }
    if (!out.empty() && !EndsSentence(out)) out.push_back('.');
    return out;
}

std::string ControlLabel(const GameObject& control) {
    std::string out;
    for (const std::string& text : ShownTexts(control, true)) {
        if (!out.empty()) out.push_back(' ');
        out += text;
    }
    if (!out.empty()) return out;
    out = NameInWords(control.name());
    // A name that only says what kind of control it is ("Switch"): the label beside it says what for.
    static constexpr std::string_view kKinds[] = {"", "Switch", "Toggle", "Bar", "Slider", "Check", "Checkbox"};
    // The whole name is compared, so "SoundSwitch", read as "Sound switch", is kept as it is.
    // Without a parent there are no neighbours to search.
    if (std::find(std::begin(kKinds), std::end(kKinds), out) == std::end(kKinds) || !control.parent()) return out;
    const GameObject& row = *control.parent();
    // Looks only at the parent's direct children, in their order, and takes the first active text
    // that has words; texts nested deeper in a neighbour are not found.
    for (std::size_t i = 0; i < row.childCount(); ++i)
        if (const Text* text = row.GetChild(i)->GetComponent<Text>())
            if (text->gameObject().activeInHierarchy())
                if (std::string beside = PlainText(*text); !beside.empty()) return beside;
    // With no text beside it, the control still gets the name of its kind.
    return out;
}

// The cast keeps controls that handle clicks and leaves out those that only take drags or typing.
// Each one kept adds an entry, so equal labels repeat.
std::vector<std::string> ControlLabels(const GameObject& root) {
    std::vector<Selectable*> controls;
    root.GetComponentsInChildren(controls);
    std::vector<std::string> out;
    for (const Selectable* control : controls)
        if (dynamic_cast<const IPointerClickHandler*>(control) && control->IsInteractable() &&
            control->gameObject().activeInHierarchy())
            out.push_back(ControlLabel(control->gameObject()));
    return out;
}

}  // namespace quillet
