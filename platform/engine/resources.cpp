/*
 * Keeps a process-wide map from names to factory functions and runs the matching one on request.
 */
#include "platform/engine/resources.h"

#include "platform/engine/world.h"

#include <spdlog/spdlog.h>

#include <map>

namespace quillet {
namespace {
std::map<std::string, Resources::Factory>& Factories() {
    static std::map<std::string, Resources::Factory> factories;
    return factories;
}
}  // namespace

// Registering a name again replaces its earlier factory.
void Resources::Register(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

bool Resources::Has(const std::string& name) { return Factories().contains(name); }

GameObject* Resources::Instantiate(const std::string& name, GameObject* parent) {
    auto it = Factories().find(name);
    if (it == Factories().end()) {
        spdlog::error("Resource '{}' not found", name);
        return nullptr;
    }
    // Set only when the factory returns normally, so a factory that throws leaves no half-built
    // tree in it.
    GameObject* root = nullptr;
    World::Guard(nullptr, "Instantiate", [&] { root = it->second(parent); });
    return root;
}

}  // namespace quillet
