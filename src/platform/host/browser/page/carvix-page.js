'use strict';
// The page around Carvix: its settings from the query string (adapter, nomouse, script), drive C:
// kept in the browser's storage (IndexedDB), opening and downloading files of C:, the program's
// end shown on the page with a way to start again, and window.carvix for tests and embedding.
(function () {
  const drive = '/C';
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const context = canvas.getContext('2d');
  const output = document.getElementById('output');
  const message = document.getElementById('message');
  const fileList = document.getElementById('files');
  const restart = document.getElementById('restart');

  let state = 'starting';
  let exitStatus = null;
  let shown = false;
  let resolveReady;
  const ready = new Promise(resolve => { resolveReady = resolve; });

  function say(text) { message.textContent = text; }
  function print(text) { output.textContent += text + '\n'; }

  // The screen: whole multiples of 640 x 480 CSS pixels, 4:3 for every mode.
  function fitCanvas() {
    const room = Math.min(window.innerWidth / 640, (window.innerHeight - 40) / 480);
    const scale = Math.max(1, Math.floor(room));
    canvas.style.width = 640 * scale + 'px';
    canvas.style.height = 480 * scale + 'px';
  }
  fitCanvas();
  window.addEventListener('resize', fitCanvas);
  canvas.addEventListener('contextmenu', e => e.preventDefault());

  // Drive C:'s database is opened at once, while the program is still being fetched and compiled:
  // on a first visit the browser creates the page's storage then, which takes a few hundred
  // milliseconds that would otherwise come after the program is ready and before it may start.
  // The name, version and layout are those the program's file system (IDBFS) gives drive C:.
  try {
    const opening = indexedDB.open(drive, 21);
    opening.onupgradeneeded = () => {
      const store = opening.result.objectStoreNames.contains('FILE_DATA')
        ? opening.transaction.objectStore('FILE_DATA') : opening.result.createObjectStore('FILE_DATA');
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    opening.onsuccess = () => opening.result.close();
  } catch (e) {
    // No storage in this browser: the program's own opening says so.
  }

  // Drive C: is saved to the browser's storage a moment after the program last changed it, when
  // the page is hidden, and when the program ends.
  let saveTimer = null;
  let saving = null;
  function saveNow() {
    clearTimeout(saveTimer);
    saveTimer = null;
    const run = () => new Promise(resolve => FS.syncfs(false, error => {
      if (error) say('Drive C: could not be saved in this browser: ' + error);
      resolve();
    }));
    saving = (saving || Promise.resolve()).then(run).then(() => { listFiles(); });
    return saving;
  }
  function driveChanged(path) {
    const full = String(path).startsWith('/') ? String(path) : FS.cwd() + '/' + path;
    if (!full.startsWith(drive + '/')) return;
    clearTimeout(saveTimer);
    saveTimer = setTimeout(saveNow, 250);
  }
  // The signal: every write, removal and rename of the program's file system under C: (the DOS
  // file services, the board files and the screenshots all end there).
  function watchDrive() {
    const watch = (name, pathOf) => {
      const original = FS[name];
      FS[name] = function (...args) {
        const result = original.apply(this, args);
        driveChanged(pathOf(...args));
        return result;
      };
    };
    watch('write', stream => stream.path);
    watch('truncate', path => path);
    watch('unlink', path => path);
    watch('rename', (from, to) => to);
    watch('mkdir', path => path);
    watch('rmdir', path => path);
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && typeof FS !== 'undefined') saveNow();
  });

  function names() {
    return FS.readdir(drive).filter(name => name !== '.' && name !== '..' &&
                                            FS.isFile(FS.stat(drive + '/' + name).mode)).sort();
  }
  function download(name) {
    const blob = new Blob([FS.readFile(drive + '/' + name)], {type: 'application/octet-stream'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  function listFiles() {
    fileList.textContent = '';
    for (const name of names()) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.textContent = name;
      button.title = 'Download ' + name;
      button.dataset.file = name;
      button.addEventListener('click', () => download(name));
      item.appendChild(button);
      fileList.appendChild(item);
    }
  }

  // A file from the user's disk goes onto C: under its DOS name: upper case, up to eight
  // characters, a dot and up to three.
  function dosName(name) {
    const upper = name.toUpperCase();
    const dot = upper.lastIndexOf('.');
    const base = dot < 0 ? upper : upper.slice(0, dot);
    const ext = dot < 0 ? '' : upper.slice(dot + 1);
    const valid = /^[A-Z0-9_$~!#%&'(){}@^`-]+$/;
    if (base.length < 1 || base.length > 8 || !valid.test(base)) return null;
    if (ext.length > 3 || (ext && !valid.test(ext))) return null;
    return ext ? base + '.' + ext : base;
  }
  async function storeFiles(files) {
    for (const file of files) {
      const name = dosName(file.name);
      if (!name) {
        say('"' + file.name + '" was not stored: a file on C: needs a DOS name of up to 8 ' +
            'characters, a dot and up to 3 (rename it, e.g. BOARD.PCB).');
        continue;
      }
      FS.writeFile(drive + '/' + name, new Uint8Array(await file.arrayBuffer()));
      await saveNow();
      say('Stored ' + name + ' on C:; LOAD PCB in the File menu opens it.');
    }
  }
  document.getElementById('upload').addEventListener('change', event => {
    storeFiles(Array.from(event.target.files));
    event.target.value = '';
  });
  document.addEventListener('dragover', event => {
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
  document.addEventListener('drop', event => {
    event.preventDefault();
    document.body.classList.remove('dropping');
    storeFiles(Array.from(event.dataTransfer.files));
  });
  restart.addEventListener('click', () => location.reload());

  // The speaker: a square wave through WebAudio, which a page may start only after a user gesture.
  let audio = null, oscillator = null, gain = null, pendingTone = 0;
  function startAudio() {
    if (audio) return;
    audio = new AudioContext();
    oscillator = audio.createOscillator();
    gain = audio.createGain();
    oscillator.type = 'square';
    oscillator.connect(gain).connect(audio.destination);
    gain.gain.value = 0;
    oscillator.start();
    tone(pendingTone);
  }
  function tone(hertz) {
    pendingTone = hertz;
    if (!audio) return;
    if (hertz) oscillator.frequency.value = hertz;
    gain.gain.value = hertz ? 0.05 : 0;
  }
  window.addEventListener('pointerdown', startAudio, {once: true});
  window.addEventListener('keydown', startAudio, {once: true});

  // The program's end: "BYE..." and whatever else it printed stay on the page, the drive is
  // saved, and the program can be started again.
  function ended(status) {
    if (state === 'ended') return;
    state = 'ended';
    exitStatus = status;
    tone(0);
    restart.hidden = false;
    if (!shown) resolveReady();
    saveNow();
  }

  const script = params.get('script');
  const settings = {adapter: params.get('adapter'), nomouse: params.has('nomouse')};

  window.Module = {
    canvas: canvas,
    arguments: settings.nomouse ? ['/NOMOUSE'] : [],
    print: print,
    printErr: text => { print(text); console.warn(text); },
    onExit: ended,
    // Start-up's steps on the page's clock, for the page's benchmark (bench/web/page_bench.mjs).
    onRuntimeInitialized: () => performance.mark('carvix: program started'),
    onAbort: what => { print('The program stopped: ' + what); ended(-1); },
    preRun: [function () {
      FS.mkdir(drive);
      FS.mount(typeof IDBFS !== 'undefined' ? IDBFS : FS.filesystems.IDBFS, {}, drive);
      ENV.CARVIX_VIDEO = 'browser';
      ENV.CARVIX_DRIVES = 'C=' + drive;
      if (settings.adapter) ENV.CARVIX_ADAPTER = settings.adapter;
      addRunDependency('drive C:');
      performance.mark('carvix: drive C: reading');
      FS.syncfs(true, async error => {
        if (error) say('Drive C: could not be read from this browser\'s storage: ' + error);
        if (script) {
          try {
            const response = await fetch(new URL(script, location.href));
            if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
            const name = script.split('/').pop().split('?')[0] || 'SCRIPT.TXT';
            FS.writeFile(drive + '/' + name, new Uint8Array(await response.arrayBuffer()));
            ENV.CARVIX_SCRIPT = drive + '/' + name;
          } catch (e) {
            say('The input script ' + script + ' could not be fetched: ' + e.message);
          }
        }
        FS.chdir(drive);
        watchDrive();
        listFiles();
        state = 'running';
        performance.mark('carvix: drive C: read');
        removeRunDependency('drive C:');
      });
    }],
    // Called by the canvas host with the screen as RGBA in the program's memory.
    carvixShow: function (pointer, width, height) {
      const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, pointer, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
      if (!shown) {
        shown = true;
        window.carvix.firstScreenMs = performance.now();
        resolveReady();
      }
    },
    carvixTone: tone,
  };

  window.carvix = {
    ready: ready,
    state: () => state === 'ended' ? {state: 'ended', status: exitStatus} : {state: 'running'},
    files: () => names(),
    readFile: name => FS.readFile(drive + '/' + name),
    writeFile: (name, bytes) => {
      FS.writeFile(drive + '/' + name, bytes);
      return saveNow();
    },
  };

  const program = document.createElement('script');
  program.src = 'carvix.js';
  document.body.appendChild(program);
})();
