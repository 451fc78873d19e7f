// The characters beyond ASCII that Spanish texts use and the screen's code
// page (850) holds: the data files keep every accent, capitals too.
const EXTRA = 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»ÁÂÀ©ãÃðÐÊËÈıÍÎÏÌÓßÔÒõÕµþÞÚÛÙýÝ¯´±¾¶§÷¸°¨·¹³²';
export function screenOk(text) {
  for (const ch of text) {
    if (ch.charCodeAt(0) >= 32 && ch.charCodeAt(0) < 127) continue;
    if (!EXTRA.includes(ch)) return false;
  }
  return true;
}

// The text as a C++ string literal's body in code page 850 ("Rep\\xA3" "blica").
const CP850_HIGH = 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0';
export function cp850Escaped(text) {
  let outText = '', afterEscape = false;
  for (const ch of text) {
    const i = CP850_HIGH.indexOf(ch);
    if (i >= 0) { outText += '\\x' + (0x80 + i).toString(16).toUpperCase(); afterEscape = true; continue; }
    if (ch === '"' || ch === '\\') throw new Error(`no quotes in answers: ${text}`);
    if (afterEscape && /[0-9A-Fa-f]/.test(ch)) outText += '" "';
    outText += ch; afterEscape = false;
  }
  return outText;
}
