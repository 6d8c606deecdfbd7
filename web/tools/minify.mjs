// Minifies pelmorat-async.js in place (names inside the script only; the
// page's names and the core's exports stay). pelmorat.js is minified by
// bundle.mjs.
import fs from 'node:fs';
import { minify } from 'terser';

const file = process.argv[2];
const source = fs.readFileSync(file, 'utf8');
const result = await minify(source, {
  compress: { passes: 2 },
  mangle: true,
  // Pure ASCII, as pelmorat.js: pages in any charset load it.
  format: { comments: /^!/, ascii_only: true },
});
fs.writeFileSync(file, result.code);
