#pragma once
// The editing behaviour the nickname popup and the nickname panel share: the typed text is filtered
// as it changes and when editing ends, the box rises out of the keyboard's way while editing, and OK
// stores the filtered name when it is long enough (a toast tells either way).
#include "platform/engine/object.h"

namespace quillet {

class GameObject;
class InputField;

class NicknameForm {
public:
    static constexpr float RaisedY = 150;
    static constexpr float MoveSeconds = 0.25f;

    void Attach(InputField* field, GameObject* box);

    void StartEditing();
    void ValueChanged();
    void EndEditing();
    // Stores the nickname and toasts "Success!!"; false (and the short-name toast) when it is too short.
    bool Accept();

private:
    void Filter();
    void MoveBox(float y);

    Ref<InputField> field;
    Ref<GameObject> box;
};

}  // namespace quillet
