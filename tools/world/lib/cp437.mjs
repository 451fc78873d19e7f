// The characters beyond ASCII that the screen's code page (437) holds and
// Spanish texts use.
const EXTRA = 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»°²';
export function screenOk(text) {
  for (const ch of text) {
    if (ch.charCodeAt(0) >= 32 && ch.charCodeAt(0) < 127) continue;
    if (!EXTRA.includes(ch)) return false;
  }
  return true;
}

// Code page 437 has É but no Á, Í, Ó, Ú: those capitals lose the accent.
export function forScreen(text) {
  return text.replace(/Á/g, 'A').replace(/Í/g, 'I').replace(/Ó/g, 'O').replace(/Ú/g, 'U');
}
