// Reads ASYNCIFY_ADVISE's lines ("[asyncify] F can change the state due to G") and the list of
// name patterns left out of the instrumentation, and reports every left-out function that reaches
// a wait through a direct call of a function the list keeps; a pattern that matches no
// function able to reach a wait is noted (it keeps nothing out). A left-out function that the advice
// finds on its own ("initial scan") makes indirect calls (the graphics devices, the raster drivers,
// the host's screen calls from the drawing paths), which never wait; the imports that do wait
// (emscripten_sleep, and the wait for the page's next event) are called by the browser host's
// sleep and idle alone, which no pattern may match.
//   node asyncify_check.mjs LIST ADVICE
import fs from 'node:fs';

const [listFile, adviceFile] = process.argv.slice(2);
const patterns = fs.readFileSync(listFile, 'utf8').split('\n').map(l => l.trim()).filter(l => l && !l.startsWith('#'));
const matchers = patterns.map(p => new RegExp('^' + p.replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '.*') + '$'));
const leftOut = name => matchers.some(m => m.test(name));
// The names section escapes brackets, commas and blanks as \XX.
const unescape = name => name.replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));

const reasons = new Map();
for (const line of fs.readFileSync(adviceFile, 'utf8').split('\n')) {
  const match = /^\[asyncify\] (.+) can change the state due to (.+)$/.exec(line);
  if (match) reasons.set(unescape(match[1]), unescape(match[2]));
}
if (!reasons.size) {
  console.error('no advice found in ' + adviceFile);
  process.exit(2);
}
const problems = [];
for (const waiter of ['host::BrowserHost::sleep(int)', 'host::BrowserHost::idle(int)']) {
  if (!reasons.has(waiter)) problems.push(`${waiter} is not among the functions that can wait`);
  if (leftOut(waiter)) problems.push(`the list leaves out ${waiter}, which calls a waiting import`);
}
// A pattern that matches no function able to reach a wait keeps nothing out of this build's
// instrumentation: the function was renamed or is gone, or the optimiser inlined it into its
// callers here (which it does or not depending on the build). Leaving out nothing is safe, so
// such a pattern is reported for the list's upkeep, not failed.
const unmatched = patterns.filter((p, i) => ![...reasons.keys()].some(name => matchers[i].test(name)));
let checked = 0;
for (const [name, reason] of reasons) {
  if (!leftOut(name)) continue;
  ++checked;
  if (reason !== 'initial scan' && !leftOut(reason))
    problems.push(`${name}: reaches a wait through ${reason}, which the list keeps instrumented`);
}
console.log(`asyncify: ${reasons.size} functions can reach a wait; the list leaves out ${checked} of them`);
for (const p of unmatched) console.log(`  note: ${p} matches no function that can reach a wait in this build (inlined, renamed or gone?)`);
for (const p of problems) console.log('  ' + p);
process.exit(problems.length ? 1 : 0);
