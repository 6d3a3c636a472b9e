#include "KORTOVDebugLocal.h"

#include "KORTOVIsUnderXOT.h"

#include <cstdio>
#include <cstring>
#include <string>

KORTOVDebugLocal* KORTOVDebugLocal::_TheImplementation = nullptr;

KORTOVDebugLocal::KORTOVDebugLocal() : _journalItem("JournalItem", "KORTOVJournalItem lifeCycle", 0, "STDOUT", 1024)
{
  _TheImplementation = this;
}

KORTOVDebugLocal::~KORTOVDebugLocal()
{
  delete[] _fileName;
  if (_TheImplementation == this)
    _TheImplementation = nullptr;
}

const char* KORTOVDebugLocal::JournalItemIsActive()
{
  KORTOVDebugLocal* local = _TheImplementation;
  if (!local || !local->_journalItem.IsActive())
    return nullptr;
  if (local->_fileName)
    return local->_fileName;
  const char* directory = KORTOVIsUnderXOT::GetOutput();
  const std::string name = std::string(directory ? directory : "") + "JournalItems.txt";
  local->_fileName = new char[name.size() + 1];
  std::snprintf(local->_fileName, name.size() + 1, "%s", name.c_str());
  if (FILE* file = std::fopen(local->_fileName, "w"))
    std::fclose(file);
  return local->_fileName;
}
