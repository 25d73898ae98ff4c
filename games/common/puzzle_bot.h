#pragma once
// What the bots of the puzzle games share: a bot finds its game (looking again only after a hosted
// game came or went), seeds its own random source once so that a run repeats exactly,
// thinks a moment once the game waits for a move, plans the move and plays it step by step through
// the public input events. It tires as a game goes on: every move played in a game makes a random
// move likelier, so each game ends.
//
// A bot derives from it and fills in the hooks; they are called only while FindGame's game lives.
#include "core/contract/hosted_game.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <random>

namespace quillet {

class PuzzleBot : public Component {
public:
    float thinkTime = 0.15f;        // before the first input of a move (game time)
    float tiring = 1.0f / 200.0f;   // added to the chance of a random move per move played in a game
    unsigned seed = 1;

    int piecesPlayed() const { return played; }

protected:
    void Update() final;

    // The bot's game, or null while there is none.
    virtual HostedGame* FindGame() = 0;
    // The game waits for a move.
    virtual bool Ready() = 0;
    // Input sent last frame has not reached the game yet: the bot does nothing this frame.
    virtual bool Busy() { return false; }
    // Plans the next move, drawn among the possible ones when `careless`; false when there is none.
    virtual bool Plan(bool careless) = 0;
    // One step of playing the planned move; true once it is played.
    virtual bool Act() = 0;

    std::mt19937 random;

private:
    enum class Phase { Waiting, Thinking, Acting };
    bool LookUp();

    Ref<HostedGame> game;
    HostedGame::ChangeWatch gamesChanged;
    Phase phase = Phase::Waiting;
    float timer = 0;
    int played = 0;
    int playedInGame = 0;
    bool seeded = false;
};

}  // namespace quillet
