// How fast the browser build is in headless Chromium on SwiftShader: the time from opening
// the page to the main menu, frames a second in level 1 at 1280 x 720 on foot, and the
// download's size. Prints figures; it checks nothing (the browser test does).
// Usage: NODE_PATH=build/web-test/node_modules node bench/web/page-speed.js build/web [LOADS]
'use strict';

const fs = require('fs');
const path = require('path');
const { serve, launch, openPage, state, until, touchPoint, Fingers } = require('../../tests/web/harness');

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function timeToMenu(browser, url) {
  const context = await browser.createBrowserContext(); // nothing cached
  const started = Date.now();
  const page = await openPage(context, url);
  await until(page, 'the main menu', (s) => s.scene === 0, 60);
  const ms = Date.now() - started;
  await context.close();
  return ms;
}

async function framesPerSecond(page, seconds) {
  const before = await state(page);
  await pause(seconds * 1000);
  const after = await state(page);
  return (after.frames - before.frames) / (after.seconds - before.seconds);
}

async function main() {
  const pageDir = path.resolve(process.argv[2] || '');
  const loads = Number(process.argv[3] || 3);
  const server = await serve(pageDir);
  const browser = await launch();
  try {
    const menu = [];
    for (let i = 0; i < loads; ++i) menu.push(await timeToMenu(browser, server.url));
    const context = await browser.createBrowserContext();
    const page = await openPage(context, server.url);
    const fingers = new Fingers(page);
    await until(page, 'the main menu', (s) => s.scene === 0, 60);
    const menuFps = await framesPerSecond(page, 5);
    await fingers.tap(await touchPoint(page, 'play'));
    await until(page, 'the level selection', (s) => s.scene === 2);
    await fingers.tap(await touchPoint(page, 'Levels/Pizza/Level 1'));
    await until(page, 'level 1', (s) => s.scene === 3, 30);
    await pause(2000);
    const briefingFps = await framesPerSecond(page, 5);
    await fingers.tap(await touchPoint(page, 'controllers/MD/LSB', 'controllers/UI Camera'));
    await until(page, 'the walk', (s) => s.count === 1);
    const stick = await touchPoint(page, 'Move_Turn_Joystick');
    await fingers.press(1, stick);
    await fingers.move(1, { x: stick.x, y: stick.y - 60 });
    const walkFps = await framesPerSecond(page, 5);
    await fingers.lift(1);

    const wasm = fs.statSync(path.join(pageDir, 'harlow-courier.wasm')).size;
    const data = fs.statSync(path.join(pageDir, 'harlow-courier.data')).size;
    console.log(`page to main menu: ${menu.join(', ')} ms (median ${menu.sort((a, b) => a - b)[menu.length >> 1]} ms)`);
    console.log(`main menu: ${menuFps.toFixed(1)} frames a second`);
    console.log(`level 1, briefing: ${briefingFps.toFixed(1)} frames a second`);
    console.log(`level 1, walking: ${walkFps.toFixed(1)} frames a second`);
    console.log(`WebAssembly: ${(wasm / 1048576).toFixed(2)} MB; packed scenes and font: ${(data / 1048576).toFixed(2)} MB`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(`page speed: ${e.stack || e}`);
  process.exitCode = 1;
});
