// The members of the named country sets by country number, built by
// tools/world/sets.mjs from the Factbook extract (tools/world/factbook.tsv);
// do not edit: run the tool. docs/countries.md gives the rules.
#pragma once
#include <array>

namespace data::set_table {

inline constexpr std::array<int, 21> kSpanishSpeaking = {
    10,   // Argentina
    22,   // Bolivia
    36,   // Chile
    39,   // Colombia
    45,   // Costa Rica
    46,   // Cuba
    50,   // Ecuador
    53,   // El Salvador
    67,   // Guatemala
    71,   // Guinea Ecuatorial
    75,   // Honduras
    85,   // España
    116,  // México
    125,  // Nicaragua
    133,  // Panamá
    135,  // Paraguay
    136,  // Perú
    140,  // Puerto Rico
    144,  // República Dominicana
    179,  // Uruguay
    181,  // Venezuela
};

inline constexpr std::array<int, 21> kEuropeanUnion = {
    2,    // Alemania
    13,   // Austria
    18,   // Bélgica
    26,   // Bulgaria
    35,   // Chequia
    47,   // Dinamarca
    55,   // Eslovaquia
    59,   // Finlandia
    60,   // Francia
    65,   // Grecia
    76,   // Hungría
    79,   // Croacia
    84,   // Irlanda
    85,   // España
    92,   // Italia
    104,  // Lituania
    105,  // Países Bajos
    138,  // Polonia
    139,  // Portugal
    146,  // Rumanía
    164,  // Suecia
};

inline constexpr std::array<int, 42> kLatinAmerica = {
    6,    // Anguila
    7,    // Antigua y Barbuda
    10,   // Argentina
    11,   // Aruba
    14,   // Bahamas
    17,   // Barbados
    19,   // Belice
    22,   // Bolivia
    24,   // Brasil
    36,   // Chile
    39,   // Colombia
    45,   // Costa Rica
    46,   // Cuba
    49,   // Dominica
    50,   // Ecuador
    51,   // Curazao
    53,   // El Salvador
    64,   // Granada
    67,   // Guatemala
    73,   // Guyana
    74,   // Haití
    75,   // Honduras
    77,   // Islas Vírgenes EE. UU.
    86,   // Islas Caimán
    89,   // Islas Turcas y Caicos
    90,   // Islas Vírgenes Brit.
    93,   // Jamaica
    113,  // Sint Maarten
    116,  // México
    125,  // Nicaragua
    133,  // Panamá
    135,  // Paraguay
    136,  // Perú
    140,  // Puerto Rico
    144,  // República Dominicana
    150,  // San Cristóbal y Nieves
    152,  // San Vicente y Granad.
    153,  // Santa Lucía
    166,  // Surinam
    173,  // Trinidad y Tobago
    179,  // Uruguay
    181,  // Venezuela
};

inline constexpr std::array<int, 20> kLargest = {
    8,    // Arabia Saudí
    9,    // Argelia
    10,   // Argentina
    12,   // Australia
    24,   // Brasil
    33,   // Canadá
    34,   // Chad
    37,   // China
    48,   // Congo (Rep. Dem.)
    69,   // Estados Unidos
    78,   // India
    80,   // Indonesia
    82,   // Irán
    103,  // Libia
    106,  // Kazajistán
    112,  // Rusia
    116,  // México
    118,  // Mongolia
    136,  // Perú
    163,  // Sudán
};

}  // namespace data::set_table
