#ifndef DMJournalFile_h
#define DMJournalFile_h

#include <fstream>
#include <sstream>
#include <string>

// The whole journal file as written so far.
inline std::string dmJournalFileText(const std::string& iPath)
{
  std::ifstream stream(iPath, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

#endif
