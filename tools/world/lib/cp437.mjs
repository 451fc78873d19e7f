// The characters of code page 437 beyond ASCII that Spanish texts use.
const EXTRA = 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»';
export function cp437Ok(text) {
  for (const ch of text) {
    if (ch.charCodeAt(0) >= 32 && ch.charCodeAt(0) < 127) continue;
    if (EXTRA.includes(ch) || ch === '°' || ch === '²') continue;
    return false;
  }
  return true;
}

// Code page 437 has É but no Á, Í, Ó, Ú: those capitals lose the accent.
export function forScreen(text) {
  return text.replace(/Á/g, 'A').replace(/Í/g, 'I').replace(/Ó/g, 'O').replace(/Ú/g, 'U');
}
