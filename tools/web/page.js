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
  // While the sound is open: two audio contexts (streams), the songs' on
  // long buffers, which wake the browser's audio threads seldom, and the
  // game's own sounds' on short ones, heard at once; ctx and node (where
  // all the songs go to the speakers) are the songs'.
  let audio = null;       // {ctx, node, musicGain, processor, rate, streams: [{ctx, node, wanted}]}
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
    started = started || (audio !== null && audio.streams.some((s) => s.ctx.state === "running"));
    notice.hidden = gestured || started;
  }
  // Browsers start sound only after a gesture: the first one on the
  // picture only starts it and takes the notice away; the game sees the
  // ones after it. A first tap elsewhere (the black band, the full-screen
  // button) takes the notice away and does what it does. Not every event
  // lets a page start its sound (a finger's touchstart does not, its
  // touchend does), so every gesture tries again until the sound runs.
  function resumeAudio() {
    if (!audio || document.hidden) return;
    for (const s of audio.streams)  // wanted: the game wants it running
      if (s.wanted && s.ctx.state !== "running") s.ctx.resume().catch(() => {});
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
    if (document.hidden) for (const s of audio.streams) s.ctx.suspend().catch(() => {});
    else resumeAudio();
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

  // The songs come as recordings (musica/, made by tools/web/build), which
  // the browser decodes itself, in the background once the game shows:
  // the page plays them, and the game only follows where they stand. A song
  // the game starts before its recording is decoded starts once it is, at
  // the point the song has reached by then, as if it had sounded all along.
  // A song without a recording (or one that does not decode) the game
  // synthesises. The recordings are at the game's rate, 44.1 kHz.
  const recordings = new Map();  // "/assets/NAME.CMF" -> AudioBuffer, null while decoding
  let recordingsKnown = false;   // canciones.txt has been read, or could not be
  let song = null;               // the song playing: {file, origin: audio clock at its frame 0, source, lost}
  function recordingFor(file) { return recordings.has(file) || !recordingsKnown; }
  function playSong() {
    if (!song || song.source || !audio) return;
    const buffer = recordings.get(song.file);
    if (!buffer) {
      if (recordingsKnown && !recordings.has(song.file)) { song.lost = true; Module.trotamapa.wake(); }
      return;
    }
    const offset = audio.ctx.currentTime - song.origin;
    if (offset >= buffer.duration) { Module.trotamapa.wake(); return; }  // it has ended meanwhile
    const source = audio.ctx.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.musicGain);
    source.onended = () => Module.trotamapa.wake();  // the screen may start it again
    source.start(0, Math.max(0, offset));
    song.source = source;
  }
  function stopSong() {
    if (song && song.source) {
      song.source.onended = null;
      song.source.stop();
      song.source.disconnect();
    }
    song = null;
  }
  function decodeRecordings() {
    const Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    fetch("musica/canciones.txt").then((r) => r.ok ? r.text() : "").catch(() => "").then((list) => {
      const names = Offline ? list.split("\n").filter((n) => /^[A-Z0-9_]+\.CMF$/.test(n)) : [];
      for (const name of names) recordings.set("/assets/" + name, null);
      recordingsKnown = true;
      playSong();
      for (const name of names) {
        const file = "/assets/" + name;
        fetch("musica/" + name + ".opus").then((r) => {
          if (!r.ok) throw new Error(r.status);
          return r.arrayBuffer();
        }).then((bytes) => new Offline(2, 1, 44100).decodeAudioData(bytes)).then((buffer) => {
          recordings.set(file, buffer);
          Module.trotamapa.recordings = (Module.trotamapa.recordings || 0) + 1;
          Module.trotamapa.recordedAt = performance.now();  // for bench/web
        }, (e) => {
          console.log("música: " + name + ": " + e);
          recordings.delete(file);
        }).finally(playSong);
      }
    });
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
        if (persistent) decodeRecordings();  // a replay's sound is its own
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
    // The sound: the songs from their recordings through musicGain, the
    // game's own sounds from the script processor, connected only while
    // they sound (audioProcessor).
    audioOpen(rate) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return 0;
      const stream = (latencyHint) => {
        const ctx = new Context({ sampleRate: rate, latencyHint });
        const node = ctx.createGain();
        node.connect(ctx.destination);
        ctx.addEventListener("statechange", showNotice);
        return { ctx, node, wanted: true };
      };
      // The songs on buffers of 4096 frames (93 ms): the browser's audio
      // threads wake about 11 times a second for them (a song comes about
      // 0.3 s after it is asked for); the game's own sounds on the shortest.
      const songs = stream(4096 / rate), sounds = stream("interactive");
      const musicGain = songs.ctx.createGain();
      musicGain.connect(songs.node);
      const processor = sounds.ctx.createScriptProcessor(2048, 0, 2);
      processor.onaudioprocess = (e) => {
        const left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(1);
        const n = left.length;
        const p = Module._trotamapa_audio_render(n) >> 1;
        const samples = HEAP16.subarray(p, p + 2 * n);
        for (let i = 0; i < n; i++) {
          left[i] = samples[2 * i] / 32768;
          right[i] = samples[2 * i + 1] / 32768;
        }
        Module.trotamapa.processed++;
      };
      audio = { ctx: songs.ctx, node: songs.node, musicGain, processor, rate: songs.ctx.sampleRate, streams: [songs, sounds] };
      Module.trotamapa.audio = audio;
      if (gestured) resumeAudio();
      showNotice();
      return audio.rate;
    },
    processed: 0,      // buffers the processor has filled
    audioProcessor(on) {
      if (!audio) return;
      if (on) audio.processor.connect(audio.streams[1].node); else audio.processor.disconnect();
    },
    // The game suspends a stream (0 the songs', 1 its own sounds') while
    // nothing plays on it, and resumes it.
    audioRun(stream, run) {
      if (!audio) return;
      const s = audio.streams[stream];
      s.wanted = !!run;
      if (run) resumeAudio(); else s.ctx.suspend().catch(() => {});
    },
    audioClose() {
      if (!audio) return;
      stopSong();
      audio.processor.disconnect();
      for (const s of audio.streams) {
        s.node.disconnect();
        s.ctx.close();
      }
      audio = null;
      Module.trotamapa.audio = null;
    },
    // A song from its recording, frame frames into it; an empty file stops
    // the music. False when there is no recording of it (the game then
    // synthesises it).
    music(file, frame, gain) {
      stopSong();
      if (!audio || !file) return 0;
      if (!recordingFor(file)) return 0;
      audio.musicGain.gain.value = gain;
      song = { file, origin: audio.ctx.currentTime - frame / audio.rate, source: null, lost: false };
      playSong();
      return 1;
    },
    musicGain(gain) { if (audio) audio.musicGain.gain.value = gain; },
    // Where the song stands on the audio clock (it stands still while the
    // sound is suspended), in frames; -1 once its recording cannot be had.
    musicFrame() {
      if (!song || song.lost) return -1;
      return Math.floor((audio.ctx.currentTime - song.origin) * audio.rate);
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
