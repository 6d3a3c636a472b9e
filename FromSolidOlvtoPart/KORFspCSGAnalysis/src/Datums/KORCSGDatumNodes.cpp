#include "KORCSGDatumNodes.h"

#include "KORCSGFace.h"
#include "KORCSGGenericDatum.h"
#include "KORCSGPlane.h"
#include "KORCSGSkin.h"
#include "KORCSGSurface.h"
#include "KORCSGVolume.h"

KORCSGExpression* KORCSGCreateDatumNode(int iSubtype, int iAddress, KORCSGSolid* iSolid)
{
  switch (iSubtype)
  {
  case 6:
  case 14:
  case 46:
    return new KORCSGGenericDatum(iAddress, iSolid);
  case 16:
    return new KORCSGVolume(iAddress, iSolid);
  case 99:
    return new KORCSGPlane(iAddress, iSolid);
  case 102:
    return new KORCSGSurface(iAddress, iSolid);
  case 104:
    return new KORCSGFace(iAddress, iSolid);
  case 106:
    return new KORCSGSkin(iAddress, iSolid);
  default:
    return nullptr;
  }
}
