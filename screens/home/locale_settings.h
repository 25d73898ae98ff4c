#pragma once
// The settings sheet's language and text-size rows: each a caption and a button that shows the
// current choice and steps to the next one. A new language rebuilds the home screen in it (with the
// sheet open again); a new text size shows at once.
namespace quillet {

class CtrHome;
class GameObject;

namespace screen {

void LocaleRows(GameObject* sheet, float languageY, float textSizeY, CtrHome& home);

}  // namespace screen
}  // namespace quillet
