// Bundles the page's script (the modules of web/js) into the one
// pelmorat.js a page adds, minified:
//
//   node bundle.mjs CONSTANTS_JS CORE_JS BLANK_JPG OUT_JS SPLIT_JS
//
// Four modules come from the build rather than from web/js:
// "pelmorat:constants" (CONSTANTS_JS, the core's constants the script speaks
// in, written by PageConstants.cpp), "pelmorat:core" (CORE_JS, Emscripten's
// module factory), "pelmorat:split" (SPLIT_JS, the signatures of the split
// core's placeholders, written by bundle.py) and "pelmorat:blank" (the
// ornament's JPEG as base64). A
// stylesheet imported from web/js becomes its text. Everything ends up in
// one function's scope, so the minifier shortens every name inside it; the
// page's names (window.PelmoratWeb, the core's exports) stay.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { rollup } from '@rollup/wasm-node';
import { minify } from 'terser';

const ENTRY = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../js/main.js');
const VIRTUAL = '\0pelmorat:';

// Comments and the spaces a stylesheet's syntax does not need.
export function minifyCss(css) {
  return css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ').replace(/\s*([{};,>])\s*/g, '$1')
    .replace(/:\s+/g, ':').replace(/;}/g, '}').trim();
}

// The build's own modules: `sources` maps each name after "pelmorat:" to its code.
function buildModules(sources) {
  return {
    name: 'pelmorat-build-modules',
    resolveId(id) {
      if (!id.startsWith('pelmorat:')) return null;
      if (!(id.slice(9) in sources)) this.error(`no module ${id} in this build`);
      return VIRTUAL + id.slice(9);
    },
    load(id) {
      if (id.startsWith(VIRTUAL)) return sources[id.slice(VIRTUAL.length)];
      if (id.endsWith('.css')) return `export default ${JSON.stringify(minifyCss(fs.readFileSync(id, 'utf8')))};`;
      return null;
    },
  };
}

// The minified script. constants, split: the generated modules' code; core:
// the factory's script (defines PelmoratCore); blank: the JPEG's base64.
export async function pageScript({ constants, core, blank, split }) {
  const bundle = await rollup({
    input: ENTRY,
    plugins: [buildModules({
      constants,
      split,
      core: `${core}\nexport default PelmoratCore;\n`,
      blank: `export default ${JSON.stringify(blank)};`,
    })],
    onwarn(warning) { throw new Error(`bundling the page's script: ${warning.message}`); },
  });
  const { output } = await bundle.generate({
    format: 'iife',
    // The engine compiles the whole script at once instead of each function
    // on its first call, nearly all of which come while a page opens.
    banner: '//# allFunctionsCalledOnLoad\n/* Pelmorat web control: every <OBJECT classid="clsid:' +
      /CLSID = '([^']*)'/.exec(constants)[1] + '"> on the page becomes a live control\n' +
      ' * (the core in WebAssembly, its forms as DOM elements, its board on a canvas). Plain script: add it to the page. */',
  });
  await bundle.close();
  const result = await minify(output[0].code, {
    ecma: 2020,
    compress: { passes: 2 },
    mangle: true,
    // Pure ASCII: a page in any charset (EUC-KR on many old ones) decodes
    // the script in its own, and every text outside ASCII would come garbled.
    format: { comments: /Pelmorat web control|^# allFunctionsCalledOnLoad$/, ascii_only: true },
  });
  return result.code;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [constants, core, blank, out, split] = process.argv.slice(2);
  if (!split) {
    console.error('usage: node bundle.mjs CONSTANTS_JS CORE_JS BLANK_JPG OUT_JS SPLIT_JS');
    process.exit(2);
  }
  fs.writeFileSync(out, await pageScript({
    constants: fs.readFileSync(constants, 'utf8'),
    core: fs.readFileSync(core, 'utf8'),
    blank: fs.readFileSync(blank).toString('base64'),
    split: fs.readFileSync(split, 'utf8'),
  }));
}
