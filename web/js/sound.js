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

// Signed 16-bit samples, the channels of a frame one after another.
function audioBuffer(ptr, frames, channels, rate) {
  const buf = audio.createBuffer(channels, frames, rate), s = new Int16Array(M.HEAPU8.buffer, ptr, frames * channels);
  for (let c = 0; c < channels; c++) {
    const out = buf.getChannelData(c);
    for (let i = 0; i < frames; i++) out[i] = s[i * channels + c] / 32768;
  }
  return buf;
}

export function sound(ptr, frames, channels, rate) {
  if (!audio || audio.state !== 'running') return;
  try {
    if (!(ptr in buffers)) buffers[ptr] = audioBuffer(ptr, frames, channels, rate);
    if (playing) playing.stop();
    playing = audio.createBufferSource();
    playing.buffer = buffers[ptr];
    playing.connect(audio.destination);
    playing.start();
  } catch (e) { /* silence is no error */ }
}
