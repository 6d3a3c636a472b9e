#include "KORExtIVisProperties.h"

#include "KORGraphicAttributeSet.h"
#include "KORIModelEvents.h"
#include "KORISelectShow.h"
#include "KORModifyLayer.h"
#include "KORModifyShowAttribut.h"
#include "KORModifyVisProperties.h"
#include "KORPathElement.h"
#include "KORTrace.h"
#include "KORVisManager.h"
#include "KORVisPropertyRecords.h"
#include "KORVisSettings.h"
#include "TIE_KORIVisProperties.h"

#include <cstdint>

KORImplementClass(KORExtIVisProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORIVisProperties, KORExtIVisProperties)

namespace
{
bool KORVisIsPropertyType(int iType)
{
  return iType >= KORVPColor && iType <= KORVPAll;
}

bool KORVisIsGlobalType(int iType)
{
  return iType == KORVPLayer || iType == KORVPShow || iType == KORVPPick;
}

// The per-geometry types in the order the "all" operations take them.
constexpr KORVisPropertyType KORVisGeometryTypes[] = {KORVPColor,     KORVPOpacity, KORVPSymbol,
                                                      KORVPLineType,  KORVPWidth,   KORVPInheritance};
// Every single type, in the order the "all" path operations take them.
constexpr KORVisPropertyType KORVisAllTypes[] = {KORVPColor, KORVPOpacity,     KORVPSymbol, KORVPLineType, KORVPWidth,
                                                 KORVPInheritance, KORVPShow, KORVPPick,   KORVPLayer};

constexpr uint8_t KORVisInheritanceSet = 0x20;

// Copies one property from a record to another; 1 when the source carries it.
int KORVisCopyProperty(const KORVisPropertiesValues& iFrom, KORVisPropertiesValues& ioTo, KORVisPropertyType iType)
{
  unsigned int a = 0, b = 0, c = 0;
  switch (iType)
  {
  case KORVPColor:
    if (!iFrom.GetColor(a, b, c))
      return 0;
    ioTo.SetColor(a, b, c);
    return 1;
  case KORVPOpacity:
    if (!iFrom.GetOpacity(a))
      return 0;
    ioTo.SetOpacity(a);
    return 1;
  case KORVPSymbol:
    if (!iFrom.GetSymbol(a))
      return 0;
    ioTo.SetSymbol(a);
    return 1;
  case KORVPLineType:
    if (!iFrom.GetLineType(a))
      return 0;
    ioTo.SetLineType(a);
    return 1;
  case KORVPWidth:
    if (!iFrom.GetWidth(a))
      return 0;
    ioTo.SetWidth(a);
    return 1;
  case KORVPInheritance:
    if (!(iFrom.GetOctet(0) & KORVisInheritanceSet))
      return 0;
    ioTo.SetInheritanceOctet(iFrom.GetOctet(8));
    ioTo.SetOctet(0, static_cast<uint8_t>(ioTo.GetOctet(0) | KORVisInheritanceSet));
    return 1;
  case KORVPLayer:
    if (!iFrom.GetLayer(a))
      return 0;
    ioTo.SetLayer(a);
    return 1;
  case KORVPShow:
  {
    KORShowAttribut show = KORShowAttr;
    if (!iFrom.GetShow(show))
      return 0;
    ioTo.SetShow(show);
    return 1;
  }
  case KORVPPick:
    if (!iFrom.GetPick(a))
      return 0;
    ioTo.SetPick(a);
    return 1;
  default:
    return 0;
  }
}

// The address a trace line shows: its low 32 bits, the width "%x" prints.
unsigned int KORVisTraceAddress(const void* iObject)
{
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(iObject));
}

// An interface handed out stands for its implementation: the trace names that one.
const KORBaseUnknown* KORVisTraceImpl(const KORBaseUnknown* iObject)
{
  const KORBaseUnknown* implementation = iObject ? iObject->GetImpl() : nullptr;
  return implementation ? implementation : iObject;
}

const char* KORVisTraceName(const KORBaseUnknown* iObject)
{
  return iObject ? KORVisTraceImpl(iObject)->IsA() : "null";
}
} // namespace

KORExtIVisProperties::KORExtIVisProperties()
{
  Trace();
}

