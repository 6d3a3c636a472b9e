#ifndef KORUniqueTempFile_h
#define KORUniqueTempFile_h

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

// A path in the test temporary directory that no other test process uses: ctest runs tests side by
// side, so a fixed file name there would be written by several of them at once.
inline std::string KORUniqueTempFile(const std::string& iName)
{
  return testing::TempDir() + std::to_string(getpid()) + "-" + iName;
}

#endif
