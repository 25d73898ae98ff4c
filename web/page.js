// What the page does around the game (run before the game's own script, in its scope): the loading
// bar, one tab at a time, the data folder on IndexedDB, sound after the first gesture, the phone's
// keyboard for text fields, and links in a new tab.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  'use strict';
  const dataRoot = '/persistent';  // XDG_DATA_HOME: the data folder is dataRoot + '/quillet'
  const cacheRoot = '/persistent-cache';  // XDG_CACHE_HOME: made music, kept so later visits skip making it
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const message = document.getElementById('message');

  function say(text) {
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  Module.canvas = canvas;
  // A few of the game's switches from the page's address (?game=ID&bot&seed=N&scene=NAME), so a
  // test can host a game and let its bot play; the game checks their values as on a command line.
  const query = new URLSearchParams(location.search);
  Module.arguments = [];
  ['game', 'seed', 'scene'].forEach(function (name) {
    if (query.has(name)) Module.arguments.push('--' + name, query.get(name));
  });
  if (query.has('bot')) Module.arguments.push('--bot');
  Module.setStatus = function (status) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
    if (progress) bar.style.width = (100 * Number(progress[1]) / Math.max(1, Number(progress[2]))) + '%';
  };
  // The game's log: errors and warnings as such, the rest as plain messages.
  Module.printErr = function (text) {
    if (text.includes('] [error]') || text.includes('] [critical]')) console.error(text);
    else if (text.includes('] [warning]')) console.warn(text);
    else console.log(text);
  };
  Module.onAbort = function () { say('The game stopped unexpectedly. Reload the page to start it again.'); };
  Module.quilletFirstFrame = function () {
    loading.hidden = true;
    performance.mark('quillet-first-frame');
  };

  // One tab at a time: two would each write the same store over the other's progress.
  function holdTheTab(next) {
    if (!navigator.locks) return next();
    navigator.locks.request('quillet-data-folder', { ifAvailable: true }, function (lock) {
      if (!lock) {
        say('Quillet is already open in another tab. Close it there to play here.');
        return undefined;
      }
      next();
      return new Promise(function () {});  // held while this page lives
    });
  }

  // The data folder (and the cache of made music) lives on IndexedDB: read before the game starts,
  // written after every commit of the store (the game calls quilletPersist) and when the page is
  // hidden or closed.
  let syncing = false, syncAgain = false;
  Module.quilletPersist = function () {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('Progress could not be written to the browser storage: ' + error);
      if (syncAgain) { syncAgain = false; Module.quilletPersist(); }
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.XDG_DATA_HOME = dataRoot;
    ENV.XDG_CACHE_HOME = cacheRoot;
    [dataRoot, cacheRoot].forEach(function (folder) {
      FS.mkdir(folder);
      FS.mount(IDBFS, {}, folder);
    });
    addRunDependency('quillet-data-folder');
    holdTheTab(function () {
      FS.syncfs(true, function (error) {
        if (error) console.warn('Saved progress could not be read from the browser storage: ' + error);
        removeRunDependency('quillet-data-folder');
      });
    });
  });

  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

  // Browsers start sound only inside a gesture; Chrome does not count touchstart as one.
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, function () {
      const context = audioContext();
      if (context && context.state === 'suspended' && !document.hidden) context.resume();
    }, { capture: true, passive: true });
  });

  function pageHidden() {
    const context = audioContext();
    if (context && context.state === 'running') context.suspend();
    if (Module._quillet_page_hidden) Module._quillet_page_hidden();  // commits the store, then persists
    Module.quilletPersist();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) return pageHidden();
    const context = audioContext();
    if (context && context.state === 'suspended' && navigator.userActivation && navigator.userActivation.hasBeenActive)
      context.resume();
  });
  window.addEventListener('pagehide', pageHidden);

  Module.quilletOpenLink = function (address) { window.open(address, '_blank', 'noopener,noreferrer'); };

  // A text field being edited gets a real input over it, so a phone shows its keyboard. What is typed
  // goes to the game as typed text and Backspace keys; Enter and Escape as those keys.
  let field = null, shown = '';
  Module.quilletShowTextInput = function (left, top, width, height, text) {
    if (!field) {
      field = document.createElement('input');
      field.id = 'text-input';
      field.type = 'text';
      field.autocomplete = 'off';
      field.spellcheck = false;
      field.setAttribute('autocapitalize', 'off');
      // The game's own key handlers must not see these keys a second time.
      ['keydown', 'keyup', 'keypress'].forEach(function (type) {
        field.addEventListener(type, function (event) {
          event.stopPropagation();
          if (type === 'keydown' && (event.key === 'Enter' || event.key === 'Escape')) {
            event.preventDefault();
            Module._quillet_text_key(event.key === 'Enter' ? 1 : 2);
          }
        });
      });
      field.addEventListener('input', function () {
        const now = field.value;
        let same = 0;
        while (same < shown.length && same < now.length && shown[same] === now[same]) same++;
        for (let i = Array.from(shown.slice(same)).length; i > 0; i--) Module._quillet_text_key(0);
        const added = now.slice(same);
        if (added) Module.ccall('quillet_text_typed', null, ['string'], [added]);
        shown = now;
      });
      document.body.appendChild(field);
    }
    field.style.left = left + 'px';
    field.style.top = top + 'px';
    field.style.width = width + 'px';
    field.style.height = height + 'px';
    field.style.fontSize = Math.max(16, Math.round(height * 0.5)) + 'px';  // 16px keeps phones from zooming
    if (document.activeElement !== field) {
      field.value = text;
      shown = text;
      field.focus({ preventScroll: true });
    }
  };
  Module.quilletHideTextInput = function () {
    if (!field) return;
    field.remove();
    field = null;
    shown = '';
  };

  // What the game tells a screen reader: each announcement a new line of a live region (polite, or
  // assertive for what must interrupt), the last few kept, so two equal ones are both read.
  const regions = [document.getElementById('announce-polite'), document.getElementById('announce-assertive')];
  Module.quilletAnnounce = function (text, assertive) {
    const region = regions[assertive ? 1 : 0];
    const line = document.createElement('div');
    line.textContent = text;
    region.appendChild(line);
    while (region.children.length > 3) region.firstChild.remove();
  };

  // The canvas's controls as real buttons, placed over them, in the order the game sends them
  // (reading order). Elements are reused, so a focused button stays focused while the list changes.
  const mirror = document.getElementById('canvas-buttons');
  Module.quilletMirrorButtons = function (buttons) {
    const k = canvas.getBoundingClientRect().width / Math.max(1, canvas.width);
    while (mirror.children.length > buttons.length) mirror.lastChild.remove();
    buttons.forEach(function (button, index) {
      let element = mirror.children[index];
      if (!element) {
        element = document.createElement('button');
        element.type = 'button';
        element.dataset.index = String(index);
        element.addEventListener('click', function () { Module._quillet_press_button(index); });
        // The game's own key handlers must not see the keys that press or leave a button.
        ['keydown', 'keyup', 'keypress'].forEach(function (type) {
          element.addEventListener(type, function (event) {
            if (event.key === 'Enter' || event.key === ' ' || event.key === 'Tab') event.stopPropagation();
          });
        });
        mirror.appendChild(element);
      }
      element.textContent = button.label;
      element.style.left = button.left * k + 'px';
      element.style.top = button.top * k + 'px';
      element.style.width = button.width * k + 'px';
      element.style.height = button.height * k + 'px';
    });
  };

  // Insets that no notch or rounded corner covers, in CSS pixels.
  const probe = document.getElementById('safe-area');
  Module.quilletSafeArea = function () {
    const style = getComputedStyle(probe);
    return [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(parseFloat);
  };

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service_worker.js').catch(function (error) {
        console.warn('The game will not start offline: ' + error);
      });
    });
  }
})();
