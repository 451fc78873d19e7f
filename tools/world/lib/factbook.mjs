// The committed Factbook extract (factbook.tsv, made by extract.mjs): one row
// per profile, by GEC code, with the text of every field the world files use.
import fs from 'node:fs';
import path from 'node:path';
import { here } from './sources.mjs';

export function loadExtract() {
  const lines = fs.readFileSync(path.join(here, 'factbook.tsv'), 'utf8').split('\n')
    .filter((l) => l && !l.startsWith('#'));
  const head = lines[0].split('\t');
  return new Map(lines.slice(1).map((l) => {
    const cells = l.split('\t');
    const row = Object.fromEntries(head.map((h, i) => [h, cells[i] ?? '']));
    return [row.code, row];
  }));
}

// GEC codes by ISO code, where the extract's short name differs from
// world-countries' common name.
const GEC = {
  AE: 'ae', BS: 'bf', BL: 'tb', SH: 'sh', CF: 'ct', CI: 'iv', CD: 'cg', CG: 'cf',
  CV: 'cv', CW: 'uc', CZ: 'ez', DO: 'dr', FK: 'fk', FM: 'fm', GM: 'ga', IO: 'io',
  MK: 'mk', MM: 'bm', ST: 'tp', SZ: 'wz', SX: 'nn', TR: 'tu', VA: 'vt', VI: 'vq',
  SJ: 'sv', GS: 'sx', VG: 'vi', KN: 'sc', VC: 'vc', TL: 'tt', PS: 'we',
};

export function gecCode(iso, wcEntry, extract) {
  if (GEC[iso]) return extract.has(GEC[iso]) ? GEC[iso] : null;
  const name = wcEntry?.name?.common;
  for (const [code, r] of extract) if (r.name === name) return code;
  return null;
}

// "174,370,536 (2025 est.)" -> 174370536
export function count(text) {
  const m = /^([\d,]+)/.exec(text ?? '');
  return m ? Number(m[1].replace(/,/g, '')) : null;
}

// "130,170 sq km" -> 130170
export function sqKm(text) {
  const m = /^([\d,.]+)\s*(million\s+)?sq km/.exec((text ?? '').trim());
  if (!m) return null;
  return Number(m[1].replace(/,/g, '')) * (m[2] ? 1e6 : 1);
}
