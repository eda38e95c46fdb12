// The browser build is the same program as the native one: input scripts of the editor's own
// tests, played in the page (?script=) in headless Chromium, leave on drive C: the same files,
// byte for byte (screenshots and saved boards), as the native headless run of the same scripts,
// on VGA and on a two-colour adapter. The user's own input (trusted mouse and key events) draws and
// saves a board, and the canvas shows what the native screen shows; a board opened through the
// page's file input stays on C: across reloads, and a board downloaded from the page is the one
// on C:.
//
//   node page_check.mjs --native CARVIX --tests EDITOR_COMMAND_TESTS --web BUILD_WEB --serve SERVE_MJS
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {Chromium, sleep, startPageServer} from './Chromium.mjs';
import {decodePng} from './Png.mjs';
import {TrustedInput} from './TrustedInput.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const name of ['native', 'tests', 'web', 'serve']) {
  if (!options[name]) throw new Error('missing --' + name);
  options[name] = path.resolve(options[name]);
}

// The runs played in the page: menus, point entry, a setting dialog with its buttons, text entry,
// the file browser with loading and saving, message and question boxes, the keyboard alone.
const cases = [
  {test: 'DrawCommands.LineChainOfTwoVectorsLeavesNoBand', adapters: ['vga', 'herc']},
  {test: 'DrawCommands.TraceTakesTheWidthSetUpBeforeIt', adapters: ['vga', 'herc']},
  {test: 'DrawCommands.TextWithSize60AndAngle90', adapters: ['vga']},
  {test: 'EditCommands.DeleteDeclinesTheNewerAndDeletesTheOlder', adapters: ['vga']},
  {test: 'FileCommands.LoadingTwiceDoublesTheBoard', adapters: ['vga']},
  {test: 'FileCommands.ClearAnsweredNoKeepsOnlyWhatLiesOutsideOrHidden', adapters: ['vga']},
  {test: 'KeyboardOnly.ChainDrawnAndSavedWithTheKeys', adapters: ['vga']},
];
const trustedCase = 'DrawCommands.TraceTakesTheWidthSetUpBeforeIt';
const uploadCase = 'FileCommands.LoadingTwiceDoublesTheBoard';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'carvix-web-'));
const failures = [];
function fail(text) {
  failures.push(text);
  console.log('FAIL ' + text);
}
function check(condition, text) {
  if (!condition) fail(text);
  return condition;
}

// The scripts: the editor's tests leave what they played in the collect folder.
const collected = path.join(work, 'collected');
fs.mkdirSync(collected);
const collect = spawnSync(options.tests, ['--gtest_filter=' + cases.map(c => c.test).join(':')], {
  env: {...process.env, CARVIX_SCRIPT_COLLECT: collected}, encoding: 'utf8', maxBuffer: 1 << 26,
});
if (collect.status !== 0) fail('the editor tests that give the scripts failed:\n' + collect.stdout.slice(-3000));

function filesOf(folder) {
  const files = {};
  for (const name of fs.readdirSync(folder))
    if (fs.statSync(path.join(folder, name)).isFile()) files[name] = fs.readFileSync(path.join(folder, name));
  return files;
}

// One run of a collected script in the native headless editor: its status, output and drive.
function nativeRun(run, adapter, extraScript = '') {
  const folder = fs.mkdtempSync(path.join(work, 'native-'));
  fs.cpSync(path.join(run, 'fixtures'), folder, {recursive: true});
  fs.writeFileSync(path.join(folder, 'script.txt'), fs.readFileSync(path.join(run, 'script.txt'), 'utf8') + extraScript);
  const args = fs.readFileSync(path.join(run, 'args.txt'), 'utf8').trim();
  const result = spawnSync(options.native, args ? args.split(/\s+/) : [], {
    cwd: folder, encoding: 'utf8', timeout: 120000,
    env: {...process.env, CARVIX_VIDEO: 'headless', CARVIX_SCRIPT: path.join(folder, 'script.txt'),
          CARVIX_DRIVES: 'C=' + folder, CARVIX_ADAPTER: adapter},
  });
  return {status: result.status, output: result.stdout + result.stderr, files: filesOf(folder)};
}

function pixelDifferences(a, b) {
  try {
    const x = decodePng(a), y = decodePng(b);
    if (x.width !== y.width || x.height !== y.height) return 'sizes differ';
    let count = 0;
    for (let i = 0; i < x.rgb.length; i += 3)
      if (x.rgb[i] !== y.rgb[i] || x.rgb[i + 1] !== y.rgb[i + 1] || x.rgb[i + 2] !== y.rgb[i + 2]) ++count;
    return count + ' pixels differ';
  } catch (e) {
    return 'not comparable as images: ' + e.message;
  }
}

function compareDrives(what, native, page) {
  const names = [...new Set([...Object.keys(native), ...Object.keys(page)])].sort();
  let same = true;
  for (const name of names) {
    if (!native[name]) same = check(false, `${what}: ${name} is on the page's C: only`) && same;
    else if (!page[name]) same = check(false, `${what}: ${name} was not written in the page`) && same;
    else if (!native[name].equals(page[name])) {
      const detail = name.toLowerCase().endsWith('.png') ? ' (' + pixelDifferences(native[name], page[name]) + ')' : '';
      same = check(false, `${what}: ${name} differs${detail}`) && same;
    }
  }
  return same;
}

