// Lines of the replay language (platform/input/replay_script.h), the one way the
// tests give a screen its input, and the files and sound a scripted run
// leaves.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tests {

// One command each, followed by "wait N" when wait is given.
std::string Key(const std::string& name, int wait = 0);  // Enter, F1, Up, "a" ...
std::string Text(const std::string& text, int wait = 0);
std::string Click(int x, int y, int wait = 0);              // press, 2 retraces, release
std::string Click(const std::string& where, int wait = 0);  // "X Y" or a place's name (shell/screen_places.cpp)
std::string RightClick(int x, int y, int wait = 0);
// A press held for the pace (ten retraces), as long as a screen's pass with
// the button down can take: the spinners and lists step while it is held.
std::string Press(int x, int y, int wait = 0);
std::string Press(const std::string& where, int wait = 0);  // "X Y" or a place's name
std::string Down(int x, int y, int wait = 0);               // move and press the left button
std::string Up(int wait = 0);                               // release both buttons
std::string Move(int x, int y, int wait = 0);
std::string Wait(int retraces);
std::string Shot(const std::string& file);

// The script with its "shot NAME" lines writing into dir, as dir/NAME;
// returns the script's file, dir/name.
std::filesystem::path WriteScript(const std::filesystem::path& dir, const std::string& script,
                                  const std::string& name = "script.txt");

// The sound requests logged from the entry from on, without the polls of
// the status.
std::vector<std::string> SoundRequests(size_t from = 0);

}  // namespace tests
