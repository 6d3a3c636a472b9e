#include "KORFMNotify.h"

#include "KORString.h"

KORFMNotify::KORFMNotify(KORDialog* iParent, const KORString& iName, unsigned long iStyle)
  : KORFrmNotify(iParent, iName.CastToCharPtr(), iStyle)
{
}

std::string KORFMNotify::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORFMNotify") : KORFrmNotify::GetResourceFilename(iLevel - 1);
}