KORExtIVisProperties::KORExtIVisProperties(KORBaseUnknown* iExtended) : KORExtensionAdapter(iExtended)
{
  Trace();
}

KORTrace& KORExtIVisProperties::Trace()
{
  static KORTrace trace("VisuProperties", "Visu Properties Traces", 0, "STDERR", 300);
  return trace;
}

void KORExtIVisProperties::TraceCall(const char* iOperation, int iType) const
{
  const KORTrace& trace = Trace();
  trace.TraPrint("\n%s::%s", "KORExtIVisProperties", iOperation);
  trace.TraPrint(" %s (%x), ", IsA(), KORVisTraceAddress(this));
  if (iType >= 0)
    trace.TraPrint("\t propertyType %s\n", KORVPGetPropertyTypeName(iType));
}

void KORExtIVisProperties::TracePath(KORPathElement& iPath) const
{
  const KORTrace& trace = Trace();
  trace.TraPrint("PathElement : ");
  for (int i = 0; i < iPath.GetSize(); ++i)
    trace.TraPrint("/%s", KORVisTraceName(iPath[i]));
  trace.TraPrint("\n");
}

void KORExtIVisProperties::TraceGeometry(int iGeometryType, unsigned int iNumber)
{
  const KORTrace& trace = Trace();
  int defined = iGeometryType;
  if (FAILED(IsGeomTypeDefined(defined)))
  {
    trace.TraPrint("GeomType undefined \n");
    return;
  }
  const int number = static_cast<int>(iNumber);
  KORUnicodeString name;
  if (SUCCEEDED(GetPropertyName(iGeometryType, name)))
    trace.TraPrint("GeomType = %d (%s) propertyNumber = %d \n", iGeometryType, name.ConvertToChar(), number);
  else
    trace.TraPrint("GeomType = %d (no name associated),  propertyNumber = %d \n", iGeometryType, number);
}

void KORExtIVisProperties::TraceValues(const KORVisPropertiesValues& iValues)
{
  const KORTrace& trace = Trace();
  unsigned int a = 0, b = 0, c = 0;
  if (iValues.GetColor(a, b, c))
    trace.TraPrint("Color R=%d, G=%d, B=%d \n", a, b, c);
  if (iValues.GetOpacity(a))
    trace.TraPrint("Opacity = %d \n", a);
  if (iValues.GetSymbol(a))
    trace.TraPrint("Symbol = %d \n", a);
  if (iValues.GetLineType(a))
    trace.TraPrint("Line type = %d \n", a);
  if (iValues.GetWidth(a))
    trace.TraPrint("Width = %d \n", a);
  if (iValues.GetOctet(0) & KORVisInheritanceSet)
  {
    trace.TraPrint("Color Inheritance = %d \n", iValues.GetInheritance(KORVPColor));
    trace.TraPrint("Opacity Inheritance = %d \n", iValues.GetInheritance(KORVPOpacity));
    trace.TraPrint("Line Type Inheritance = %d \n", iValues.GetInheritance(KORVPLineType));
    trace.TraPrint("Width Inheritance = %d \n", iValues.GetInheritance(KORVPWidth));
  }
  KORShowAttribut show = KORShowAttr;
  if (iValues.GetShow(show))
  {
    static const char* const names[] = {"KORShowAttr \n", "KORNoShowAttr \n", "KORPermanentShowAttr \n",
                                        "KORInvisibleAttr \n"};
    trace.TraPrint("Show = ");
    if (show >= KORShowAttr && show <= KORInvisibleAttr)
      trace.TraPrint("%s", names[show]);
    else
      trace.TraPrint("%d \n", static_cast<int>(show));
  }
  if (iValues.GetPick(a))
    trace.TraPrint("Pick = %d \n", a);
  if (iValues.GetLayer(a))
    trace.TraPrint("Layer = %d \n", a);
}

void KORExtIVisProperties::TraceOutcome(long iResult, const char* iFailure)
{
  if (FAILED(iResult))
    Trace().TraPrint("%s", iFailure);
  else
    Trace().TraPrint("Result = %s \n", iResult == S_AUTOMATIC ? "S_AUTOMATIC" : "S_OK");
}

KORExtIVisProperties::~KORExtIVisProperties() = default;

