#pragma once
// The games the play scene can host, by identifier: the builder of each game's controller (registered
// as the resource GameTemplateResource(id) that its preset names) and the bot that plays it. A new game
// adds one entry here and one preset in assets/presets/GamePresets.json.
#include <span>
#include <string_view>

namespace quillet {

class GameObject;

struct HostedGameEntry {
    std::string_view id;
    GameObject* (*build)(GameObject* parent);  // the game under `parent`, stretched over it
    void (*addBot)(GameObject& host);          // adds the game's bot to a long-lived object
    void (*hintPicture)(GameObject& stage);    // draws the game's move on the how-to-play card
};

std::span<const HostedGameEntry> HostedGames();

// Registers every game's builder and how-to-play picture; harmless to call again.
void RegisterHostedGames();
// Adds the bot of every hosted game to `host`; each plays the game of its kind whenever one is shown.
void AddHostedGameBots(GameObject& host);

}  // namespace quillet
