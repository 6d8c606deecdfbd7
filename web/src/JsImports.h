#pragma once
// What the page's script does for the core: the functions of
// library_pelmorat.js. Texts cross as UTF-8 (pointer and length); the core
// converts from and to code page 949 on its side of the boundary.

#include <cstdint>

extern "C" {

// A form's description and state as JSON; role: 0 the control's surface,
// 1 a window of its own, 2 a modal dialog.
void pel_js_form_open(int32_t form, int32_t role, const char* json, int32_t len);
// The state of one component (JSON) after its model changed.
void pel_js_model(int32_t handle, const char* json, int32_t len);
void pel_js_form_close(int32_t form);

// Board windows: show rgba[y * width + x] inside the rectangle x, y, w, h.
void pel_js_board_pixels(int32_t handle, const uint8_t* rgba, int32_t width, int32_t height, int32_t x, int32_t y,
                         int32_t w, int32_t h);
void pel_js_board_invalidate(int32_t handle);
void pel_js_board_cursor(int32_t handle, int32_t shape);

// Questions for the user. The _wait forms return with the answer (the
// stack waits meanwhile) and may be called only when pel_js_can_wait says so.
int32_t pel_js_can_wait();
// The box as JSON: caption, text, icon, buttons (result, caption) left to
// right with the first the default, the Escape answer (0: none) and the
// answer when no one can answer.
int32_t pel_js_message_box_wait(const char* json, int32_t len);
int32_t pel_js_modal_wait(int32_t form);
// Opens the browser's file picker: the chosen file's size, or -1 when none.
int32_t pel_js_open_file_wait(const char* filter, int32_t len);
// The picked file: its bytes into `bytes` (its size) and its name (UTF-8) into `name`.
int32_t pel_js_take_file(uint8_t* bytes, char* name, int32_t nameCapacity);

// An ITavolinEvents event of a control; key points at OnKeyPress's key, else null.
void pel_js_event(int32_t control, int32_t dispId, int32_t* key);

// Signed 16-bit samples, `channels` to a frame; the same sound always comes
// at the same address.
void pel_js_sound(const int16_t* samples, int32_t frames, int32_t channels, int32_t rate);

// Text of another charset (label as the page's TextDecoder takes it) as
// UTF-8 into out when it fits `capacity`: returns the bytes it takes, or -1
// when the browser knows no such charset.
int32_t pel_js_decode_text(const char* label, int32_t labelLen, const char* bytes, int32_t len, char* out,
                           int32_t capacity);
void pel_js_timer(int32_t id, int32_t interval, int32_t enabled);

// Fonts through the browser's canvas: metrics = ascent, descent, average width.
// korean: the Korean face, else the Latin one (DrawsWithKoreanFace).
void pel_js_font_metrics(int32_t korean, int32_t height, int32_t width, int32_t* metrics);
// Glyphs of `count` code points drawn in one pass: info = left, top, width,
// height, advance of each; their coverage bytes one after another when they
// fit `capacity`. Returns the bytes the coverage takes (the caller retries
// with room when that is more than it gave).
int32_t pel_js_glyphs(int32_t korean, int32_t height, int32_t width, const int32_t* codes, int32_t count,
                      int32_t* info, uint8_t* coverage, int32_t capacity);
}