// Path operations.

long KORExtIVisProperties::SetProperties(KORVisPropertiesValues& iValues, KORVisPropertyType iType,
                                         KORPathElement& iPath, int iNotify)
{
  const bool traced = Trace().IsActive();
  if (traced)
  {
    TraceCall("SetProperties", iType);
    TracePath(iPath);
    TraceValues(iValues);
  }
  const long result = [&]() -> long {
    if (!KORVisIsPropertyType(iType))
      return E_FAIL;
    if (iType != KORVPAll)
      return SetOneProperty(iValues, iType, iPath, iNotify);
    bool anySet = false;
    for (const KORVisPropertyType type : KORVisGeometryTypes)
    {
      if ((iValues.GetOctet(0) >> type) & 1)
        anySet |= SetOneProperty(iValues, type, iPath, iNotify) == S_OK;
    }
    KORShowAttribut show = KORShowAttr;
    unsigned int value = 0;
    if (iValues.GetShow(show))
      anySet |= SetOneProperty(iValues, KORVPShow, iPath, iNotify) == S_OK;
    if (iValues.GetPick(value))
      anySet |= SetOneProperty(iValues, KORVPPick, iPath, iNotify) == S_OK;
    if (iValues.GetLayer(value))
      anySet |= SetOneProperty(iValues, KORVPLayer, iPath, iNotify) == S_OK;
    return anySet ? S_OK : E_FAIL;
  }();
  if (traced)
    TraceOutcome(result, "SetPropertiesAtt FAILED\n");
  return result;
}

long KORExtIVisProperties::ResetProperties(KORVisPropertyType iType, KORPathElement& iPath, int iNotify)
{
  const bool traced = Trace().IsActive();
  if (traced)
  {
    TraceCall("ResetProperties", iType);
    TracePath(iPath);
  }
  const long result = [&]() -> long {
    if (!KORVisIsPropertyType(iType))
      return E_FAIL;
    if (iType != KORVPAll)
      return ResetOneProperty(iType, iPath, iNotify);
    for (const KORVisPropertyType type : KORVisAllTypes)
      ResetOneProperty(type, iPath, iNotify);
    return S_OK;
  }();
  if (traced)
    TraceOutcome(result, "ResetPropertiesAtt FAILED\n");
  return result;
}

long KORExtIVisProperties::GetProperties(KORVisPropertiesValues& oValues, KORVisPropertyType iType,
                                         KORPathElement& iPath)
{
  const bool traced = Trace().IsActive();
  if (traced)
  {
    TraceCall("GetProperties", iType);
    TracePath(iPath);
  }
  const long result = [&]() -> long {
    if (!KORVisIsPropertyType(iType))
      return E_FAIL;
    if (iType != KORVPAll)
      return GetOneProperty(oValues, iType, iPath);
    bool anyRead = false;
    for (const KORVisPropertyType type : KORVisAllTypes)
      anyRead |= GetOneProperty(oValues, type, iPath) != E_FAIL;
    return anyRead ? S_OK : E_FAIL;
  }();
  if (traced && !FAILED(result))
    TraceValues(oValues);
  if (traced)
    TraceOutcome(result, "GetPropertiesAtt FAILED\n");
  return result;
}

long KORExtIVisProperties::SetOneProperty(KORVisPropertiesValues& iValues, KORVisPropertyType iType,
                                          KORPathElement& iPath, int iNotify)
{
  return RouteOneProperty(Action::Set, iValues, iType, iPath, iNotify);
}

long KORExtIVisProperties::ResetOneProperty(KORVisPropertyType iType, KORPathElement& iPath, int iNotify)
{
  KORVisPropertiesValues unused;
  return RouteOneProperty(Action::Reset, unused, iType, iPath, iNotify);
}

long KORExtIVisProperties::GetOneProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType,
                                          KORPathElement& iPath)
{
  return RouteOneProperty(Action::Get, oValues, iType, iPath, 0);
}

