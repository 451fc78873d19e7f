// Mouse and keyboard polls of the widgets. Every widget polls for itself:
// where the pointer is, which buttons are down, and the one pending key.
#pragma once
#include <string>

namespace toolkit {

// Key texts: one character, or a zero character followed by the scan code.
// No key pending is two zero characters.
extern const std::string kNoKey;
std::string ExtendedKey(unsigned char scan);  // "\0" + scan

void MouseReset();
void MouseShow();
void MouseHide();
// x 1..320 and y 1..200: the pixel column and row plus one.
void MouseRead(int& x, int& y, int& left, int& right);
// The same as the last poll saw it, without polling again (a loop that
// keeps time by its polls reads the keys and the pointer in one poll).
void MouseSeen(int& x, int& y, int& left, int& right);
// Where the left button went down last (as MouseRead gives positions): a
// press that began elsewhere and moved here is no press of a button here.
void MousePressPoint(int& x, int& y);
// The mouse wheel's notches since they were last taken (+ up, - down), and
// takes them; KeyFlush drops them.
int MouseWheel();
void MouseSetArea(int top, int left, int bottom, int right);

// The pending key (upper-cased A-Z), not consumed: the first key typed after
// the last KeyPeek or KeyFlush replaces it, later ones are lost.
std::string KeyPeek();
void KeyFlush();
// The next key typed since the last KeyPeek/KeyFlush, in order, as a key
// text (kNoKey when none is waiting); used by the text field and the wait
// for a key or click.
std::string KeyNext();

}  // namespace toolkit
