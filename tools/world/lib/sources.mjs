// Where the world tools live, and the world-countries package (names, UN
// membership, regions, ISO codes) that the selection reads.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const here = path.dirname(path.dirname(fileURLToPath(import.meta.url)));

export function loadWorldCountries() {
  const list = JSON.parse(fs.readFileSync(path.join(here, 'node_modules', 'world-countries/countries.json'), 'utf8'));
  return new Map(list.map((c) => [c.cca2, c]));
}