long KORExtIVisProperties::RouteOneProperty(Action iAction, KORVisPropertiesValues& ioValues,
                                            KORVisPropertyType iType, KORPathElement& iPath, int iNotify)
{
  if (!KORVisIsPropertyType(iType) || iType == KORVPAll)
    return E_FAIL;
  int geometryType = 0;
  unsigned int number = 0;
  KORIVisProperties* target = nullptr;
  if (KORVisIsGlobalType(iType))
  {
    target = GetNoShowOwner(iPath);
    if (!target)
      return E_FAIL;
    // Set's line closes its colour before the space, reset's and get's after it.
    Trace().TraPrint(iAction == Action::Set ? "\033[32mType Global %s (%x)\033[0m \n"
                                            : "\033[32mType Global %s (%x) \033[0m \n",
                     KORVisTraceName(target), KORVisTraceAddress(KORVisTraceImpl(target)));
  }
  else
  {
    const long found = GetSubTypeFromPath(iPath, iType, geometryType, number);
    if (FAILED(found))
      return found;
  }
  long result = E_FAIL;
  switch (iAction)
  {
  case Action::Set:
    result = target ? target->SetPropertiesAtt(ioValues, iType, 0, 0, 1)
                    : SetPropertiesAtt(ioValues, iType, geometryType, number, 1);
    break;
  case Action::Reset:
    result = target ? target->ResetPropertiesAtt(iType, 0, 0, 1) : ResetPropertiesAtt(iType, geometryType, number, 1);
    break;
  case Action::Get:
    result = target ? target->GetPropertiesAtt(ioValues, iType, 0, 0, 1)
                    : GetPropertiesAtt(ioValues, iType, geometryType, number, 1);
    break;
  }
  if (target)
    target->Release();
  if (iAction != Action::Get && result != E_FAIL && iNotify)
    result = SendNotification(iPath, iType, geometryType, number);
  return result;
}

KORIVisProperties* KORExtIVisProperties::GetNoShowOwner(KORPathElement& iPath)
{
  KORBaseUnknown* element = iPath.SearchElement(IID_KORISelectShow);
  if (!element)
    return nullptr;
  const int owns = static_cast<KORISelectShow*>(element)->IsShowOwner(iPath);
  element->Release();
  if (!owns)
    return nullptr;
  void* owner = nullptr;
  if (FAILED(QueryInterface(IID_KORIVisProperties, &owner)))
    return nullptr;
  return static_cast<KORIVisProperties*>(owner);
}

// Per-geometry operations.

long KORExtIVisProperties::SetPropertiesAtt(KORVisPropertiesValues& iValues, KORVisPropertyType iType,
                                            int iGeometryType, unsigned int iNumber, int iFlag)
{
  const bool traced = Trace().IsActive();
  if (traced)
  {
    TraceCall("SetPropertiesAtt", iType);
    TraceGeometry(iGeometryType, iNumber);
    TraceValues(iValues);
  }
  const long result = ChangePropertiesAtt(Action::Set, &iValues, iType, iGeometryType, iNumber, iFlag);
  if (traced)
    TraceOutcome(result, "SetPropertiesAtt FAILED\n");
  return result;
}

long KORExtIVisProperties::ResetPropertiesAtt(KORVisPropertyType iType, int iGeometryType, unsigned int iNumber,
                                              int iFlag)
{
  const bool traced = Trace().IsActive();
  if (traced)
  {
    TraceCall("ResetPropertiesAtt", iType);
    TraceGeometry(iGeometryType, iNumber);
  }
  const long result = ChangePropertiesAtt(Action::Reset, nullptr, iType, iGeometryType, iNumber, iFlag);
  if (traced)
    TraceOutcome(result, "ResetPropertiesAtt FAILED\n");
  return result;
}

