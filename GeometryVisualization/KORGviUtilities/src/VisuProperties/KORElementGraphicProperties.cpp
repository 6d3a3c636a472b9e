#include "KORElementGraphicProperties.h"

#include "KORDictionary.h"
#include "KORIGraphicProperties.h"
#include "KORIModelEvents.h"
#include "KORModify.h"
#include "TIE_KORIGraphicProperties.h"
#include "TIE_KORIVisProperties.h"

#include <algorithm>

KORImplementClass(KORElementGraphicProperties, CodeExtension, KORExtIVisProperties, GeometryVisualization)
KORImplementTIE(KORIGraphicProperties, KORElementGraphicProperties)
KORImplementTIE(KORIVisProperties, KORElementGraphicProperties)

namespace
{
// Legacy elements, the legacy geometric container and features (KORSpecObject, KORSpecRoot).
[[maybe_unused]] const int KORElementGPLateTypes = [] {
  for (const char* lateType :
       {"KORElement", "KOR_28_1", "KOR_1000_1", "KOR_1000_4", "KOR_1001_1", "KORSpecObject", "KORSpecRoot"})
  {
    KORDictionary::Instance().AddLateTypeExtension(lateType, KORIGraphicProperties::MetaObject(),
                                                   &KORElementGraphicProperties::CreateOn);
    KORDictionary::Instance().AddLateTypeExtension(lateType, KORIVisProperties::MetaObject(),
                                                   &KORElementGraphicProperties::CreateOn);
  }
  return 7;
}();

// The vote of a kind on the element's show mode: +1 shown, -1 not, 0 for the assembly's mixed mode.
int KORElementGPVote(KORShowMode iMode, bool iAssembly)
{
  if (iMode == KORShow)
    return 1;
  return iAssembly && iMode == KORShowMixed ? 0 : -1;
}
} // namespace

KORElementGraphicProperties::KORElementGraphicProperties() = default;

KORElementGraphicProperties::KORElementGraphicProperties(KORBaseUnknown* iExtended) : KORExtIVisProperties(iExtended)
{
}

KORElementGraphicProperties::~KORElementGraphicProperties() = default;

KORExtensionAdapter* KORElementGraphicProperties::CreateOn(KORBaseUnknown* iObject)
{
  return new KORElementGraphicProperties(iObject);
}

KORBaseUnknown* KORElementGraphicProperties::Element()
{
  return GetExtendedObject();
}

KORIPointGraphicProperties_var KORElementGraphicProperties::CheckPoint(const KORBaseUnknown_var& iObject)
{
  return KORIPointGraphicProperties_var(iObject);
}

KORILineicGraphicProperties_var KORElementGraphicProperties::CheckLineic(const KORBaseUnknown_var& iObject)
{
  return KORILineicGraphicProperties_var(iObject);
}

KORIMeshGraphicProperties_var KORElementGraphicProperties::CheckMesh(const KORBaseUnknown_var& iObject)
{
  return KORIMeshGraphicProperties_var(iObject);
}

KORIEdgeGraphicProperties_var KORElementGraphicProperties::CheckEdge(const KORBaseUnknown_var& iObject)
{
  return KORIEdgeGraphicProperties_var(iObject);
}

KORIAsmGraphicProperties_var KORElementGraphicProperties::CheckAsm(const KORBaseUnknown_var& iObject)
{
  return KORIAsmGraphicProperties_var(iObject);
}

void KORElementGraphicProperties::SendNotif()
{
  KORBaseUnknown* element = Element();
  KORIModelEvents_var events(element);
  if (events.GetPointer())
    events->Dispatch(KORModify(element, IID_KORIGraphicProperties, 1));
}

