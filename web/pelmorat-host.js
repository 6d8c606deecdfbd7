//# allFunctionsCalledOnLoad
/* Pelmorat web control: every <OBJECT classid="clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60">
 * on the page becomes a live control (the core in WebAssembly, its forms as
 * DOM elements, its board on a canvas). Plain script: add it to the page. */
(function () {
  'use strict';
  if (window.PelmoratWeb) return;

  var PelmoratCore = (function () {
    /*@CORE@*/
    return PelmoratCore;
  })();

  var CLSID = '7a41c2e5-3d5b-4e8f-9c16-b2f05d8a4e60';
  var script = document.currentScript;
  var base = script && script.src ? script.src.replace(/[^/?#]*([?#].*)?$/, '') : '';
  var utf8Decoder = new TextDecoder('utf-8');
  var utf8Encoder = new TextEncoder();

  // Values the core speaks in.
  var MB = { iconMask: 0xF0, error: 0x10, question: 0x20, warning: 0x30, information: 0x40 };
  var ID = { ok: 1, cancel: 2, yes: 6, no: 7 };
  var SC = { shift: 0x2000, ctrl: 0x4000, alt: 0x8000 };
  var SS = { shift: 1, alt: 2, ctrl: 4 };
  var CF = { hidden: 1, readOnly: 2, noHint: 4, flat: 8, transparent: 16, deflt: 32, cancel: 64, toggle: 128,
    down: 256, vscroll: 512, dropDown: 1024, hotTrack: 2048, noEdges: 4096, lowered: 8192, centered: 65536 };
  var TAB_HEIGHT = 20;
  var PAGE_FRAME = 4;

  var M = null;            // the core, once loaded
  var readyPromise = null;
  var controls = {};       // surface handle -> Control
  var forms = {};          // form handle -> FormView
  var parts = {};          // component handle -> Part
  // The OBJECT elements made into controls. Kept apart from the elements:
  // a property read on an OBJECT goes through its plugin lookup, which lays
  // out the whole page first.
  var upgraded = new WeakSet();
  var timers = {};
  var creating = null;     // the element a new control's surface goes into
  var depth = 0;           // calls into the core under way
  var question = null;     // the question waiting for the user, if any
  var picked = null;       // the file the picker gave
  var windowCount = 0;
  var topZ = 1000;
  var stats = { firstPixels: 0, scriptStart: performance.now() };
  // Suspending imports and promising exports (JSPI) let a question wait
  // without Asyncify; engines without them load the Asyncify build.
  var JSPI = typeof WebAssembly.Suspending === 'function' && typeof WebAssembly.promising === 'function';
  // The core's functions the user's input enters through, in the order of pel_input_functions.
  var INPUT_EXPORTS = ['pel_text', 'pel_select', 'pel_click', 'pel_focus', 'pel_tab', 'pel_touch', 'pel_mouse',
    'pel_key', 'pel_close', 'pel_surface', 'pel_timer'];
  var twins = null;        // input function -> its promising twin (JSPI)
  var waitable = false;    // a twin runs: a question may wait
  var resumed = false;     // a twin runs on after an answer

  // ---------------------------------------------------------------- calls

  // Every call into the core goes through here, so the host knows when the
  // core is running (a question must not start inside a nested call). Where
  // the engine suspends (JSPI), the user's input enters through the
  // promising twin of its function, so that a question can wait in it.
  function call(fn) {
    var args = Array.prototype.slice.call(arguments, 1);
    var twin = !depth && twins && twins.get(fn);
    if (twin) {
      if (extra.loading && !extra.instance) {
        var later = function () { call.apply(null, [fn].concat(args)); };
        extra.loading.then(later, later);
        return undefined;
      }
      enter(twin, args);
      return undefined;
    }
    depth++;
    try {
      return fn.apply(null, args);
    } finally {
      depth--;
      if (!depth) afterInput();
    }
  }

  // Runs a promising twin, in which a question may wait; its promise.
  function enter(twin, args) {
    depth++;
    waitable = true;
    try {
      var promise = twin.apply(null, args);
      promise.then(finished, function (e) { finished(); if (window.console) console.error(e); });
      return promise;
    } finally {
      waitable = false;
      depth--;
      if (!depth) afterInput();
    }
  }

  // A twin's call is over; when it ran on after an answer, the core is idle again.
  function finished() {
    if (!resumed) return;
    resumed = false;
    waitable = false;
    if (!--depth) afterInput();
  }

  // A question's promise: the core waits in the engine until wakeUp. When
  // the question comes from a call taken up after an answer, the core is
  // idle once it waits again.
  function wait(ask) {
    var promise = new Promise(ask);
    if (resumed) {
      resumed = false;
      waitable = false;
      depth--;
    }
    return promise;
  }

  function canWait() { return !question && depth === 1 && (!twins || waitable); }

  // ---------------------------------------------------------------- the rest of the core

  // pelmorat.wasm holds what showing and reading a game runs; the rest of the
  // core (record files, dialogs, settings) is in pelmorat-extra.wasm. Until
  // the core first calls one of its functions, the module's table holds a
  // placeholder for each; the extra module, once instantiated, puts the
  // functions themselves there.
  var extra = { split: false, primary: null, table: null, instance: null, loading: null };

  // The placeholder of the function at `index` of the table: the module
  // comes at once (a suspending import could not be called from the calls
  // that are no promising ones), and a question in this first call has its
  // default answer, as in a nested call. Controls that edit load the module
  // as soon as they are made, and the user's input waits for it meanwhile,
  // so this is left to what reading a game rarely does.
  function placeholder(index) {
    return function () {
      loadExtraNow();
      depth++;
      try {
        return extra.table.get(index).apply(null, arguments);
      } finally {
        depth--;
      }
    };
  }

  function placeholders(module) {
    var out = {};
    WebAssembly.Module.imports(module).forEach(function (item) {
      if (item.module === 'p') out[item.name] = placeholder(+item.name);
    });
    // The Asyncify build is whole: it has no placeholders and takes no extra module.
    extra.split = Object.keys(out).length > 0;
    return out;
  }

  // The module brings the pictures only the editor shows too (a custom
  // section), for the core's place of them.
  function extraLoaded(instance, module) {
    if (extra.instance) return;
    extra.instance = instance;
    stats.extra = performance.now();
    var pictures = WebAssembly.Module.customSections(module, 'pelmorat-pictures')[0];
    if (!pictures) return;
    var size = M._malloc(4);
    try {
      var at = M._pel_apart_pictures(size);
      M.HEAPU8.set(new Uint8Array(pictures, 0, Math.min(pictures.byteLength, M.HEAP32[size >> 2])), at);
    } finally { M._free(size); }
  }

  function extraLoadedAsync(result) { extraLoaded(result.instance, result.module); }

  // Pages opened from disk have the module's bytes beside the core's.
  function loadExtra() {
    if (!extra.split) return Promise.resolve();
    if (!extra.loading) {
      var imports = { m: extra.primary };
      extra.loading = typeof window.PelmoratWasmExtra === 'string'
        ? WebAssembly.instantiate(base64Bytes(window.PelmoratWasmExtra), imports).then(extraLoadedAsync)
        : fetch(base + 'pelmorat-extra.wasm').then(function (r) {
          if (!r.ok) throw new Error('pelmorat-extra.wasm: ' + r.status);
          return /^application\/wasm/.test(r.headers.get('Content-Type') || '')
            ? WebAssembly.instantiateStreaming(r, imports)
            : r.arrayBuffer().then(function (b) { return WebAssembly.instantiate(b, imports); });
        }).then(extraLoadedAsync);
      // Failed, the module is asked for again where it is needed.
      extra.loading.catch(function (e) {
        extra.loading = null;
        if (window.console) console.error('pelmorat: ' + e);
      });
    }
    return extra.loading;
  }

  // The module at once: from the text beside the core or by a synchronous request.
  function loadExtraNow() {
    if (extra.instance) return;
    var bytes;
    if (typeof window.PelmoratWasmExtra === 'string') {
      bytes = base64Bytes(window.PelmoratWasmExtra);
    } else {
      var xhr = new XMLHttpRequest();
      xhr.open('GET', base + 'pelmorat-extra.wasm', false);
      xhr.overrideMimeType('text/plain; charset=x-user-defined');
      xhr.send();
      if (xhr.status !== 200) throw new Error('pelmorat-extra.wasm: ' + xhr.status);
      var text = xhr.responseText;
      bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xFF;
    }
    var module = new WebAssembly.Module(bytes);
    extraLoaded(new WebAssembly.Instance(module, { m: extra.primary }), module);
  }

  // The core takes up a question's stack again: inside this call with
  // Asyncify, after it (in a microtask) where the engine suspends.
  function resume(wakeUp, value) {
    depth++;
    if (twins) {
      resumed = true;
      waitable = true;
      wakeUp(value);
      return;
    }
    try {
      wakeUp(value);
    } finally {
      depth--;
    }
  }

  function utf8(ptr, len) { return utf8Decoder.decode(M.HEAPU8.subarray(ptr, ptr + len)); }

  function withUtf8(text, fn) {
    var bytes = utf8Encoder.encode(text);
    var p = M._malloc(bytes.length + 1);
    M.HEAPU8.set(bytes, p);
    M.HEAPU8[p + bytes.length] = 0;
    try { return fn(p, bytes.length); } finally { M._free(p); }
  }

  function withUtf16(text, fn) {
    var p = M._malloc(text.length * 2 + 2);
    var heap = M.HEAPU16, at = p >> 1;
    for (var i = 0; i < text.length; i++) heap[at + i] = text.charCodeAt(i);
    try { return fn(p, text.length); } finally { M._free(p); }
  }

  function utf16(ptr, len) {
    var heap = M.HEAPU16, at = ptr >> 1, out = '';
    for (var i = 0; i < len; i += 4096) out += String.fromCharCode.apply(null, heap.subarray(at + i, at + Math.min(len, i + 4096)));
    return out;
  }

  // ---------------------------------------------------------------- loading

  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = reject;
      document.head.appendChild(s);
    });
  }

  // The engine's own decoder where there is one: a few milliseconds for the
  // core, where a loop over atob takes ten times as long and a data: URL
  // goes through the browser's network service.
  function base64Bytes(text) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
    var bin = atob(text), out = new Uint8Array(bin.length);
    for (var i = 0; i < bin.length; i++) out[i] = bin.charCodeAt(i);
    return out;
  }

  // Served pages fetch pelmorat.wasm (compiled as it arrives); pages opened
  // from disk, where a browser fetches nothing, take pelmorat-wasm.js (or
  // have it inline). The answer is a response to stream or the bytes.
  function loadWasm() {
    var fromText = function (text) { return Promise.resolve(base64Bytes(text)); };
    // A string, not an element of that id that the page's own markup made.
    if (typeof window.PelmoratWasm === 'string') return fromText(window.PelmoratWasm);
    var fromScript = function () {
      return loadScript(base + 'pelmorat-wasm.js').then(function () { return fromText(window.PelmoratWasm); });
    };
    if (location.protocol === 'file:') return fromScript();
    return fetch(base + 'pelmorat.wasm').then(function (r) {
      if (!r.ok) throw new Error('pelmorat.wasm: ' + r.status);
      return /^application\/wasm/.test(r.headers.get('Content-Type') || '') ? r : r.arrayBuffer();
    }).catch(fromScript);
  }

  // Engines without JSPI: the Asyncify build (its loader and its bytes in
  // one script, or in the page's text block of that name). Only a script
  // element is taken as that block: any other element of that id, which
  // markup a page lets in could make, is no code.
  function loadAsyncBuild() {
    var inline = document.getElementById('pelmorat-async');
    var src = inline && inline.tagName === 'SCRIPT' && inline.type === 'text/plain'
      ? URL.createObjectURL(new Blob([inline.textContent], { type: 'text/javascript' }))
      : base + 'pelmorat-async.js';
    var loaded = window.PelmoratAsync && typeof window.PelmoratAsync.core === 'function';
    return (loaded ? Promise.resolve() : loadScript(src)).then(function () {
      return { factory: window.PelmoratAsync.core, module: WebAssembly.compile(base64Bytes(window.PelmoratAsync.wasm)) };
    });
  }

  // The core is compiled as soon as the script runs (as its bytes arrive,
  // for a served page), before the page's controls are found.
  function compile(source) {
    return source.then(function (src) {
      stats.wasmBytes = performance.now();
      return src instanceof Response ? WebAssembly.compileStreaming(src) : WebAssembly.compile(src);
    });
  }

  var preload = null;

  function start() {
    if (preload) return preload;
    var build = JSPI ? { factory: PelmoratCore, module: compile(loadWasm()) } : null;
    // The code page decoded in a task of its own, once the core's compilation is under way.
    var codePage = new Promise(function (resolve) {
      setTimeout(function () {
        // Without the decoder the control still works; only code page 949 text stays undecoded.
        try { resolve(codePageText()); } catch (e) { resolve(null); }
      }, 0);
    });
    preload = { build: build, blank: decodeBlank(), codePage: codePage };
    return preload;
  }

  // The imports that wait (marked by the module) become suspending ones.
  function suspendingImports(imports) {
    Object.keys(imports).forEach(function (m) {
      Object.keys(imports[m]).forEach(function (n) {
        var f = imports[m][n];
        if (typeof f === 'function' && f.waits) imports[m][n] = new WebAssembly.Suspending(f);
      });
    });
  }

  // The input functions get their promising twins, found through the
  // module's function table; the page calls these functions directly, so
  // each keeps one identity.
  function makeTwins(exports) {
    var table = extra.table;
    var out = M._malloc(4 * INPUT_EXPORTS.length);
    M._pel_input_functions(out);
    twins = new Map();
    INPUT_EXPORTS.forEach(function (name, i) {
      var f = table.get(M.HEAP32[(out >> 2) + i]);
      M['_' + name] = f;
      twins.set(f, WebAssembly.promising(f));
    });
    M._free(out);
  }

  // The browser's decoder knows code page 949 as "euc-kr": it decodes every
  // lead and trail pair in order while the core is still on its way, and the
  // core reads its table of double-byte characters out of the text (given as
  // UTF-8: the page's loops are slow before the engine has warmed to them).
  function codePageText() {
    var bytes = new Uint8Array(126 * 190 * 2), k = 0;
    for (var lead = 0x81; lead <= 0xFE; lead++) {
      for (var trail = 0x41; trail <= 0xFE; trail++) {
        bytes[k++] = lead;
        bytes[k++] = trail;
      }
    }
    return utf8Encoder.encode(new TextDecoder('euc-kr').decode(bytes));
  }

  function fillCodePage(text) {
    if (!text) return;
    var p = M._malloc(text.length);
    M.HEAPU8.set(text, p);
    M._pel_cp949_decoded(p, text.length);
    M._free(p);
  }

  // The ornament around the board: the browser's JPEG decoder gives its
  // pixels while the core loads.
  var BLANK_JPEG = '/*@BLANK@*/';

  function decodeBlank() {
    var jpeg = base64Bytes(BLANK_JPEG);
    return createImageBitmap(new Blob([jpeg], { type: 'image/jpeg' }),
      { colorSpaceConversion: 'none', premultiplyAlpha: 'none' }).then(function (bitmap) {
      var c = document.createElement('canvas');
      c.width = bitmap.width;
      c.height = bitmap.height;
      var ctx = c.getContext('2d', { willReadFrequently: true });
      ctx.drawImage(bitmap, 0, 0);
      return { jpeg: jpeg, rgba: ctx.getImageData(0, 0, c.width, c.height).data, width: c.width, height: c.height };
    }).catch(function () { return null; });
  }

  function setBlank(blank) {
    if (!blank) return;
    var p = M._malloc(blank.jpeg.length), q = M._malloc(blank.rgba.length);
    M.HEAPU8.set(blank.jpeg, p);
    M.HEAPU8.set(blank.rgba, q);
    M._pel_set_blank(p, blank.jpeg.length, q, blank.width, blank.height);
    M._free(p);
    M._free(q);
  }

  function ready() {
    if (readyPromise) return readyPromise;
    var first = start(), exports = null;
    var build = first.build ? Promise.resolve(first.build) : loadAsyncBuild();
    readyPromise = build.then(function (b) {
      return b.factory({
        host: host,
        print: function () {}, printErr: function (t) { if (window.console) console.warn('pelmorat: ' + t); },
        instantiateWasm: function (imports, done) {
          b.module.then(function (module) {
            imports.p = placeholders(module);
            if (JSPI) suspendingImports(imports);
            return WebAssembly.instantiate(module, imports).then(function (instance) {
              exports = instance.exports;
              extra.primary = exports;
              Object.keys(exports).forEach(function (k) { if (exports[k] instanceof WebAssembly.Table) extra.table = exports[k]; });
              done(instance, module);
            });
          }).catch(function (e) { if (window.console) console.error('pelmorat: ' + e); });
          return {};
        }
      });
    }).then(function (core) {
      M = core;
      if (JSPI) makeTwins(exports);
      stats.instantiated = performance.now();
      return Promise.all([first.blank, first.codePage]);
    }).then(function (b) {
      setBlank(b[0]);
      fillCodePage(b[1]);
      stats.codePage = performance.now();
      pageRatio = Math.round((window.devicePixelRatio || 1) * 100);
      M._pel_init(pageRatio);
      members = JSON.parse(cString(M._pel_members()));
      return api;
    });
    return readyPromise;
  }

  function cString(ptr) {
    var end = ptr;
    while (M.HEAPU8[end]) end++;
    return utf8(ptr, end - ptr);
  }

  // ---------------------------------------------------------------- colours, fonts

  var SYSTEM_COLORS = { 0x8000000F: '#f0f0f0', 0x80000005: '#ffffff', 0x80000008: '#000000', 0x80000012: '#000000' };

  function cssColor(c) {
    if (c === undefined || c === null || c === 0x20000000) return '';
    if (c >= 0x80000000) return SYSTEM_COLORS[c] || '';
    return 'rgb(' + (c & 255) + ',' + ((c >> 8) & 255) + ',' + ((c >> 16) & 255) + ')';
  }

  // The faces the core's fonts name, with the metrics a canvas cannot read
  // (ascent, descent and average width per em, from the installed faces).
  var FACES = {
    arial: { css: '"Liberation Sans", Arial, Helvetica, sans-serif', ascent: 0.9053, descent: 0.2119, avg: 0.5898 },
    korean: { css: '"NanumGothic", "Nanum Gothic", Gulim, "Malgun Gothic", "Apple SD Gothic Neo", sans-serif',
      ascent: 0.92, descent: 0.23, avg: 0.463 }
  };

  function faceOf(name) {
    return /[^\u0000-\u007f]/.test(name) || /^(gulim|dotum|batang|gungsuh)$/i.test(name) ? FACES.korean : FACES.arial;
  }

  function applyFont(el, font) {
    if (!font) return;
    el.style.fontFamily = faceOf(font.n).css;
    el.style.fontSize = font.h + 'px';
    if (font.b) el.style.fontWeight = 'bold';
    var c = cssColor(font.c);
    if (c) el.style.color = c;
  }

  // ---------------------------------------------------------------- glyphs

  var glyphCanvas = null, glyphContext = null, glyphFont = '';

  function glyphCtx() {
    if (!glyphContext) {
      glyphCanvas = document.createElement('canvas');
      glyphCanvas.width = glyphCanvas.height = 64;
      glyphContext = glyphCanvas.getContext('2d', { willReadFrequently: true });
    }
    return glyphContext;
  }

  function fontMetrics(namePtr, len, height, width, out) {
    var face = faceOf(utf8(namePtr, len)), h = M.HEAP32, at = out >> 2;
    h[at] = Math.round(face.ascent * height);
    h[at + 1] = Math.round(face.descent * height);
    h[at + 2] = width > 0 ? width : Math.round(face.avg * height);
  }

  // Characters drawn black on a clear canvas, side by side in one pass: the
  // alpha of each one's box is its coverage. info takes five numbers a
  // character (left, top, width, height, advance); the coverage of those
  // with ink follows one after another when it all fits `capacity`. The
  // bytes it takes are returned either way.
  var GLYPH_ROW = 4096;

  function glyphs(namePtr, len, height, width, codes, count, info, coverage, capacity) {
    var face = faceOf(utf8(namePtr, len)), ctx = glyphCtx(), font = height + 'px ' + face.css;
    var scale = width > 0 ? width / (face.avg * height) : 1;
    var out = M.HEAP32, boxes = [], total = 0;
    if (glyphFont !== font) ctx.font = glyphFont = font;
    for (var i = 0; i < count; i++) {
      var code = out[(codes >> 2) + i], at = (info >> 2) + 5 * i;
      out[at] = out[at + 1] = out[at + 2] = out[at + 3] = out[at + 4] = 0;
      if (code < 32 || code === 0x7f || code > 0x10ffff) continue;
      var ch = String.fromCodePoint(code), m = ctx.measureText(ch);
      out[at + 4] = Math.round(m.width * scale);
      var left = Math.floor(-m.actualBoundingBoxLeft * scale) - 1;
      var right = Math.ceil(m.actualBoundingBoxRight * scale) + 1;
      var top = Math.ceil(m.actualBoundingBoxAscent) + 1;
      var w = right - left, h = top + Math.ceil(m.actualBoundingBoxDescent) + 1;
      if (w <= 2 || h <= 2 || !isFinite(w) || !isFinite(h)) continue;
      out[at] = left;
      out[at + 1] = top;
      out[at + 2] = w;
      out[at + 3] = h;
      boxes.push({ ch: ch, left: left, top: top, w: w, h: h, offset: total });
      total += w * h;
    }
    if (total > capacity) return total;
    // Rows of boxes no wider than a canvas likes, each read back once.
    for (var first = 0; first < boxes.length;) {
      var last = first, rowW = 0, rowH = 0;
      while (last < boxes.length && (last === first || rowW + boxes[last].w <= GLYPH_ROW)) {
        rowW += boxes[last].w;
        rowH = Math.max(rowH, boxes[last].h);
        last++;
      }
      if (glyphCanvas.width < rowW || glyphCanvas.height < rowH) {
        glyphCanvas.width = Math.max(glyphCanvas.width, rowW);
        glyphCanvas.height = Math.max(glyphCanvas.height, rowH);
        ctx.font = glyphFont = font;
      }
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.clearRect(0, 0, rowW, rowH);
      ctx.fillStyle = '#000';
      ctx.textBaseline = 'alphabetic';
      for (var b = first, x = 0; b < last; x += boxes[b].w, b++) {
        ctx.setTransform(scale, 0, 0, 1, x - boxes[b].left, boxes[b].top);
        ctx.fillText(boxes[b].ch, 0, 0);
      }
      var data = ctx.getImageData(0, 0, rowW, rowH).data, heap = M.HEAPU8;
      for (var g = first, gx = 0; g < last; gx += boxes[g].w, g++) {
        var box = boxes[g], to = coverage + box.offset;
        for (var y = 0; y < box.h; y++) {
          for (var from = (y * rowW + gx) * 4 + 3, e = from + box.w * 4; from < e; from += 4) heap[to++] = data[from];
        }
      }
      first = last;
    }
    return total;
  }

  // ---------------------------------------------------------------- sound

  var audio = null, sounds = {}, playing = null;

  // Browsers start sound only after a gesture of the user: the first one
  // makes the context; until then a stone is put down in silence.
  function unlockAudio() {
    if (audio) return;
    try {
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      audio = new Ctx();
      if (audio.state === 'suspended') audio.resume();
    } catch (e) {
      audio = null;
    }
  }
  document.addEventListener('pointerdown', unlockAudio, true);
  document.addEventListener('keydown', unlockAudio, true);

  // 8- or 16-bit PCM of a WAVE file into an audio buffer.
  function waveBuffer(bytes) {
    var v = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength), pos = 12, fmt = null;
    while (pos + 8 <= bytes.length) {
      var id = String.fromCharCode(bytes[pos], bytes[pos + 1], bytes[pos + 2], bytes[pos + 3]);
      var size = v.getUint32(pos + 4, true);
      if (id === 'fmt ') {
        fmt = { channels: v.getUint16(pos + 10, true), rate: v.getUint32(pos + 12, true), bits: v.getUint16(pos + 22, true) };
      } else if (id === 'data' && fmt && (fmt.bits === 8 || fmt.bits === 16)) {
        var step = fmt.bits / 8 * fmt.channels, frames = Math.floor(Math.min(size, bytes.length - pos - 8) / step);
        if (frames <= 0) return null;
        var buf = audio.createBuffer(1, frames, fmt.rate), ch = buf.getChannelData(0), at = pos + 8;
        for (var i = 0; i < frames; i++, at += step) {
          ch[i] = fmt.bits === 8 ? (bytes[at] - 128) / 128 : v.getInt16(at, true) / 32768;
        }
        return buf;
      }
      pos += 8 + size + (size & 1);
    }
    return null;
  }

  function sound(ptr, len) {
    if (!audio || audio.state !== 'running') return;
    try {
      if (!(ptr in sounds)) sounds[ptr] = waveBuffer(M.HEAPU8.slice(ptr, ptr + len));
      if (!sounds[ptr]) return;
      if (playing) playing.stop();
      playing = audio.createBufferSource();
      playing.buffer = sounds[ptr];
      playing.connect(audio.destination);
      playing.start();
    } catch (e) { /* silence is no error */ }
  }

  // ---------------------------------------------------------------- timers

  function timer(id, interval, enabled) {
    if (timers[id]) clearInterval(timers[id]);
    delete timers[id];
    // An interval of 0 never ticks.
    if (enabled && interval > 0) timers[id] = setInterval(function () { call(M._pel_timer, id); }, interval);
  }

  // ---------------------------------------------------------------- elements

  function el(tag, cls, parent) {
    var e = document.createElement(tag);
    if (cls) e.className = cls;
    if (parent) parent.appendChild(e);
    return e;
  }

  function text(e, t) { e.textContent = t == null ? '' : t; }

  var STYLE = [
    '.pel-root{position:relative;display:inline-block;vertical-align:bottom;overflow:hidden;background:#f0f0f0;',
    'font:13px ' + FACES.arial.css + ';color:#000;text-align:left;line-height:normal;-webkit-user-select:none;user-select:none;',
    'touch-action:manipulation;-webkit-touch-callout:none;-webkit-tap-highlight-color:transparent;max-width:none}',
    '.pel-root:focus{outline:none}.pel-root:focus-visible{outline:2px solid #1a5fd0;outline-offset:-2px}',
    '.pel-stage{position:absolute;left:0;top:0;transform-origin:0 0}',
    // Hidden words for readers are Korean: in the Korean face no other face is looked up for them.
    '.pel-hidden{position:absolute;left:0;top:0;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap;border:0;padding:0;margin:-1px;',
    'font:13px ' + FACES.korean.css + '}',
    '.pel-root *,.pel-window *,.pel-dialog *,.pel-list *{box-sizing:border-box}',
    '.pel-p{position:absolute;margin:0;padding:0;overflow:hidden}',
    '.pel-label{overflow:visible;white-space:pre;line-height:1}',
    '.pel-edit,.pel-memo,.pel-combo input,.pel-spin input{font:inherit;border:0;margin:0;',
    'box-shadow:inset 1px 1px #808080,inset -1px -1px #fff,inset 2px 2px #404040,inset -2px -2px #d4d0c8;',
    'background:#fff;color:#000;padding:1px 3px;outline:none;-webkit-user-select:text;user-select:text}',
    '.pel-edit[readonly]{background:#f0f0f0}',
    '.pel-memo{resize:none;overflow-y:scroll;white-space:pre-wrap}',
    '.pel-btn{font:inherit;margin:0;padding:0;border:0;background:#f0f0f0;color:#000;display:flex;',
    'align-items:center;justify-content:center;gap:3px;white-space:pre;cursor:default;',
    'box-shadow:inset -1px -1px #404040,inset 1px 1px #fff,inset -2px -2px #808080}',
    '.pel-btn:active:not(:disabled),.pel-btn.pel-down{box-shadow:inset 1px 1px #404040,inset -1px -1px #fff;background:#e4e4e4}',
    '.pel-flat{background:transparent;box-shadow:none}',
    '.pel-flat:hover:not(:disabled){box-shadow:inset -1px -1px #808080,inset 1px 1px #fff}',
    '.pel-btn:disabled{color:#808080}.pel-btn:disabled canvas{opacity:.45;filter:grayscale(1)}',
    '.pel-btn:focus-visible,.pel-tabs span:focus-visible{outline:1px dotted #000;outline-offset:-4px}',
    '.pel-arrow{font-size:8px}',
    '.pel-sep::after{content:"";position:absolute;left:3px;top:2px;bottom:2px;border-left:1px solid #808080;border-right:1px solid #fff}',
    '.pel-coolbar{box-shadow:inset 1px 1px #fff,inset -1px -1px #808080}',
    '.pel-panel{display:flex;align-items:center;justify-content:center;box-shadow:inset 1px 1px #fff,inset -1px -1px #808080}',
    '.pel-panel.pel-lowered{box-shadow:inset 1px 1px #808080,inset -1px -1px #fff}',
    '.pel-panel>.pel-caption{pointer-events:none;white-space:pre}',
    '.pel-group{overflow:visible;box-shadow:none}',
    '.pel-group>.pel-frame{position:absolute;left:0;top:6px;right:0;bottom:0;border:1px solid #a0a0a0;box-shadow:1px 1px #fff,inset 1px 1px #fff;pointer-events:none}',
    '.pel-group>.pel-legend{position:absolute;left:8px;top:0;padding:0 2px;background:inherit;white-space:pre;line-height:1}',
    // The active tab rises above its row only: a panel shown over the pages covers it.
    '.pel-pages{isolation:isolate}',
    '.pel-pages>.pel-frame{position:absolute;left:0;right:0;bottom:0;top:' + TAB_HEIGHT + 'px;',
    'box-shadow:inset 1px 1px #fff,inset -1px -1px #404040,inset -2px -2px #808080}',
    '.pel-tabs{position:absolute;left:0;top:0;right:0;height:' + TAB_HEIGHT + 'px;display:flex;padding-left:2px}',
    '.pel-tabs span{display:flex;align-items:center;justify-content:center;height:' + (TAB_HEIGHT - 2) + 'px;margin-top:2px;',
    'white-space:pre;box-shadow:inset 1px 1px #fff,inset -1px 0 #404040;background:#f0f0f0;cursor:default}',
    '.pel-tabs span.pel-active{height:' + (TAB_HEIGHT + 1) + 'px;margin-top:0;z-index:1}',
    '.pel-tabs.pel-hot span:hover{color:#00c}',
    // The information page is taller than its sheet at the control's size: a
    // narrow scroll bar keeps the fields beside it whole.
    '.pel-sheet{overflow-x:hidden;overflow-y:auto}',
    '.pel-sheet::-webkit-scrollbar{width:5px}.pel-sheet::-webkit-scrollbar-thumb{background:#a0a0a0;border-radius:2px}',
    '@supports not selector(::-webkit-scrollbar){.pel-sheet{scrollbar-width:thin}}',
    '.pel-combo select,.pel-combolist{font:inherit;margin:0;width:100%;height:100%;border:1px solid #808080;background:#fff;padding:0 1px}',
    '.pel-combo input{position:absolute;left:0;top:0;bottom:0;right:16px;width:auto;height:auto}',
    '.pel-combo button,.pel-spin button{position:absolute;right:0;width:16px;padding:0;margin:0;border:0;font-size:7px;',
    'background:#f0f0f0;box-shadow:inset -1px -1px #404040,inset 1px 1px #fff}',
    '.pel-combo button{top:0;bottom:0}',
    '.pel-spin input{position:absolute;left:0;top:0;bottom:0;right:16px}',
    '.pel-spin button{height:50%}.pel-spin button+button{top:50%}',
    '.pel-radio{overflow:visible}.pel-radio label{position:absolute;display:flex;align-items:center;gap:3px;white-space:pre}',
    '.pel-radio input{margin:0}',
    '.pel-board{touch-action:none;display:block;outline:none}',
    '.pel-list{position:absolute;z-index:2147483000;background:#fff;border:1px solid #000;overflow-y:auto;',
    'font:13px ' + FACES.korean.css + ';min-width:40px}',
    '.pel-list div{padding:0 4px;white-space:pre;line-height:16px;cursor:default}',
    '.pel-list div:hover,.pel-list div.pel-sel{background:#0a246a;color:#fff}',
    '.pel-list .pel-check{display:inline-block;width:14px}',
    '.pel-window,.pel-dialog{position:absolute;background:#f0f0f0;border:1px solid #404040;',
    'box-shadow:inset 1px 1px #fff,2px 2px 6px rgba(0,0,0,.35);padding:3px;font:13px ' + FACES.arial.css + ';color:#000;text-align:left}',
    '.pel-dialog{position:fixed}',
    '.pel-title{height:20px;display:flex;align-items:center;padding:0 2px 0 6px;background:linear-gradient(90deg,#0a246a,#a6caf0);',
    'color:#fff;font:bold 12px ' + FACES.korean.css + ';cursor:default;white-space:pre;gap:4px;touch-action:none;-webkit-user-select:none;user-select:none}',
    '.pel-title span{flex:1;overflow:hidden;text-overflow:ellipsis}',
    '.pel-title button{width:18px;height:16px;padding:0;margin:0;border:0;font:bold 11px sans-serif;line-height:14px;',
    'background:#f0f0f0;color:#000;box-shadow:inset -1px -1px #404040,inset 1px 1px #fff}',
    '.pel-client{position:relative;overflow:hidden}',
    '.pel-overlay{position:fixed;left:0;top:0;right:0;bottom:0;z-index:2147482000;background:rgba(0,0,0,.08)}',
    '.pel-box{display:flex;gap:12px;padding:14px 16px 10px;align-items:flex-start;font:13px ' + FACES.korean.css + ';',
    'max-width:460px;white-space:pre-wrap;overflow-wrap:anywhere}',
    '.pel-icon{flex:none;width:32px;height:32px;border-radius:16px;color:#fff;font:bold 20px serif;display:flex;align-items:center;justify-content:center}',
    '.pel-buttons{display:flex;justify-content:center;gap:8px;padding:4px 12px 10px}',
    '.pel-buttons .pel-btn{position:static;width:75px;height:23px;font:12px ' + FACES.korean.css + '}'
  ].join('');

  function installStyle() {
    if (document.getElementById('pelmorat-style')) return;
    var s = document.createElement('style');
    s.id = 'pelmorat-style';
    s.textContent = STYLE;
    (document.head || document.documentElement).appendChild(s);
  }

  // ---------------------------------------------------------------- pictures

  var pictureCache = {};

  // A picture of the core (kind 0: by id, 1: image-list entry) on a canvas of its size.
  function picture(kind, id) {
    var key = kind + ':' + id;
    if (!(key in pictureCache)) {
      var size = M._malloc(8), img = null;
      try {
        var ptr = M._pel_picture(kind, id, size), w = M.HEAP32[size >> 2], h = M.HEAP32[(size >> 2) + 1];
        if (ptr && w > 0 && h > 0) img = new ImageData(new Uint8ClampedArray(M.HEAPU8.slice(ptr, ptr + w * h * 4).buffer), w, h);
      } finally { M._free(size); }
      pictureCache[key] = img;
    }
    var data = pictureCache[key];
    if (!data) return null;
    var c = document.createElement('canvas');
    c.width = data.width;
    c.height = data.height;
    c.getContext('2d').putImageData(data, 0, 0);
    c.style.flex = 'none';
    return c;
  }

  // Runs fn once e is first on the screen (after the first paint where
  // there is no IntersectionObserver).
  function whenShown(e, fn) {
    if (!window.IntersectionObserver) { setTimeout(fn, 0); return; }
    var seen = new IntersectionObserver(function (entries) {
      if (!entries.some(function (x) { return x.isIntersecting; })) return;
      seen.disconnect();
      fn();
    });
    seen.observe(e);
  }

  // ---------------------------------------------------------------- parts

  // One component of a form: its description, its state and its element.
  function Part(view, d) {
    this.view = view;
    this.d = d;
    this.h = d.hd;
    this.s = {};
    this.e = null;       // the positioned element
    this.inner = null;   // where children go
  }

  function partOf(h) { return h ? parts[h] : null; }

  function actionOf(part) { return partOf(part.s.act); }

  function hintOf(part) {
    if (part.d.flags & CF.noHint) return '';
    if (part.d.hint) return part.d.hint;
    var a = actionOf(part);
    return a && a.d.hint ? a.d.hint : '';
  }

  function nameOf(part) {
    var a = actionOf(part);
    if (part.d.hint || (a && a.d.hint)) return part.d.hint || a.d.hint;
    // A drop-down button without a hint is named by what its menu holds.
    var menu = part.d.flags & CF.dropDown ? partOf(part.d.menu) : null;
    if (!menu) return '';
    return menu.view.childrenOf(menu.h).map(function (it) {
      var ia = actionOf(it);
      return ia ? ia.s.cap || ia.d.hint || '' : '';
    }).filter(Boolean).join(', ');
  }

  function imageIndexOf(part) {
    if (part.d.img !== undefined) return part.d.img;
    var a = actionOf(part);
    return a && a.d.img !== undefined ? a.d.img : -1;
  }

  var BUILD = {
    form: function (p) {
      var e = el('div', 'pel-p pel-form');
      var c = cssColor(p.d.color);
      if (c) e.style.background = c;
      return e;
    },
    panel: function (p) {
      var e = el('div', 'pel-p pel-panel' + (p.d.flags & CF.lowered ? ' pel-lowered' : ''));
      p.caption = el('span', 'pel-caption', e);
      return e;
    },
    label: function (p) {
      var e = el('span', 'pel-p pel-label');
      return e;
    },
    group: function (p) {
      var e = el('div', 'pel-p pel-group');
      el('div', 'pel-frame', e);
      p.caption = el('span', 'pel-legend', e);
      return e;
    },
    edit: function (p) {
      var e = el('input', 'pel-p pel-edit');
      e.type = 'text';
      e.spellcheck = false;
      e.autocomplete = 'off';
      if (p.d.flags & CF.readOnly) e.tabIndex = -1;
      e.addEventListener('input', function () { p.send(M._pel_text, e.value); });
      return e;
    },
    memo: function (p) {
      var e = el('textarea', 'pel-p pel-memo');
      e.spellcheck = false;
      e.addEventListener('input', function () { p.send(M._pel_text, e.value); });
      return e;
    },
    combo: function (p) {
      var e = el('div', 'pel-p pel-combo');
      var input = el('input', '', e);
      input.type = 'text';
      input.spellcheck = false;
      input.autocomplete = 'off';
      var button = el('button', '', e);
      button.type = 'button';
      button.tabIndex = -1;
      button.setAttribute('aria-label', LIST_NAME);
      text(button, '\u25bc');
      input.addEventListener('input', function () { p.send(M._pel_text, input.value); });
      button.addEventListener('mousedown', function (ev) { ev.preventDefault(); });
      button.addEventListener('click', function () {
        openList(e, (p.s.items || []).map(function (t) { return { text: t }; }), p.s.ii, p.d.rows || 8,
          function (i) { input.focus(); call(M._pel_select, p.h, i); });
      });
      p.input = input;
      return e;
    },
    combolist: function (p) {
      var e = el('select', 'pel-p pel-combolist');
      e.addEventListener('change', function () { call(M._pel_select, p.h, e.selectedIndex - 1); });
      return e;
    },
    button: function (p) { return buildButton(p, ''); },
    bitbtn: function (p) { return buildButton(p, ''); },
    speed: function (p) { return buildButton(p, p.d.flags & CF.flat ? ' pel-flat' : ''); },
    tool: function (p) { return buildButton(p, ' pel-flat'); },
    separator: function () { return el('div', 'pel-p pel-sep'); },
    coolbar: function (p) {
      var e = el('div', 'pel-p pel-coolbar');
      var c = cssColor(p.d.color);
      if (c) e.style.background = c;
      return e;
    },
    toolbar: function () { return el('div', 'pel-p pel-toolbar'); },
    pages: function (p) {
      var e = el('div', 'pel-p pel-pages');
      el('div', 'pel-frame', e);
      p.tabs = el('div', 'pel-tabs' + (p.d.flags & CF.hotTrack ? ' pel-hot' : ''), e);
      return e;
    },
    // A scrolling sheet would be a tab stop of its own in some browsers.
    tab: function () { var e = el('div', 'pel-p pel-sheet'); e.tabIndex = -1; return e; },
    image: function (p) {
      var e = el('div', 'pel-p pel-image');
      // Decoded when first shown: the help picture is large and comes with
      // the rest of the core.
      if (p.d.pic) {
        whenShown(e, function () {
          var c = picture(0, p.d.pic);
          if (c) e.appendChild(c);
        });
      }
      return e;
    },
    spin: function (p) {
      var e = el('div', 'pel-p pel-spin');
      var input = el('input', '', e);
      input.type = 'text';
      input.inputMode = 'numeric';
      input.addEventListener('change', function () { p.send(M._pel_text, input.value); });
      [1, -1].forEach(function (delta) {
        var b = el('button', '', e);
        b.type = 'button';
        b.tabIndex = -1;
        text(b, delta > 0 ? '\u25b2' : '\u25bc');
        b.addEventListener('click', function () { call(M._pel_select, p.h, (p.s.val | 0) + delta); });
      });
      p.input = input;
      return e;
    },
    radio: function (p) {
      var e = el('div', 'pel-p pel-group pel-radio');
      el('div', 'pel-frame', e);
      p.caption = el('span', 'pel-legend', e);
      p.radios = [];
      p.radioName = 'pel-radio-' + p.h;
      return e;
    },
    board: function (p) {
      var e = el('canvas', 'pel-p pel-board');
      e.tabIndex = 0;
      e.setAttribute('role', 'img');
      e.setAttribute('aria-label', BOARD_NAME);
      p.ctx = e.getContext('2d', { alpha: false });
      wireBoard(p, e);
      return e;
    }
  };

  function buildButton(p, extra) {
    var e = el('button', 'pel-p pel-btn' + extra);
    e.type = 'button';
    // The picture comes with the first state: a tool button shows its action's.
    p.picture = el('span', '', e);
    p.picture.style.display = 'contents';
    p.caption = el('span', '', e);
    if (p.d.flags & CF.dropDown) {
      var arrow = el('span', 'pel-arrow', e);
      text(arrow, '\u25bc');
    }
    e.addEventListener('click', function (ev) {
      if (p.d.flags & CF.dropDown) {
        var menu = p.view.byHandle(p.d.menu);
        if (menu) openMenu(e, menu);
        return;
      }
      call(M._pel_click, p.h);
      ev.preventDefault();
    });
    return e;
  }

  Part.prototype.send = function (fn, value) {
    var h = this.h;
    withUtf8(value, function (ptr, len) { call(fn, h, ptr, len); });
  };

  Part.prototype.build = function () {
    var b = BUILD[this.d.kind];
    if (!b) return;
    var e = b(this);
    this.e = e;
    this.inner = e;
    // Inside the control nothing is a tab stop of its own: the control is one.
    if (this.view.inControl()) {
      if (e.tabIndex >= 0) e.tabIndex = -1;
      var inner = e.querySelectorAll('button,input,textarea,select');
      for (var i = 0; i < inner.length; i++) inner[i].tabIndex = -1;
    }
    e.setAttribute('data-name', this.d.name);
    applyFont(e, this.d.font);
    if (this.d.color !== undefined && this.d.kind !== 'form' && this.d.kind !== 'coolbar') {
      var c = cssColor(this.d.color);
      if (c && this.d.kind !== 'board') e.style.background = c;
    }
    var self = this;
    e.addEventListener('focusin', function (ev) {
      if (ev.target === e || (self.input && ev.target === self.input)) call(M._pel_focus, self.h);
    });
    return e;
  };

  Part.prototype.update = function (s) {
    var old = this.s;
    this.s = s;
    var e = this.e;
    if (!e) {
      if (this.d.kind === 'action') this.view.actionChanged(this);
      return;
    }
    if (s.x !== old.x || s.y !== old.y || s.w !== old.w || s.h !== old.h) {
      if (this.d.kind !== 'form' || this.view.role === 3) {
        e.style.left = s.x + 'px';
        e.style.top = s.y + 'px';
      }
      e.style.width = s.w + 'px';
      e.style.height = s.h + 'px';
      if (this.d.kind === 'board') this.resizeCanvas();
    }
    if (s.v !== old.v) e.style.display = s.v ? '' : 'none';
    var enabled = s.e !== false && (!actionOf(this) || actionOf(this).s.en !== false);
    if ('disabled' in e) e.disabled = !enabled;
    if (this.input) this.input.disabled = !enabled;
    var hint = hintOf(this);
    if (hint) e.title = hint;
    // A button of pictures is named by its hint, also where no bubble shows it.
    var name = nameOf(this);
    if (name && /^(BUTTON|INPUT|TEXTAREA|SELECT)$/.test(e.tagName)) e.setAttribute('aria-label', name);
    if (name && this.input) this.input.setAttribute('aria-label', name);
    var kind = this.d.kind;
    if (kind === 'label') text(e, s.cap);
    if (this.caption && s.cap !== undefined && s.cap !== old.cap) text(this.caption, s.cap);
    if (kind === 'edit' || kind === 'memo') {
      if (e.value !== s.t) e.value = s.t;
      e.readOnly = !!s.ro;
      if (s.ml > 0) e.maxLength = s.ml;
    } else if (kind === 'combo') {
      if (this.input.value !== s.t) this.input.value = s.t;
    } else if (kind === 'combolist') {
      this.fillSelect(s, old);
    } else if (kind === 'spin') {
      if (this.input.value !== String(s.val)) this.input.value = String(s.val);
    } else if (kind === 'radio') {
      this.fillRadios(s, old);
    } else if (kind === 'pages' || kind === 'tab') {
      var pages = kind === 'pages' ? this : partOf(this.d.parent);
      if (pages) pages.showTabs();
    } else if (/button|bitbtn|speed|tool/.test(kind)) {
      if (this.picture && !this.picture.firstChild) {
        var idx = imageIndexOf(this);
        var pic = this.d.pic ? picture(0, this.d.pic) : idx >= 0 ? picture(1, idx) : null;
        if (pic) this.picture.appendChild(pic);
      }
      var a = actionOf(this);
      var down = s.dn || (a && a.s.chk && (this.d.flags & CF.toggle));
      e.classList.toggle('pel-down', !!down);
      if (this.d.flags & CF.toggle) e.setAttribute('aria-pressed', down ? 'true' : 'false');
    }
    if (kind === 'form') this.view.formChanged(s, old);
  };

  Part.prototype.fillSelect = function (s, old) {
    var e = this.e, items = s.items || [];
    if (!old.items || old.items.join('\n') !== items.join('\n')) {
      while (e.firstChild) e.removeChild(e.firstChild);
      el('option', '', e).value = '';
      items.forEach(function (t) { text(el('option', '', e), t); });
    }
    e.selectedIndex = s.ii + 1;
    if (this.d.rows) e.setAttribute('data-rows', this.d.rows);
  };

  Part.prototype.fillRadios = function (s, old) {
    var self = this, items = s.items || [];
    if (!old.items || old.items.join('\n') !== items.join('\n') || old.w !== s.w || old.h !== s.h) {
      this.radios.forEach(function (r) { r.parentNode.removeChild(r); });
      this.radios = [];
      var cols = Math.max(1, this.d.cols || 1), rows = Math.ceil(items.length / cols) || 1;
      var cw = (s.w - 16) / cols, rh = (s.h - 20) / rows;
      items.forEach(function (t, i) {
        var label = el('label', '', self.e);
        label.style.left = (8 + Math.floor(i / rows) * cw) + 'px';
        label.style.top = (16 + (i % rows) * rh) + 'px';
        label.style.height = rh + 'px';
        var input = el('input', '', label);
        input.type = 'radio';
        input.name = self.radioName;
        if (self.view.inControl()) input.tabIndex = -1;
        input.addEventListener('change', function () { if (input.checked) call(M._pel_select, self.h, i); });
        input.addEventListener('focus', function () { call(M._pel_focus, self.h); });
        text(el('span', '', label), t);
        self.radios.push(label);
      });
    }
    this.radios.forEach(function (label, i) { label.firstChild.checked = i === s.ii; });
  };

  Part.prototype.showTabs = function () {
    var self = this, view = this.view, bar = this.tabs;
    while (bar.firstChild) bar.removeChild(bar.firstChild);
    view.childrenOf(this.h).forEach(function (sheet) {
      if (sheet.d.kind !== 'tab') return;
      var active = sheet.h === self.s.ap;
      if (sheet.e) sheet.e.style.visibility = active ? '' : 'hidden';
      if (!sheet.s.tv) return;
      var tab = el('span', active ? 'pel-active' : '', bar);
      tab.style.width = (self.d.tabw || 80) + 'px';
      tab.tabIndex = active && !view.inControl() ? 0 : -1;
      tab.setAttribute('role', 'tab');
      tab.setAttribute('aria-selected', active ? 'true' : 'false');
      text(tab, sheet.s.cap);
      // A mouse picks a tab as it presses; a finger when it lifts, so a
      // scroll that starts on a tab picks nothing.
      tab.addEventListener('pointerdown', function (ev) { if (ev.pointerType === 'mouse') call(M._pel_tab, sheet.h); });
      tab.addEventListener('click', function () { if (self.s.ap !== sheet.h) call(M._pel_tab, sheet.h); });
      tab.addEventListener('keydown', function (ev) {
        if (ev.key === 'Enter' || ev.key === ' ') call(M._pel_tab, sheet.h);
      });
    });
  };

  Part.prototype.resizeCanvas = function () {
    var ratio = boardRatio(this) / 100;
    var w = Math.round(this.s.w * ratio), h = Math.round(this.s.h * ratio);
    if (this.e.width !== w || this.e.height !== h) {
      this.e.width = w;
      this.e.height = h;
    }
  };

  // ---------------------------------------------------------------- board input

  function shiftOf(ev) { return (ev.shiftKey ? SS.shift : 0) | (ev.ctrlKey || ev.metaKey ? SS.ctrl : 0) | (ev.altKey ? SS.alt : 0); }

  // A finger: a tap is a click of the left button, a press held still this
  // long is the right button, a sideways swipe steps. While the board waits
  // for a zoom selection (its cross cursor) a drag is a drag of the left
  // button; otherwise other slides do nothing.
  var LONG_PRESS_MS = 500, TOUCH_SLOP = 10, SWIPE_MIN = 40;

  function wireBoard(p, canvas) {
    function at(ev) {
      var r = canvas.getBoundingClientRect();
      var sx = r.width ? canvas.width / r.width : 1, sy = r.height ? canvas.height / r.height : 1;
      return [Math.floor((ev.clientX - r.left) * sx), Math.floor((ev.clientY - r.top) * sy)];
    }
    function button(ev) { return ev.button === 2 ? 2 : ev.button === 1 ? 1 : 0; }
    var touch = null;
    function endTouch() {
      if (touch) clearTimeout(touch.timer);
      touch = null;
    }
    function touchDown(ev) {
      if (touch) return;  // a second finger changes nothing
      var start = at(ev);
      touch = { id: ev.pointerId, x: ev.clientX, y: ev.clientY, at: start, moved: false, swipe: false, drag: false };
      touch.timer = setTimeout(function () {
        if (!touch || touch.moved || question) return;
        touch.long = true;
        call(M._pel_touch, p.h, 0, start[0], start[1]);
      }, LONG_PRESS_MS);
    }
    function touchMove(ev) {
      if (!touch || ev.pointerId !== touch.id || touch.long) return;
      var dx = ev.clientX - touch.x, dy = ev.clientY - touch.y;
      if (!touch.moved && Math.abs(dx) <= TOUCH_SLOP && Math.abs(dy) <= TOUCH_SLOP) return;
      if (!touch.moved) {
        touch.moved = true;
        clearTimeout(touch.timer);
        touch.drag = p.shape === 2;
        touch.swipe = !touch.drag && Math.abs(dx) > Math.abs(dy);
        if (touch.drag) call(M._pel_mouse, p.h, 0, 0, touch.at[0], touch.at[1], 0);
      }
      if (touch.drag) {
        var xy = at(ev);
        call(M._pel_mouse, p.h, 2, 0, xy[0], xy[1], 0);
      }
    }
    function touchUp(ev) {
      if (!touch || ev.pointerId !== touch.id) return;
      var t = touch, dx = ev.clientX - t.x, dy = ev.clientY - t.y;
      endTouch();
      if (t.long || question) return;
      if (t.drag) {
        var xy = at(ev);
        call(M._pel_mouse, p.h, 1, 0, xy[0], xy[1], 0);
      } else if (t.swipe) {
        // The finger pulls the game along: to the left is the next move.
        if (Math.abs(dx) >= SWIPE_MIN && Math.abs(dx) > Math.abs(dy) * 1.5) call(M._pel_touch, p.h, 1, dx < 0 ? 1 : -1, 0);
      } else if (!t.moved) {
        call(M._pel_mouse, p.h, 0, 0, t.at[0], t.at[1], 0);
        call(M._pel_mouse, p.h, 1, 0, t.at[0], t.at[1], 0);
      }
    }
    canvas.addEventListener('pointerdown', function (ev) {
      if (question) return;
      canvas.focus({ preventScroll: true });
      ev.preventDefault();
      if (ev.pointerType === 'touch') { touchDown(ev); return; }
      try { canvas.setPointerCapture(ev.pointerId); } catch (e) { /* no capture */ }
      var xy = at(ev);
      call(M._pel_mouse, p.h, 0, button(ev), xy[0], xy[1], shiftOf(ev));
    });
    canvas.addEventListener('pointerup', function (ev) {
      if (ev.pointerType === 'touch') { touchUp(ev); return; }
      if (question) return;
      var xy = at(ev);
      call(M._pel_mouse, p.h, 1, button(ev), xy[0], xy[1], shiftOf(ev));
    });
    canvas.addEventListener('pointermove', function (ev) {
      if (ev.pointerType === 'touch') { touchMove(ev); return; }
      if (question) return;
      var xy = at(ev);
      call(M._pel_mouse, p.h, 2, 0, xy[0], xy[1], shiftOf(ev));
    });
    canvas.addEventListener('pointercancel', function (ev) { if (touch && ev.pointerId === touch.id) endTouch(); });
    canvas.addEventListener('contextmenu', function (ev) { ev.preventDefault(); });
  }

  // ---------------------------------------------------------------- lists and menus

  var openListEl = null;

  function closeList() {
    if (openListEl && openListEl.parentNode) openListEl.parentNode.removeChild(openListEl);
    openListEl = null;
  }
  document.addEventListener('pointerdown', function (ev) {
    if (openListEl && !openListEl.contains(ev.target)) closeList();
  }, true);

  // A drop-down list under `anchor`; choose(i) gets the chosen row.
  function openList(anchor, rows, selected, visibleRows, choose) {
    closeList();
    if (!rows.length) return;
    var list = el('div', 'pel-list', document.body), r = anchor.getBoundingClientRect();
    list.style.left = (r.left + window.pageXOffset) + 'px';
    list.style.top = (r.bottom + window.pageYOffset) + 'px';
    list.style.minWidth = r.width + 'px';
    list.style.maxHeight = (Math.min(rows.length, visibleRows) * 16 + 2) + 'px';
    rows.forEach(function (row, i) {
      var item = el('div', i === selected ? 'pel-sel' : '', list);
      if (row.check !== undefined) text(el('span', 'pel-check', item), row.check ? '\u2713' : '');
      item.appendChild(document.createTextNode(row.text));
      item.addEventListener('mousedown', function (ev) { ev.preventDefault(); });
      item.addEventListener('click', function () { closeList(); choose(i); });
    });
    openListEl = list;
    var sel = list.querySelector('.pel-sel');
    if (sel) list.scrollTop = sel.offsetTop;
  }

  function openMenu(anchor, menu) {
    var items = menu.view.childrenOf(menu.h).filter(function (it) { return it.d.kind === 'menuitem'; });
    openList(anchor, items.map(function (it) {
      var a = actionOf(it);
      return { text: a ? a.s.cap : '', check: a && (a.d.flags & 0x8000) ? !!a.s.chk : undefined };
    }), -1, 20, function (i) { call(M._pel_click, items[i].h); });
  }

  // ---------------------------------------------------------------- forms

  function FormView(handle, role, parentForm, list) {
    this.h = handle;
    this.role = role;
    this.parts = [];
    this.children = {};
    var self = this;
    list.forEach(function (d) {
      var p = new Part(self, d);
      parts[p.h] = p;
      self.parts.push(p);
      (self.children[d.parent] = self.children[d.parent] || []).push(p);
    });
    this.form = this.parts[0];
    this.parentForm = parentForm;
  }

  FormView.prototype.byHandle = function (h) { return partOf(h); };
  // The surface and the editor inside it, as opposed to windows and dialogs.
  FormView.prototype.inControl = function () { return this.role === 0 || this.role === 3; };
  FormView.prototype.childrenOf = function (h) { return this.children[h] || []; };

  // Elements for every visible kind, each inside its parent's element.
  FormView.prototype.build = function (root) {
    var self = this;
    this.parts.forEach(function (p, i) {
      if (i === 0) {
        p.e = root;
        p.inner = root;
        applyFont(root, p.d.font);
        var c = cssColor(p.d.color);
        if (c) root.style.background = c;
        return;
      }
      var e = p.build();
      if (!e) return;
      var parent = partOf(p.d.parent);
      (parent && parent.inner ? parent.inner : self.form.inner).appendChild(e);
    });
    this.parts.forEach(function (p) { p.update(p.d.s); });
    root.addEventListener('keydown', function (ev) { self.key(ev); });
  };

  FormView.prototype.actionChanged = function (action) {
    this.parts.forEach(function (p) {
      if (p.e && p.s.act === action.h) p.update(p.s);
    });
  };

  FormView.prototype.formChanged = function (s, old) {
    if (this.title && s.cap !== old.cap) text(this.title, s.cap);
    if (this.role === 2 && s.closed && !old.closed) finishModal(this);
  };

  // Key chords: the form's shortcuts, then its focused control, then Enter
  // and Escape for the default and cancel buttons. Plain typing stays with
  // the element that has the focus.
  FormView.prototype.key = function (ev) {
    if (ev.defaultPrevented || ev.isComposing) return;
    var code = keyCode(ev);
    if (!code) return;
    var target = ev.target, typing = /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName);
    var mods = ev.ctrlKey || ev.altKey || ev.metaKey;
    if (typing && !mods && code !== 13 && code !== 27) return;
    if (!mods && !typing && code >= 0x30 && code <= 0x5A) return;
    if (target.tagName === 'TEXTAREA' && code === 13 && !mods) return;
    var chord = code | (ev.shiftKey ? SC.shift : 0) | (ev.ctrlKey || ev.metaKey ? SC.ctrl : 0) | (ev.altKey ? SC.alt : 0);
    var before = question;
    call(M._pel_key, this.h, chord);
    if (M._pel_key_taken() || question !== before) {
      ev.preventDefault();
      ev.stopPropagation();
    }
  };

  var KEYS = { Backspace: 8, Tab: 9, Enter: 13, Escape: 27, ' ': 32, PageUp: 33, PageDown: 34, End: 35, Home: 36,
    ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46 };

  function keyCode(ev) {
    if (KEYS[ev.key]) return KEYS[ev.key];
    if (/^F([1-9]|1[0-2])$/.test(ev.key)) return 0x6F + parseInt(ev.key.slice(1), 10);
    if (/^Key[A-Z]$/.test(ev.code)) return ev.code.charCodeAt(3);
    if (/^Digit[0-9]$/.test(ev.code)) return ev.code.charCodeAt(5);
    return 0;
  }

  FormView.prototype.remove = function () {
    this.parts.forEach(function (p) { delete parts[p.h]; });
    if (this.frame && this.frame.parentNode) this.frame.parentNode.removeChild(this.frame);
    if (this.overlay && this.overlay.parentNode) this.overlay.parentNode.removeChild(this.overlay);
    if (this.role === 3 && this.form.e && this.form.e.parentNode) this.form.e.parentNode.removeChild(this.form.e);
  };

  // A window with a title bar: the replay window floats in the page, a
  // dialog sits over a layer that keeps the rest of the page from input.
  function frame(view, cls, onClose) {
    var box = el('div', cls);
    var bar = el('div', 'pel-title', box);
    view.title = el('span', '', bar);
    text(view.title, view.form.d.s.cap);
    var close = el('button', '', bar);
    close.type = 'button';
    close.title = '\ub2eb\uae30';
    text(close, '\u2715');
    close.addEventListener('click', onClose);
    var client = el('div', 'pel-client', box);
    client.style.width = view.form.d.s.w + 'px';
    client.style.height = view.form.d.s.h + 'px';
    view.frame = box;
    return { box: box, bar: bar, client: client };
  }

  function dragBy(bar, box) {
    bar.addEventListener('pointerdown', function (ev) {
      if (ev.target.tagName === 'BUTTON') return;
      var x0 = ev.clientX - box.offsetLeft, y0 = ev.clientY - box.offsetTop;
      bar.setPointerCapture(ev.pointerId);
      function move(e) {
        box.style.left = Math.max(0, e.clientX - x0) + 'px';
        box.style.top = Math.max(0, e.clientY - y0) + 'px';
      }
      function up() {
        bar.removeEventListener('pointermove', move);
        bar.removeEventListener('pointerup', up);
      }
      bar.addEventListener('pointermove', move);
      bar.addEventListener('pointerup', up);
    });
  }

  function openWindow(view) {
    var f = frame(view, 'pel-window', function () { call(M._pel_close, view.h); });
    view.build(f.client);
    document.body.appendChild(f.box);
    var n = windowCount++ % 8;
    var left = window.pageXOffset + Math.max(0, (window.innerWidth - f.box.offsetWidth) / 2) + n * 24;
    var top = window.pageYOffset + Math.max(0, (window.innerHeight - f.box.offsetHeight) / 2) + n * 24;
    f.box.style.left = left + 'px';
    f.box.style.top = top + 'px';
    fitWindow(f.box);
    f.box.style.zIndex = ++topZ;
    f.box.addEventListener('pointerdown', function () { f.box.style.zIndex = ++topZ; }, true);
    dragBy(f.bar, f.box);
  }

  function openDialog(view) {
    var overlay = el('div', 'pel-overlay');
    var f = frame(view, 'pel-dialog', function () { call(M._pel_close, view.h); });
    view.overlay = overlay;
    view.build(f.client);
    overlay.appendChild(f.box);
    dragBy(f.bar, f.box);
  }

  function centre(box) {
    box.style.left = Math.max(0, (window.innerWidth - box.offsetWidth) / 2) + 'px';
    box.style.top = Math.max(0, (window.innerHeight - box.offsetHeight) / 2) + 'px';
  }

  // The modal loop: the core waits (its stack set aside) until the form closes.
  function modal(handle, wakeUp) {
    var view = forms[handle];
    if (!view || question || depth > 1) { wakeUp(0); return; }
    question = { view: view, wakeUp: wakeUp, focus: document.activeElement };
    document.body.appendChild(view.overlay);
    centre(view.frame);
    var active = partOf(view.form.s.ac) || view.parts.filter(function (p) {
      return p.e && p.e.tabIndex >= 0 && /INPUT|BUTTON|SELECT|TEXTAREA/.test(p.e.tagName || (p.input && 'INPUT'));
    })[0];
    var target = active && (active.input || (active.radios && active.radios[active.s.ii] && active.radios[active.s.ii].firstChild) || active.e);
    if (target && target.focus) target.focus();
  }

  function finishModal(view) {
    if (!question || question.view !== view) return;
    var q = question;
    question = null;
    if (view.overlay.parentNode) view.overlay.parentNode.removeChild(view.overlay);
    // Not inside the call that closed the form: the core takes up its stack after it.
    queueMicrotask(function () {
      resume(q.wakeUp, view.form.s.mr | 0);
      restoreFocus(q.focus);
    });
  }

  function restoreFocus(e) {
    if (e && e.focus && document.contains(e)) e.focus({ preventScroll: true });
  }

  // ---------------------------------------------------------------- message boxes

  var STANDARD_CAPTIONS = { 0x10: '\uc624\ub958', 0x20: '\ud655\uc778', 0x30: '\uacbd\uace0', 0x40: '\uc815\ubcf4' };
  var ICONS = { 0x10: ['\u00d7', '#c00'], 0x20: ['?', '#2050c0'], 0x30: ['!', '#d09000'], 0x40: ['i', '#2050c0'] };
  var BUTTONS = {
    0: [[ID.ok, '\ud655\uc778']],
    1: [[ID.ok, '\ud655\uc778'], [ID.cancel, '\ucde8\uc18c']],
    3: [[ID.yes, '\uc608'], [ID.no, '\uc544\ub2c8\uc694'], [ID.cancel, '\ucde8\uc18c']],
    4: [[ID.yes, '\uc608'], [ID.no, '\uc544\ub2c8\uc694']]
  };

  // now: answer at once with the default (the core cannot wait here).
  function messageBox(textPtr, textLen, captionPtr, captionLen, flags, wakeUp, now) {
    var buttons = BUTTONS[flags & 0xF] || BUTTONS[0];
    var cancel = buttons.length === 1 ? buttons[0][0] : flags & 1 ? ID.cancel : 0;
    if (now || question || depth > 1) { wakeUp(cancel || ID.cancel); return; }
    var icon = flags & MB.iconMask, caption = utf8(captionPtr, captionLen) || STANDARD_CAPTIONS[icon] || '';
    var overlay = el('div', 'pel-overlay'), box = el('div', 'pel-dialog', overlay);
    box.setAttribute('role', 'alertdialog');
    var bar = el('div', 'pel-title', box);
    text(el('span', '', bar), caption);
    var body = el('div', 'pel-box', box);
    if (ICONS[icon]) {
      var i = el('div', 'pel-icon', body);
      text(i, ICONS[icon][0]);
      i.style.background = ICONS[icon][1];
    }
    text(el('div', 'pel-message', body), utf8(textPtr, textLen));
    var row = el('div', 'pel-buttons', box);
    question = { wakeUp: wakeUp, focus: document.activeElement };
    function answer(result) {
      if (!question || question.wakeUp !== wakeUp) return;
      var q = question;
      question = null;
      overlay.parentNode.removeChild(overlay);
      resume(wakeUp, result);
      restoreFocus(q.focus);
    }
    var first = null;
    buttons.forEach(function (b) {
      var button = el('button', 'pel-btn', row);
      button.type = 'button';
      text(button, b[1]);
      button.addEventListener('click', function () { answer(b[0]); });
      first = first || button;
    });
    box.addEventListener('keydown', function (ev) {
      if (ev.key === 'Escape' && cancel) { ev.preventDefault(); answer(cancel); }
    });
    dragBy(bar, box);
    document.body.appendChild(overlay);
    centre(box);
    first.focus();
  }

  // ---------------------------------------------------------------- file picker

  function openFile(filterPtr, len, wakeUp) {
    if (question || depth > 1) { wakeUp(-1); return; }
    var input = el('input');
    input.type = 'file';
    input.style.display = 'none';
    document.body.appendChild(input);
    var done = false;
    question = { wakeUp: wakeUp, focus: document.activeElement };
    function finish(size) {
      if (done) return;
      done = true;
      window.removeEventListener('focus', onFocus);
      if (input.parentNode) input.parentNode.removeChild(input);
      var q = question;
      question = null;
      resume(wakeUp, size);
      if (q) restoreFocus(q.focus);
    }
    // Browsers without the cancel event: the page gets the focus back with no file.
    function onFocus() {
      setTimeout(function () { if (!input.files || !input.files.length) finish(-1); }, 1000);
    }
    input.addEventListener('cancel', function () { finish(-1); });
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      if (!file) { finish(-1); return; }
      file.arrayBuffer().then(function (buf) {
        picked = { bytes: new Uint8Array(buf), name: file.name };
        finish(picked.bytes.length);
      }, function () { finish(-1); });
    });
    window.addEventListener('focus', onFocus);
    input.click();
  }

  function takeFile(bytesPtr, namePtr, capacity) {
    if (!picked) return 0;
    M.HEAPU8.set(picked.bytes, bytesPtr);
    var name = utf8Encoder.encode(picked.name), n = Math.min(name.length, capacity - 1);
    while (n > 0 && (name[n] & 0xC0) === 0x80) n--;
    M.HEAPU8.set(name.subarray(0, n), namePtr);
    M.HEAPU8[namePtr + n] = 0;
    picked = null;
    return 1;
  }

  // ---------------------------------------------------------------- the control element

  var members = null;
  var EVENT_NAMES = { 1: 'OnActivate', 2: 'OnClick', 3: 'OnCreate', 5: 'OnDblClick', 6: 'OnDestroy', 7: 'OnDeactivate',
    11: 'OnKeyPress', 16: 'OnPaint' };
  var TYPE = { bool: 0, int32: 1, int16: 2, bstr: 3, color: 4, font: 5 };

  function Control(element, handle) {
    this.element = element;
    this.h = handle;
  }

  function hresultError(hr, message) {
    var e = new Error(message || ('HRESULT 0x' + (hr >>> 0).toString(16).toUpperCase()));
    e.number = hr;
    e.hresult = hr >>> 0;
    return e;
  }

  Control.prototype.get = function (member) {
    var hr = call(M._pel_invoke, this.h, member.id, 0, 0, 0, 0, 0);
    var r = M._pel_result() >> 2, type = M.HEAP32[r], value = M.HEAP32[r + 1];
    var str = utf16(M.HEAP32[r + 2], M.HEAP32[r + 3]);
    if (hr < 0) throw hresultError(hr, str);
    if (type === 1) return value !== 0;
    if (type === 4) return str;
    if (type === 5) {
      var f = JSON.parse(str);
      return { Name: f.Name, Size: f.SizeCy / 10000, Bold: f.Bold, Italic: f.Italic, Underline: f.Underline,
        Strikethrough: f.Strikethrough, Charset: f.Charset };
    }
    return value;
  };

  Control.prototype.put = function (member, value) {
    var h = this.h, hr;
    if (member.type === TYPE.font) {
      var f = value || {};
      hr = withUtf16(String(f.Name || ''), function (p, n) {
        return call(M._pel_put_font, h, p, n, +f.Size || 0, f.Bold ? 1 : 0, f.Italic ? 1 : 0, f.Underline ? 1 : 0,
          f.Strikethrough ? 1 : 0, f.Charset | 0);
      });
    } else if (typeof value === 'boolean') {
      hr = call(M._pel_invoke, h, member.id, 1, 1, value ? 1 : 0, 0, 0);
    } else if (typeof value === 'number') {
      hr = call(M._pel_invoke, h, member.id, 1, 3, value | 0, 0, 0);
    } else {
      hr = withUtf16(value == null ? '' : String(value), function (p, n) {
        return call(M._pel_invoke, h, member.id, 1, 4, 0, p, n);
      });
    }
    if (hr < 0) {
      var r = M._pel_result() >> 2;
      throw hresultError(hr, utf16(M.HEAP32[r + 2], M.HEAP32[r + 3]));
    }
  };

  // The element answers to the interface's members by name.
  function defineMembers(element, control) {
    members.members.forEach(function (m) {
      var desc = { configurable: true, enumerable: true };
      if (m.access & 1) desc.get = function () { return control.get(m); };
      if (m.access & 6) desc.set = function (v) { control.put(m, v); };
      Object.defineProperty(element, m.name, desc);
    });
  }

  // <script for="ID" event="OnClick()"> handlers of old pages.
  function scriptHandlers(element) {
    if (!element.id) return;
    var scripts = document.querySelectorAll('script[for][event]');
    for (var i = 0; i < scripts.length; i++) {
      var s = scripts[i];
      if (s.getAttribute('for') !== element.id) continue;
      var lang = (s.getAttribute('language') || s.getAttribute('type') || 'javascript').toLowerCase();
      if (!/javascript|jscript|ecmascript/.test(lang)) continue;
      var m = /^\s*([A-Za-z_]\w*)\s*(?:\(([^)]*)\))?\s*$/.exec(s.getAttribute('event'));
      if (!m) continue;
      var params = (m[2] || '').split(',').map(function (p) { return p.trim(); }).filter(Boolean);
      var fn;
      try {
        fn = Function.apply(null, params.concat([s.text]));
      } catch (e) {
        continue;
      }
      element.addEventListener(m[1], (function (f, n) {
        return function (ev) {
          var args = n ? [ev.detail && ev.detail.Key] : [];
          f.apply(element, args);
        };
      })(fn, params.length));
    }
  }

  function event(control, dispId, keyPtr) {
    var c = controls[control];
    if (!c) return;
    var name = EVENT_NAMES[dispId];
    if (!name) return;
    var detail = keyPtr ? { Key: M.HEAP32[keyPtr >> 2] } : {};
    c.element.dispatchEvent(new CustomEvent(name, { detail: detail }));
    if (keyPtr) M.HEAP32[keyPtr >> 2] = detail.Key | 0;
  }

  function isControlObject(node) {
    if (!node || node.nodeType !== 1 || node.tagName !== 'OBJECT') return false;
    var id = (node.getAttribute('classid') || '').toLowerCase().replace(/[\s{}]/g, '');
    if (id.indexOf('clsid:') === 0) id = id.slice(6);
    return id === CLSID;
  }

  function size(value, fallback) {
    var n = parseInt(value, 10);
    return n > 0 && n < 10000 ? n : fallback;
  }

  // An OBJECT of the snippet becomes a live control with its id, size and params.
  function upgrade(obj) {
    if (upgraded.has(obj) || !isControlObject(obj)) return null;
    upgraded.add(obj);
    var params = {};
    for (var child = obj.firstElementChild; child; child = child.nextElementSibling) {
      if (child.tagName !== 'PARAM') continue;
      var name = (child.getAttribute('name') || '').toLowerCase();
      if (!(name in params)) params[name] = child.getAttribute('value') || '';
    }
    var w = size(obj.getAttribute('width'), 474), h = size(obj.getAttribute('height'), 350);
    installStyle();
    var root = el('div', 'pel-root');
    if (obj.id) root.id = obj.id;
    if (obj.className) root.className += ' ' + obj.className;
    var style = obj.getAttribute('style');
    if (style) root.setAttribute('style', style);
    obj.parentNode.replaceChild(root, obj);
    // An empty element measures nothing unless the page gave it a size of
    // its own: that size wins over the snippet's, and the surface is laid out
    // at it. Otherwise the snippet's size is scaled down to fit the width.
    var own = ownSize(root), fitting = { w: w, h: h, ownW: own.w > 0, ownH: own.h > 0, scale: 1, cw: 0, ch: 0 };
    // Measured while the element is still empty: the first fit then lays
    // out nothing, and the surface is laid out once, for the first paint.
    if (!fitting.ownW && !fitting.ownH) fitting.room = roomFor(root);
    if (!fitting.ownW) root.style.width = w + 'px';
    if (!fitting.ownH) root.style.height = h + 'px';
    var cw = own.w > 0 ? own.w : w, ch = own.h > 0 ? own.h : h;
    var stage = el('div', 'pel-stage', root);
    stage.style.width = cw + 'px';
    stage.style.height = ch + 'px';
    // One tab stop for the whole control; the keys step through the game.
    root.tabIndex = 0;
    root.setAttribute('role', 'application');
    root.setAttribute('aria-roledescription', ROOT_ROLE);
    root.setAttribute('aria-keyshortcuts', 'ArrowLeft ArrowRight Home End P');
    creating = stage;
    var handle;
    try {
      handle = call(M._pel_control_new, cw, ch);
    } finally {
      creating = null;
    }
    var control = new Control(root, handle);
    controls[handle] = control;
    control.stage = stage;
    control.fitting = fitting;
    fitting.cw = cw;
    fitting.ch = ch;
    root.pelmoratControl = control;
    speech(control);
    fit(control);
    watchSize(control);
    defineMembers(root, control);
    scriptHandlers(root);
    ['data', 'info', 'text'].forEach(function (n) {
      if (!(n in params)) return;
      withUtf8(n, function (np) {
        withUtf16(params[n], function (vp, vn) { M._pel_param(np, vp, vn); });
      });
    });
    stats.created = stats.created || performance.now();
    call(M._pel_control_restore, handle);
    stats.restored = stats.restored || performance.now();
    if (M._pel_control_edits(handle)) loadExtra();
    // The move a page opens on is no news.
    control.words = words(control, 0);
    labelBoard(control);
    wireSurface(control);
    return root;
  }

  function wireSurface(control) {
    var root = control.element, h = control.h, active = false;
    root.addEventListener('keydown', function (ev) { controlKey(control, ev); });
    root.addEventListener('focusin', function () {
      if (!active) { active = true; call(M._pel_surface, h, 0, 0); }
    });
    root.addEventListener('focusout', function (ev) {
      if (active && !root.contains(ev.relatedTarget)) { active = false; call(M._pel_surface, h, 1, 0); }
    });
    root.addEventListener('click', function () { if (!question) call(M._pel_surface, h, 2, 0); });
    root.addEventListener('dblclick', function () { if (!question) call(M._pel_surface, h, 3, 0); });
    root.addEventListener('keypress', function (ev) {
      if (ev.key.length === 1 && ev.key.charCodeAt(0) < 0x10000) call(M._pel_surface, h, 4, ev.key.charCodeAt(0));
    });
  }

  // ---------------------------------------------------------------- fitting the page

  var ROOT_ROLE = '\ubc14\ub451 \uae30\ubcf4';            // 바둑 기보
  var BOARD_NAME = '\ubc14\ub451\ud310';                   // 바둑판
  var LIST_NAME = '\ubaa9\ub85d';                           // 목록
  var READ_POSITION = '\ub3cc \uc704\uce58 \uc77d\uae30';   // 돌 위치 읽기
  var resizeObserver = null, refitQueued = false, pageRatio = 0, ratioQueue = {};

  function contentBox(e) {
    var cs = getComputedStyle(e);
    return {
      w: Math.max(0, e.clientWidth - (parseFloat(cs.paddingLeft) || 0) - (parseFloat(cs.paddingRight) || 0)),
      h: Math.max(0, e.clientHeight - (parseFloat(cs.paddingTop) || 0) - (parseFloat(cs.paddingBottom) || 0))
    };
  }

  function ownSize(e) { return contentBox(e); }

  // The block the element's line lies in: inline parents have no width of their own.
  function blockParent(e) {
    var p = e.parentElement;
    while (p && p !== document.body && /^(inline|contents)/.test(getComputedStyle(p).display)) p = p.parentElement;
    return p;
  }

  function roomFor(e) {
    var viewport = document.documentElement.clientWidth || window.innerWidth, p = blockParent(e);
    var inner = p ? contentBox(p).w : 0;
    return inner > 0 ? Math.min(inner, viewport) : viewport;
  }

  // The snippet's surface scaled down to the room there is, never up past
  // its size; a page's own size laid out as it is. Boards follow the scale.
  function fit(control) {
    var f = control.fitting, root = control.element;
    if (!f || !document.contains(root)) return;
    var scale = 1, w = f.w, h = f.h;
    if (f.ownW || f.ownH) {
      var box = contentBox(root);
      if (f.ownW && box.w >= 1) w = Math.round(box.w);
      if (f.ownH && box.h >= 1) h = Math.round(box.h);
    } else {
      var room = f.room || roomFor(root);
      f.room = 0;
      if (room > 0 && room < f.w) scale = room / f.w;
      root.style.width = f.w * scale + 'px';
      root.style.height = f.h * scale + 'px';
    }
    control.stage.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
    if (w !== f.cw || h !== f.ch) {
      f.cw = w;
      f.ch = h;
      control.stage.style.width = w + 'px';
      control.stage.style.height = h + 'px';
      call(M._pel_control_resize, control.h, w, h);
    }
    if (scale !== f.scale) {
      f.scale = scale;
      Object.keys(parts).forEach(function (k) {
        var p = parts[k];
        // Before the first paint when the control is new.
        if (p.ctx && root.contains(p.e)) depth ? queueRatio(p) : applyRatio(p);
      });
    }
  }

  function refitSoon() {
    if (refitQueued) return;
    refitQueued = true;
    requestAnimationFrame(function () {
      refitQueued = false;
      if (!M) return;
      // A page zoomed in the browser changes the device pixel ratio.
      var ratio = Math.round((window.devicePixelRatio || 1) * 100);
      if (ratio !== pageRatio) {
        pageRatio = ratio;
        M._pel_set_ratio(ratio);
        Object.keys(parts).forEach(function (k) { if (parts[k].ctx) queueRatio(parts[k]); });
      }
      Object.keys(controls).forEach(function (h) { fit(controls[h]); });
      var windows = document.querySelectorAll('.pel-window');
      for (var i = 0; i < windows.length; i++) fitWindow(windows[i]);
    });
  }

  // A replay window wider than the screen is scaled down to it, like a control.
  function fitWindow(box) {
    var room = (document.documentElement.clientWidth || window.innerWidth) - 8, w = box.offsetWidth;
    var scale = w > room && room > 0 ? room / w : 1;
    if (scale === (box.pelScale || 1)) return;
    box.pelScale = scale;
    box.style.transformOrigin = '0 0';
    box.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
    if (scale < 1) box.style.left = (window.pageXOffset + 4) + 'px';
    var boards = box.querySelectorAll('.pel-board');
    Object.keys(parts).forEach(function (k) {
      for (var i = 0; i < boards.length; i++) if (parts[k].e === boards[i]) depth ? queueRatio(parts[k]) : applyRatio(parts[k]);
    });
  }

  function watchSize(control) {
    if (!resizeObserver && window.ResizeObserver) resizeObserver = new ResizeObserver(refitSoon);
    if (!resizeObserver) return;
    resizeObserver.observe(control.element);
    var p = blockParent(control.element);
    if (p) resizeObserver.observe(p);
  }
  window.addEventListener('resize', refitSoon);
  window.addEventListener('orientationchange', refitSoon);

  // A board's pixels per CSS pixel of the page, in hundredths: the device's
  // ratio times the scale of the control it is in.
  function boardRatio(p) {
    var box = p.e && p.e.closest ? p.e.closest('.pel-root,.pel-window') : null, c = box && box.pelmoratControl;
    var scale = c && c.fitting ? c.fitting.scale : box && box.pelScale ? box.pelScale : 1;
    var r = Math.round((window.devicePixelRatio || 1) * scale * 100);
    return Math.max(50, Math.min(400, r));
  }

  function wantedPixels(p, r) { return [Math.floor((p.s.w * r + 50) / 100), Math.floor((p.s.h * r + 50) / 100)]; }

  // Not inside the call that sent the pixels: the core is asked after it.
  function queueRatio(p) {
    if (ratioQueue[p.h]) return;
    ratioQueue[p.h] = true;
    queueMicrotask(function () {
      delete ratioQueue[p.h];
      applyRatio(p);
    });
  }

  function applyRatio(p) {
    if (parts[p.h] !== p || !p.e) return;
    var r = boardRatio(p), want = wantedPixels(p, r);
    if (p.pw === want[0] && p.ph === want[1]) return;
    call(M._pel_board_ratio, p.h, r);
  }

  // ---------------------------------------------------------------- words for readers

  // The live region tells each move shown; the hidden button (and the key P)
  // lists the stones. Both words come from the core.
  function speech(control) {
    var root = control.element;
    var live = el('div', 'pel-hidden', root);
    live.setAttribute('role', 'status');
    live.setAttribute('aria-live', 'polite');
    live.setAttribute('aria-atomic', 'true');
    control.live = live;
    var button = el('button', 'pel-hidden pel-read', root);
    button.type = 'button';
    button.tabIndex = -1;
    text(button, READ_POSITION);
    button.addEventListener('click', function () { readPosition(control); });
    Object.keys(forms).forEach(function (k) {
      var v = forms[k];
      if (v.role === 3 && v.parentForm === control.h) control.editor = v;
    });
    control.board = control.editor ? control.editor.parts.filter(function (p) { return p.ctx; })[0] : null;
  }

  // what: 0 the move on show, 1 the stones on the board.
  function words(control, what) {
    var b = control.board;
    return b && parts[b.h] === b ? cString(M._pel_board_words(b.h, what)) : '';
  }

  function labelBoard(control) {
    if (control.board && control.board.e) control.board.e.setAttribute('aria-label', BOARD_NAME + ', ' + control.words);
  }

  function readPosition(control) {
    // The same text twice is still news when asked for.
    control.live.textContent = '';
    control.live.textContent = words(control, 1);
  }

  var wordsQueued = false;

  // After the user's input (or a timer) settles, each control whose move
  // changed says the new one.
  function afterInput() {
    if (wordsQueued || !M) return;
    wordsQueued = true;
    queueMicrotask(function () {
      wordsQueued = false;
      Object.keys(controls).forEach(function (h) {
        var c = controls[h];
        if (!c.live || c.words === undefined) return;
        var t = words(c, 0);
        if (t === c.words) return;
        c.words = t;
        c.live.textContent = t;
        labelBoard(c);
      });
    });
  }

  function controlKey(control, ev) {
    if (ev.defaultPrevented || ev.isComposing || question) return;
    var target = ev.target;
    if (/^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName)) return;
    // On the control itself the form's shortcuts come first, as on its parts;
    // plain keys there are the control's own.
    if (target === control.element && control.editor && (ev.ctrlKey || ev.altKey || ev.metaKey)) {
      control.editor.key(ev);
      if (ev.defaultPrevented) return;
    }
    if (ev.ctrlKey || ev.altKey || ev.metaKey || ev.shiftKey) return;
    if (ev.code === 'KeyP') {
      readPosition(control);
      ev.preventDefault();
      return;
    }
    var key = { ArrowLeft: 37, ArrowRight: 39, Home: 36, End: 35 }[ev.key];
    if (key && call(M._pel_nav_key, control.h, key)) ev.preventDefault();
  }

  function formOpen(handle, role, json, len) {
    var msg = JSON.parse(utf8(json, len));
    var view = new FormView(handle, role, msg.parentForm, msg.parts);
    forms[handle] = view;
    if (role === 0) {
      installStyle();
      view.build(creating);
    } else if (role === 3) {
      var parent = forms[msg.parentForm];
      var root = el('div', 'pel-p pel-form');
      view.build(root);
      parent.form.e.appendChild(root);
    } else if (role === 1) {
      installStyle();
      openWindow(view);
    } else {
      installStyle();
      openDialog(view);
    }
  }

  function formClose(handle) {
    var view = forms[handle];
    if (!view) return;
    delete forms[handle];
    if (question && question.view === view) finishModal(view);
    view.remove();
  }

  function model(handle, json, len) {
    var p = parts[handle];
    if (p) p.update(JSON.parse(utf8(json, len)));
  }

  var paintsQueued = {};

  // A board asked for a paint: soon, not inside the call that asked.
  function invalidate(h) {
    if (paintsQueued[h]) return;
    paintsQueued[h] = true;
    queueMicrotask(function () {
      delete paintsQueued[h];
      call(M._pel_board_paint, h);
      if (!stats.firstPaint) stats.firstPaint = performance.now();
      // The editor's board is what the surface paints: OnPaint for the page.
      var p = parts[h], control = p && controls[p.view.parentForm];
      if (control) call(M._pel_surface, control.h, 5, 0);
    });
  }

  function pixels(h, ptr, width, height, x, y, w, hgt) {
    var p = parts[h];
    if (!p || !p.ctx) return;
    var canvas = p.e;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    var image = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, ptr, width * height * 4), width, height);
    p.ctx.putImageData(image, 0, 0, x, y, w, hgt);
    p.pw = width;
    p.ph = height;
    // The core sized the board by the page's ratio: a scaled board wants its own.
    var want = wantedPixels(p, boardRatio(p));
    if (p.s.w > 0 && (want[0] !== width || want[1] !== height)) queueRatio(p);
    if (!stats.firstPixels) stats.firstPixels = performance.now();
  }

  function cursor(h, shape) {
    var p = parts[h];
    if (p) p.shape = shape;
    if (p && p.e) p.e.style.cursor = ['default', 'pointer', 'crosshair'][shape] || 'default';
  }

  var host = {
    formOpen: formOpen, formClose: formClose, model: model, pixels: pixels, invalidate: invalidate, cursor: cursor,
    messageBox: messageBox, modal: modal, openFile: openFile, takeFile: takeFile, event: event, sound: sound,
    timer: timer, fontMetrics: fontMetrics, glyphs: glyphs, canWait: canWait, wait: wait
  };

  // ---------------------------------------------------------------- the page

  function upgradeAll(rootNode) {
    var list = rootNode.getElementsByTagName ? rootNode.getElementsByTagName('object') : [];
    var found = [];
    if (isControlObject(rootNode)) found.push(rootNode);
    for (var i = 0; i < list.length; i++) if (isControlObject(list[i])) found.push(list[i]);
    if (!found.length) return;
    ready().then(function () {
      found.forEach(function (o) { if (o.parentNode) upgrade(o); });
    });
  }

  function watch() {
    upgradeAll(document);
    new MutationObserver(function (records) {
      records.forEach(function (r) {
        // The controls' own elements change all the time; they hold no snippet.
        if (r.target.closest && r.target.closest('.pel-root,.pel-window,.pel-overlay,.pel-list')) return;
        for (var i = 0; i < r.addedNodes.length; i++) upgradeAll(r.addedNodes[i]);
        for (var j = 0; j < r.removedNodes.length; j++) released(r.removedNodes[j]);
      });
    }).observe(document.documentElement, { childList: true, subtree: true });
  }

  // A control taken out of the page (and not put back at once) is freed.
  function released(node) {
    if (upgraded.has(node) || node.nodeType !== 1) return;
    Object.keys(controls).forEach(function (h) {
      var c = controls[h];
      if (c.element !== node && !node.contains(c.element)) return;
      setTimeout(function () {
        if (document.contains(c.element) || !controls[h]) return;
        call(M._pel_control_free, c.h);
        delete controls[h];
      }, 0);
    });
  }

  var api = {
    version: '1.1.0.9',
    ready: ready,
    upgrade: function (obj) { return ready().then(function () { return upgrade(obj); }); },
    // For tests and measurements.
    stats: stats,
    // How a question waits: 'jspi' (the engine) or 'asyncify' (pelmorat-async.js).
    waiting: JSPI ? 'jspi' : 'asyncify',
    // The code page table as the page filled it.
    codePageTable: function () {
      var at = M._pel_cp949_table() >> 1;
      return Array.prototype.slice.call(M.HEAPU16.subarray(at, at + 126 * 190));
    },
    boardInfo: function (element) {
      var out = [];
      Object.keys(parts).forEach(function (h) {
        var p = parts[h];
        if (p.ctx && (!element || element.contains(p.e))) out.push(JSON.parse(cString(M._pel_board_info(p.h))));
      });
      return out;
    }
  };
  window.PelmoratWeb = api;

  start();
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', watch);
  else watch();
})();
