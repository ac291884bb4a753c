// The version of tavrix, as its banner and "--version" show it. The tools that ship with it in
// the package Tavrix (tavcheck, wltdump) carry the same version, and the build reads it from here.
#pragma once

namespace tavrix {

inline constexpr char kVersion[] = "3.3.1";

}  // namespace tavrix
