// The browser build played in headless Chromium with touches, as on a phone: the menu,
// level 1's start with two fingers at once, the back gesture, progress kept in the
// browser's storage over a reload, the platform by the user agent, and the download's size.
// Usage: node browser-test.js PAGE_DIR (the folder scripts/web.sh writes).
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const { serve, launch, openPage, state, object, until, touchPoint, Fingers } = require('./harness');

const kMaxWasmBytes = 8 * 1024 * 1024; // what a phone should have to download
const kPlatformAndroid = 11;
const kPlatformIphone = 8;
const kIphone =
  'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const checks = [];
async function check(name, body) {
  try {
    await body();
    checks.push([name, null]);
  } catch (e) {
    checks.push([name, e]);
  }
}

async function playLevelOneStart(page) {
  const fingers = new Fingers(page);
  let s = await until(page, 'the main menu', (s) => s.scene === 0, 30);
  assert.equal(s.sound, 'suspended', 'sound waits for the first touch');

  await fingers.tap(await touchPoint(page, 'play'));
  s = await until(page, 'the level selection after a tap on play', (s) => s.scene === 2);
  assert.equal(s.progress.LevelOpen, 1, 'opening the level selection stores one open level');
  await until(page, 'sound after the first touch', (s) => s.sound === 'running', 5);

  // The browser's back gesture is the phone's back key: from the level selection to the menu.
  await page.goBack();
  await until(page, 'the main menu after the back gesture', (s) => s.scene === 0);
  await fingers.tap(await touchPoint(page, 'play'));
  await until(page, 'the level selection again', (s) => s.scene === 2);

  await fingers.tap(await touchPoint(page, 'Levels/Pizza/Level 1'));
  await until(page, 'level 1 after a tap on its button', (s) => s.scene === 3);
  await fingers.tap(await touchPoint(page, 'controllers/MD/LSB', 'controllers/UI Camera'));
  await until(page, 'the walk after a tap on START', (s) => s.count === 1);

  // One finger holds the stick forward and the courier walks; a second finger on a pad
  // reaches the game beside it and leaves the first one walking.
  const stick = await touchPoint(page, 'Move_Turn_Joystick');
  const where = async () => (await object(page, 'Boy')).position;
  const metres = (a, b) => Math.hypot(b[0] - a[0], b[2] - a[2]);
  const start = await where();
  await fingers.press(1, stick);
  for (let step = 1; step <= 6; ++step) await fingers.move(1, { x: stick.x, y: stick.y - 10 * step });
  await pause(1000);
  const walked = await where();
  assert.ok(metres(start, walked) > 0.5, `the courier walks while the stick is held (${metres(start, walked)} m)`);

  await fingers.press(2, await touchPoint(page, 'controllers/CarControls/Pads/race'));
  s = await until(page, 'two fingers in one frame', (s) => s.touches === 2, 5);
  await pause(1000);
  await fingers.lift(2);
  await until(page, 'the second finger lifted', (s) => s.touches === 1, 5);
  const further = await where();
  assert.ok(metres(walked, further) > 0.5, `the courier walks on beside the second finger (${metres(walked, further)} m)`);
  await fingers.lift(1);
  s = await until(page, 'every finger lifted', (s) => s.touches === 0, 5);
  assert.equal(s.count, 1, 'still on foot');
}

async function main() {
  const pageDir = path.resolve(process.argv[2] || '');
  const wasm = path.join(pageDir, 'harlow-courier.wasm');
  assert.ok(fs.existsSync(wasm), `no page in ${pageDir}: scripts/web.sh builds it`);
  const server = await serve(pageDir);
  const browser = await launch();
  try {
    await check('the WebAssembly is at most 8 MB', () => {
      const bytes = fs.statSync(wasm).size;
      assert.ok(bytes <= kMaxWasmBytes, `${bytes} bytes`);
    });

    const context = await browser.createBrowserContext();
    const page = await openPage(context, server.url);
    await check('level 1 starts with touches and two fingers work at once', () => playLevelOneStart(page));
    await check('a browser that is no iPhone plays as an Android phone', async () => {
      assert.equal((await state(page)).platform, kPlatformAndroid);
    });
    await check('the progress is still there after a reload', async () => {
      await page.reload();
      const s = await until(page, 'the main menu after the reload', (s) => s.scene === 0, 30);
      assert.equal(s.progress.LevelOpen, 1);
    });
    await context.close();

    const iphone = await browser.createBrowserContext();
    const phone = await openPage(iphone, server.url, kIphone);
    await check('an iPhone plays as an iPhone, from an empty store', async () => {
      const s = await until(phone, 'the main menu on the iPhone', (s) => s.scene === 0, 30);
      assert.equal(s.platform, kPlatformIphone);
      assert.equal(s.progress.LevelOpen, null, 'another browser profile starts empty');
    });
    await iphone.close();
  } finally {
    await browser.close();
    server.close();
  }

  for (const [name, error] of checks) console.log(`${error ? 'FAILED' : 'ok    '} ${name}${error ? `: ${error.message}` : ''}`);
  const failed = checks.filter(([, e]) => e).length;
  console.log(`${checks.length - failed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}

main().catch((e) => {
  console.error(`browser test: ${e.stack || e}`);
  process.exitCode = 1;
});
