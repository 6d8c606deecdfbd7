// The core's sounds (WAVE files) through the page's audio context.

import { M } from './memory.js';

let audio = null, playing = null;
const sounds = {};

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

// 8- or 16-bit PCM of a WAVE file into an audio buffer.
function waveBuffer(bytes) {
  const v = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let pos = 12, fmt = null;
  while (pos + 8 <= bytes.length) {
    const id = String.fromCharCode(bytes[pos], bytes[pos + 1], bytes[pos + 2], bytes[pos + 3]);
    const size = v.getUint32(pos + 4, true);
    if (id === 'fmt ') {
      fmt = { channels: v.getUint16(pos + 10, true), rate: v.getUint32(pos + 12, true), bits: v.getUint16(pos + 22, true) };
    } else if (id === 'data' && fmt && (fmt.bits === 8 || fmt.bits === 16)) {
      const step = fmt.bits / 8 * fmt.channels, frames = Math.floor(Math.min(size, bytes.length - pos - 8) / step);
      if (frames <= 0) return null;
      const buf = audio.createBuffer(1, frames, fmt.rate), ch = buf.getChannelData(0);
      for (let i = 0, at = pos + 8; i < frames; i++, at += step) {
        ch[i] = fmt.bits === 8 ? (bytes[at] - 128) / 128 : v.getInt16(at, true) / 32768;
      }
      return buf;
    }
    pos += 8 + size + (size & 1);
  }
  return null;
}

export function sound(ptr, len) {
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
