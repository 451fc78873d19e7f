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
  [/semi-presidential/i, 'Rep. semipresidencial'],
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
