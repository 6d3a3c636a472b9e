#include "KORFMNotify.h"

KORFMNotify::KORFMNotify(KORDialog* iParent, const KORString& iName, unsigned long iStyle)
  : KORFrmNotify(iParent, iName.CastToCharPtr(), iStyle)
{
}
