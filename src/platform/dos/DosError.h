#pragma once
// The error numbers DOS gives its programs for file and directory services.
namespace dos::error {

inline constexpr int none = 0;
inline constexpr int invalidFunction = 1;
inline constexpr int fileNotFound = 2;
inline constexpr int pathNotFound = 3;
inline constexpr int tooManyOpenFiles = 4;
inline constexpr int accessDenied = 5;
inline constexpr int invalidHandle = 6;
inline constexpr int invalidAccessCode = 12;
inline constexpr int invalidDrive = 15;
inline constexpr int removeCurrentDirectory = 16;
inline constexpr int notSameDevice = 17;
inline constexpr int noMoreFiles = 18;
inline constexpr int seekError = 25;
inline constexpr int writeFault = 29;
inline constexpr int readFault = 30;
inline constexpr int diskFull = 39;

} // namespace dos::error
