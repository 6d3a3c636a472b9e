#ifndef KORLogBookText_h
#define KORLogBookText_h

#include "KORTOVLogBook.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

// The text that the log book records while iRun runs, in a file of this process that is removed after.
inline std::string KORLogBookText(const std::function<void()>& iRun)
{
  const std::string file = KORUniqueTempFile("KORLogBookText.txt");
  EXPECT_EQ(KORTOVLogBook::Activate(file.c_str()), 1);
  iRun();
  KORTOVLogBook::Inactivate();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(file.c_str());
  return text.str();
}

#endif