long KORExtIVisProperties::ChangePropertiesAtt(Action iAction, const KORVisPropertiesValues* iValues,
                                               KORVisPropertyType iType, int iGeometryType, unsigned int iNumber,
                                               int iFlag)
{
  if (!KORVisIsPropertyType(iType))
    return E_FAIL;
  const bool set = iAction == Action::Set;
  if (KORIVisPropertiesAbstract* owner = GetPropertyOwner(set ? KORVPSet : KORVPReset, iGeometryType, iNumber))
  {
    Trace().TraPrint("Owner of visu properties is %s (%x)\n", KORVisTraceName(owner), KORVisTraceAddress(KORVisTraceImpl(owner)));
    KORIVisProperties_var properties(owner);
    owner->Release();
    if (!properties.GetPointer())
      return E_FAIL;
    if (set)
    {
      KORVisPropertiesValues values = *iValues;
      return properties->SetPropertiesAtt(values, iType, iGeometryType, iNumber, iFlag);
    }
    return properties->ResetPropertiesAtt(iType, iGeometryType, iNumber, iFlag);
  }
  int geometryType = iGeometryType;
  if (FAILED(IsGeomTypeDefined(geometryType)))
    return E_FAIL;
  Records records;
  if (FAILED(ReadAttributs(iGeometryType, records)))
    records.clear();
  // A number past the one that appends names no record: refused rather than stored under another.
  if (iNumber > records.size())
    return E_FAIL;
  if (iNumber == records.size())
    records.emplace_back();
  KORVisPropertiesValues& record = records[iNumber];
  if (iType == KORVPAll)
  {
    for (const KORVisPropertyType type : KORVisGeometryTypes)
      set ? SetOnePropertyAtt(*iValues, record, type, iFlag) : ResetOnePropertyAtt(record, type, iFlag);
  }
  else
  {
    set ? SetOnePropertyAtt(*iValues, record, iType, iFlag) : ResetOnePropertyAtt(record, iType, iFlag);
  }
  return WriteAttributs(iGeometryType, records);
}

long KORExtIVisProperties::SetOnePropertyAtt(const KORVisPropertiesValues& iSource, KORVisPropertiesValues& ioRecord,
                                             KORVisPropertyType iType, int)
{
  if (iType > KORVPPick)
    return S_OK;
  return KORVisCopyProperty(iSource, ioRecord, iType) ? S_OK : E_FAIL;
}

long KORExtIVisProperties::ResetOnePropertyAtt(KORVisPropertiesValues& ioRecord, KORVisPropertyType iType, int)
{
  switch (iType)
  {
  case KORVPColor: ioRecord.ResetColor(); break;
  case KORVPOpacity: ioRecord.ResetOpacity(); break;
  case KORVPSymbol: ioRecord.ResetSymbol(); break;
  case KORVPLineType: ioRecord.ResetLineType(); break;
  case KORVPWidth: ioRecord.ResetWidth(); break;
  case KORVPInheritance: ioRecord.ResetInheritance(); break;
  case KORVPLayer: ioRecord.ResetLayer(); break;
  case KORVPShow: ioRecord.ResetShow(); break;
  case KORVPPick: ioRecord.ResetPick(); break;
  default: break;
  }
  return S_OK;
}

long KORExtIVisProperties::GetOnePropertyAtt(const KORVisPropertiesValues& iRecord, KORVisPropertiesValues& oValues,
                                             KORVisPropertyType iType, int)
{
  return KORVisCopyProperty(iRecord, oValues, iType) ? S_OK : E_FAIL;
}

long KORExtIVisProperties::GetPropertiesAtt(KORVisPropertiesValues& oValues, KORVisPropertyType iType,
                                            int iGeometryType, unsigned int iNumber, int iFlag)
{
  const bool traced = Trace().IsActive();
  if (traced)
  {
    TraceCall("GetPropertiesAtt", iType);
    TraceGeometry(iGeometryType, iNumber);
  }
  const long result = [&]() -> long {
    if (!KORVisIsPropertyType(iType))
      return E_FAIL;
    if (KORIVisPropertiesAbstract* owner = GetPropertyOwner(KORVPGet, iGeometryType, iNumber))
    {
      Trace().TraPrint("Owner of visu properties is %s (%x)\n", KORVisTraceName(owner), KORVisTraceAddress(KORVisTraceImpl(owner)));
      KORIVisProperties_var properties(owner);
      owner->Release();
      if (!properties.GetPointer())
        return E_FAIL;
      return properties->GetPropertiesAtt(oValues, iType, iGeometryType, iNumber, iFlag);
    }
    int geometryType = iGeometryType;
    if (FAILED(IsGeomTypeDefined(geometryType)))
      return E_FAIL;
    Records records;
    if (FAILED(ReadAttributs(iGeometryType, records)) || iNumber >= records.size())
      return GetStandardProperties(oValues, iType, iGeometryType);
    const KORVisPropertiesValues& record = records[iNumber];
    if (iType != KORVPAll)
    {
      if (GetOnePropertyAtt(record, oValues, iType, iFlag) == S_OK)
        return S_OK;
      return GetStandardProperties(oValues, iType, iGeometryType);
    }
    long read = S_OK;
    for (const KORVisPropertyType type : KORVisGeometryTypes)
    {
      if (GetOnePropertyAtt(record, oValues, type, iFlag) == S_OK)
        continue;
      if (GetStandardProperties(oValues, type, iGeometryType) == S_AUTOMATIC)
        read = S_AUTOMATIC;
    }
    return read;
  }();
  if (traced && !FAILED(result))
    TraceValues(oValues);
  if (traced)
    TraceOutcome(result, "GetPropertiesAtt FAILED\n");
  return result;
}

