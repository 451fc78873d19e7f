// Chooses the 187 places of the country list and their numbers.
//
// Every list position has a fixed continent (46 America, 53 Africa, 42 Asia,
// 30 Europe, 15 Oceania, number 87 none). Each continent takes its member
// states of the United Nations first, the most populous ones when there are
// more states than places; a continent with places to spare fills them with
// its most populous territories that have a profile in the Factbook and a
// flag of their own. Number 87 is the one place of no continent, never
// played. Population is the Factbook's figure.
//
// The screens sort the lists by name, so numbers need not be alphabetical;
// they still follow the alphabet as far as the continent string allows (a
// dynamic-programming search for the fewest places out of order).
//
// Usage: node select.mjs  -> writes selection.tsv
import fs from 'node:fs';
import path from 'node:path';
import { compareSpanish } from './lib/collate.mjs';
import * as S from './lib/sources.mjs';
import { readTsv, CONTINENT_STRING } from './lib/tables.mjs';
import { loadExtract, gecCode, count } from './lib/factbook.mjs';

const REGION = { Asia: '1', Europe: '2', Africa: '3', Americas: '4', Oceania: '5' };
const CONTINENT = { CY: '1' };  // Cyprus counts with Asia in this game
const NO_CONTINENT = 'HM';
// Territories that fly the flag of their state, so a flag question could not
// tell them apart.
const NO_FLAG_OF_ITS_OWN = new Set(['MF', 'BL', 'SJ', 'UM', 'BV', 'HM', 'YT', 'RE', 'GP', 'MQ', 'GF', 'BQ', 'TF', 'CC', 'CX', 'NF', 'TK']);

const wc = S.loadWorldCountries();
const fb = loadExtract();
const names = new Map();
for (const r of readTsv(path.join(S.here, 'names.tsv'))) names.set(r.iso, r.name_es);
for (const r of readTsv(path.join(S.here, 'country-selection.tsv'))) if (!names.has(r.iso)) names.set(r.iso, r.name_es);

const all = [];
for (const [iso, c] of wc) {
  const continent = iso === NO_CONTINENT ? '0' : (CONTINENT[iso] ?? REGION[c.region]);
  if (!continent) continue;
  const code = gecCode(iso, c, fb);
  all.push({
    iso, continent, factbook: code ?? '-',
    name: names.get(iso) ?? c.translations.spa.common,
    sovereign: c.unMember === true && iso !== 'VA',
    population: code ? count(fb.get(code).population) ?? 0 : 0,
    ownFlag: !NO_FLAG_OF_ITS_OWN.has(iso),
  });
}
const byPopulation = (a, b) => b.population - a.population;
const chosen = [];
const report = [];
for (const cont of '12345') {
  const slots = [...CONTINENT_STRING].filter((d) => d === cont).length;
  const states = all.filter((p) => p.continent === cont && p.sovereign).sort(byPopulation);
  const territories = all.filter((p) => p.continent === cont && !p.sovereign && p.factbook !== '-' && p.ownFlag && p.population > 0)
    .sort(byPopulation);
  const take = [...states, ...territories].slice(0, slots);
  chosen.push(...take);
  const left = states.filter((s) => !take.includes(s));
  report.push(`continent ${cont}: ${states.length} states, ${slots} places; states left out: ` +
    (left.map((s) => `${s.name} (${s.population})`).join(', ') || 'none') +
    '; territories: ' + (take.filter((t) => !t.sovereign).map((t) => `${t.name} (${t.population})`).join(', ') || 'none'));
}
chosen.push(all.find((p) => p.iso === NO_CONTINENT));
for (const p of chosen) if (p.name.length > 22) throw new Error(`name too long: ${p.name}`);

// Numbers: the subsequence of the alphabetical list that matches the
// continent string with the fewest places out of order.
const pool = chosen.sort((a, b) => compareSpanish(a.name, b.name));
const N = CONTINENT_STRING.length, M = pool.length;
const best = Array.from({ length: N + 1 }, () => new Float64Array(M + 1).fill(Infinity));
const move = Array.from({ length: N + 1 }, () => new Int8Array(M + 1));
best[0].fill(0);
for (let i = 1; i <= N; i++) {
  const want = CONTINENT_STRING[i - 1];
  for (let j = 0; j <= M; j++) {
    let b = best[i - 1][j] + 1, m = 3;  // an out-of-order place goes here
    if (j > 0) {
      if (best[i][j - 1] + 1 < b) { b = best[i][j - 1] + 1; m = 1; }  // skip, placed later out of order
      if (pool[j - 1].continent === want && best[i - 1][j - 1] < b) { b = best[i - 1][j - 1]; m = 2; }
    }
    best[i][j] = b; move[i][j] = m;
  }
}
const slots = new Array(N).fill(null);
const used = new Set();
for (let i = N, j = M; i > 0;) {
  const m = move[i][j];
  if (m === 1) j--;
  else if (m === 2) { slots[i - 1] = pool[j - 1]; used.add(pool[j - 1].iso); i--; j--; }
  else i--;
}
for (const cont of '012345') {
  const free = slots.map((s, i) => (s === null && CONTINENT_STRING[i] === cont ? i : -1)).filter((i) => i >= 0);
  const rest = pool.filter((p) => p.continent === cont && !used.has(p.iso));
  if (rest.length !== free.length) throw new Error(`continent ${cont}: ${rest.length} places for ${free.length} slots`);
  free.forEach((slot, k) => { slots[slot] = { ...rest[k], outOfOrder: true }; used.add(rest[k].iso); });
}
const status = (p) => (p.iso === NO_CONTINENT ? 'antarctic(no continent)' : p.sovereign ? 'sovereign' : 'territory');
const lines = ['k\tname_es\tiso\tcontinent\tstatus\tfactbook\tnote'];
slots.forEach((p, i) => lines.push([i + 1, p.name, p.iso, p.continent, status(p), p.factbook, p.outOfOrder ? 'out-of-order' : ''].join('\t')));
fs.writeFileSync(path.join(S.here, 'selection.tsv'), lines.join('\n') + '\n');
console.log(report.join('\n'));
console.log(`out of order: ${slots.filter((s) => s.outOfOrder).map((s) => s.name).join(', ')}`);
