// The core's sounds through the page's audio context: the core hands over
// decoded samples, which become an audio buffer the first time each is heard.

import { M } from './memory.js';

let audio = null, playing = null;
const buffers = {};

// Browsers start sound only after a gesture of the user: the first one
// makes the context; until then a stone is put down in silence.
function unlockAudio() {
  if (audio) return;
  try {
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return;
    audio = new Ctx();
    if (audio.state === 'suspended') audio.resume();
  } catch (e) {
    audio = null;
  }
}

export function listenForGesture() {
  document.addEventListener('pointerdown', unlockAudio, true);
  document.addEventListener('keydown', unlockAudio, true);
}

// Signed 16-bit samples, the channels of a frame one after another; the
// same sound always comes at the same address.
export function sound(ptr, frames, channels, rate) {
  if (!audio || audio.state !== 'running') return;
  try {
    let buf = buffers[ptr];
    if (!buf) {
      const s = new Int16Array(M.HEAPU8.buffer, ptr, frames * channels);
      buf = buffers[ptr] = audio.createBuffer(channels, frames, rate);
      for (let c = 0; c < channels; c++) {
        const out = buf.getChannelData(c);
        for (let i = 0; i < frames; i++) out[i] = s[i * channels + c] / 32768;
      }
    }
    if (playing) playing.stop();
    playing = audio.createBufferSource();
    playing.buffer = buf;
    playing.connect(audio.destination);
    playing.start();
  } catch (e) { /* silence is no error */ }
}
