// The game's page in headless Chromium: it loads, takes a tap on play, a mouse drag and a finger drag, plays
// level 1 to its end panel and, after a reload, shows the level and money that the browser's storage kept.
// Prints the load time and the frame rate. Needs the page built (./run web builds it into build-web/).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

import { serve } from "../serve.mjs";

const checkout = join(dirname(fileURLToPath(import.meta.url)), "../..");
const pageFolder = process.env.MUZZLE_WEB_DIR ?? join(checkout, "build-web");
const screenshot = join(checkout, "docs/screenshots/web.png");
const kPhone = { width: 390, height: 844 }; // CSS pixels of a phone held upright

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not on PATH: try the next name
    }
  }
  throw new Error("no Chromium on PATH (install Debian's chromium or set CHROMIUM)");
}

let server, browser, page;

before(async () => {
  assert.ok(existsSync(join(pageFolder, "index.html")), `no page in ${pageFolder}: run ./run web first`);
  server = await serve(pageFolder);
  browser = await chromium.launch({
    executablePath: findChromium(),
    // No GPU here: WebGL 2 runs on Chromium's software rasterizer. The rest keeps a closed network quiet.
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"],
  });
  const context = await browser.newContext({ viewport: kPhone, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  page = await context.newPage();
  page.on("response", (response) => {
    if (response.status() >= 400) console.log(`page: ${response.status()} for ${response.url()}`);
  });
  page.on("pageerror", (error) => console.log("page error:", error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") console.log("page:", message.text());
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

const url = () => `http://127.0.0.1:${server.address().port}/`;

// The game's own report (see src/app/WebStatus.h) and the state of the browser-storage writes.
async function status() {
  return page.evaluate(() => {
    if (typeof Module === "undefined" || !Module.calledRun) return {};
    const storage = Module.muzzleStorage;
    return { ...JSON.parse(Module.UTF8ToString(Module._muzzle_status())), storageSynced: storage.synced,
      storageIdle: !storage.busy && !storage.again };
  });
}

async function waitFor(what, check, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const now = await status();
    if (check(now)) return now;
    if (Date.now() > end) throw new Error(`${what}: not within ${seconds} s; last status ${JSON.stringify(now)}`);
    await page.waitForTimeout(100);
  }
}

// Loads the page; milliseconds until the play control can be tapped.
async function load(navigate) {
  const start = Date.now();
  await navigate();
  const menu = await waitFor("the menu", (s) => s.ready && s.play, 120);
  return { menu, ms: Date.now() - start };
}

// A finger dragged across the screen through the DevTools protocol (Playwright's touchscreen only taps).
async function fingerDrag(from, to, steps) {
  const cdp = await page.context().newCDPSession(page);
  const point = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(0) });
  for (let i = 1; i <= steps; ++i) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(i / steps) });
    await page.waitForTimeout(30);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

async function mouseDrag(from, to, steps) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= steps; ++i) {
    await page.mouse.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await page.waitForTimeout(30);
  }
  await page.mouse.up();
}

test("level 1 is played in the page and its outcome survives a reload", { timeout: 600_000 }, async () => {
  const first = await load(() => page.goto(url()));
  console.log(`load: ${first.ms} ms to the play control (${kPhone.width} x ${kPhone.height} CSS pixels)`);
  assert.deepEqual(first.menu.levelTexts, ["LEVEL 1"], "a new player starts at level 1");

  await page.touchscreen.tap(first.menu.play.x, first.menu.play.y);
  const running = await waitFor("the run after the tap on play", (s) => s.status === "Playing", 20);

  const runStart = { frame: running.frame, at: Date.now() };
  const middle = { x: kPhone.width / 2, y: kPhone.height * 0.7 };
  await mouseDrag(middle, { x: middle.x - 80, y: middle.y }, 20);
  const afterMouse = await status();
  assert.ok(afterMouse.runnerX < running.runnerX - 0.5, `the mouse drag steers left: x ${running.runnerX} -> ${afterMouse.runnerX}`);
  await fingerDrag({ x: middle.x - 80, y: middle.y }, { x: middle.x + 60, y: middle.y }, 20);
  const afterFinger = await status();
  assert.ok(afterFinger.runnerX > afterMouse.runnerX + 0.5, `the finger drag steers right: x ${afterMouse.runnerX} -> ${afterFinger.runnerX}`);
  await page.waitForTimeout(2000); // the hint fades and the first gates come near
  mkdirSync(dirname(screenshot), { recursive: true });
  await page.screenshot({ path: screenshot });

  const end = await waitFor("the end of the run", (s) => s.status === "Win" || s.status === "Lose", 300);
  const seconds = (Date.now() - runStart.at) / 1000;
  console.log(`frame rate: ${((end.frame - runStart.frame) / seconds).toFixed(1)} fps over the run ` +
    `(${end.frame - runStart.frame} frames in ${seconds.toFixed(1)} s)`);
  assert.equal(end.status, "Win", "the drags steer the runner through level 1");
  // The panel comes after a delay in real time, with the record saved once more.
  const panel = await waitFor("the end panel", (s) => s.endPanel !== null, 60);
  assert.equal(panel.endPanel, "win");
  // Coins still flying to the counter land, and the end panel's saves reach the browser's storage.
  let kept = await status();
  for (let settled = false, tries = 0; !settled && tries < 30; ++tries) {
    await page.waitForTimeout(1000);
    const now = await waitFor("the record in the browser's storage", (s) => s.storageSynced > 0 && s.storageIdle, 20);
    settled = now.money === kept.money;
    kept = now;
  }
  assert.equal(kept.levelsPassed, 1);
  assert.ok(kept.money > 0, "level 1 earned money");

  const second = await load(() => page.reload());
  console.log(`reload: ${second.ms} ms to the play control`);
  assert.deepEqual(second.menu.levelTexts, ["LEVEL 2"], "the level passed is kept");
  assert.equal(second.menu.levelsPassed, 1);
  assert.equal(second.menu.money, kept.money, "the money is kept");
  assert.ok(second.menu.moneyTexts.length > 0, "the menu shows the money");
  for (const text of second.menu.moneyTexts) assert.notEqual(text, "0");
});
