#include "KOROlvOutputMessages.h"

#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGTrace.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"

namespace
{
constexpr int SolidType = 17;

bool IsSurfaceSet(int iType, int iSubtype) { return iType == 255 && iSubtype == 100; }
bool IsFaceSet(int iType, int iSubtype) { return iType == 255 && (iSubtype == 102 || iSubtype == 104); }

struct TypeOf
{
  int type = 0;
  int subtype = 0;
};

// The type of the element's holder; a solid's status stands in for its subtype.
TypeOf ReadType(int iElement, int iStatus)
{
  int holder = 0;
  int code = 0;
  giucnz(iElement, holder, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  TypeOf found;
  lectyp(holder, found.type, found.subtype);
  if (found.type == SolidType)
    found.subtype = iStatus;
  return found;
}

std::string IdentifierOf(int iModel, int iElement)
{
  KORUnicodeString identifier;
  GetOlvIdForFeature(iModel, iElement, iElement, &identifier);
  return identifier.ConvertToChar();
}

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

std::vector<KOROlvOutputMessage> KOROlvOutputMessagesOf(int iModel, int iElement, const KORRawCollint& iFailed,
                                                        int iStatus)
{
  std::vector<KOROlvOutputMessage> messages;
  if (iElement == 0 || (iStatus == 0 && !CSGDebugOn))
    return messages;
  std::vector<int> reported;
  if (iStatus > 0)
    for (int failed : iFailed)
      if (failed != 0)
        reported.push_back(failed);
  if (reported.empty())
    reported.push_back(iElement);

  int model = iModel;
  SetCurrentModelOnNuv(&model);
  for (int element : reported)
  {
    KOROlvOutputMessage message;
    message.element = element;
    const TypeOf type = ReadType(element, iStatus);
    message.kindWord = KOROlvKindWord(type.type, type.subtype);
    message.identifier = IdentifierOf(iModel, element);
    message.father = element != iElement;
    if (iStatus > 0)
    {
      // A father message is keyed by the element itself and names it second.
      const TypeOf keyed = message.father ? ReadType(iElement, iStatus) : type;
      message.key = KOROlvTransferMessageKey(keyed.type, keyed.subtype, iStatus, message.father);
      message.parameters = {message.identifier, message.father ? IdentifierOf(iModel, iElement) : std::string()};
      if (!message.key.empty())
        message.text = KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(message.key.c_str(), message.parameters);
    }
    messages.push_back(std::move(message));
  }
  return messages;
}
