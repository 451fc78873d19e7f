// Chooses the 187 places of the country list.
//
// The continent of every list position is fixed, so the list is a subsequence
// of all candidate places sorted by their Spanish names that matches the
// continent string digit for digit. A dynamic-programming search finds the one
// with the fewest places taken out of alphabetical order, then the most
// sovereign states, then the most populous places. Candidates are the places
// the sources describe fully (all ten facts) whose density fits the three
// characters of the density field (under 1000 inhabitants per km²).
//
// Usage: node select.mjs  -> writes selection.tsv
import fs from 'node:fs';
import path from 'node:path';
import { compareSpanish } from './lib/collate.mjs';
import { here } from './lib/sources.mjs';
import { loadCandidates, CONTINENT_STRING } from './lib/candidates.mjs';

const pool = loadCandidates().sort((a, b) => compareSpanish(a.name, b.name));
const N = CONTINENT_STRING.length;
const M = pool.length;
const weight = (c) => (c.sovereign ? 100 : 0) + Math.log10(c.population + 1);
const OUT_OF_ORDER = 1e6;

// best[i][j]: least cost of filling positions 0..i-1 from pool entries 0..j-1.
const best = Array.from({ length: N + 1 }, () => new Float64Array(M + 1).fill(Infinity));
const move = Array.from({ length: N + 1 }, () => new Int8Array(M + 1));
best[0].fill(0);
for (let i = 1; i <= N; i++) {
  const want = CONTINENT_STRING[i - 1];
  // Out of order fill: the best unused state of that continent goes here.
  const wild = want === '0' ? Infinity : OUT_OF_ORDER - 100 - 7;
  for (let j = 0; j <= M; j++) {
    let b = best[i - 1][j] + wild, m = 3;
    if (j > 0) {
      if (best[i][j - 1] < b) { b = best[i][j - 1]; m = 1; }
      const c = pool[j - 1];
      if (c.continent === want && best[i - 1][j - 1] - weight(c) < b) {
        b = best[i - 1][j - 1] - weight(c); m = 2;
      }
    }
    best[i][j] = b; move[i][j] = m;
  }
}
const slots = new Array(N);
const used = new Set();
for (let i = N, j = M; i > 0;) {
  const m = move[i][j];
  if (m === 1) j--;
  else if (m === 2) { slots[i - 1] = pool[j - 1]; used.add(pool[j - 1].iso); i--; j--; }
  else { slots[i - 1] = null; i--; }
}
// Fill the out-of-order slots of each continent with its weightiest unused
// places, the one earliest in the alphabet in the earliest slot.
for (const cont of '12345') {
  const free = slots.map((s, i) => (s === null && CONTINENT_STRING[i] === cont ? i : -1)).filter((i) => i >= 0);
  const picks = pool.filter((c) => c.continent === cont && !used.has(c.iso))
    .sort((a, b) => weight(b) - weight(a)).slice(0, free.length)
    .sort((a, b) => compareSpanish(a.name, b.name));
  free.forEach((slot, k) => { slots[slot] = { ...picks[k], outOfOrder: true }; used.add(picks[k].iso); });
}
const lines = ['k\tname_es\tiso\tcontinent\tstatus\tfactbook\tnote'];
slots.forEach((c, i) => lines.push([i + 1, c.name, c.iso, c.continent, c.status, c.factbook, c.outOfOrder ? 'out-of-order' : ''].join('\t')));
fs.writeFileSync(path.join(here, 'selection.tsv'), lines.join('\n') + '\n');
const left = pool.filter((c) => !used.has(c.iso));
console.log(`out of order: ${slots.filter((s) => s.outOfOrder).length}, sovereign: ${slots.filter((s) => s.sovereign).length}`);
console.log('sovereign states left out: ' + left.filter((c) => c.sovereign).map((c) => c.name).join(', '));
