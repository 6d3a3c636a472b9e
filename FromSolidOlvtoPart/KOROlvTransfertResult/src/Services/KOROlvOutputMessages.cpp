#include "KOROlvOutputMessages.h"

namespace
{
constexpr int SolidType = 17;

bool IsSurfaceSet(int iType, int iSubtype) { return iType == 255 && iSubtype == 100; }
bool IsFaceSet(int iType, int iSubtype) { return iType == 255 && (iSubtype == 102 || iSubtype == 104); }

const char* MessageKind(int iType, int iSubtype)
{
  switch (iType)
  {
  case 2:
    return "Line";
  case 3:
  case 12:
  case 46:
    return "Curve";
  case 4:
    return "Plane";
  case 5:
  case 47:
    return "Surface";
  case 6:
    return "Face";
  case 7:
    return "Vol";
  case 13:
    return "Ski";
  default:
    break;
  }
  if (IsSurfaceSet(iType, iSubtype))
    return "Surface";
  if (IsFaceSet(iType, iSubtype))
    return "Face";
  return "Gal";
}
} // namespace

std::string KOROlvTransferMessageKey(int iType, int iSubtype, int iStatus, bool iFather)
{
  if (iType == SolidType)
  {
    switch (iStatus)
    {
    case 1:
      return "SolidUpdatedKO";
    case 4:
      return "Impossible";
    case 5:
      return "OperationNYI";
    case 2:
    case 3:
      break;
    default:
      return {};
    }
  }
  const char* kind = iType == SolidType ? "Sol" : MessageKind(iType, iSubtype);
  const char* digit = iFather || iStatus == 2 ? "2" : "1";
  return std::string("TransferBRep") + kind + digit;
}

std::string KOROlvKindWord(int iType, int iSubtype)
{
  switch (iType)
  {
  case 1:
    return " POINT ";
  case 2:
    return " LINE ";
  case 3:
  case 46:
    return " CURVE ";
  case 4:
    return " PLANE ";
  case 5:
  case 47:
    return " SURFACE ";
  case 6:
    return " FACE ";
  case 7:
    return " VOLUME ";
  case 11:
    return " CLOUD OF POINTS ";
  case 12:
    return " COMPOSITE CURVE ";
  case 13:
    return " SKIN ";
  case SolidType:
    return " SOLIDE ";
  case 254:
    return " BREP ";
  default:
    break;
  }
  if (IsSurfaceSet(iType, iSubtype))
    return " SURFACE ";
  if (IsFaceSet(iType, iSubtype))
    return " FACE ";
  return " ELEMENT  of Itypp = " + std::to_string(iType) + ", Ityps = " + std::to_string(iSubtype);
}

const char* KOROlvStatusPhrase(int iStatus)
{
  switch (iStatus)
  {
  case -1:
    return " has been transposed into ";
  case 0:
    return " will be managed ";
  case 1:
    return " has not been updated";
  case 2:
    return " has been partially pasted";
  case 3:
    return " has not been pasted";
  case 4:
    return " is impossible to paste ";
  case 5:
    return " has not been implemented yet ";
  default:
    return "";
  }
}
