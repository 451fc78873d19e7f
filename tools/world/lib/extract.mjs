// Picks the one answer a question needs out of a Factbook text: the largest
// share of a list with percentages, otherwise its first item.

// Splits at commas and semicolons that are not inside parentheses.
export function topLevelItems(text) {
  const items = [];
  let depth = 0, cur = '';
  for (const ch of text) {
    if (ch === '(') depth++;
    if (ch === ')') depth = Math.max(0, depth - 1);
    if ((ch === ',' || ch === ';') && depth === 0) { items.push(cur); cur = ''; } else cur += ch;
  }
  items.push(cur);
  return items.map((s) => s.trim()).filter(Boolean);
}

// "83%-88%" and "70-75%" count by their lower figure.
function share(item) {
  const m = /(\d*\.?\d+)(?:%?\s*-\s*\d*\.?\d+)?%/.exec(item.replace(/\([^)]*\)/g, ''));
  return m ? Number(m[1]) : null;
}

// Remainders of a list are never an answer.
const REMAINDER = /^(other|others|unspecified|unknown|mixed or other|other and unspecified|other or unspecified|other or none|none or unspecified)\b/i;

// "Muslim 89.1%" -> "Muslim"; "Hutu (Bantu) 85%" -> "Hutu"
export function term(item) {
  return item
    .replace(/\([^)]*\)/g, ' ')
    .replace(/\b(about|approximately|over|less than|at least)\s+\d.*$/i, '')
    .replace(/\s[\d.,%-]+\s*%.*$/, '')
    .replace(/\s\d[\d.,]*\s*$/, '')
    .replace(/^(population|mainland|note|est\.)\s*[:-]\s*/i, '')
    .replace(/\s+/g, ' ')
    .trim();
}

export function largest(text) {
  const items = topLevelItems(text);
  let best = items[0], bestShare = -1;
  for (const it of items) {
    const s = share(it);
    if (REMAINDER.test(term(it))) continue;
    if (s !== null && s > bestShare) { best = it; bestShare = s; }
  }
  return term(best);
}

export function first(text) {
  return term(topLevelItems(text)[0]);
}
