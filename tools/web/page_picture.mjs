// The user's guide's picture of the browser page: the page of the browser build in headless
// Chromium (DevTools over its pipe, as the page's test drives it), with a board put on its drive
// C: and an input script played in it, captured with Page.captureScreenshot once the program has
// drawn. A capture taken at the page's load would show the canvas still black: the picture is
// taken after the script has drawn what it shows (its "shot" file is the sign) and the page has
// listed that file on C:, while the program still runs (the script then only waits).
//   node page_picture.mjs --web BUILD_WEB --script SCRIPT --board BOARD --out PICTURE.png
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {Chromium, sleep, startPageServer} from '../../tests/web/Chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const name of ['web', 'script', 'board', 'out']) {
  if (!options[name]) throw new Error('missing --' + name);
  options[name] = path.resolve(options[name]);
}
// The page at its natural size: the screen at 640 x 480 CSS pixels above the page's controls.
const width = 720, height = 740;

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'carvix-page-picture-'));
for (const name of ['carvix.html', 'carvix.js', 'carvix.wasm', 'carvix-page.js', 'carvix-page.css'])
  fs.copyFileSync(path.join(options.web, name), path.join(root, name));
const scriptName = path.basename(options.script).toUpperCase();
fs.copyFileSync(options.script, path.join(root, scriptName));
// The script's screenshot, which says that the program has drawn the picture's screen.
const shot = /^\s*shot\s+(\S+)/m.exec(fs.readFileSync(options.script, 'utf8'))?.[1];
if (!shot) throw new Error(options.script + ' takes no shot, which the picture waits for');

let browser, server;
try {
  let port;
  ({server, port} = await startPageServer(path.join(here, 'serve.mjs'), root));
  const page = `http://127.0.0.1:${port}/carvix.html`;
  browser = await Chromium.launch({width, height});
  // A fresh profile: drive C: starts empty. The board goes onto it through the page's own API,
  // and stays there (in the browser's storage) for the run of the script.
  await browser.navigate(page);
  await browser.evaluate('carvix.ready');
  const board = fs.readFileSync(options.board).toString('base64');
  await browser.evaluate(`carvix.writeFile(${JSON.stringify(path.basename(options.board).toUpperCase())},
    Uint8Array.from(atob(${JSON.stringify(board)}), c => c.charCodeAt(0)))`);
  await browser.navigate(`${page}?script=${scriptName}`);
  await browser.evaluate('carvix.ready');
  await browser.until(`!!document.querySelector('#files [data-file=${JSON.stringify(shot)}]')`, 120000, 100);
  if ((await browser.evaluate('carvix.state()')).state !== 'running')
    throw new Error('the program ended before the picture: ' + await browser.evaluate(`document.getElementById('output').textContent`));
  // A frame or two for the last picture to reach the canvas and the page to settle.
  await sleep(500);
  const {data} = await browser.page('Page.captureScreenshot', {format: 'png'});
  fs.writeFileSync(options.out, Buffer.from(data, 'base64'));
} finally {
  if (browser) await browser.close();
  if (server) server.kill();
  fs.rmSync(root, {recursive: true, force: true});
}
