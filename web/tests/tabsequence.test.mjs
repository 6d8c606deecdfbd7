// The order Tab takes through a container's parts, from their descriptions.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { tabSequence } from '../js/tabsequence.js';

// A part per letter; a digit after it is its tab order.
const parts = (spec) => spec.split(' ').filter(Boolean).map((s) =>
  ({ name: s[0], d: s.length > 1 ? { tab: Number(s.slice(1)) } : {} }));
const names = (list) => list.map((p) => p.name).join('');

describe('the tab sequence of siblings', () => {
  // [siblings as described, the order Tab visits them]
  const CASES = [
    ['', ''],
    ['a b c', 'abc'],
    ['a0 b1 c2', 'abc'],
    ['a2 b0 c1', 'bca'],
    // Parts without a tab order hold their places; the others swap among theirs.
    ['x a1 y b0 z', 'xbyaz'],
    ['a3 x y b1 c2', 'bxyca'],
    // Gaps in the numbers only order.
    ['a10 b4 c7', 'bca'],
  ];
  for (const [spec, order] of CASES) {
    it(`visits "${spec}" as ${order || 'nothing'}`, () => {
      const list = parts(spec);
      const seq = tabSequence(list);
      assert.equal(names(seq), order);
      assert.equal(seq.length, list.length, 'each part once');
      assert.deepEqual(new Set(seq), new Set(list));
    });
  }
});
