#pragma once
// The browser build's side of the page (web/page.js): the data folder's copy on IndexedDB, the
// input the page puts over a text field being edited, the safe-area insets and the loading screen.
// Only the browser build compiles it.
namespace quillet {

class World;

namespace BrowserPage {

// The store reached the data folder: the page copies the folder to the browser's storage.
void PersistDataFolder();

// Before each frame: keeps the page's text input over the field being edited (or takes it away) and
// the canvas's safe-area insets and the screen-reader buttons up to date.
void BeforeFrame(World& world);

// After each frame; the first drawn one takes the loading screen away.
void AfterFrame(bool presented);

}  // namespace BrowserPage
}  // namespace quillet
