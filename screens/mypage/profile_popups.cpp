/*
 * Builds the two nickname popups and the exit popup and registers the builders under their
 * resource names. Each builder follows the same path: PopupShell makes an inactive root with a
 * dimmed background and an empty box, the heading and widgets fill the box, the popup component
 * receives its references, and only then is the root switched on. The order matters because the
 * nickname components read those references in Awake.
 */
#include "screens/mypage/profile_popups.h"

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "profile/nickname_rules.h"
#include "screens/mypage/panel_nick_name.h"
#include "screens/mypage/popup_exit.h"
#include "screens/mypage/popup_input_name.h"

namespace quillet {
namespace {

using namespace style::anchor;

using screen::Box;
using screen::Label;
using screen::Picture;


using style::Hex;

// A one-line field on a dark well: the typed text (never markup) and a hint while it is empty.
InputField* NicknameField(GameObject* parent, float y) {
    Image* well = Picture(parent, "NickInput", "button", Hex(style::Well), Centre, {0, y}, {700, 130}, true);
    auto* field = well->gameObject().AddComponent<InputField>();
    field->targetGraphic = well;
    Text* text =
        Label(&well->gameObject(), "Text", "", style::HeadingSize, Hex(style::TextLight), Centre, {0, 4}, {620, 90});
    text->richText = false;
    Text* hint = Label(&well->gameObject(), "Placeholder", tr("Enter a nickname"), style::BodySize, Hex(style::TextMuted),
                       Centre, {0, 4}, {620, 80});
    // The field needs both texts: the one that shows what is typed, and the hint, which
    // PopupInputName later reaches through `placeholder` to move it.
    field->textComponent = text;
    field->placeholder = hint;
    // This only caps the length of the input; the form still judges the name when OK is pressed.
    field->characterLimit = kNicknameInputLimit;
    return field;
}

// What a builder needs back from the shell: the root to carry the component and be switched on,
// and the group and box that the popup animates.
struct PopupParts {
    GameObject* root;
    CanvasGroup* group;
    GameObject* box;
};

// A popup that starts transparent with its box at scale 0, for PopupBase::Open to bring in.
PopupParts PopupShell(GameObject* parent, std::string name, Vector2 size) {
    GameObject* root = screen::Fill(parent, std::move(name));
    // Switched off before any component is added, so that adding the popup component does not wake
    // it while its references are still empty.
    root->SetActive(false);
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;
    screen::Dimmer(root, "Dim", 0.75f);
    GameObject* box = Box(root, "Popup", Centre, {0, 0}, size);
    box->transform().localScale = {0, 0};
    screen::Sheet(box, "Sheet", {0, 0}, size);
    return {root, group, box};
}

// The caption's centre lies 80 below the title's. With `top` at 230 the title spans 275 to 185 and
// the caption 178 to 122, clear of the nickname field, whose upper edge is at 55.
void Heading(GameObject* box, std::string title, std::string caption, float top) {
    Label(box, "Title", std::move(title), style::HeadingSize, Hex(style::TextLight), Centre, {0, top}, {700, 90})
        ->bold = true;
    Label(box, "Caption", std::move(caption), style::CaptionSize, Hex(style::TextMuted), Centre, {0, top - 80}, {700, 56});
}

// Offers OK without a cancel button, matching PopupInputName, which refuses to close until a name
// is accepted.
GameObject* BuildPopupInputName(GameObject* parent) {
    PopupParts parts = PopupShell(parent, "Popup_InputName", {820, 640});
    Heading(parts.box, tr("NICKNAME"), tr("3 to 12 letters or digits"), 230);
    auto* popup = parts.root->AddComponent<PopupInputName>();
    popup->canvasGroup = parts.group;
    popup->popup = parts.box;
    popup->textNickInput = NicknameField(parts.box, -10);
    popup->buttonOK = screen::TextButton(parts.box, "OK", tr("OK"), style::Green, Centre, {0, -210}, {360, 140});
    parts.root->SetActive(true);
    return parts.root;
}

GameObject* BuildPanelNickName(GameObject* parent) {
    PopupParts parts = PopupShell(parent, "PanelNickName", {820, 640});
    GameObject* root = parts.root;
    GameObject* box = parts.box;
    Heading(box, tr("CHANGE NAME"), tr("3 to 12 letters or digits"), 230);
    auto* panel = root->AddComponent<PanelNickName>();
    panel->canvasGroup = parts.group;
    panel->popup = box;
    // The same box is handed over twice: as `popup` for the base class, and as `myPanel` for the
    // form that Awake attaches.
    panel->myPanel = box;
    panel->textNickInput = NicknameField(box, -10);
    panel->buttonClose = screen::TextButton(box, "Cancel", tr("CANCEL"), style::Blue, Centre, {-190, -210}, {330, 140});
    // The two buttons span -355 to -25 and 25 to 355, leaving 50 between them and 55 to either
    // side of the 820 wide box.
    panel->buttonOK = screen::TextButton(box, "OK", tr("OK"), style::Green, Centre, {190, -210}, {330, 140});
    root->SetActive(true);
    return root;
}

GameObject* BuildPopupExit(GameObject* parent) {
    // The icon sits midway between the question and the buttons, with room to either side of it.
    PopupParts parts = PopupShell(parent, "Popup_Exit", {820, 640});
    Heading(parts.box, tr("QUIT"), tr("Leave the game now?"), 230);
    Picture(parts.box, "Icon", "icon_exit", Hex(style::Pink), Centre, {0, 15}, {110, 110});
    auto* popup = parts.root->AddComponent<PopupExit>();
    popup->canvasGroup = parts.group;
    popup->popup = parts.box;
    popup->buttonCancel = screen::TextButton(parts.box, "Cancel", tr("CANCEL"), style::Blue, Centre, {-190, -190}, {330, 140});
    popup->buttonOK = screen::TextButton(parts.box, "OK", tr("QUIT"), style::Pink, Centre, {190, -190}, {330, 140});
    parts.root->SetActive(true);
    return parts.root;
}

}  // namespace

void RegisterProfilePopups() {
    Resources::Register("Popup/Popup_InputName", BuildPopupInputName);
    Resources::Register(PanelNickName::Resource, BuildPanelNickName);
    Resources::Register("Popup/Popup_Exit", BuildPopupExit);
}

}  // namespace quillet
