#pragma once

namespace boardfile {

// The token codes of the board-file language, as the scanner hands them to the parser.
//
//   0          end of input
//   1 to 255   a single character; the code is the character's value ('{' 123, '}' 125, '"' 34)
//   256        a byte 0 in the input (it can be no single-character code: 0 is end of input)
//   258 ...    the keywords and the number; 265 is not used
namespace Token {

inline constexpr int end = 0;
inline constexpr int nulByte = 256;

inline constexpr int complex = 258;
inline constexpr int conic = 259;
inline constexpr int level = 260;
inline constexpr int name = 261;
inline constexpr int number = 262;
inline constexpr int pin = 263;
inline constexpr int position = 264;
inline constexpr int text = 266;
inline constexpr int trace = 267;
inline constexpr int quit = 268;
inline constexpr int vector = 269;
inline constexpr int width = 270;
inline constexpr int xorg = 271;
inline constexpr int yorg = 272;
inline constexpr int xlen = 273;
inline constexpr int ylen = 274;

inline constexpr int leftBrace = '{';
inline constexpr int rightBrace = '}';
inline constexpr int quote = '"';

}  // namespace Token

} // namespace boardfile
