// The page around one game (the <game>.js module made by emscripten): the
// canvas, the keys and the gamepad polled once a tick, the cues through Web
// Audio, the tick clock, the Wait, Sound, Reset and Suicide controls, and
// the scripted mode the tests use: ?seed=N&level=N&replay=URL runs the
// replay and then shows the end-of-run dump in <pre id="dump">. ?bench=1
// times the play tick against a frame copy instead and shows the figures
// in <pre id="bench">.
"use strict";
(() => {
  const game = document.body.dataset.game;
  const params = new URLSearchParams(location.search);
  const byId = (id) => document.getElementById(id);
  let M = null;  // the game's module

  function say(text) {
    byId("status").textContent = text;
  }
  function fail(text) {
    byId("status").textContent = text;
    byId("status").classList.add("error");
    document.body.dataset.state = "error";
  }

  // Strings into the module's memory for one call, freed after it; null
  // stays a null pointer.
  function withStrings(strings, call) {
    const pointers = strings.map((text) => {
      if (text === null) return 0;
      const size = M.lengthBytesUTF8(text) + 1;
      const pointer = M._malloc(size);
      M.stringToUTF8(text, pointer, size);
      return pointer;
    });
    try {
      return call(...pointers);
    } finally {
      pointers.forEach((pointer) => pointer && M._free(pointer));
    }
  }

  // --- the options, checked as the desktop's command line checks them ---

  function wholeNumber(name, least, most) {
    const text = params.get(name);
    if (text === null) return null;
    if (!/^[0-9]+$/.test(text) || Number(text) < least || Number(text) > most)
      throw new Error(`${name} must be a whole number from ${least} to ${most}, not '${text}'`);
    return Number(text);
  }

  // Replays come from this site only: the page fetches nothing from elsewhere.
  function replayUrl() {
    const text = params.get("replay");
    if (text === null) return null;
    const url = new URL(text, location.href);
    if (url.origin !== location.origin) throw new Error(`replay must come from this site, not '${text}'`);
    return url;
  }

  // --- sound: one voice, the newest cue cuts off the one still sounding ---

  const sound = { files: new Map(), buffers: new Map(), context: null, voice: null };

  function decodeSound(name, data) {
    // A file the browser cannot decode stays silent, as a missing one does.
    sound.context.decodeAudioData(data.slice(0)).then(
      (buffer) => sound.buffers.set(name, buffer),
      () => {});
  }

  function fetchSounds() {
    for (let cue = 0; cue < M._page_cue_count(); ++cue) {
      const name = M.UTF8ToString(M._page_cue_file(cue));
      if (sound.files.has(name)) continue;
      sound.files.set(name, null);
      fetch(`sounds/${name}`)
        .then((response) => (response.ok ? response.arrayBuffer() : null))
        .then((data) => {
          if (!data) return;
          sound.files.set(name, data);
          if (sound.context) decodeSound(name, data);
        })
        .catch(() => {});
    }
  }

  // Browsers let a page start sound only after a key press or a click.
  function startSound() {
    if (sound.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    sound.context = new Context();
    for (const [name, data] of sound.files) if (data) decodeSound(name, data);
  }

  function playWave(path) {
    const buffer = sound.buffers.get(path.slice(path.lastIndexOf("/") + 1));
    if (!sound.context || !buffer) return;
    if (sound.voice) sound.voice.stop();
    const voice = sound.context.createBufferSource();
    voice.buffer = buffer;
    voice.connect(sound.context.destination);
    voice.start();
    sound.voice = voice;
  }

  // --- keys: held keys as a set, read once a tick by the game's poll ---

  const keyNames = {
    ArrowUp: "up", ArrowDown: "down", ArrowLeft: "left", ArrowRight: "right", " ": "space",
    Escape: "esc", F1: "f1", z: "z", x: "x", e: "e",
  };
  const keyBits = {};
  let heldKeys = 0;

  function keyBit(event) {
    const name = keyNames[event.key.length === 1 ? event.key.toLowerCase() : event.key];
    return name ? keyBits[name] : 0;
  }

  function isControl(target) {
    return target instanceof HTMLInputElement || target instanceof HTMLButtonElement;
  }

  function onKeyDown(event) {
    startSound();
    if (event.ctrlKey && !event.altKey && event.key.toLowerCase() === "s") {
      event.preventDefault();  // Ctrl+S is the Sound item's shortcut, not "save the page"
      if (!event.repeat) toggleSound();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey || isControl(event.target)) return;
    const bit = keyBit(event);
    if (!bit) return;
    heldKeys |= bit;
    // Arrows and Space would scroll the page, F1 open the browser's help.
    event.preventDefault();
  }

  function onKeyUp(event) {
    heldKeys &= ~keyBit(event);
  }

  // --- the gamepad: the first one the browser shows, as joystick 1 ---

  function pollGamepad() {
    const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
    const pad = pads.find((p) => p && p.connected);
    if (!pad) {
      M._page_gamepad(0, 0, 0, 0);
      return;
    }
    const pressed = (i) => (pad.buttons[i] && pad.buttons[i].pressed ? 1 : 0);
    M._page_gamepad(1, pad.axes[0] || 0, pad.axes[1] || 0, pressed(0) | (pressed(1) << 1));
  }

  // --- the display: 160x160 on a canvas grown by a whole factor ---

  const canvas = byId("display");
  const context2d = canvas.getContext("2d");
  let frame = null;

  function fitCanvas() {
    const main = canvas.parentElement;
    const ratio = window.devicePixelRatio || 1;
    // Whole device pixels per display pixel, as many as fit.
    const factor = Math.max(1, Math.floor((Math.min(main.clientWidth, main.clientHeight) * ratio) / 160));
    canvas.style.width = canvas.style.height = `${(160 * factor) / ratio}px`;
  }

  function draw() {
    if (!frame) frame = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, M._page_frame(), 160 * 160 * 4), 160, 160);
    context2d.putImageData(frame, 0, 0);
  }

  // --- the tick clock: a deadline schedule at the Wait interval ---

  const clock = {
    interval: 50,  // until a Wait item is chosen, although "Very fast" is marked
    deadline: 0,
    timer: 0,
    running: false,
    start() {
      if (this.running) return;
      this.running = true;
      this.deadline = performance.now() + this.interval;
      this.arm();
    },
    stop() {
      this.running = false;
      clearTimeout(this.timer);
    },
    setInterval(ms) {
      if (this.running) this.deadline += ms - this.interval;
      this.interval = ms;
      if (this.running) {
        clearTimeout(this.timer);
        this.arm();
      }
    },
    arm() {
      this.timer = setTimeout(() => this.fire(), Math.max(0, this.deadline - performance.now()));
    },
    fire() {
      const now = performance.now();
      if (now < this.deadline) {
        this.arm();
        return;
      }
      // Each deadline is the last one plus the interval; a stall longer than
      // a tick (a hidden tab) is not made up for with a burst of ticks.
      this.deadline = now - this.deadline > this.interval ? now + this.interval : this.deadline + this.interval;
      tick();
      if (this.running) this.arm();
    },
  };

  let scripted = false;
  let started = false;
  let ended = false;

  // The clock's ticks so far, for a test driving the page from outside.
  const shown = (window.gamePage = { ticks: 0 });

  function tick() {
    ++shown.ticks;
    if (!scripted) pollGamepad();
    let over;
    try {
      over = M._page_tick(heldKeys);
    } catch (error) {
      // A fault inside the game leaves its module unusable: say so and stop.
      clock.stop();
      ended = true;
      fail(`The game stopped: ${error.message || error}`);
      return;
    }
    draw();
    if (over) finish();
  }

  // The run is over: Escape, the end of a replay, or the page going away.
  function finish() {
    if (!started || ended) return;
    ended = true;
    clock.stop();
    const saved = M._page_end();
    byId("dump").textContent = M.UTF8ToString(M._page_dump());
    if (scripted) {
      say("The replay has ended.");
      document.body.dataset.state = "done";
    } else {
      say("Closed. Reload the page to play again.");
      document.body.dataset.state = "closed";
    }
    if (!saved) fail(`The progress could not be kept: ${M.UTF8ToString(M._page_save_error())}`);
  }

  // --- the menu items ---

  function toggleSound() {
    if (!M) return;
    byId("sound").checked = M._page_toggle_sound() !== 0;
  }

  function wireControls() {
    // Each control gives the keyboard back to the game once used.
    const done = (event) => event.currentTarget.blur();
    byId("reset").addEventListener("click", (event) => {
      if (!ended) M._page_reset();
      done(event);
    });
    byId("sound").addEventListener("click", (event) => {
      event.preventDefault();  // the game's switch sets the mark
      setTimeout(toggleSound);
      done(event);
    });
    const suicide = byId("suicide");
    suicide.hidden = !M._page_has_suicide_item();
    suicide.addEventListener("click", (event) => {
      if (!ended) M._page_suicide();
      done(event);
    });
    // A click on a Wait item sets its interval, also on the one marked.
    for (const item of document.querySelectorAll("input[name=wait]")) {
      item.addEventListener("click", (event) => {
        clock.setInterval(Number(item.value));
        done(event);
      });
    }
  }

  // --- the tick and copy timings ---

  function runBench() {
    const rounds = [];
    for (let round = 0; round < 5; ++round) {
      const figures = M._page_bench(9) / 8;
      const [tickNs, copyNs, ratio] = M.HEAPF64.subarray(figures, figures + 3);
      rounds.push({ tickNs, copyNs, ratio });
    }
    byId("bench").textContent = JSON.stringify({ game, rounds });
    say("Timed.");
    document.body.dataset.state = "done";
  }

  async function main() {
    const level = wholeNumber("level", 1, 9999);
    const seedOption = wholeNumber("seed", 0, 4294967295);
    const replay = replayUrl();
    scripted = replay !== null;
    let replayText = null;
    if (replay) {
      const response = await fetch(replay);
      if (!response.ok) throw new Error(`cannot read the replay '${params.get("replay")}' (${response.status})`);
      replayText = await response.text();
    }

    // The title enables the clock; nothing restarts it once the game is closed.
    M = await createGame({ playWave, enableTimer: () => ended || clock.start() });
    if (params.get("bench") === "1") {
      say("Timing…");
      setTimeout(runBench);
      return;
    }
    for (const name of Object.values(keyNames)) keyBits[name] = withStrings([name], (n) => M._page_key_bit(n));
    fetchSounds();
    wireControls();

    // The save lives under the game's name; a scripted run touches it only
    // when asked (save=1), as a headless run touches no save file.
    const savePath = !scripted || params.get("save") === "1" ? game : "";
    const seed = seedOption !== null ? seedOption : Math.floor(Date.now() / 1000) >>> 0;
    started = withStrings([location.pathname, savePath, replayText], (path, save, text) =>
      M._page_start(seed, level || 0, path, save, text)) !== 0;
    if (!started) throw new Error(`replay '${params.get("replay")}': ${M.UTF8ToString(M._page_error())}`);
    draw();
    document.body.dataset.state = "running";
    say(scripted ? "Playing the replay." : "Space, Z or X starts.");

    window.addEventListener("keydown", onKeyDown);
    window.addEventListener("keyup", onKeyUp);
    window.addEventListener("pointerdown", startSound);
    // Keys let go outside the page would stay held otherwise.
    window.addEventListener("blur", () => { heldKeys = 0; });
    // Leaving the page closes the game as closing its window does, so the
    // progress is kept; a page brought back from the history starts afresh.
    window.addEventListener("pagehide", () => finish());
    window.addEventListener("pageshow", (event) => { if (event.persisted) location.reload(); });
  }

  new ResizeObserver(fitCanvas).observe(canvas.parentElement);
  fitCanvas();
  main().catch((error) => fail(error.message || String(error)));
})();
