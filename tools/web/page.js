// The page side of the browser edition (joined to the program's JavaScript
// before it): the canvas, the sound, the user's files on IndexedDB, the
// first-gesture notice, full screen and downloads. The back end in
// platform/backend/web.cpp calls Module.trotamapa.
(function () {
  const params = new URLSearchParams(location.search);
  const userDir = "/home/web_user/.local/share/trotamapa";
  const screen = document.getElementById("pantalla");
  const frame = document.getElementById("marco");
  const box = document.getElementById("cuadro");
  const noteLayer = document.getElementById("nota").getContext("2d");
  const notice = document.getElementById("aviso");
  const context2d = screen.getContext("2d");
  let audio = null;       // {ctx, node} while the sound is open
  let gestured = false;   // a key, click or tap has been seen
  let started = false;    // the sound has run (the game may suspend it later)
  let syncing = false, syncAgain = false;

  // The picture at 4:3, as large as the page allows, centred.
  function layout() {
    const w = Math.min(window.innerWidth, window.innerHeight * 4 / 3);
    box.style.width = Math.floor(w) + "px";
    box.style.height = Math.floor(w * 3 / 4) + "px";
  }
  window.addEventListener("resize", layout);
  document.addEventListener("fullscreenchange", layout);
  layout();
  screen.addEventListener("contextmenu", (e) => e.preventDefault());

  function showNotice() {
    started = started || (audio !== null && audio.ctx.state === "running");
    notice.hidden = gestured || started;
  }
  // Browsers start sound only after a gesture: the first one only starts
  // it and takes the notice away; the game sees the ones after it.
  function firstGesture(e) {
    if (gestured) return;
    gestured = true;
    if (audio && !started) audio.ctx.resume();
    if (!notice.hidden) {
      e.stopImmediatePropagation();
      e.preventDefault();
    }
    showNotice();
  }
  for (const type of ["keydown", "mousedown", "touchstart"])
    window.addEventListener(type, firstGesture, { capture: true, passive: false });

  // The user's folder is written to IndexedDB after every finished write:
  // every file the game saves is renamed into place, so a rename into the
  // folder is the moment.
  function sync() {
    if (syncing) { syncAgain = true; return; }
    syncing = Module.trotamapa.syncing = true;
    FS.syncfs(false, (err) => {
      if (err) console.error("IndexedDB: " + err);
      syncing = false;
      Module.trotamapa.syncs++;
      if (syncAgain) { syncAgain = false; sync(); } else Module.trotamapa.syncing = false;
    });
  }

  Module.trotamapa = {
    syncs: 0,          // finished writes to IndexedDB
    syncing: false,
    replayPath: "",
    present(rgba) {
      context2d.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 320 * 200 * 4), 320, 200), 0, 0);
      if (!Module.trotamapa.firstFrame) Module.trotamapa.firstFrame = performance.now();
    },
    // The note over the picture (RGBA, in screen pixels), or none.
    note(rgba, width, height, margin) {
      noteLayer.clearRect(0, 0, 320, 200);
      if (width > 0)
        noteLayer.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height), margin, margin);
    },
    // A position on the page as the screen pixel under it (x | y << 16).
    point(cx, cy) {
      const r = screen.getBoundingClientRect();
      const x = Math.min(319, Math.max(0, Math.floor((cx - r.left) * 320 / r.width)));
      const y = Math.min(199, Math.max(0, Math.floor((cy - r.top) * 200 / r.height)));
      return x | (y << 16);
    },
    audioOpen(rate) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return 0;
      const ctx = new Context({ sampleRate: rate, latencyHint: "interactive" });
      const node = ctx.createScriptProcessor(2048, 0, 2);
      node.onaudioprocess = (e) => {
        const left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(1);
        const n = left.length;
        const p = Module._trotamapa_audio_render(n) >> 1;
        const samples = HEAP16.subarray(p, p + 2 * n);
        for (let i = 0; i < n; i++) {
          left[i] = samples[2 * i] / 32768;
          right[i] = samples[2 * i + 1] / 32768;
        }
      };
      node.connect(ctx.destination);
      audio = { ctx, node };
      Module.trotamapa.audio = audio;
      ctx.addEventListener("statechange", showNotice);
      if (gestured) ctx.resume();
      showNotice();
      return ctx.sampleRate;
    },
    // The game suspends the sound while nothing plays and resumes it.
    audioRun(run) {
      if (!audio) return;
      if (run) audio.ctx.resume(); else if (started) audio.ctx.suspend();
    },
    audioClose() {
      if (!audio) return;
      audio.node.disconnect();
      audio.ctx.close();
      audio = null;
      Module.trotamapa.audio = null;
    },
    download(path, name) {
      const blob = new Blob([FS.readFile(path)], { type: "image/png" });
      const a = document.createElement("a");
      a.href = URL.createObjectURL(blob);
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 10000);
      Module.trotamapa.downloads = (Module.trotamapa.downloads || 0) + 1;
    },
    toggleFullscreen() {
      if (document.fullscreenElement) document.exitFullscreen();
      else if (frame.requestFullscreen) frame.requestFullscreen();
    },
    readFile(path) { return FS.readFile(path); },
    exists(path) { return FS.analyzePath(path).exists; },
  };
  document.getElementById("completa").addEventListener("click", (e) => {
    e.stopPropagation();
    Module.trotamapa.toggleFullscreen();
  });

  // The game reads its data from the package beside the page; ?seed=N
  // fixes the random numbers, ?replay=ADDRESS plays a replay script.
  Module.arguments = ["--data", "/assets"];
  if (params.get("seed")) Module.arguments.push("--seed", params.get("seed"));
  Module.canvas = screen;
  Module.print = (t) => console.log(t);
  let lastError = "";
  Module.printErr = (t) => { lastError = t; console.error(t); };
  // The end of the program: the farewell, or the message of a fatal error.
  Module.onExit = (code) => {
    Module.trotamapa.exitCode = code;
    const end = document.getElementById("fin");
    if (code !== 0 && lastError) end.textContent = lastError;
    end.hidden = false;
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdirTree(userDir);
    FS.mount(IDBFS, {}, userDir);
    addRunDependency("idbfs");
    FS.syncfs(true, (err) => {
      if (err) console.error("IndexedDB: " + err);
      removeRunDependency("idbfs");
    });
    const rename = FS.rename;
    FS.rename = function (from, to) {
      rename.call(FS, from, to);
      if (String(to).startsWith(userDir + "/")) sync();
    };
    const replay = params.get("replay");
    if (replay) {
      addRunDependency("replay");
      fetch(replay).then((r) => {
        if (!r.ok) throw new Error(replay + ": " + r.status);
        return r.text();
      }).then((text) => {
        FS.writeFile("/replay.txt", text);
        Module.trotamapa.replayPath = "/replay.txt";
        removeRunDependency("replay");
      }).catch((e) => console.error("replay: " + e));
    }
  });
})();
