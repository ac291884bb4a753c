// An open C stream that closes itself: files are written through the C stream functions, whose
// failures are plain return values, and a stop that unwinds the stack must still close them.
#pragma once

#include <cstdio>
#include <memory>

namespace tavrix {

struct CFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using CFile = std::unique_ptr<std::FILE, CFileCloser>;

}  // namespace tavrix
