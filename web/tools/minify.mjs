// Minifies the bundled pelmorat.js in place (names inside the script only;
// the page's names and the core's exports stay). The compile hint at its top
// stays: the engine compiles the whole script at once instead of each
// function on its first call, nearly all of which come while a page opens.
import fs from 'node:fs';
import { minify } from 'terser';

const file = process.argv[2];
const source = fs.readFileSync(file, 'utf8');
const result = await minify(source, {
  compress: { passes: 2 },
  mangle: true,
  format: { comments: /^!|Pelmorat web control|^# allFunctionsCalledOnLoad$/ },
});
fs.writeFileSync(file, result.code);
