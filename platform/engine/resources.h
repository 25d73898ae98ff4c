#pragma once
// Templates ("prefabs") by resource name: factories that build a fresh object tree.
//     Resources::Register("CommonUI", [](GameObject* parent) { ...; return root; });
//     Resources::Instantiate("Popup/Popup_Exit", canvas);
#include <functional>
#include <string>

namespace quillet {

class GameObject;

class Resources {
public:
    using Factory = std::function<GameObject*(GameObject* parent)>;

    static void Register(const std::string& name, Factory factory);
    static bool Has(const std::string& name);
    // Builds the template under `parent` (null: a root). Unknown names log an error and return null.
    static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
};

}  // namespace quillet
