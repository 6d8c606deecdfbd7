// Small helpers for the page's elements.

export function el(tag, cls, parent) {
  const e = document.createElement(tag);
  if (cls) e.className = cls;
  if (parent) parent.appendChild(e);
  return e;
}

// Texts from the core are always text, never markup.
export function text(e, t) { e.textContent = t == null ? '' : t; }

export function remove(e) { if (e && e.parentNode) e.parentNode.removeChild(e); }

// Runs fn once e is first on the screen (after the first paint where
// there is no IntersectionObserver).
export function whenShown(e, fn) {
  if (!window.IntersectionObserver) { setTimeout(fn, 0); return; }
  const seen = new IntersectionObserver((entries) => {
    if (!entries.some((x) => x.isIntersecting)) return;
    seen.disconnect();
    fn();
  });
  seen.observe(e);
}

// An OBJECT's params by their names in lower case (the first of each name).
export function paramsOf(obj) {
  const params = {};
  for (let child = obj.firstElementChild; child; child = child.nextElementSibling) {
    if (child.tagName !== 'PARAM') continue;
    const name = (child.getAttribute('name') || '').toLowerCase();
    if (!(name in params)) params[name] = child.getAttribute('value') || '';
  }
  return params;
}

export function restoreFocus(e) {
  if (e && e.focus && document.contains(e)) e.focus({ preventScroll: true });
}
