// Spanish collation: accents and case ignored, ñ sorts after n.
export const collator = new Intl.Collator('es', { sensitivity: 'base' });
export const compareSpanish = (a, b) => collator.compare(a, b);
