// Runs inside the game's module, before the game starts (linked with --pre-js): the
// player's files in the browser's storage, sound and the back gesture from the first
// touch, and window.harlowState() for the page's tests.
/* global Module, FS, IDBFS, ENV, AL, addRunDependency, removeRunDependency, UTF8ToString,
   runtimeInitialized */

// Progress and settings live under /persist, which IndexedDB keeps between visits.
const persistRoot = '/persist';

// Every save writes a temporary file and renames it over the old one; after each rename
// the folder goes to IndexedDB, one sync at a time and one more if saves came meanwhile.
let syncing = false;
let syncAgain = false;
function persist() {
  if (syncing) {
    syncAgain = true;
    return;
  }
  syncing = true;
  FS.syncfs(false, function (error) {
    syncing = false;
    if (error) console.error('harlow-courier: progress not stored in the browser: ' + error);
    if (syncAgain) {
      syncAgain = false;
      persist();
    }
  });
}

Module.preRun = (Module.preRun || []).concat(function () {
  ENV.XDG_DATA_HOME = persistRoot + '/data';
  ENV.XDG_CONFIG_HOME = persistRoot + '/config';
  FS.mkdir(persistRoot);
  FS.mount(IDBFS, {}, persistRoot);
  addRunDependency('stored progress');
  FS.syncfs(true, function (error) {
    if (error) console.error('harlow-courier: stored progress could not be read: ' + error);
    removeRunDependency('stored progress');
  });
  const rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.startsWith(persistRoot + '/')) persist();
  };
});

// Browsers start sound, go full screen and count history entries for the back gesture
// only after the player has touched the page.
function firstTouch() {
  ['pointerup', 'touchend', 'keydown'].forEach(function (type) {
    window.removeEventListener(type, firstTouch, true);
  });
  if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'suspended')
    AL.currentCtx.audioCtx.resume();
  // On a phone the game takes the whole screen, turned sideways, where the browser allows.
  const page = document.documentElement;
  if (matchMedia('(pointer: coarse)').matches && !document.fullscreenElement && page.requestFullscreen) {
    page.requestFullscreen({ navigationUI: 'hide' })
      .then(function () { return screen.orientation && screen.orientation.lock('landscape'); })
      .catch(function () {});
  }
  // One extra history entry: going back leaves it, and the game sees its back key instead.
  history.pushState({ harlowCourier: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ harlowCourier: true }, '');
    if (Module._hc_back) Module._hc_back();
  });
}
['pointerup', 'touchend', 'keydown'].forEach(function (type) {
  window.addEventListener(type, firstTouch, true);
});

// For the page's tests: the game's state (see hc_state in PageHooks.cpp) and the sound's,
// and an object by its path with its touch point in the page's pixels from the top left.
function soundState() {
  return typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none';
}
// Both answer null until the game has started.
window.harlowState = function () {
  if (!runtimeInitialized) return null;
  const state = JSON.parse(UTF8ToString(Module._hc_state()));
  if (state) state.sound = soundState();
  return state;
};
window.harlowObject = function (path, via) {
  if (!runtimeInitialized) return null;
  const object = JSON.parse(UTF8ToString(Module.ccall('hc_object', 'number', ['string', 'string'], [path, via || ''])));
  if (object && object.touch) {
    const canvas = Module.canvas;
    object.touch = {
      x: (object.touch.x * canvas.clientWidth) / canvas.width,
      y: ((canvas.height - object.touch.y) * canvas.clientHeight) / canvas.height,
    };
  }
  return object;
};
