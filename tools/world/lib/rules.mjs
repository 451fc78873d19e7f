// How one answer is taken out of a Factbook text, field by field.
import { topLevelItems, term } from './extract.mjs';

// Parts of a list that are no group, faith or product of their own.
const NOT_AN_ANSWER = /^(other|others|unspecified|unknown|mixed or other|none|no religion|non-believers?|nonbeliever|atheist|agnostic|unaffiliated|not stated|refused|not applicable|no response|undeclared|nothing in particular|other and unspecified|other or unspecified|other or none|none or unspecified|foreigner|non-)/i;

function share(item) {
  const m = /(\d*\.?\d+)(?:%?\s*-\s*\d*\.?\d+)?\s*%/.exec(item.replace(/\([^)]*\)/g, ''));
  return m ? Number(m[1]) : null;
}

const withoutYear = (text) => text.replace(/\s*\((19|20)\d\d(-\d+)?( est\.?)?\)\s*$/, '').trim();

// The item with the largest share; without shares, the first item.
export function largest(text) {
  const items = topLevelItems(withoutYear(text)).filter((it) => !NOT_AN_ANSWER.test(term(it)));
  if (!items.length) return null;
  let best = null, bestShare = -1;
  for (const it of items) {
    const s = share(it);
    if (s !== null && s > bestShare) { best = it; bestShare = s; }
  }
  return term(best ?? items[0]);
}

export function firstItem(text) {
  const items = topLevelItems(withoutYear(text));
  return items.length ? term(items[0]) : null;
}

// Farm products: the first crop of the list (by tonnage), not an animal
// product and not a group of crops.
const NOT_A_CROP = /^(milk|goat milk|sheep milk|bison milk|buffalo milk|camel milk|beef|chicken|eggs|pork|pig meat|lamb|mutton|sheep|goat meat|cattle|poultry|fish|reindeer|shellfish|livestock|vegetables|fruit|fruits|tropical fruits|root vegetables|pulses|citrus|other|game meat|turkey|duck|honey|wool|mixed)\b/i;
export function firstCrop(text) {
  for (const it of topLevelItems(withoutYear(text))) {
    const t = term(it);
    if (!NOT_A_CROP.test(t)) return t;
  }
  return null;
}

// "Porto-Novo (constitutional capital); Cotonou" -> "Porto-Novo"
export function capital(text) {
  if (!text || /^no official capital/i.test(text)) return null;
  // Myanmar: the Factbook names the old capital the US still recognises.
  if (/Nay Pyi Taw is the administrative capital/.test(text)) return 'Nay Pyi Taw';
  return text.replace(/, D\.C\./, '').split(/[;(,]/)[0].trim();
}

// Government type -> one label of a set that exclude each other: the system
// of government only (a federal state is named by how it is governed).
// Territories are named by the state they belong to.
const TERRITORY = [
  [/overseas territory of the UK|Overseas Territory of the UK/i, 'Territorio británico'],
  [/territory of the US|commonwealth in political union with the US/i, 'Territorio estadounidense'],
  [/Kingdom of the Netherlands/i, 'País autónomo neerlandés'],
  [/collectivity of France|French/i, 'Colectividad francesa'],
  [/Denmark|Danish/i, 'Territorio danés'],
  [/Australia/i, 'Territorio australiano'],
];
const SYSTEM = [
  [/^theocratic$|^theocratic;/i, 'Emirato islámico'],
  [/theocratic republic/i, 'República teocrática'],
  [/communist|single-party/i, 'Estado de partido único'],
  [/military/i, 'Gobierno militar'],
  [/^in transition|^transitional/i, 'Gobierno de transición'],
  [/absolute monarchy|federation of monarchies/i, 'Monarquía absoluta'],
  [/monarchy/i, 'Monarquía parlamentaria'],
  [/semi-presidential/i, 'República semipresidencial'],
  [/formally a confederation/i, 'República directorial'],
  [/mixed presidential-parliamentary|parliamentary|federal republic in free association/i, 'República parlamentaria'],
  [/presidential|constitutional federal republic/i, 'República presidencial'],
];
export function government(type, dependency) {
  for (const [re, label] of TERRITORY) if (re.test(dependency)) return label;
  for (const [re, label] of SYSTEM) if (re.test(type)) return label;
  return null;
}
export const GOVERNMENTS = [...new Set([...TERRITORY, ...SYSTEM].map(([, l]) => l)), 'Coprincipado'];

// Religion at the vocabulary's level: the shares of the list's own items
// (not of the parts in brackets) added up by the label each one takes, so
// that "Pentecostal 21.3%, Protestant 14.6%, Adventist 12.2%" is one
// Protestantism of 48.1% against "Catholic 39.9%". An item the vocabulary
// has no label for ("Christian", "other Christian") counts on its own, and
// when it is the largest the plain rule's answer is returned for a pick to
// settle. Returns { english, share, none }: the item whose label wins, its
// label's share, and the share of the people of no religion.
const NO_RELIGION = /^(none|no religion|unaffiliated|atheist|agnostic|non-believer|nonbeliever|agnostic or atheist|agnostic\/atheist|nonbeliever\/agnostic|none or atheist|atheists?|agnostics?)$/i;
export function religion(text, labelOf) {
  const items = topLevelItems(withoutYear(text));
  let none = 0;
  const sums = new Map(), firstOf = new Map();
  let loneBest = null, loneShare = -1;
  for (const it of items) {
    const t = term(it), s = share(it);
    if (NO_RELIGION.test(t)) { none += s ?? 0; continue; }
    if (NOT_AN_ANSWER.test(t) || s === null) continue;
    const label = labelOf(t);
    if (label === undefined) {
      if (s > loneShare) { loneBest = t; loneShare = s; }
      continue;
    }
    sums.set(label, (sums.get(label) ?? 0) + s);
    if (!firstOf.has(label)) firstOf.set(label, t);
  }
  let best = null, bestShare = -1;
  for (const [label, s] of sums) if (s > bestShare) { best = firstOf.get(label); bestShare = s; }
  if (loneShare > bestShare) return { english: loneBest, share: loneShare, none };
  if (best === null) return { english: largest(text), share: null, none };
  return { english: best, share: Math.round(bestShare * 10) / 10, none: Math.round(none * 10) / 10 };
}
