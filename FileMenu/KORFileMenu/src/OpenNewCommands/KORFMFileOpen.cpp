#include "KORFMFileOpen.h"

KORFMFileOpen::KORFMFileOpen(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORFrmFile(iParent, iName, iStyle)
{
}

std::string KORFMFileOpen::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORFMFileOpen") : KORFrmFile::GetResourceFilename(iLevel - 1);
}
