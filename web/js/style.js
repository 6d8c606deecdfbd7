// The control's stylesheet (pelmorat.css), added to the page once, with the
// values it shares with the script.

import { kTabHeight } from 'pelmorat:constants';
import CSS from './pelmorat.css';
import { FACES } from './faces.js';

export function installStyle() {
  if (document.getElementById('pelmorat-style')) return;
  const s = document.createElement('style');
  s.id = 'pelmorat-style';
  s.textContent = '.pel-root,.pel-window,.pel-overlay,.pel-list,.pel-fallback{--pel-sans:' + FACES.arial.css + ';--pel-korean:' +
    FACES.korean.css + ';--pel-tab:' + kTabHeight + 'px}' + CSS;
  (document.head || document.documentElement).appendChild(s);
}