long KORElementGraphicProperties::GetSubTypeFromPath(KORPathElement&, KORVisPropertyType iType, int& oGeometryType,
                                                     unsigned int& oNumber)
{
  oNumber = 0;
  if (iType < KORVPColor || iType > KORVPAll)
    return E_FAIL;
  const KORBaseUnknown_var element(Element());
  const bool assembly = CheckAsm(element).GetPointer() != nullptr;
  const bool mesh = CheckMesh(element).GetPointer() != nullptr;
  const bool edge = CheckEdge(element).GetPointer() != nullptr;
  const bool lineic = CheckLineic(element).GetPointer() != nullptr;
  const bool point = CheckPoint(element).GetPointer() != nullptr;
  // The first kind served in the order given answers; 0 names none.
  const auto first = [](std::initializer_list<std::pair<bool, int>> iKinds) {
    for (const auto& [served, geometryType] : iKinds)
      if (served)
        return geometryType;
    return 0;
  };
  int geometryType = 0;
  switch (iType)
  {
  case KORVPColor: geometryType = first({{assembly, 5}, {mesh, 1}, {edge, 2}, {lineic, 3}, {point, 4}}); break;
  case KORVPOpacity: geometryType = first({{mesh, 1}}); break;
  case KORVPSymbol: geometryType = first({{point, 4}}); break;
  case KORVPLineType:
  case KORVPWidth: geometryType = first({{edge, 2}, {lineic, 3}, {mesh || assembly, 2}}); break;
  case KORVPInheritance: geometryType = first({{assembly, 5}}); break;
  case KORVPPick:
    oGeometryType = first({{assembly, 5}, {mesh, 1}, {edge, 2}, {lineic, 3}, {point, 4}});
    return S_OK;
  default: return S_OK;
  }
  if (!geometryType)
    return E_FAIL;
  oGeometryType = geometryType;
  return S_OK;
}

void KORElementGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  _model.SetColor(iRed, iGreen, iBlue);
  SendNotif();
}

int KORElementGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  return _model.GetColor(oRed, oGreen, oBlue);
}

void KORElementGraphicProperties::ResetColor()
{
  _model.ResetColor();
  SendNotif();
}

void KORElementGraphicProperties::SetOpacity(int iOpacity)
{
  _model.SetOpacity(iOpacity);
  SendNotif();
}

int KORElementGraphicProperties::GetOpacity()
{
  return _model.GetOpacity();
}

void KORElementGraphicProperties::SetLineType(int iLineType)
{
  _model.SetLineType(iLineType);
  SendNotif();
}

int KORElementGraphicProperties::GetLineType()
{
  return _model.GetLineType();
}

void KORElementGraphicProperties::SetThickness(int iThickness)
{
  _model.SetThickness(iThickness);
  SendNotif();
}

int KORElementGraphicProperties::GetThickness()
{
  return _model.GetThickness();
}

void KORElementGraphicProperties::SetPointType(int iPointType)
{
  _model.SetPointType(iPointType);
  SendNotif();
}

int KORElementGraphicProperties::GetPointType()
{
  return _model.GetPointType();
}

void KORElementGraphicProperties::SetVisualizationMode(int iMode)
{
  _model.SetVisualizationMode(iMode);
  SendNotif();
}

int KORElementGraphicProperties::GetVisualizationMode()
{
  return _model.GetVisualizationMode();
}

void KORElementGraphicProperties::SetIsoparsNumberInU(int iCount)
{
  _model.SetIsoparsNumberInU(iCount);
  SendNotif();
}

int KORElementGraphicProperties::GetIsoparsNumberInU()
{
  return _model.GetIsoparsNumberInU();
}

void KORElementGraphicProperties::SetIsoparsNumberInV(int iCount)
{
  _model.SetIsoparsNumberInV(iCount);
  SendNotif();
}

int KORElementGraphicProperties::GetIsoparsNumberInV()
{
  return _model.GetIsoparsNumberInV();
}

void KORElementGraphicProperties::SetShowMode(KORShowMode iMode)
{
  const KORBaseUnknown_var element(Element());
  if (KORIAsmGraphicProperties_var assembly = CheckAsm(element); assembly.GetPointer())
  {
    assembly->SetShowMode(iMode);
    return;
  }
  if (KORIPointGraphicProperties_var point = CheckPoint(element); point.GetPointer())
    point->SetShowMode(iMode);
  if (KORILineicGraphicProperties_var lineic = CheckLineic(element); lineic.GetPointer())
    lineic->SetShowMode(iMode);
  if (KORIEdgeGraphicProperties_var edge = CheckEdge(element); edge.GetPointer())
    edge->SetShowMode(iMode);
  if (KORIMeshGraphicProperties_var mesh = CheckMesh(element); mesh.GetPointer())
    mesh->SetShowMode(iMode);
}

