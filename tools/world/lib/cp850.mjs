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
