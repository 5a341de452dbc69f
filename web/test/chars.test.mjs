// The browser build's floating-point to_chars / from_chars (web/compat/charconv) against the desktop C++
// library's: the same program, built both ways, must print the same lines (money, damage and record texts).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));

test("floating-point texts read and write as on the desktop", { timeout: 120_000 }, () => {
  const folder = mkdtempSync(join(tmpdir(), "muzzle-chars-"));
  try {
    const source = join(here, "float_chars.cpp");
    execFileSync("g++", ["-std=c++20", "-O1", source, "-o", join(folder, "native")]);
    execFileSync("em++", ["-std=c++20", "-O1", "-Wno-deprecated-experimental-coroutine", "-sENVIRONMENT=node",
      "-sSINGLE_FILE=1", "-isystem", join(here, "../compat"), source, "-o", join(folder, "web.js")],
    { env: { ...process.env, NODE_PATH: "/usr/share/nodejs" } });
    const desktop = execFileSync(join(folder, "native"), { encoding: "utf8", maxBuffer: 64 << 20 }).split("\n");
    const web = execFileSync("node", [join(folder, "web.js")], { encoding: "utf8", maxBuffer: 64 << 20 }).split("\n");
    assert.ok(desktop.length > 12000, "the program printed its cases");
    const differing = desktop.map((line, i) => [line, web[i]]).filter(([a, b]) => a !== b).slice(0, 10);
    assert.deepEqual(differing, [], "lines that differ (desktop, browser)");
    assert.equal(web.length, desktop.length);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
