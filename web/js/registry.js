// What the page made for each handle the core gave.

export const controls = {};  // surface handle -> Control (element.js)
export const forms = {};     // form handle -> FormView (forms.js)
export const parts = {};     // component handle -> Part (parts.js)

export function partOf(h) { return h ? parts[h] : null; }
