// Writes docs/countries-review.md: every fact of the 187 places, continent by
// continent, beside the Factbook text it comes from and, where the answer is
// not the plain rule's, the reason recorded in picks.tsv. It is the sheet the
// review of the facts is done and recorded on.
//
// Usage: node review.mjs
import fs from 'node:fs';
import path from 'node:path';
import { here } from './lib/sources.mjs';
import { readTsv } from './lib/tables.mjs';
import { loadExtract } from './lib/factbook.mjs';

const CONTINENTS = { 4: 'América', 3: 'África', 1: 'Asia', 2: 'Europa', 5: 'Oceanía', 0: 'Sin continente' };
const FIELDS = ['area', 'capital', 'density', 'urban', 'government', 'ethnic', 'religion', 'import', 'export', 'farm'];
const SOURCE = {
  area: (d) => d.area, capital: (d) => d.capital, density: (d) => `${d.population} / ${d.land}`,
  urban: (d) => d.urban, government: (d) => [d.government, d.dependency].filter(Boolean).join('; '),
  ethnic: (d) => d.ethnic, religion: (d) => d.religion, import: (d) => d.imports, export: (d) => d.exports,
  farm: (d) => d.farm,
};
const UNIT = { area: ' km²', density: '/km²', urban: '%' };

const fb = loadExtract();
const sel = readTsv(path.join(here, 'selection.tsv'));
const picks = new Map(readTsv(path.join(here, 'picks.tsv')).map((r) => [r.iso + '\t' + r.field, r]));
const lines = fs.readFileSync(path.join(here, 'facts.csv'), 'utf8').trim().split('\n').slice(1);
const facts = lines.map((l) => {
  const cells = [];
  let cur = '', quoted = false;
  for (const ch of l) {
    if (ch === '"') quoted = !quoted;
    else if (ch === ',' && !quoted) { cells.push(cur); cur = ''; } else cur += ch;
  }
  cells.push(cur);
  return Object.fromEntries(FIELDS.map((f, i) => [f, cells[i]]));
});
const cut = (s, n) => (s.length > n ? s.slice(0, n - 1) + '…' : s).replace(/\|/g, '/');

const out = ['# Review sheet of the facts', '',
  'Made by `tools/world/review.mjs` from `tools/world/facts.csv`, `factbook.tsv`',
  '(the Factbook of 2026-01-21) and `picks.tsv`; docs/countries.md says how the',
  'review was done and what it changed. "—" is a blank field: a fact the game',
  'never asks nor offers. A ✎ marks an answer that is not the plain rule\'s,',
  'with its reason.', ''];
for (const cont of ['4', '3', '1', '2', '5', '0']) {
  const rows = sel.filter((r) => r.continent === cont);
  out.push(`## ${CONTINENTS[cont]} (${rows.length})`, '');
  for (const r of rows) {
    const d = fb.get(r.factbook);
    const f = facts[Number(r.k) - 1];
    out.push(`### ${r.k}. ${r.name_es} (${r.iso}, ${r.status})`, '', '| fact | answer | source text |', '|---|---|---|');
    for (const k of FIELDS) {
      const pick = picks.get(r.iso + '\t' + k);
      const answer = f[k] ? f[k] + (UNIT[k] ?? '') : '—';
      out.push(`| ${k} | ${answer}${pick ? ' ✎' : ''} | ${cut(SOURCE[k](d) || '(none)', 110)}${pick ? ' — ✎ ' + pick.reason : ''} |`);
    }
    out.push('');
  }
}
fs.writeFileSync(path.join(here, '../../docs/countries-review.md'), out.join('\n') + '\n');
console.log('docs/countries-review.md');