long KORExtIVisProperties::GetStandardProperties(KORVisPropertiesValues& oValues, KORVisPropertyType iType,
                                                 int iGeometryType)
{
  const bool traced = Trace().IsActive();
  if (traced)
  {
    TraceCall("GetStandardPropertiesAtt", iType);
    TraceGeometry(iGeometryType, 0);
  }
  const long result = [&]() -> long {
    if (!KORVisIsPropertyType(iType))
      return E_FAIL;
    if (iType != KORVPAll)
      return GetOneStandardProperty(oValues, iType, iGeometryType);
    for (const KORVisPropertyType type : KORVisAllTypes)
      GetOneStandardProperty(oValues, type, iGeometryType);
    return S_AUTOMATIC;
  }();
  if (traced && !FAILED(result))
    TraceValues(oValues);
  if (traced)
    TraceOutcome(result, "GetPropertiesAtt FAILED\n");
  return result;
}

long KORExtIVisProperties::GetOneStandardProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType,
                                                  int iGeometryType)
{
  unsigned int a = 0, b = 0, c = 0;
  switch (iType)
  {
  case KORVPColor:
    if (KORGetColor(iGeometryType, a, b, c) != 1)
      return E_FAIL;
    oValues.SetColor(a, b, c);
    break;
  case KORVPOpacity:
    if (KORGetOpacity(iGeometryType, a) != 1)
      return E_FAIL;
    oValues.SetOpacity(a);
    break;
  case KORVPSymbol:
    if (KORGetSymbol(iGeometryType, a) != 1)
      return E_FAIL;
    oValues.SetSymbol(a);
    break;
  case KORVPLineType:
    if (KORGetDashed(iGeometryType, a) != 1)
      return E_FAIL;
    oValues.SetLineType(a);
    break;
  case KORVPWidth:
    if (KORGetWeight(iGeometryType, a) != 1)
      return E_FAIL;
    oValues.SetWidth(a);
    break;
  case KORVPInheritance: oValues.SetInheritance(KORVPInheritance, 0); break;
  case KORVPLayer: oValues.SetLayer(KORGetLayer()); break;
  case KORVPShow: oValues.SetShow(KORShowAttr); break;
  case KORVPPick: oValues.SetPick(1); break;
  default: return E_FAIL;
  }
  return S_AUTOMATIC;
}

long KORExtIVisProperties::GetSubTypeFromPath(KORPathElement&, KORVisPropertyType iType, int& oGeometryType,
                                              unsigned int& oNumber)
{
  oGeometryType = 0;
  oNumber = 0;
  return KORVisIsGlobalType(iType) ? S_OK : E_FAIL;
}

long KORExtIVisProperties::IsGeomTypeDefined(int&)
{
  return S_OK;
}

KORIVisPropertiesAbstract* KORExtIVisProperties::GetPropertyOwner(KORVisPropertyAction, int, unsigned int)
{
  return nullptr;
}

KORIModelEvents* KORExtIVisProperties::FindSender(KORPathElement& iPath)
{
  KORIModelEvents* sender = static_cast<KORIModelEvents*>(iPath.SearchElement(IID_KORIModelEvents));
  if (Trace().IsActive())
  {
    TraceCall("FindSender", -1);
    if (sender)
      Trace().TraPrint("Sender found : %s (%x)\n", KORVisTraceName(sender),
                       KORVisTraceAddress(KORVisTraceImpl(sender)));
    else
      Trace().TraPrint("Sender not found\n");
  }
  return sender;
}