// The page's server: the built page and the collected scripts under one root.
const root = path.join(work, 'www');
fs.mkdirSync(root);
for (const name of ['carvix.html', 'carvix.js', 'carvix.wasm', 'carvix-page.js', 'carvix-page.css'])
  fs.copyFileSync(path.join(options.web, name), path.join(root, name));
fs.cpSync(collected, path.join(root, 'cases'), {recursive: true});
const {server, port} = await startPageServer(options.serve, root);
const origin = `http://127.0.0.1:${port}`;
const pageUrl = origin + '/carvix.html';

// The page's drive C: as name -> bytes.
const readDrive = `(() => {
  const files = {};
  for (const name of carvix.files()) {
    const bytes = carvix.readFile(name);
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    files[name] = btoa(text);
  }
  return files;
})()`;
async function pageDrive(browser) {
  const files = {};
  for (const [name, base64] of Object.entries(await browser.evaluate(readDrive))) files[name] = Buffer.from(base64, 'base64');
  return files;
}

// A page on an empty drive C: (the page's databases deleted from a document of the same origin
// that runs no program).
async function freshPage(browser, query = '') {
  await browser.navigate(origin + '/nothing-here');
  await browser.evaluate(`indexedDB.databases().then(list => Promise.all(list.map(d => new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase(d.name);
    request.onsuccess = resolve;
    request.onerror = reject;
    request.onblocked = () => reject(new Error('database ' + d.name + ' still open'));
  }))))`);
  await browser.navigate(pageUrl + query);
}

async function writeFiles(browser, files) {
  for (const [name, bytes] of Object.entries(files))
    await browser.evaluate(`carvix.writeFile(${JSON.stringify(name)}, Uint8Array.from(atob(${JSON.stringify(bytes.toString('base64'))}), c => c.charCodeAt(0)))`);
}

async function playInPage(browser, run, name, adapter) {
  const fixtures = filesOf(path.join(run, 'fixtures'));
  const args = fs.readFileSync(path.join(run, 'args.txt'), 'utf8').trim();
  if (Object.keys(fixtures).length) {
    await freshPage(browser);
    await browser.evaluate('carvix.ready');
    await writeFiles(browser, fixtures);
    await browser.navigate(`${pageUrl}?script=cases/${name}/script.txt&adapter=${adapter}${args === '/NOMOUSE' ? '&nomouse' : ''}`);
  } else {
    await freshPage(browser, `?script=cases/${name}/script.txt&adapter=${adapter}${args === '/NOMOUSE' ? '&nomouse' : ''}`);
  }
  await browser.until(`carvix.state().state === 'ended'`, 180000, 100);
  return {
    status: (await browser.evaluate('carvix.state()')).status,
    output: await browser.evaluate(`document.getElementById('output').textContent`),
    files: await pageDrive(browser),
  };
}

