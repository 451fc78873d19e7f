// Takes the fields the world files use out of the Factbook's country
// profiles (one JSON file per place, named by GEC code) into the committed
// extract factbook.tsv, so that a clone rebuilds the world files without
// the profiles.
//
// Usage: node extract.mjs DIR   (DIR: the profiles, data of 2026-01-21)
import fs from 'node:fs';
import path from 'node:path';
import { here } from './lib/sources.mjs';

export const EXTRACT_SOURCE = 'The World Factbook, last edition (data of 2026-01-21), public domain';

const FIELDS = {
  name: ['Government', 'Country name', 'conventional short form'],
  population: ['People and Society', 'Population', 'total'],
  population_plain: ['People and Society', 'Population'],
  area: ['Geography', 'Area', 'total '],
  area_plain: ['Geography', 'Area', 'total'],
  land: ['Geography', 'Area', 'land'],
  urban: ['People and Society', 'Urbanization', 'urban population'],
  government: ['Government', 'Government type'],
  dependency: ['Government', 'Dependency status'],
  capital: ['Government', 'Capital', 'name'],
  capital_position: ['Government', 'Capital', 'geographic coordinates'],
  capital_note: ['Government', 'Capital', 'note'],
  ethnic: ['People and Society', 'Ethnic groups'],
  religion: ['People and Society', 'Religions'],
  imports: ['Economy', 'Imports - commodities'],
  exports: ['Economy', 'Exports - commodities'],
  farm: ['Economy', 'Agricultural products'],
  languages: ['People and Society', 'Languages', 'Languages'],
  languages_plain: ['People and Society', 'Languages'],
  organizations: ['Government', 'International organization participation'],
  members: ['Government', 'Member states'],
};
const COLUMNS = ['code', 'region', 'name', 'population', 'area', 'land', 'urban', 'government',
  'dependency', 'capital', 'capital_position', 'capital_note', 'ethnic', 'religion', 'imports', 'exports', 'farm',
  'languages', 'organizations', 'members'];

// The profiles write accents and a few signs as HTML entities.
const ENTITY = {
  nbsp: ' ', amp: '&', lt: '<', gt: '>', quot: '"', rsquo: "'", lsquo: "'", rdquo: '"', ldquo: '"',
  ndash: '-', mdash: '-', deg: '°',
};
const ACCENT = { acute: '\u0301', grave: '\u0300', tilde: '\u0303', uml: '\u0308', circ: '\u0302', cedil: '\u0327' };
function entity(name) {
  if (ENTITY[name]) return ENTITY[name];
  const m = /^([a-zA-Z])(acute|grave|tilde|uml|circ|cedil)$/.exec(name);
  if (m) return (m[1] + ACCENT[m[2]]).normalize('NFC');
  if (/^#\d+$/.test(name)) return String.fromCodePoint(Number(name.slice(1)));
  throw new Error(`unknown entity &${name};`);
}
const plain = (s) => (s ?? '').replace(/<[^>]*>/g, ' ').replace(/&([a-zA-Z]+|#\d+);/g, (_, n) => entity(n))
  .replace(/\s+/g, ' ').trim();

function text(d, keys) {
  let v = d;
  for (const k of keys) v = v?.[k];
  if (typeof v === 'string') return plain(v).replace(/^note\s*:\s*/i, '');
  return typeof v?.text === 'string' ? plain(v.text) : '';
}

const dir = process.argv[2];
if (!dir) throw new Error('usage: node extract.mjs FACTBOOK_DIR');
const rows = [];
for (const region of fs.readdirSync(dir).sort()) {
  const sub = path.join(dir, region);
  if (!fs.statSync(sub).isDirectory() || region === 'meta') continue;
  for (const f of fs.readdirSync(sub).sort()) {
    if (!f.endsWith('.json')) continue;
    const d = JSON.parse(fs.readFileSync(path.join(sub, f), 'utf8'));
    const r = { code: f.slice(0, -5), region };
    for (const [k, keys] of Object.entries(FIELDS)) r[k] = text(d, keys);
    r.population ||= r.population_plain;
    r.area ||= r.area_plain;
    r.languages ||= r.languages_plain;
    rows.push(r);
  }
}
rows.sort((a, b) => (a.code < b.code ? -1 : 1));
const head = [`# ${EXTRACT_SOURCE}; taken by extract.mjs`, COLUMNS.join('\t')];
fs.writeFileSync(path.join(here, 'factbook.tsv'),
  [...head, ...rows.map((r) => COLUMNS.map((c) => r[c].replace(/\t/g, ' ')).join('\t'))].join('\n') + '\n');
console.log(`factbook.tsv: ${rows.length} profiles`);
