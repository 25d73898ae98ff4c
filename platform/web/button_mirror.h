#pragma once
// The page's screen-reader buttons (web/page.js): a real, focusable button over each control a
// player can press on the canvas, named as the control reads (ControlLabel) and in reading order, so
// a screen reader can find, name and press what the canvas only draws. Pressing one presses its
// control as a tap would. Only the browser build compiles it.
namespace quillet {

class World;

namespace ButtonMirror {

// Before a frame: every few frames, sends the page the controls as they are now, when they changed.
void Sync(const World& world);

}  // namespace ButtonMirror
}  // namespace quillet