unsigned int KORExtIVisProperties::GetPropertyNumber(int iGeometryType)
{
  Records records;
  if (FAILED(ReadAttributs(iGeometryType, records)))
    return 0;
  return static_cast<unsigned int>(records.size());
}

long KORExtIVisProperties::GetGraphicAttributSet(KORGraphicAttributeSet& ioSet, int iGeometryType,
                                                 unsigned int iNumber)
{
  KORVisPropertiesValues values;
  const long result = GetPropertiesAtt(values, KORVPAll, iGeometryType, iNumber, 0);
  if (result == E_FAIL)
    return E_FAIL;
  unsigned int red = 0, green = 0, blue = 0, value = 0;
  if (values.GetColor(red, green, blue))
  {
    ioSet.SetFlagByte(0xFF);
    ioSet.SetColorRGBA(red, green, blue, 255);
  }
  if (values.GetOpacity(value))
  {
    ioSet.SetTransparent(value < 255);
    // A transparent primitive drawn opaque would hide the change: its alpha takes the usual 179.
    if (value < 255 && ioSet.GetAlpha() == 255)
      ioSet.SetWord(1, (ioSet.GetWord(1) & ~0xFFu) | 0xB3u);
  }
  if (iGeometryType == 4)
  {
    ioSet.SetLineType(0);
    if (values.GetSymbol(value))
      ioSet.SetThickness(value > 15 ? 1 : static_cast<int>(value));
  }
  else
  {
    if (values.GetLineType(value))
    {
      ioSet.SetLineType(value > 63 ? 1 : static_cast<int>(value));
      ioSet.SetThickness(1);
    }
    if (values.GetWidth(value))
      ioSet.SetThickness(value > 15 ? 1 : static_cast<int>(value));
  }
  KORShowAttribut show = KORShowAttr;
  if (values.GetShow(show))
    ioSet.SetWord(0, show == KORShowAttr ? ioSet.GetWord(0) | 0x8u : ioSet.GetWord(0) & ~0x8u);
  if (values.GetPick(value))
    ioSet.SetNotPickable(value == 0);
  return result;
}

long KORExtIVisProperties::GetPropertyName(int iGeometryType, KORUnicodeString& oName)
{
  const char* name = KORVisPropertyRecords::GetPropertyName(iGeometryType);
  if (!name)
    return E_FAIL;
  oName = KORUnicodeString(name);
  return S_OK;
}

long KORExtIVisProperties::ReadAttributs(int iGeometryType, Records& ioRecords)
{
  return KORVisPropertyRecords::Read(GetExtendedObject(), iGeometryType, ioRecords);
}

long KORExtIVisProperties::WriteAttributs(int iGeometryType, const Records& iRecords)
{
  return KORVisPropertyRecords::Write(GetExtendedObject(), iGeometryType, iRecords);
}

long KORExtIVisProperties::SendNotification(KORPathElement& iPath, KORVisPropertyType iType, int iGeometryType,
                                            unsigned int iNumber)
{
  KORVisPropertiesValues values;
  if (GetPropertiesAtt(values, iType, iGeometryType, iNumber, 0) == E_FAIL)
    return E_FAIL;
  KORIModelEvents* sender = FindSender(iPath);
  if (!sender)
    return E_FAIL;
  KORBaseUnknown* object = GetExtendedObject() ? GetExtendedObject() : this;
  bool sent = false;
  KORShowAttribut show = KORShowAttr;
  if (iType == KORVPShow && values.GetShow(show))
  {
    sender->Dispatch(KORModifyShowAttribut(object, show != KORShowAttr ? 1 : 0));
    sent = true;
  }
  unsigned int layer = 0;
  if (iType != KORVPLayer)
  {
    sender->Dispatch(KORModifyVisProperties(object, iPath, iGeometryType, iType, values));
    sent = true;
  }
  else if (values.GetLayer(layer))
  {
    sender->Dispatch(KORModifyLayer(object, ClassId(), static_cast<int>(layer)));
    sent = true;
  }
  KORVisManager::GetVisManager()->Commit();
  sender->Release();
  return sent ? S_OK : E_FAIL;
}
