// Calls into the core and the questions that wait inside them.
//
// Invariant: `depth` counts the calls into the core under way: those on the
// script's stack, plus one while a call taken up after an answer runs on in
// the engine (`resumed`). The core is idle exactly when depth is 0. A
// question (message box, modal form, file picker) starts only in the
// outermost call (depth 1), only when that call can set its stack aside (a
// promising twin with JSPI, any call with Asyncify), and only when no other
// question waits; everywhere else it has its default answer at once. While
// a question waits, the core is idle (depth 0) and `question` is set; the
// answer takes the core's stack up again through resume().

let depth = 0;
let twins = null;        // input function -> its promising twin (JSPI)
let waitable = false;    // a twin runs: a question may wait
let resumed = false;     // a twin runs on after an answer
let gate = null;         // a promise the user's input waits for first, if any
let idle = null;         // runs each time the core becomes idle
let settled = null;      // runs once the call taken up next is over or waits again
let hosting = 0;         // the core's calls of the page under way

// The question waiting for the user, if any.
export let question = null;

export function setTwins(map) { twins = map; }

export function whenIdle(fn) { idle = fn; }

function becameIdle() { if (idle) idle(); }

// fn() gives the promise the user's input waits for first (the rest of the core on its way), or null.
export function gateInput(fn) { gate = fn; }

// Every call into the core goes through here, so the host knows when the
// core is running. Where the engine suspends (JSPI), the user's input
// enters through the promising twin of its function, so that a question
// can wait in it.
export function call(fn, ...args) {
  const twin = !depth && twins && twins.get(fn);
  if (twin) {
    const first = gate && gate();
    if (first) {
      const later = () => { call(fn, ...args); };
      first.then(later, later);
      return undefined;
    }
    enter(twin, args);
    return undefined;
  }
  depth++;
  try {
    return fn(...args);
  } finally {
    depth--;
    if (!depth) becameIdle();
  }
}

// A call the core makes through a placeholder of its own: nested, so a
// question in it has its default answer.
export function nested(fn, args) {
  depth++;
  try {
    return fn(...args);
  } finally {
    depth--;
  }
}

// Runs a promising twin, in which a question may wait.
function enter(twin, args) {
  depth++;
  waitable = true;
  try {
    twin(...args).then(finished, (e) => { finished(); if (window.console) console.error(e); });
  } finally {
    waitable = false;
    depth--;
    if (!depth) becameIdle();
  }
}

// fn() runs once the call taken up next (resume) is over or waits for a question again.
export function whenSettled(fn) { settled = fn; }

function settle() {
  const fn = settled;
  settled = null;
  if (fn) fn();
}

// The page's functions the core calls, counted while they run: a call back
// into the core from one of them has the page's frames on its stack, which
// the engine cannot suspend.
export function hosted(host) {
  const out = {};
  Object.keys(host).forEach((k) => {
    const f = host[k];
    out[k] = function hostCall() {
      hosting++;
      try {
        return f.apply(this, arguments);
      } finally {
        hosting--;
      }
    };
  });
  return out;
}

export function inHost() { return hosting > 0; }

// A twin's call is over; when it ran on after an answer, the core is idle again.
function finished() {
  if (!resumed) return;
  resumed = false;
  waitable = false;
  if (!--depth) becameIdle();
  settle();
}

// A question's promise: the core waits in the engine until wakeUp. When
// the question comes from a call taken up after an answer, the core is
// idle once it waits again.
export function wait(ask) {
  const promise = new Promise(ask);
  if (resumed) {
    resumed = false;
    waitable = false;
    depth--;
    settle();
  }
  return promise;
}

export function canWait() { return !question && depth === 1 && (!twins || waitable); }

// Whether a question now must have its default answer: another waits, or the call is nested.
export function mustAnswerAtOnce() { return !!question || depth > 1; }

// Whether the core is running (what it asks for is then done after the call).
export function inCall() { return depth > 0; }

export function ask(q) { question = q; }

// The question answered: the one that waited.
export function answered() {
  const q = question;
  question = null;
  return q;
}

// The core takes up a question's stack again: inside this call with
// Asyncify, after it (in a microtask) where the engine suspends.
export function resume(wakeUp, value) {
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
