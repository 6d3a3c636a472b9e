#include "KORTOVDebugLocal.h"

#include "KORTOVIsUnderXOT.h"

#include <cstring>
#include <fstream>
#include <string>

KORTOVDebugLocal* KORTOVDebugLocal::_TheImplementation = nullptr;

KORTOVDebugLocal::KORTOVDebugLocal() : _journalItem("JournalItem", "KORTOVJournalItem lifeCycle", 0, "STDOUT", 1024)
{
  _TheImplementation = this;
}

KORTOVDebugLocal::~KORTOVDebugLocal()
{
  if (_TheImplementation == this)
    _TheImplementation = nullptr;
  delete[] _fileName;
}

const char* KORTOVDebugLocal::JournalItemIsActive()
{
  KORTOVDebugLocal* local = _TheImplementation;
  if (!local || !local->_journalItem.IsActive())
    return nullptr;
  if (!local->_fileName)
  {
    // The harness's output directory is a prefix of the names made in it.
    const char* directory = KORTOVIsUnderXOT::GetOutput();
    const std::string name = std::string(directory ? directory : "") + "JournalItems.txt";
    local->_fileName = new char[name.size() + 1];
    std::memcpy(local->_fileName, name.c_str(), name.size() + 1);
    std::ofstream created(local->_fileName, std::ios::trunc);
  }
  return local->_fileName;
}
