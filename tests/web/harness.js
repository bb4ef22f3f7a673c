// What the browser test and the page benchmark share: the page served on this machine
// only, headless Chromium on SwiftShader through puppeteer-core, and touches.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
};

// Serves the files of `dir` on 127.0.0.1 at a free port; resolves to { url, close }.
function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

// Debian's chromium, headless, drawing WebGL 2 with SwiftShader, in a profile of its own
// that close() removes. Sound waits for a touch, as on a phone.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hc-browser-'));
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--autoplay-policy=document-user-activation-required', `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox'); // chromium refuses root otherwise
  const browser = await puppeteer.launch({
    executablePath: process.env.HC_CHROMIUM || '/usr/bin/chromium', headless: 'new', args,
    defaultViewport: null,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page of 1280 x 720 with a touch screen; `userAgent` plays another device.
async function openPage(context, url, userAgent) {
  const page = await context.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.setViewport({ width: 1280, height: 720, hasTouch: true });
  if (userAgent) await page.setUserAgent(userAgent);
  await page.goto(url);
  return page;
}

// Reads from the page without counting as a user's gesture (puppeteer's evaluate does
// count, and a gesture would let sound start before any touch).
async function read(page, expression) {
  if (!page.quietSession) page.quietSession = await page.createCDPSession();
  const { result, exceptionDetails } = await page.quietSession.send('Runtime.evaluate', {
    expression: `JSON.stringify(${expression})`, returnByValue: true, userGesture: false,
  });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception.description}`);
  return JSON.parse(result.value);
}

const state = (page) => read(page, 'window.harlowState ? window.harlowState() : null');
const object = (page, objectPath, via) =>
  read(page, `window.harlowObject(${JSON.stringify(objectPath)}, ${JSON.stringify(via || '')})`);

// Waits until `check(state)` holds; throws with the last state seen after `seconds`.
async function until(page, what, check, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last && check(last)) return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`${what} did not happen within ${seconds} s; the game's state: ${JSON.stringify(last)}`);
}

// The touch point of an object in the page's pixels, once the object is active.
async function touchPoint(page, objectPath, via) {
  const end = Date.now() + 20000;
  let found = null;
  while (Date.now() < end) {
    found = await object(page, objectPath, via);
    if (found && found.active && found.touch) return found.touch;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`no active "${objectPath}" to touch: ${JSON.stringify(found)}`);
}

// Fingers on the touch screen: a press or a move sends every finger that is down, as a
// phone does.
class Fingers {
  constructor(page) {
    this.page = page;
    this.down = new Map();
  }
  async send(type, fingers) {
    const client = await this.client();
    const touchPoints = [...fingers].map(([id, p]) => ({ id, x: p.x, y: p.y }));
    await client.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async client() {
    if (!this.session) this.session = await this.page.createCDPSession();
    return this.session;
  }
  async press(id, point) {
    this.down.set(id, point);
    await this.send('touchStart', this.down);
  }
  async move(id, point) {
    this.down.set(id, point);
    await this.send('touchMove', this.down);
  }
  // An end names only the fingers that come up.
  async lift(id) {
    const lifted = new Map([[id, this.down.get(id)]]);
    this.down.delete(id);
    await this.send('touchEnd', lifted);
  }
  async tap(point) {
    await this.press(99, point);
    await new Promise((r) => setTimeout(r, 100));
    await this.lift(99);
  }
}

module.exports = { serve, launch, openPage, state, object, until, touchPoint, Fingers };
