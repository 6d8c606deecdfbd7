// The page's side of the core's platform: each function hands over to the
// host object the page's script gave the module (Module['host']). The three
// questions wait for the user: the core's stack is set aside (by the engine
// through suspending imports, or by Asyncify where the engine cannot) and
// taken up again with the answer.
mergeInto(LibraryManager.library, {
  pel_js_form_open: function (form, role, json, len) { Module['host']['formOpen'](form, role, json, len); },
  pel_js_model: function (handle, json, len) { Module['host']['model'](handle, json, len); },
  pel_js_form_close: function (form) { Module['host']['formClose'](form); },
  pel_js_board_pixels: function (h, rgba, width, height, x, y, w, hgt) {
    Module['host']['pixels'](h, rgba, width, height, x, y, w, hgt);
  },
  pel_js_board_invalidate: function (h) { Module['host']['invalidate'](h); },
  pel_js_board_cursor: function (h, shape) { Module['host']['cursor'](h, shape); },
  // Whether the call under way may wait for the user's answer.
  pel_js_can_wait: function () { return Module['host']['canWait']() ? 1 : 0; },
#if ASYNCIFY
  pel_js_message_box_wait: function (json, len) {
    return Asyncify.handleSleep(function (wakeUp) { Module['host']['messageBox'](json, len, wakeUp); });
  },
  pel_js_modal_wait: function (form) {
    return Asyncify.handleSleep(function (wakeUp) { Module['host']['modal'](form, wakeUp); });
  },
  pel_js_open_file_wait: function (filter, len) {
    return Asyncify.handleSleep(function (wakeUp) { Module['host']['openFile'](filter, len, wakeUp); });
  },
#else
  // Promises: the page wraps these three as suspending imports, so the
  // core's stack waits in the engine until the answer comes.
  // Marked for the page, which finds its imports by this mark (their names are minified).
  pel_js_message_box_wait__postset: '_pel_js_message_box_wait.waits = 1;',
  pel_js_modal_wait__postset: '_pel_js_modal_wait.waits = 1;',
  pel_js_open_file_wait__postset: '_pel_js_open_file_wait.waits = 1;',
  pel_js_message_box_wait: function (json, len) {
    return Module['host']['wait'](function (wakeUp) { Module['host']['messageBox'](json, len, wakeUp); });
  },
  pel_js_modal_wait: function (form) {
    return Module['host']['wait'](function (wakeUp) { Module['host']['modal'](form, wakeUp); });
  },
  pel_js_open_file_wait: function (filter, len) {
    return Module['host']['wait'](function (wakeUp) { Module['host']['openFile'](filter, len, wakeUp); });
  },
#endif
  pel_js_take_file: function (bytes, name, capacity) { return Module['host']['takeFile'](bytes, name, capacity); },
  pel_js_event: function (control, dispId, key) { Module['host']['event'](control, dispId, key); },
  pel_js_sound: function (samples, frames, channels, rate) { Module['host']['sound'](samples, frames, channels, rate); },
  // Other charsets (an SGF file's CA) through the browser's own decoder: the
  // text as UTF-8 into out when it fits, and the bytes it takes; -1 for a
  // label the browser does not know.
  pel_js_decode_text: function (label, labelLen, bytes, len, out, capacity) {
    var decoder;
    try {
      decoder = new TextDecoder(new TextDecoder().decode(HEAPU8.slice(label, label + labelLen)));
    } catch (e) {
      return -1;
    }
    var utf8 = new TextEncoder().encode(decoder.decode(HEAPU8.subarray(bytes, bytes + len)));
    if (utf8.length <= capacity) HEAPU8.set(utf8, out);
    return utf8.length;
  },
  pel_js_timer: function (id, interval, enabled) { Module['host']['timer'](id, interval, enabled); },
  pel_js_font_metrics: function (korean, height, width, metrics) {
    Module['host']['fontMetrics'](korean, height, width, metrics);
  },
  pel_js_glyphs: function (korean, height, width, codes, count, info, coverage, capacity) {
    return Module['host']['glyphs'](korean, height, width, codes, count, info, coverage, capacity);
  },
});
