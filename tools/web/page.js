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

  // The picture at 4:3, as large as the page allows, centred: the whole
  // width of a device held upright, with the hint to turn it.
  const turnHint = document.getElementById("girar");
  function layout() {
    const w = Math.min(window.innerWidth, window.innerHeight * 4 / 3);
    box.style.width = Math.floor(w) + "px";
    box.style.height = Math.floor(w * 3 / 4) + "px";
    turnHint.hidden = !(window.innerHeight > window.innerWidth * 1.2 && window.matchMedia("(pointer: coarse)").matches);
  }
  window.addEventListener("resize", layout);
  document.addEventListener("fullscreenchange", layout);
  layout();
  screen.addEventListener("contextmenu", (e) => e.preventDefault());

  function showNotice() {
    started = started || (audio !== null && audio.ctx.state === "running");
    notice.hidden = gestured || started;
  }
  // Browsers start sound only after a gesture: the first one on the
  // picture only starts it and takes the notice away; the game sees the
  // ones after it. A first tap elsewhere (the black band, the full-screen
  // button) takes the notice away and does what it does. Not every event
  // lets a page start its sound (a finger's touchstart does not, its
  // touchend does), so every gesture tries again until the sound runs.
  let wanted = true;  // the game wants its sound running
  function resumeAudio() {
    if (audio && wanted && !document.hidden && audio.ctx.state !== "running") audio.ctx.resume().catch(() => {});
  }
  function firstGesture(e) {
    resumeAudio();
    if (gestured) return;
    gestured = true;
    if (!notice.hidden && (e.type === "keydown" || e.target === screen)) {
      e.stopImmediatePropagation();
      e.preventDefault();
    }
    showNotice();
  }
  for (const type of ["keydown", "mousedown", "touchstart"])
    window.addEventListener(type, firstGesture, { capture: true, passive: false });
  for (const type of ["touchend", "pointerup", "click"]) window.addEventListener(type, resumeAudio, { capture: true });
  // A hidden tab is silent.
  document.addEventListener("visibilitychange", () => {
    if (!audio) return;
    if (document.hidden) audio.ctx.suspend().catch(() => {}); else resumeAudio();
  });

  // The user's folder lives on IndexedDB, shared by the site's tabs. Every
  // change of a file there holds the tabs' one lock (the Web Locks API):
  // taking it reads what the other tabs saved, letting it go writes this
  // tab's change, so no tab writes back files it read before another saved
  // them. A write outside the lock (the first copies of the shipped files)
  // is written when its file is renamed into place. Syncs run one at a time.
  let persistent = true;  // false while a replay plays on a scratch folder
  let chain = Promise.resolve();
  let pending = 0;
  let release = null;     // lets go of the lock while it is held
  let waker = null;       // ends the program's sleep, while it sleeps
  function syncfs(populate) {
    pending++;
    Module.trotamapa.syncing = true;
    chain = chain.then(() => new Promise((done) => FS.syncfs(populate, (err) => {
      if (err) console.error("IndexedDB: " + err);
      if (!populate) Module.trotamapa.syncs++;
      Module.trotamapa.syncing = --pending > 0;
      done();
    })));
    return chain;
  }

  Module.trotamapa = {
    syncs: 0,          // finished writes to IndexedDB
    syncing: false,
    replayPath: "",
    present(rgba) {
      context2d.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 320 * 200 * 4), 320, 200), 0, 0);
      if (!Module.trotamapa.firstFrame) {
        Module.trotamapa.firstFrame = performance.now();
        registerWorker();
      }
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
      if (gestured) resumeAudio();
      showNotice();
      return ctx.sampleRate;
    },
    // The game suspends the sound while nothing plays and resumes it.
    audioRun(run) {
      if (!audio) return;
      wanted = !!run;
      if (run) resumeAudio(); else if (started) audio.ctx.suspend().catch(() => {});
    },
    audioClose() {
      if (!audio) return;
      audio.node.disconnect();
      audio.ctx.close();
      audio = null;
      Module.trotamapa.audio = null;
    },
    download(path, name) {
      // A screenshot, or a journey's report (UTF-8 text and CSV).
      const types = { png: "image/png", txt: "text/plain;charset=utf-8", csv: "text/csv;charset=utf-8" };
      const type = types[name.split(".").pop()] || "application/octet-stream";
      const blob = new Blob([FS.readFile(path)], { type });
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
    // What the screen asks or says, for a screen reader (the live region):
    // each text a paragraph of its own, so a result and the figures it
    // changes a moment later are both read; the last few stay.
    announce(text) {
      const region = document.getElementById("lector");
      const line = document.createElement("p");
      line.textContent = text;
      region.appendChild(line);
      while (region.childElementCount > 4) region.firstElementChild.remove();
      Module.trotamapa.said = (Module.trotamapa.said || []).concat([text]).slice(-200);
    },
    // A waiting screen sleeps until the time or the next input (wake).
    waitInput(ms) {
      return new Promise((resolve) => {
        const done = () => { clearTimeout(timer); waker = null; resolve(); };
        const timer = setTimeout(done, ms);
        waker = done;
      });
    },
    wake() { if (waker) waker(); },
    // The lock around a change of the user's files (platform/files/user_lock.cpp).
    async lockUserDir() {
      if (!persistent) return;
      if (navigator.locks) {
        await new Promise((got) => {
          navigator.locks.request("trotamapa-user-dir", () => new Promise((done) => { release = done; got(); }));
        });
      }
      Module.trotamapa.locked = true;
      await syncfs(true);
    },
    async unlockUserDir() {
      if (!Module.trotamapa.locked) return;
      await syncfs(false);
      Module.trotamapa.locked = false;
      if (release) release();
      release = null;
    },
    readFile(path) { return FS.readFile(path); },
    exists(path) { return FS.analyzePath(path).exists; },
    listDir(path) { return FS.analyzePath(path).exists ? FS.readdir(path) : []; },
  };
  document.getElementById("completa").addEventListener("click", (e) => {
    e.stopPropagation();
    Module.trotamapa.toggleFullscreen();
  });

  // Installable and offline after this first visit (tools/web/sw.js),
  // registered once the game shows, so its copies do not slow the start.
  function registerWorker() {
    if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol))
      setTimeout(() => navigator.serviceWorker.register("sw.js").catch((e) => console.log("sw: " + e)), 500);
  }

  // One clear message on the page in place of the game, which never starts.
  function refuse(text) {
    const end = document.getElementById("fin");
    end.textContent = text;
    end.hidden = false;
    notice.hidden = true;
    Module.trotamapa.refused = text;
    addRunDependency("refused");
  }

  // The game reads its data from the package beside the page; ?seed=N
  // fixes the random numbers, ?aula=1 locks the options, ?clase=N gives
  // the class code, ?replay=ADDRESS
  // plays a replay script of this site on a scratch user folder, which
  // never touches the saves.
  Module.arguments = ["--data", "/assets"];
  const seed = params.get("seed");
  const seedOk = seed !== null && /^[0-9]{1,20}$/.test(seed) &&
    (seed.length < 20 || seed <= "18446744073709551615");
  if (seedOk) Module.arguments.push("--seed", seed);
  // ?aula=1 is the classroom mode: Opciones and the special password refused.
  if (params.get("aula") === "1") Module.arguments.push("--aula");
  // ?clase=N is the class code for this visit, as --clase N: digits, 1 to 999999.
  const clase = params.get("clase");
  const claseOk = clase !== null && /^[0-9]{1,6}$/.test(clase) && Number(clase) >= 1;
  if (claseOk) Module.arguments.push("--clase", clase);
  const replay = params.get("replay");
  let replayUrl = null;
  if (replay !== null) {
    try { replayUrl = new URL(replay, location.href); } catch (e) { replayUrl = null; }
  }
  const kReplayBytes = 1 << 20;  // a whole game's script is a few kilobytes
  if (replay !== null) persistent = false;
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
    if (seed !== null && !seedOk) {
      refuse("La dirección lleva una semilla que no es un número entero (?seed=" + seed +
        "). Quítala o escribe un número, por ejemplo ?seed=7.");
      return;
    }
    if (clase !== null && !claseOk) {
      refuse("La dirección lleva un código de clase que no vale (?clase=" + clase +
        "). Escribe un número de 1 a 999999, por ejemplo ?clase=123456, o quítalo.");
      return;
    }
    if (replay !== null && (!replayUrl || replayUrl.origin !== location.origin || !/^https?:$/.test(replayUrl.protocol))) {
      refuse("La repetición de la dirección (?replay=) no es de este sitio: solo se reproducen las de " +
        location.host + ".");
      return;
    }
    FS.mkdirTree(userDir);
    if (persistent) {
      FS.mount(IDBFS, {}, userDir);
      addRunDependency("idbfs");
      FS.syncfs(true, (err) => {
        if (err) console.error("IndexedDB: " + err);
        removeRunDependency("idbfs");
      });
      const rename = FS.rename;
      FS.rename = function (from, to) {
        rename.call(FS, from, to);
        if (String(to).startsWith(userDir + "/") && !Module.trotamapa.locked) syncfs(false);
      };
    }
    // The songs come as recordings (musica/, made by tools/web/build), which
    // the browser decodes itself: the game replays them (SONG.CMF.pcm beside
    // the song) instead of synthesising. Without them it synthesises.
    // The game starts once they are there (they decode while the rest loads).
    addRunDependency("music");
    fetch("musica/canciones.txt").then((r) => r.ok ? r.text() : "").then((list) =>
      Promise.all(list.split("\n").filter((n) => /^[A-Z0-9_]+\.CMF$/.test(n)).map(async (name) => {
        const r = await fetch("musica/" + name + ".opus");
        if (!r.ok) return;
        const Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
        const song = await new Offline(2, 1, 44100).decodeAudioData(await r.arrayBuffer());
        const left = song.getChannelData(0), right = song.getChannelData(song.numberOfChannels > 1 ? 1 : 0);
        const pcm = new Int16Array(2 * song.length);
        for (let i = 0; i < song.length; i++) {
          pcm[2 * i] = Math.max(-32768, Math.min(32767, Math.round(left[i] * 32768)));
          pcm[2 * i + 1] = Math.max(-32768, Math.min(32767, Math.round(right[i] * 32768)));
        }
        FS.writeFile("/assets/" + name + ".pcm", new Uint8Array(pcm.buffer));
      }))).catch((e) => console.log("música: " + e)).finally(() => removeRunDependency("music"));
    if (replay !== null) {
      addRunDependency("replay");
      const failed = (why) => refuse("No se pudo cargar la repetición " + replayUrl.pathname + ": " + why + ".");
      fetch(replayUrl.href, { credentials: "same-origin", redirect: "error" }).then(async (r) => {
        if (!r.ok) return failed("el servidor respondió " + r.status);
        const reader = r.body.getReader();
        const parts = [];
        let size = 0;
        for (;;) {
          const { done, value } = await reader.read();
          if (done) break;
          size += value.length;
          if (size > kReplayBytes) {
            reader.cancel();
            return failed("pasa de " + (kReplayBytes >> 10) + " KiB");
          }
          parts.push(value);
        }
        const bytes = new Uint8Array(size);
        let at = 0;
        for (const p of parts) { bytes.set(p, at); at += p.length; }
        FS.writeFile("/replay.txt", bytes);
        Module.trotamapa.replayPath = "/replay.txt";
        removeRunDependency("replay");
      }).catch(() => failed("no hay conexión con el servidor o la dirección no es válida"));
    }
  });
})();
