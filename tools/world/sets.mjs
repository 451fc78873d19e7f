// Builds the members of the named country sets from the Factbook extract
// and the country list, into data/country_set_table.h (committed; the game
// compiles it). The rules, which docs/countries.md explains:
//   Países de habla hispana: Spanish is an official language of the
//     country, or the first language its profile names (Mexico has no
//     official language in law; Puerto Rico writes "Spanish, English").
//   Unión Europea: the member states the European Union's own profile
//     lists (27), those of them in the country list.
//   América Latina y el Caribe: the UN region, which is the Factbook's
//     South America and Central America and the Caribbean, and Mexico,
//     which the Factbook puts in North America.
//   Mayores países del mundo: the LARGEST sovereign countries of the list
//     by total area (a territory such as Greenland is not a country).
//
// Usage: node sets.mjs  -> writes ../../data/country_set_table.h
import fs from 'node:fs';
import path from 'node:path';
import { here } from './lib/sources.mjs';
import { readTsv } from './lib/tables.mjs';
import { loadExtract, sqKm } from './lib/factbook.mjs';

export const LARGEST = 20;

const fb = loadExtract();
const list = readTsv(path.join(here, 'selection.tsv')).filter((r) => r.continent !== '0');
const profile = (r) => fb.get(r.factbook);

const speaksSpanish = (languages) => /^(Castilian )?Spanish\b/.test(languages) ||
  /\bSpanish( [\d.]+%)? \([^)]*\bofficial\b/.test(languages);

const eu = /^(\d+) countries: (.*?)(?: \d+ overseas|$)/.exec(fb.get('ee').members);
const euNames = eu[2].split(', ');
if (euNames.length !== Number(eu[1])) throw new Error(`the EU profile names ${euNames.length} of ${eu[1]} members`);
for (const n of euNames) if (![...fb.values()].some((r) => r.name === n)) throw new Error(`no profile named ${n}`);

const LATIN_REGIONS = new Set(['south-america', 'central-america-n-caribbean']);

const sets = {
  kSpanishSpeaking: list.filter((r) => speaksSpanish(profile(r).languages)),
  kEuropeanUnion: list.filter((r) => euNames.includes(profile(r).name)),
  kLatinAmerica: list.filter((r) => LATIN_REGIONS.has(profile(r).region) || r.factbook === 'mx'),
  kLargest: list.filter((r) => r.status === 'sovereign')
    .sort((a, b) => sqKm(profile(b).area) - sqKm(profile(a).area)).slice(0, LARGEST),
};

const lines = [
  '// The members of the named country sets by country number, built by',
  '// tools/world/sets.mjs from the Factbook extract (tools/world/factbook.tsv);',
  '// do not edit: run the tool. docs/countries.md gives the rules.',
  '#pragma once',
  '#include <array>',
  '',
  'namespace data::set_table {',
];
for (const [id, rows] of Object.entries(sets)) {
  const members = rows.map((r) => Number(r.k)).sort((a, b) => a - b);
  const byK = new Map(rows.map((r) => [Number(r.k), r.name_es]));
  lines.push('', `inline constexpr std::array<int, ${members.length}> ${id} = {`);
  for (const k of members) lines.push(`    ${k},  // ${byK.get(k)}`);
  lines.push('};');
}
lines.push('', '}  // namespace data::set_table', '');
fs.writeFileSync(path.join(here, '..', '..', 'data', 'country_set_table.h'), lines.join('\n'));
console.log(Object.entries(sets).map(([id, r]) => `${id} ${r.length}`).join(', '));
