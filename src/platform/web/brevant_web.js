// The browser's side of the web backend: storage, the one-tab lock, Web Audio, the page's own
// services and fetches. The C++ side polls these calls each frame, so nothing here calls back
// into the game.
mergeInto(LibraryManager.library, {
  $BrevantWeb: {
    storage: { state: 0, syncing: false, again: false, failures: 0, path: '' },
    lock: 0,  // 0 asked, 1 held, 2 held by another tab
    audio: null,
    fetches: [],
  },

  // Mounts the browser's persistent storage (IndexedDB) at `path` and loads what it holds.
  brevant_web_storage_mount__deps: ['$BrevantWeb', '$FS', '$IDBFS'],
  brevant_web_storage_mount: function (pathPtr) {
    var s = BrevantWeb.storage;
    s.path = UTF8ToString(pathPtr);
    try {
      FS.mkdirTree(s.path);
      FS.mount(IDBFS, {}, s.path);
    } catch (e) {
      s.state = 2;
      return;
    }
    FS.syncfs(true, function (err) { s.state = err ? 2 : 1; });
  },
  // 0 while loading, 1 ready, 2 refused (private mode, no IndexedDB, quota).
  brevant_web_storage_state__deps: ['$BrevantWeb'],
  brevant_web_storage_state: function () { return BrevantWeb.storage.state; },
  // Writes what changed in the folder to IndexedDB, in one transaction: a closed tab keeps the
  // state before or after, never part of it. A call during a write runs once more after it.
  brevant_web_storage_sync__deps: ['$BrevantWeb', '$FS'],
  brevant_web_storage_sync: function () {
    var s = BrevantWeb.storage;
    if (s.state !== 1) return;
    if (s.syncing) { s.again = true; return; }
    s.syncing = true;
    FS.syncfs(false, function (err) {
      s.syncing = false;
      if (err) s.failures++;
      if (s.again) { s.again = false; _brevant_web_storage_sync(); }
    });
  },
  brevant_web_storage_failures__deps: ['$BrevantWeb'],
  brevant_web_storage_failures: function () { return BrevantWeb.storage.failures; },
  brevant_web_storage_busy__deps: ['$BrevantWeb'],
  brevant_web_storage_busy: function () {
    return BrevantWeb.storage.syncing || BrevantWeb.storage.again ? 1 : 0;
  },

  // One game per browser profile, as one game per data folder on the desktop: a Web Lock held
  // for the page's life. Browsers without Web Locks hold it always.
  brevant_web_lock_request__deps: ['$BrevantWeb'],
  brevant_web_lock_request: function () {
    if (!navigator.locks) { BrevantWeb.lock = 1; return; }
    navigator.locks.request('brevant-data', { ifAvailable: true }, function (lock) {
      if (!lock) { BrevantWeb.lock = 2; return; }
      BrevantWeb.lock = 1;
      return new Promise(function () {});  // held until the page goes
    });
  },
  brevant_web_lock_state__deps: ['$BrevantWeb'],
  brevant_web_lock_state: function () { return BrevantWeb.lock; },

  // A query parameter of the page's address ("" when absent), into `out` of `size` bytes.
  brevant_web_query: function (namePtr, out, size) {
    var value = new URLSearchParams(location.search).get(UTF8ToString(namePtr)) || '';
    stringToUTF8(value, out, size);
  },
  // The browser's preferred language, as a locale name ("ja_JP").
  brevant_web_language: function (out, size) {
    var tag = (navigator.language || '').replace('-', '_');
    stringToUTF8(tag, out, size);
  },
  // A sentence the page shows over the game, in words (the page's own element).
  brevant_web_notice: function (textPtr, passing) {
    if (typeof window.brevantNotice === 'function') window.brevantNotice(UTF8ToString(textPtr), passing);
  },
  brevant_web_page_hidden: function () { return document.visibilityState === 'hidden' ? 1 : 0; },
  brevant_web_device_pixel_ratio: function () { return window.devicePixelRatio || 1; },

  // Opens a web or mail address in a new tab (or the mail program), with no way back to this page.
  brevant_web_open: function (urlPtr) {
    window.open(UTF8ToString(urlPtr), '_blank', 'noopener');
  },
  // Offers a file of the virtual file system to the player: the Web Share sheet where the browser
  // can share files, else a download.
  brevant_web_offer_file__deps: ['$FS'],
  brevant_web_offer_file: function (pathPtr, textPtr) {
    var path = UTF8ToString(pathPtr), text = UTF8ToString(textPtr);
    var name = path.split('/').pop();
    var type = /\.gif$/i.test(name) ? 'image/gif' : 'application/octet-stream';
    var bytes;
    try { bytes = FS.readFile(path); } catch (e) { return 0; }
    var download = function () {
      var url = URL.createObjectURL(new Blob([bytes], { type: type }));
      var a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    };
    var file = typeof File === 'function' ? new File([bytes], name, { type: type }) : null;
    if (file && navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], text: text }).catch(function (e) {
        if (e && e.name !== 'AbortError') download();
      });
    } else {
      download();
    }
    return 1;
  },

  // Web Audio: one context, resumed by the first tap or key (browsers start it suspended).
  brevant_web_audio_open__deps: ['$BrevantWeb'],
  brevant_web_audio_open: function () {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var ctx;
    try { ctx = new Context({ latencyHint: 'interactive' }); } catch (e) { return 0; }
    BrevantWeb.audio = { ctx: ctx, next: 0 };
    var resume = function () {
      if (ctx.state !== 'running') ctx.resume().catch(function () {});
    };
    ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
      window.addEventListener(type, resume, true);
    });
    return ctx.sampleRate;
  },
  brevant_web_audio_running__deps: ['$BrevantWeb'],
  brevant_web_audio_running: function () {
    var a = BrevantWeb.audio;
    return a && a.ctx.state === 'running' ? 1 : 0;
  },
  // Seconds of sound already queued ahead of what the speakers play now.
  brevant_web_audio_ahead__deps: ['$BrevantWeb'],
  brevant_web_audio_ahead: function () {
    var a = BrevantWeb.audio;
    if (!a) return 0;
    return Math.max(0, a.next - a.ctx.currentTime);
  },
  // Queues `frames` interleaved stereo float frames to play after those queued before.
  brevant_web_audio_queue__deps: ['$BrevantWeb'],
  brevant_web_audio_queue: function (samples, frames) {
    var a = BrevantWeb.audio;
    if (!a) return;
    var buffer = a.ctx.createBuffer(2, frames, a.ctx.sampleRate);
    var left = buffer.getChannelData(0), right = buffer.getChannelData(1);
    var base = samples >> 2;
    for (var i = 0; i < frames; i++) {
      left[i] = HEAPF32[base + 2 * i];
      right[i] = HEAPF32[base + 2 * i + 1];
    }
    var source = a.ctx.createBufferSource();
    source.buffer = buffer;
    source.connect(a.ctx.destination);
    // A queue that ran dry starts again a little ahead, so the first buffer is not cut.
    var start = Math.max(a.next, a.ctx.currentTime + 0.02);
    source.start(start);
    a.next = start + frames / a.ctx.sampleRate;
  },

  // Fetches `url` into the file `path`; returns a number to ask about with
  // brevant_web_fetch_state (0 running, 1 done, 2 failed).
  brevant_web_fetch__deps: ['$BrevantWeb', '$FS'],
  brevant_web_fetch: function (urlPtr, pathPtr) {
    var url = UTF8ToString(urlPtr), path = UTF8ToString(pathPtr);
    var id = BrevantWeb.fetches.length;
    BrevantWeb.fetches.push(0);
    fetch(url).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then(function (data) {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(data));
      BrevantWeb.fetches[id] = 1;
    }).catch(function (e) {
      console.warn('Brevant: could not fetch ' + url + ': ' + e);
      BrevantWeb.fetches[id] = 2;
    });
    return id;
  },
  brevant_web_fetch_state__deps: ['$BrevantWeb'],
  brevant_web_fetch_state: function (id) { return BrevantWeb.fetches[id] || 0; },
});
