// Sprite bundles: slot after slot of fixed size, each holding one Block
// image at its start (width - 1, height - 1 as 16-bit little-endian words,
// then the pixels row by row); the rest of a slot is padding.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/kit.h"

namespace data {

// GRAFICOS.DBG: portraits 1..4, exit button, effects on, music on, effects
// off, music off, joker.
constexpr std::array<int, 10> kGraphicsSlots = {2408, 2408, 2408, 2408, 812,
                                                1092, 1092, 1092, 1092, 174};
constexpr int kGraphicsBytes = 14986;
constexpr int kFlagSlot = 3846;      // BANDERAS.DBG, 187 slots
constexpr int kAeroplaneSlot = 296;  // AVIONES.DBG, 8 slots
constexpr int kAeroplanes = 8;

// Byte offset of slot k (1-based) of GRAFICOS.DBG, and of flag k.
int64_t GraphicsSlotOffset(int k);
int64_t FlagOffset(int k);

// The Block image at the start of a slot, trimmed to its header and pixels.
// A header whose image does not fit the slot is rejected: "Illegal function
// call: GRAFICOS.DBG image 5 of 40 x 30 pixels does not fit its slot of 812
// bytes" (place names the slot in the message).
platform::Image ImageFromSlot(std::string_view slot, const std::string& label,
                              const std::string& place);
// A well-formed image (4 + width x height bytes) that fits slot bytes, or
// the same message.
void CheckImage(const platform::Image& img, int slot, const std::string& label,
                const std::string& place);
// Width and height from a Block image's header (1 x 1 when it has none).
int BlockWidth(const platform::Image& img);
int BlockHeight(const platform::Image& img);
// A Block image of the given size and pixels.
platform::Image MakeImage(int width, int height, std::string_view pixels);

// Bundle bytes from images and their slot sizes, each image zero-padded.
std::string BundleBytes(const std::vector<platform::Image>& images, const std::vector<int>& slots,
                        const std::string& label);
void WriteBundle(const std::string& path, const std::vector<platform::Image>& images,
                 const std::vector<int>& slots);
// Every image of a bundle file cut into slots of the given sizes; a file
// shorter than the slots fails with "Input past end of file: NAME".
std::vector<platform::Image> ReadBundle(const std::string& path, const std::vector<int>& slots);
std::vector<platform::Image> ParseBundle(const std::string& label, std::string_view bytes,
                                         const std::vector<int>& slots);

// Every slot of a bundle file, as start-up checks the files read in the
// middle of a game: "Input past end of file: BANDERAS.DBG flag 187" for the
// first slot the file does not hold whole, or the image's own message.
void CheckBundle(const std::string& path, const std::vector<int>& slots, const std::string& place);
// GRAFICOS.DBG, BANDERAS.DBG (187 flags) and AVIONES.DBG checked whole.
void CheckSpriteBundles();

// GRAFICOS.DBG of the data directory into the ten shared images.
void LoadGraphicsBundle();
// Flag of country k (1..187) from BANDERAS.DBG.
platform::Image ReadFlag(int k);
platform::Image ReadFlag(const std::string& path, int k);
// The eight aeroplanes of AVIONES.DBG, 1..8 (north, west, south, east,
// north-west, south-west, south-east, north-east).
std::array<platform::Image, kAeroplanes + 1> ReadAeroplanes();

}  // namespace data
