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

// The block of a nested DM_get_active_patch on model (a pointer as the journal writes it) under cascade 1.
inline std::string dmJournalNestedActivePatch(const std::string& model)
{
  return "\n >>>Calling cascade DM_get_active_patch with 1 input arg values : \n"
         "    DS_dmod * dmod = " + model + "\n"
         " <<<Exiting cascade DM_get_active_patch with 1 output arg values : \n"
         "    int rtn_err = 0\n"
         "    Returning      DS_dmod *  = " + model + "\n"
         "\n";
}

#endif
