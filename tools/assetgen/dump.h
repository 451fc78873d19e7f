#pragma once
#include <ostream>
#include <string>

namespace assetgen {

// Prints a data file in a readable UTF-8 form; kind is taken from the file's
// name unless given (palette, font, gif, graficos, banderas, aviones,
// bundle:SLOT, ndx, dbf, config, records, manual). The printouts of
// palettes, fonts, CONFIG, RECORDS, NDX, DBF and manuals are valid sources
// for the matching command.
int Dump(const std::string& path, const std::string& kind, std::ostream& out);

// An image of a data file as an indexed PNG: a GIF picture (its own table),
// or image N of a bundle ("GRAFICOS.DBG:5") in the levels of PALETTE.PAL.
int ToPng(const std::string& source, const std::string& png, const std::string& palette);

}  // namespace assetgen