KORShowMode KORElementGraphicProperties::GetShowMode()
{
  const KORBaseUnknown_var element(Element());
  bool served = false;
  int votes[5] = {};
  if (KORIPointGraphicProperties_var point = CheckPoint(element); point.GetPointer())
    served = true, votes[0] = KORElementGPVote(point->GetShowMode(), false);
  if (KORILineicGraphicProperties_var lineic = CheckLineic(element); lineic.GetPointer())
    served = true, votes[1] = KORElementGPVote(lineic->GetShowMode(), false);
  if (KORIEdgeGraphicProperties_var edge = CheckEdge(element); edge.GetPointer())
    served = true, votes[2] = KORElementGPVote(edge->GetShowMode(), false);
  if (KORIMeshGraphicProperties_var mesh = CheckMesh(element); mesh.GetPointer())
    served = true, votes[3] = KORElementGPVote(mesh->GetShowMode(), false);
  if (KORIAsmGraphicProperties_var assembly = CheckAsm(element); assembly.GetPointer())
    served = true, votes[4] = KORElementGPVote(assembly->GetShowMode(), true);
  if (!served)
    return KORShowUndefined;
  const bool anyPositive = std::any_of(std::begin(votes), std::end(votes), [](int iVote) { return iVote > 0; });
  const bool anyNegative = std::any_of(std::begin(votes), std::end(votes), [](int iVote) { return iVote < 0; });
  if (!anyPositive && !anyNegative)
    return KORShowMixed;
  if (!anyNegative)
    return KORShow;
  return anyPositive ? KORShowMixed : KORNoShow;
}

void KORElementGraphicProperties::SetPickMode(KORPickMode iMode)
{
  _model.SetPickMode(iMode);
  const KORBaseUnknown_var element(Element());
  if (KORIAsmGraphicProperties_var assembly = CheckAsm(element); assembly.GetPointer())
  {
    assembly->SetPickMode(iMode);
    return;
  }
  if (KORIPointGraphicProperties_var point = CheckPoint(element); point.GetPointer())
    point->SetPickMode(iMode);
  if (KORILineicGraphicProperties_var lineic = CheckLineic(element); lineic.GetPointer())
    lineic->SetPickMode(iMode);
  if (KORIEdgeGraphicProperties_var edge = CheckEdge(element); edge.GetPointer())
    edge->SetPickMode(iMode);
  if (KORIMeshGraphicProperties_var mesh = CheckMesh(element); mesh.GetPointer())
    mesh->SetPickMode(iMode);
}

KORPickMode KORElementGraphicProperties::GetPickMode()
{
  return _model.GetPickMode();
}

std::vector<GUID>* KORElementGraphicProperties::GetVisuInterface()
{
  return _visuInterfaces.get();
}

void KORElementGraphicProperties::SetVisuInterface(const GUID* iInterface)
{
  // The caller keeps its identifier: the list holds a copy.
  _visuInterfaces.reset();
  if (iInterface)
    _visuInterfaces = std::make_unique<std::vector<GUID>>(1, *iInterface);
}

void KORElementGraphicProperties::AddVisuInterface(const GUID* iInterface)
{
  if (!iInterface)
    return;
  if (!_visuInterfaces)
    _visuInterfaces = std::make_unique<std::vector<GUID>>();
  _visuInterfaces->push_back(*iInterface);
}

void KORElementGraphicProperties::RemVisuInterface(const GUID* iInterface)
{
  if (!iInterface || !_visuInterfaces)
    return;
  std::vector<GUID>& list = *_visuInterfaces;
  for (auto entry = list.begin(); entry != list.end(); ++entry)
  {
    if (&*entry != iInterface)
      continue;
    list.erase(entry);
    break;
  }
  if (list.empty())
    _visuInterfaces.reset();
}
