// The candidate places of the country list, with what the selection needs to
// know about each: Spanish name, continent, status, population, land area.
import fs from 'node:fs';
import path from 'node:path';
import * as S from './sources.mjs';

export const CONTINENT_STRING =
  '1222344134452411424344341233131343241143311344234443412351223334244543334442412111122405441241135113133221313132433421331351433255114544522412343235542443333113133224311335431531454112333';

const REGION = { Asia: '1', Europe: '2', Africa: '3', Americas: '4', Oceania: '5', Antarctic: '0' };
// Places whose continent differs from the region world-countries gives.
const CONTINENT = { CY: '1' };
// The one place of no continent: uninhabited, with facts of its own.
const NO_CONTINENT = 'HM';

export function readTsv(file) {
  const [head, ...rows] = fs.readFileSync(file, 'utf8').trim().split('\n').map((l) => l.split('\t'));
  return rows.map((r) => Object.fromEntries(head.map((h, i) => [h, r[i] ?? ''])));
}

// Spanish short names: the curated list's, then names.tsv, then world-countries'.
function spanishNames() {
  const names = new Map();
  for (const r of readTsv(path.join(S.here, 'names.tsv'))) names.set(r.iso, r.name_es);
  for (const r of readTsv(path.join(S.here, 'country-selection.tsv'))) if (!names.has(r.iso)) names.set(r.iso, r.name_es);
  return names;
}

const FIELDS = [
  ['Government', 'Government type'], ['People and Society', 'Ethnic groups'],
  ['People and Society', 'Religions'], ['Economy', 'Imports - commodities'],
  ['Economy', 'Exports - commodities'], ['Economy', 'Agriculture - products'],
  ['People and Society', 'Urbanization'],
];

export function loadCandidates({ log = false } = {}) {
  const wc = S.loadWorldCountries();
  const fb = S.loadFactbook();
  const pop = S.loadPopulation(wc);
  const names = spanishNames();
  const out = [];
  for (const [iso, c] of wc) {
    const code = S.factbookCode(iso, c, fb);
    const d = code && fb.get(code);
    const why = [];
    const continent = iso === NO_CONTINENT ? '0' : (CONTINENT[iso] ?? REGION[c.region]);
    if (continent === '0' && iso !== NO_CONTINENT) why.push('antarctic');
    if (!d) why.push('no Factbook profile');
    const land = d ? (S.sqKm(d.Geography?.Area?.land?.text) ?? S.sqKm(d.Geography?.Area?.total?.text)) : null;
    const population = pop.get(iso) ?? (d ? S.fbPopulation(d) : null);
    if (d && iso !== NO_CONTINENT) {
      const missing = FIELDS.filter(([a, b]) => !d[a]?.[b]).map(([, b]) => b);
      if (missing.length) why.push('no ' + missing.join(', '));
      if (population != null && land && Math.round(population / land) > 999) why.push('density over 999');
    }
    const name = names.get(iso) ?? c.translations.spa.common;
    if (name.length > 22) why.push('name too long: ' + name);
    if (why.length) { if (log) console.log(`${iso}\t${c.name.common}\t${why.join('; ')}`); continue; }
    out.push({
      iso, name, continent, factbook: code,
      sovereign: c.independent === true,
      status: iso === NO_CONTINENT ? 'antarctic(no continent)' : iso === 'EH' ? 'disputed-territory' : c.independent ? 'sovereign' : 'territory',
      population: population ?? 0, land,
    });
  }
  return out;
}
