// The fixed structure of the country list and the reader of the tools' TSV
// tables.
import fs from 'node:fs';

// Digit k is the continent of country k: 1 Asia, 2 Europe, 3 Africa,
// 4 America, 5 Oceania, 0 none (number 87).
export const CONTINENT_STRING =
  '1222344134452411424344341233131343241143311344234443412351223334244543334442412111122405441241135113133221313132433421331351433255114544522412343235542443333113133224311335431531454112333';

export function readTsv(file) {
  const [head, ...rows] = fs.readFileSync(file, 'utf8').trim().split('\n').map((l) => l.split('\t'));
  return rows.map((r) => Object.fromEntries(head.map((h, i) => [h, r[i] ?? ''])));
}
