// The browser page's start-up and idle cost in headless Chromium, driven over DevTools as the
// page's test drives it:
//   first screen: from the navigation to the first picture on the canvas (carvix.firstScreenMs,
//     the page's clock at its first putImageData), cold (a first visit: a new browser profile,
//     nothing of the program cached, the module compiled from scratch, drive C:'s storage created;
//     the browser itself already running) and warm (the same page loaded again), with what came
//     before it: the script and the module fetched, drive C: read from the browser's storage,
//     the program started;
//   idle: the editor left alone with its INFO box open, the share of the page's main thread its
//     tasks and its script take (Performance.getMetrics) over SECONDS once it has settled.
// Each line of figures ends with the load average at that moment.
//   node bench/web/page_bench.mjs [--web BUILD_WEB] [--rounds N] [--seconds S]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {Chromium, sleep, startPageServer} from '../../tests/web/Chromium.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const options = {web: path.join(top, 'build-web'), rounds: '5', seconds: '10'};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const rounds = Number(options.rounds), seconds = Number(options.seconds);
const load = () => fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
const median = values => {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'carvix-page-bench-'));
for (const name of ['carvix.html', 'carvix.js', 'carvix.wasm', 'carvix-page.js', 'carvix-page.css'])
  fs.copyFileSync(path.join(options.web, name), path.join(root, name));
const {server, port} = await startPageServer(path.join(top, 'tools/web/serve.mjs'), root);
const page = `http://127.0.0.1:${port}/carvix.html`;

// What happened before the first screen, in ms from the navigation: the page, the program and
// its module received, drive C: read (from-to), the program started, the first picture shown.
const steps = `(() => {
  const at = name => { const e = performance.getEntriesByName(name)[0]; return e ? Math.round(e.startTime) : null; };
  const fetched = name => { const e = performance.getEntriesByType('resource').find(r => r.name.endsWith(name)); return e ? Math.round(e.responseEnd) : null; };
  const navigation = performance.getEntriesByType('navigation')[0];
  return {html: Math.round(navigation.responseEnd), js: fetched('carvix.js'), wasm: fetched('carvix.wasm'), reading: at('carvix: drive C: reading'), drive: at('carvix: drive C: read'),
          main: at('carvix: program started'), first: Math.round(carvix.firstScreenMs)};
})()`;
const describe = s => `page ${s.html}, js ${s.js}, wasm ${s.wasm}, drive C: ${s.reading}-${s.drive}, main ${s.main}, first screen ${s.first} ms`;

let browser;
try {
  const cold = [], warm = [];
  for (let r = 0; r < rounds; ++r) {
    browser = await Chromium.launch();
    // A running browser: its own start-up (network service, the site's renderer) is not the
    // page's, so it has shown a page of the site already; nothing of the program is cached.
    await browser.navigate(`http://127.0.0.1:${port}/nothing-here`);
    await browser.navigate(page);
    await browser.evaluate('carvix.ready');
    const first = await browser.evaluate(steps);
    cold.push(first.first);
    console.log(`cold ${r + 1}: ${describe(first)} (load ${load()})`);
    await browser.navigate(page);
    await browser.evaluate('carvix.ready');
    const again = await browser.evaluate(steps);
    warm.push(again.first);
    console.log(`warm ${r + 1}: ${describe(again)} (load ${load()})`);
    if (r < rounds - 1) {
      await browser.close();
      browser = null;
    }
  }
  console.log(`summary|Navigation to the first screen, cold (median of ${rounds})|< 1000 ms|${median(cold)} ms (load ${load()})`);
  console.log(`summary|Navigation to the first screen, warm (median of ${rounds})|< 1000 ms|${median(warm)} ms (load ${load()})`);

  // Idle: the last page, left alone once it has settled into its longest waits.
  await browser.page('Performance.enable', {timeDomain: 'threadTicks'});
  await sleep(3000);
  const metrics = async () => Object.fromEntries((await browser.page('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
  const before = await metrics();
  const started = Date.now();
  await sleep(seconds * 1000);
  const after = await metrics();
  const wall = (Date.now() - started) / 1000;
  const share = name => (100 * (after[name] - before[name]) / wall).toFixed(2);
  console.log(`idle over ${wall.toFixed(1)} s: tasks ${share('TaskDuration')} %, script ${share('ScriptDuration')} % of the main thread (load ${load()})`);
  console.log(`summary|Idle editor's page, main-thread tasks|as low as it goes|${share('TaskDuration')} % (load ${load()})`);
} finally {
  if (browser) await browser.close();
  server.kill();
  fs.rmSync(root, {recursive: true, force: true});
}