const browser = await Chromium.launch();
const nativeResults = {};
try {
  // Scripts in the page against the native runs.
  for (const {test, adapters} of cases) {
    const run = path.join(collected, test);
    if (!check(fs.existsSync(run), `${test}: the editor test left no script`)) continue;
    const args = fs.readFileSync(path.join(run, 'args.txt'), 'utf8').trim();
    const env = fs.readFileSync(path.join(run, 'env.txt'), 'utf8').trim();
    if (!check((args === '' || args === '/NOMOUSE') && env === '', `${test}: settings the page cannot give: ${env} ${args}`)) continue;
    for (const adapter of adapters) {
      const what = `${test} on ${adapter}`;
      const started = Date.now();
      const native = nativeRun(run, adapter);
      nativeResults[what] = native;
      const page = await playInPage(browser, run, test, adapter);
      const same = compareDrives(what, native.files, page.files);
      check(page.status === native.status, `${what}: the page ended with ${page.status}, natively ${native.status}`);
      check(page.output.includes('BYE...'), `${what}: the page does not show "BYE..." (${page.output.slice(-200)})`);
      const boards = Object.keys(native.files).filter(n => n.endsWith('.PCB')).length;
      const shots = Object.keys(native.files).filter(n => n.endsWith('.png')).length;
      console.log(`${same ? 'same' : 'DIFFERENT'}: ${what}: ${Object.keys(native.files).length} files ` +
                  `(${boards} boards, ${shots} shots), ${Date.now() - started} ms`);
    }
  }

  // The user's own input: the trace drawn and saved with trusted events, the saved board read
  // back through carvix.readFile, the canvas as Chromium captures it.
  {
    const run = path.join(collected, trustedCase);
    const script = fs.readFileSync(path.join(run, 'script.txt'), 'utf8');
    const native = nativeRun(run, 'vga', 'shot final.png\n');
    await freshPage(browser);
    await browser.evaluate('carvix.ready');
    const input = new TrustedInput(browser);
    await input.measure();
    const started = Date.now();
    await input.play(script);
    const saved = Object.keys(native.files).find(n => n.endsWith('.PCB'));
    await browser.until(`carvix.files().includes(${JSON.stringify(saved)})`, 20000);
    await sleep(300);
    const board = Buffer.from(await browser.evaluate(`Array.from(carvix.readFile(${JSON.stringify(saved)}))`));
    check(board.equals(native.files[saved]), `trusted input: ${saved} differs from the native run's:\n${board}\n---\n${native.files[saved]}`);
    const c = input.canvas;
    const capture = await browser.page('Page.captureScreenshot', {
      format: 'png',
      clip: {x: c.left, y: c.top, width: c.width, height: c.height, scale: c.pixelsWide / c.width},
    });
    const shown = decodePng(Buffer.from(capture.data, 'base64'));
    const expected = decodePng(native.files['final.png']);
    let differing = 0;
    if (shown.width === expected.width && shown.height === expected.height) {
      for (let i = 0; i < shown.rgb.length; i += 3)
        if (shown.rgb[i] !== expected.rgb[i] || shown.rgb[i + 1] !== expected.rgb[i + 1] || shown.rgb[i + 2] !== expected.rgb[i + 2]) ++differing;
    } else differing = -1;
    if (!check(differing === 0, `trusted input: the canvas is ${shown.width}x${shown.height} and ${differing} pixels ` +
                                `differ from the native screen (both kept as trusted-*.png)`)) {
      fs.writeFileSync(path.join(work, 'trusted-canvas.png'), Buffer.from(capture.data, 'base64'));
      fs.writeFileSync(path.join(work, 'trusted-native.png'), native.files['final.png']);
    }
    console.log(`trusted input: ${saved} saved and read back, canvas captured (${differing} pixels differ), ${Date.now() - started} ms`);
  }

  // A board opened from the user's disk through the file input, loaded by the editor, still on
  // C: after a reload; a name that cannot be a DOS name is refused with a message; the board
  // the editor saved comes back byte for byte as a download.
  {
    const run = path.join(collected, uploadCase);
    const fixtures = filesOf(path.join(run, 'fixtures'));
    const [boardName] = Object.keys(fixtures).filter(n => n.endsWith('.PCB'));
    const disk = fs.mkdtempSync(path.join(work, 'disk-'));
    fs.writeFileSync(path.join(disk, boardName.toLowerCase()), fixtures[boardName]);
    fs.writeFileSync(path.join(disk, 'a-long-board-name.pcb'), fixtures[boardName]);
    await freshPage(browser);
    await browser.evaluate('carvix.ready');
    const {root: documentRoot} = await browser.page('DOM.getDocument');
    const {nodeId} = await browser.page('DOM.querySelector', {nodeId: documentRoot.nodeId, selector: '#upload'});
    await browser.page('DOM.setFileInputFiles', {nodeId, files: [path.join(disk, 'a-long-board-name.pcb')]});
    await browser.until(`document.getElementById('message').textContent.includes('was not stored')`, 10000);
    await browser.page('DOM.setFileInputFiles', {nodeId, files: [path.join(disk, boardName.toLowerCase())]});
    await browser.until(`carvix.files().includes(${JSON.stringify(boardName)})`, 10000);
    check(!(await browser.evaluate('carvix.files()')).some(n => n.includes('LONG')), 'upload: the long name was stored');
    await browser.navigate(`${pageUrl}?script=cases/${uploadCase}/script.txt`);
    await browser.until(`carvix.state().state === 'ended'`, 180000, 100);
    const page = await pageDrive(browser);
    const native = nativeResults[`${uploadCase} on vga`];
    compareDrives('upload then script', native.files, page);
    await browser.navigate(pageUrl);
    await browser.evaluate('carvix.ready');
    const after = await browser.evaluate('carvix.files()');
    check(after.includes(boardName), `upload: ${boardName} is not on C: after a reload (${after})`);
    const saved = Object.keys(native.files).find(n => n.endsWith('.PCB') && n !== boardName) || boardName;
    check(after.includes(saved), `upload: ${saved} is not on C: after a reload (${after})`);

    const downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
    await browser.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await browser.evaluate(`document.querySelector('[data-file=${JSON.stringify(saved)}]').click()`);
    const end = Date.now() + 20000;
    while (!fs.existsSync(path.join(downloads, saved)) && Date.now() < end) await sleep(100);
    await sleep(200);
    check(fs.existsSync(path.join(downloads, saved)) && fs.readFileSync(path.join(downloads, saved)).equals(native.files[saved]),
          `download: ${saved} did not come back byte for byte (${fs.readdirSync(downloads)})`);
    console.log(`upload, reload and download of ${boardName} and ${saved}: done`);
  }
} catch (e) {
  fail('the check stopped: ' + (e.stack || e));
} finally {
  await browser.close();
  server.kill();
}

if (failures.length) {
  console.log(`${failures.length} failures; the runs are kept in ${work}`);
  if (browser.consoleLines.length) console.log('page console:\n' + browser.consoleLines.slice(-20).join('\n'));
  process.exit(1);
}
fs.rmSync(work, {recursive: true, force: true});
console.log('the page plays every script as the native program does');
