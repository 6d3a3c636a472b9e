#include "KORMmPartContainer.h"

#include "KORBrpGraph.h"
#include "KORICkeParm.h"
#include "KORICkeParmFactory.h"
#include "KORIMove.h"
#include "KORGeoFactory.h"
#include "KORI2DWFFactory.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORINamingContext.h"
#include "KORIMfScopeAccess.h"
#include "KORIPrtBooleanFactory.h"
#include "KORIPrtContCCPManagement.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORListValKORISpecObject_var.h"
#include "KORIPrtManagement.h"
#include "KORIPrtTrimFactory.h"
#include "KORIQEFLine.h"
#include "KORIQEFPlane.h"
#include "KORIQEFPoint.h"
#include "KORIQEFScaling.h"
#include "KORListValKORISpecObject_var.h"
#include "KORISketch.h"
#include "KORISketchFactory.h"
#include "KORISpecAttrKey.h"
#include "KORFeatureCatalog.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMfStartUps.h"
#include "KORMmSketch.h"
#include "KORSpecAttrKind.h"
#include "KORTOVEntryPoints.h"
#include "Modeler/KORMmDatum.h"
#include "Modeler/KORMmMovable.h"
#include "Modeler/KORMmNamingContext.h"
#include "Modeler/KORMmParm.h"
#include "Modeler/KORMmPart.h"
#include "Modeler/KORMmPrism.h"
#include "Modeler/KORMmQEFJoin.h"
#include "Modeler/KORMmQEFLine.h"
#include "Modeler/KORMmQEFPlane.h"
#include "Modeler/KORMmQEFPoint.h"
#include "Modeler/KORMmQEFScaling.h"
#include "Modeler/KORMmRevol.h"
#include "Modeler/KORMmTool.h"
#include "TIE_KORICkeParm.h"
#include "TIE_KORICkeParmFactory.h"
#include "TIE_KORIMechanicalRootFactory.h"
#include "TIE_KORIMfScopeAccess.h"
#include "TIE_KORIMove.h"
#include "TIE_KORIMfSynchroFailureReportMng.h"
#include "TIE_KORIPrtContCCPManagement.h"
#include "TIE_KORIPrtBooleanFactory.h"
#include "TIE_KORIPrtContainer.h"
#include "TIE_KORIPrtFactory.h"
#include "TIE_KORIPrtManagement.h"
#include "TIE_KORIPrtTrimFactory.h"
#include "KORIQEFAssemble.h"
#include "TIE_KORIQEFFactory.h"
#include "TIE_KORIQEFLine.h"
#include "TIE_KORIQEFPlane.h"
#include "TIE_KORIQEFPoint.h"
#include "TIE_KORISketchFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

KORImplementClass(KORMmPartContainer, Implementation, KORFeatureDocument, MechanicalModeler)
KORImplementTIE(KORIPrtContainer, KORMmPartContainer)
KORImplementTIE(KORIPrtManagement, KORMmPartContainer)
KORImplementTIE(KORIPrtFactory, KORMmPartContainer)
KORImplementTIE(KORIPrtBooleanFactory, KORMmPartContainer)
KORImplementTIE(KORIPrtTrimFactory, KORMmPartContainer)
KORImplementTIE(KORIMechanicalRootFactory, KORMmPartContainer)
KORImplementTIE(KORISketchFactory, KORMmPartContainer)
KORImplementTIE(KORIQEFFactory, KORMmPartContainer)
KORImplementTIE(KORIMfSynchroFailureReportMng, KORMmPartContainer)
KORImplementTIE(KORIPrtContCCPManagement, KORMmPartContainer)

KORImplementTIE(KORICkeParmFactory, KORMmPartContainer)

KORImplementClass(KORMmQEFPoint, Implementation, KORMmMovable, MechanicalModeler)
KORImplementClass(KORMmQEFLine, Implementation, KORMmMovable, MechanicalModeler)
KORImplementClass(KORMmQEFPlane, Implementation, KORMmMovable, MechanicalModeler)
KORImplementClass(KORMmParm, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORIQEFPoint, KORMmQEFPoint)
KORImplementTIE(KORIQEFLine, KORMmQEFLine)
KORImplementTIE(KORIQEFPlane, KORMmQEFPlane)
KORImplementTIE(KORIMove, KORMmMovable)
KORImplementTIE(KORIMove, KORMmQEFPoint)
KORImplementTIE(KORIMove, KORMmQEFLine)
KORImplementTIE(KORIMove, KORMmQEFPlane)
KORImplementTIE(KORICkeParm, KORMmParm)
KORImplementClass(KORMmDatum, Implementation, KORMmMovable, MechanicalModeler)
KORImplementTIE(KORIMfScopeAccess, KORMmDatum)
KORImplementTIE(KORIMove, KORMmDatum)

namespace
{
// The start-ups every part container opens, registered when the library loads.
const int KORMmStartUpsRegistered =
  (KORFeatureCatalog::Register(MfStartUpCatalog, {{MfSolidGeom, {}}, {MfGeom3D, {}}}), 0);

// The distance resolution of a part's geometry, in millimetres.
constexpr double KORMmResolution = 0.001;

bool KORMmFinite(const double* iValues, int iCount)
{
  if (!iValues)
    return false;
  for (int i = 0; i < iCount; ++i)
  {
    if (!std::isfinite(iValues[i]))
      return false;
  }
  return true;
}

// Two directions span a plane: finite, neither null, not parallel (relative to their lengths).
bool KORMmSpansPlane(const double* iFirst, const double* iSecond)
{
  if (!KORMmFinite(iFirst, 3) || !KORMmFinite(iSecond, 3))
    return false;
  const double cross[3] = {iFirst[1] * iSecond[2] - iFirst[2] * iSecond[1],
                           iFirst[2] * iSecond[0] - iFirst[0] * iSecond[2],
                           iFirst[0] * iSecond[1] - iFirst[1] * iSecond[0]};
  const double first = std::sqrt(iFirst[0] * iFirst[0] + iFirst[1] * iFirst[1] + iFirst[2] * iFirst[2]);
  const double second = std::sqrt(iSecond[0] * iSecond[0] + iSecond[1] * iSecond[1] + iSecond[2] * iSecond[2]);
  const double sine = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
  return first > 0 && second > 0 && sine > 1e-12 * first * second;
}

int KORMmKindOf(const KORFeature::Value& iValue)
{
  switch (iValue.index())
  {
  case 0:
    return tk_integer;
  case 1:
    return tk_double;
  case 2:
    return tk_string;
  case 3:
    return tk_octet;
  default:
    return tk_specobject;
  }
}

std::vector<KORFeature::Value> KORMmPlaneArguments(const double* iOrigin, const double* iFirst, const double* iSecond)
{
  std::vector<KORFeature::Value> arguments;
  for (const double* values : {iOrigin, iFirst, iSecond})
  {
    for (int i = 0; i < 3; ++i)
      arguments.emplace_back(values[i]);
  }
  return arguments;
}

KORISpecAttrKey_var KORMmKey(const KORFeature* iFeature, const char* iName)
{
  KORISpecAttrKey* key = iFeature->GetAttrKey(iName);
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

// The new feature as the interface it serves: the caller's reference replaces the creation's.
template <class Itf>
Itf* KORMmServe(KORFeature* iFeature)
{
  void* served = nullptr;
  iFeature->QueryInterface(Itf::ClassId(), &served);
  iFeature->Release();
  return static_cast<Itf*>(served);
}

KORFeature* KORMmFeatureOf(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeature") ? static_cast<KORFeature*>(implementation) : nullptr;
}
} // namespace

KORMmPartContainer::KORMmPartContainer()
{
  SetType(DocumentType);
  MakeInitialFeatures();
  _geometry = KORCreateTOVContainer(KORMmResolution);
  // Opening answers the container itself, which holds no reference on itself.
  if (KORBaseUnknown* opened = OpenCatalog(MfStartUpCatalog, nullptr))
    opened->Release();
}

void KORMmPartContainer::MakeInitialFeatures()
{
  auto* part = new KORMmPart(this);
  AddMember(part);
  part->Release();
  _part = part;
  _part->AddAttribute("Tools", tk_specobject, 1);
  auto* mainTool = new KORMmTool("PartBody");
  AddMember(mainTool);
  mainTool->Release();
  _mainTool = mainTool;
  _currentTool = _mainTool;
  _tools.push_back(_mainTool);
  _fathers[_part] = nullptr;
  _fathers[_mainTool] = _part;
  _part->SetSpecObject(KORMmKey(_part, "Tools"), _mainTool, 1);
}

KORMmPartContainer::~KORMmPartContainer()
{
  if (_graph)
    _graph->Release();
  if (_namingContext)
  {
    _namingContext->Detach();
    _namingContext->Release();
  }
  if (_geometry)
    KORCloseTOVContainer(_geometry);
}

void KORMmPartContainer::SaveGeometricContainer(std::ostream& ioStream) const
{
  if (_geometry)
    KORSaveTOVContainer(_geometry, ioStream);
}

int KORMmPartContainer::LoadGeometricContainer(std::istream& ioStream)
{
  KORGeoFactory* loaded = KORLoadTOVContainer(ioStream);
  if (!loaded)
    return 0;
  if (_geometry)
    KORCloseTOVContainer(_geometry);
  _geometry = loaded;
  return 1;
}

void KORMmPartContainer::ScriptNullAnswer(const char* iType, int iOccurrence)
{
  if (iType && iOccurrence > 0)
    _scriptedNulls.emplace_back(iType, iOccurrence);
}

bool KORMmPartContainer::ConsumeScriptedNull(const char* iType)
{
  const int call = ++_callCounts[iType];
  return std::any_of(_scriptedNulls.begin(), _scriptedNulls.end(),
                     [&](const auto& iEntry) { return iEntry.second == call && iEntry.first == iType; });
}

KORFeature* KORMmPartContainer::Resolve(const KORBaseUnknown* iObject) const
{
  KORFeature* feature = KORMmFeatureOf(const_cast<KORBaseUnknown*>(iObject));
  return feature && _fathers.count(feature) ? feature : nullptr;
}

bool KORMmPartContainer::IsTool(const KORFeature* iFeature) const
{
  return std::find(_tools.begin(), _tools.end(), iFeature) != _tools.end();
}

KORFeature* KORMmPartContainer::Join(KORFeature* iFeature, const std::vector<KORFeature::Value>& iArguments)
{
  const std::string type = iFeature->GetType().ConvertToChar();
  iFeature->SetName(KORUnicodeString(type + "." + std::to_string(++_nameCounts[type])));
  AddMember(iFeature);
  AppendArguments(iFeature, iArguments);
  _fathers[iFeature] = nullptr;
  return iFeature;
}

void KORMmPartContainer::AppendArguments(KORFeature* iFeature, const std::vector<KORFeature::Value>& iArguments)
{
  const size_t held = static_cast<size_t>(GetArgumentCount(iFeature));
  for (size_t i = 0; i < iArguments.size(); ++i)
  {
    const std::string name = "Arg" + std::to_string(held + i + 1);
    iFeature->AddAttribute(name.c_str(), KORMmKindOf(iArguments[i]), 0);
    KORISpecAttrKey_var key = KORMmKey(iFeature, name.c_str());
    std::visit(
      [&](const auto& iValue) {
        using T = std::decay_t<decltype(iValue)>;
        if constexpr (std::is_same_v<T, long>)
          iFeature->SetInteger(key, iValue, 0);
        else if constexpr (std::is_same_v<T, double>)
          iFeature->SetDouble(key, iValue, 0);
        else if constexpr (std::is_same_v<T, KORUnicodeString>)
          iFeature->SetString(key, iValue, 0);
        else if constexpr (std::is_same_v<T, unsigned char>)
          iFeature->SetOctet(key, iValue, 0);
        else
          iFeature->SetSpecObject(key, static_cast<KORISpecObject*>(iValue.GetPointer()), 0);
      },
      iArguments[i]);
  }
}

KORFeature* KORMmPartContainer::Place(KORFeature* iFeature, const std::vector<KORFeature::Value>& iArguments)
{
  Join(iFeature, iArguments);
  _fathers[iFeature] = _currentTool;
  ForgetShapeChangedBy(iFeature, _currentTool);
  const KORISpecAttrKey_var features = KORMmKey(_currentTool, "Features");
  _currentTool->SetSpecObject(features, iFeature, _currentTool->GetListSize(features) + 1);
  return iFeature;
}

void KORMmPartContainer::ForgetShapeChangedBy(KORFeature* iFeature, KORFeature* iTool)
{
  static const char* const kept[] = {"Sketch", "Point", "Line", "Plane", "Join", "Scaling"};
  const std::string type = iFeature->GetType().ConvertToChar();
  if (std::find(std::begin(kept), std::end(kept), type) != std::end(kept))
    return;
  _madeBodies.erase(iTool);
}

KORISpecObject* KORMmPartContainer::GetFather(KORISpecObject* iFeature) const
{
  const KORFeature* feature = Resolve(iFeature);
  return feature ? _fathers.at(feature) : nullptr;
}

std::vector<KORISpecObject*> KORMmPartContainer::GetToolFeatures(KORISpecObject* iTool) const
{
  std::vector<KORISpecObject*> features;
  const KORFeature* tool = Resolve(iTool);
  if (!tool || !IsTool(tool))
    return features;
  const KORISpecAttrKey_var key = KORMmKey(tool, "Features");
  const int count = tool->GetListSize(key);
  for (int i = 1; i <= count; ++i)
  {
    KORISpecObject* feature = tool->GetSpecObject(key, i);
    features.push_back(feature);
    if (feature)
      feature->Release();
  }
  return features;
}

KORBrpGraph* KORMmPartContainer::GetNamingGraph()
{
  if (!_graph)
  {
    // The graph holds its context: one that does not hold the container, which holds the graph.
    _namingContext = new KORMmNamingContext(this);
    KORINamingContext_var context(static_cast<KORBaseUnknown*>(_namingContext));
    _graph = new KORBrpGraph(context, context);
  }
  return _graph;
}

int KORMmPartContainer::GetArgumentCount(KORISpecObject* iFeature)
{
  const KORFeature* feature = KORMmFeatureOf(iFeature);
  if (!feature)
    return 0;
  int count = 0;
  while (KORMmKey(feature, ("Arg" + std::to_string(count + 1)).c_str()).GetPointer())
    ++count;
  return count;
}

double KORMmPartContainer::GetDoubleArgument(KORISpecObject* iFeature, int iIndex)
{
  const KORFeature* feature = KORMmFeatureOf(iFeature);
  const KORISpecAttrKey_var key = feature ? KORMmKey(feature, ("Arg" + std::to_string(iIndex)).c_str()) : nullptr;
  return key.GetPointer() ? feature->GetDouble(key, 0) : 0.0;
}

long KORMmPartContainer::GetIntegerArgument(KORISpecObject* iFeature, int iIndex)
{
  const KORFeature* feature = KORMmFeatureOf(iFeature);
  const KORISpecAttrKey_var key = feature ? KORMmKey(feature, ("Arg" + std::to_string(iIndex)).c_str()) : nullptr;
  return key.GetPointer() ? feature->GetInteger(key, 0) : 0;
}

KORISpecObject* KORMmPartContainer::GetFeatureArgument(KORISpecObject* iFeature, int iIndex)
{
  const KORFeature* feature = KORMmFeatureOf(iFeature);
  const KORISpecAttrKey_var key = feature ? KORMmKey(feature, ("Arg" + std::to_string(iIndex)).c_str()) : nullptr;
  KORISpecObject* value = key.GetPointer() ? feature->GetSpecObject(key, 0) : nullptr;
  if (value)
    value->Release();
  return value;
}

KORISpecObject* KORMmPartContainer::GetPart() const { return _part; }
KORISpecObject* KORMmPartContainer::GetMainTool() const { return _mainTool; }
KORISpecObject* KORMmPartContainer::GetCurrentTool() const { return _currentTool; }

int KORMmPartContainer::SetCurrentTool(KORISpecObject* iTool)
{
  KORFeature* tool = Resolve(iTool);
  if (!tool || !IsTool(tool))
    return 0;
  _currentTool = tool;
  return 1;
}

KORFeature* KORMmPartContainer::SketchOf(KORISpecObject* iSketch) const
{
  KORFeature* sketch = Resolve(iSketch);
  return sketch && sketch->IsAKindOf("KORMmSketch") ? sketch : nullptr;
}

// Lengths null: on the sketch alone. Direction null: the sketch's normal.
KORISpecObject* KORMmPartContainer::MakePrism(const char* iType, KORISpecObject* iSketch, const double* iLengths,
                                              const double* iDirection)
{
  auto* sketch = static_cast<KORMmSketch*>(SketchOf(iSketch));
  if (!sketch || (iLengths && !KORMmFinite(iLengths, 2)))
    return nullptr;
  double normal[3];
  sketch->GetNormal(normal);
  const double* direction = iDirection ? iDirection : normal;
  if (!KORMmFinite(direction, 3) || !(std::hypot(direction[0], direction[1], direction[2]) > 0))
    return nullptr;
  if (ConsumeScriptedNull(iType))
    return nullptr;
  std::vector<KORFeature::Value> arguments{KORBaseUnknown_var(sketch)};
  if (iLengths)
  {
    arguments.insert(arguments.end(), {iLengths[0], iLengths[1], direction[0], direction[1], direction[2]});
  }
  auto* prism = new KORMmPrism(iType, direction);
  prism->SetProfile(sketch, iLengths);
  return Place(prism, arguments);
}

KORISpecObject* KORMmPartContainer::CreatePad(KORISpecObject* iSketch, double iFirstLength, double iSecondLength,
                                              const double* iDirection)
{
  const double lengths[2] = {iFirstLength, iSecondLength};
  return MakePrism("Pad", iSketch, lengths, iDirection);
}

KORISpecObject* KORMmPartContainer::CreatePocket(KORISpecObject* iSketch, double iFirstLength, double iSecondLength,
                                                 const double* iDirection)
{
  const double lengths[2] = {iFirstLength, iSecondLength};
  return MakePrism("Pocket", iSketch, lengths, iDirection);
}

KORISpecObject* KORMmPartContainer::CreatePadOnSketch(KORISpecObject* iSketch)
{
  return MakePrism("Pad", iSketch, nullptr, nullptr);
}

KORISpecObject* KORMmPartContainer::CreatePocketOnSketch(KORISpecObject* iSketch)
{
  return MakePrism("Pocket", iSketch, nullptr, nullptr);
}

KORISpecObject* KORMmPartContainer::MakeRevol(const char* iType, KORISpecObject* iSketch)
{
  KORFeature* sketch = SketchOf(iSketch);
  if (!sketch || ConsumeScriptedNull(iType))
    return nullptr;
  return Place(new KORMmRevol(iType), {KORBaseUnknown_var(sketch)});
}

KORISpecObject* KORMmPartContainer::CreateShaft(KORISpecObject* iSketch) { return MakeRevol("Shaft", iSketch); }

KORISpecObject* KORMmPartContainer::CreateGroove(KORISpecObject* iSketch) { return MakeRevol("Groove", iSketch); }

KORISpecObject* KORMmPartContainer::MakeCut(const char* iType, KORISpecObject* iCutter, int iSide)
{
  KORFeature* cutter = Resolve(iCutter);
  if (!cutter || IsTool(cutter) || (iSide != 0 && iSide != 1) || ConsumeScriptedNull(iType))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString(iType), KORUnicodeString("")),
               {KORBaseUnknown_var(cutter), static_cast<long>(iSide)});
}

KORISpecObject* KORMmPartContainer::CreateThickSurface(KORISpecObject* iSurface, int iReversed, double iFirstOffset,
                                                       double iSecondOffset)
{
  KORFeature* surface = Resolve(iSurface);
  if (!surface || IsTool(surface) || (iReversed != 0 && iReversed != 1) || !std::isfinite(iFirstOffset) ||
      !std::isfinite(iSecondOffset) || ConsumeScriptedNull("ThickSurface"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("ThickSurface"), KORUnicodeString("")),
               {KORBaseUnknown_var(surface), static_cast<long>(iReversed), iFirstOffset, iSecondOffset});
}

KORISpecObject* KORMmPartContainer::CreateCloseSurface(KORISpecObject* iSurface)
{
  KORFeature* surface = Resolve(iSurface);
  if (!surface || IsTool(surface) || ConsumeScriptedNull("CloseSurface"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("CloseSurface"), KORUnicodeString("")), {KORBaseUnknown_var(surface)});
}

KORISpecObject* KORMmPartContainer::MakeSweep(const char* iType, KORISpecObject* iSketch, KORISpecObject* iCentre)
{
  KORFeature* sketch = SketchOf(iSketch);
  KORFeature* centre = Resolve(iCentre);
  if (!sketch || !centre || centre == sketch || IsTool(centre) || ConsumeScriptedNull(iType))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString(iType), KORUnicodeString("")),
               {KORBaseUnknown_var(sketch), KORBaseUnknown_var(centre)});
}

KORISpecObject* KORMmPartContainer::CreateRib(KORISpecObject* iSketch, KORISpecObject* iCentre)
{
  return MakeSweep("Rib", iSketch, iCentre);
}

KORISpecObject* KORMmPartContainer::CreateSlot(KORISpecObject* iSketch, KORISpecObject* iCentre)
{
  return MakeSweep("Slot", iSketch, iCentre);
}

KORISpecObject* KORMmPartContainer::CreateSplit(KORISpecObject* iCutter, int iSide)
{
  return MakeCut("Split", iCutter, iSide);
}

KORISpecObject* KORMmPartContainer::CreateSewing(KORISpecObject* iSurface, int iSide)
{
  return MakeCut("Sewing", iSurface, iSide);
}

KORISpecObject* KORMmPartContainer::CreateTransformation(KORISpecObject* iReference)
{
  KORFeature* reference = Resolve(iReference);
  if (!reference || IsTool(reference) || ConsumeScriptedNull("Transformation"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("Transformation"), KORUnicodeString("")),
               {KORBaseUnknown_var(reference)});
}

KORISpecObject* KORMmPartContainer::CreateAffinity(KORISpecObject* iPlane, double iRatio)
{
  KORFeature* plane = Resolve(iPlane);
  // A ratio of 0 flattens the shape.
  if (!plane || !plane->IsAKindOf("KORMmQEFPlane") || !std::isfinite(iRatio) || iRatio == 0.0 ||
      ConsumeScriptedNull("Affinity"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("Affinity"), KORUnicodeString("")),
               {KORBaseUnknown_var(plane), iRatio});
}

KORISpecObject* KORMmPartContainer::CreateRectPattern(KORISpecObject* iFeature, KORISpecObject* iDirection,
                                                      KORISpecObject* iSecondDirection, int iFirstMode,
                                                      int iSecondMode, int iCount, int iSecondCount, double iSpacing,
                                                      double iSecondSpacing, int iFirstKeep, int iSecondKeep,
                                                      double iRotation)
{
  KORFeature* feature = Resolve(iFeature);
  KORFeature* direction = Resolve(iDirection);
  const double values[3] = {iSpacing, iSecondSpacing, iRotation};
  if (!feature || !direction || iCount < 1 || !KORMmFinite(values, 3) || ConsumeScriptedNull("RectPattern"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("RectPattern"), KORUnicodeString("")),
               {KORBaseUnknown_var(feature), KORBaseUnknown_var(direction),
                KORBaseUnknown_var(Resolve(iSecondDirection)), long{iFirstMode}, long{iSecondMode}, long{iCount},
                long{iSecondCount}, iSpacing, iSecondSpacing, long{iFirstKeep}, long{iSecondKeep}, iRotation});
}

KORISpecObject* KORMmPartContainer::CreateCircPattern(KORISpecObject* iFeature, KORISpecObject* iAxis,
                                                      KORISpecObject* iRadial, int iAngularMode, int iRadialMode,
                                                      int iCount, double iRadialSpacing, double iAngle,
                                                      int iRadialCount, int iKeep, double iRotation, int iRotationMode)
{
  KORFeature* feature = Resolve(iFeature);
  KORFeature* axis = Resolve(iAxis);
  const double values[3] = {iRadialSpacing, iAngle, iRotation};
  if (!feature || !axis || iCount < 1 || !KORMmFinite(values, 3) || ConsumeScriptedNull("CircPattern"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("CircPattern"), KORUnicodeString("")),
               {KORBaseUnknown_var(feature), KORBaseUnknown_var(axis), KORBaseUnknown_var(Resolve(iRadial)),
                long{iAngularMode}, long{iRadialMode}, long{iCount}, iRadialSpacing, iAngle, long{iRadialCount},
                long{iKeep}, iRotation, long{iRotationMode}});
}

KORISpecObject* KORMmPartContainer::MakeBoolean(const char* iType, KORISpecObject* iLeft, KORISpecObject* iBody)
{
  KORFeature* left = Resolve(iLeft);
  KORFeature* body = Resolve(iBody);
  // A body combined into itself, or into the tool that holds the left feature, has nothing to add.
  if (!left || !body || !IsTool(body) || body == _fathers.at(left) || body == left)
    return nullptr;
  if (ConsumeScriptedNull(iType))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString(iType), KORUnicodeString("")),
               {KORBaseUnknown_var(left), KORBaseUnknown_var(body)});
}

KORISpecObject* KORMmPartContainer::CreateTrim(KORISpecObject* iFirst, KORISpecObject* iSecond,
                                               const KORListValKORBaseUnknown_var& iRemove,
                                               const KORListValKORBaseUnknown_var& iKeep, int iOption1, int iOption2,
                                               int iOption3, int iOption4)
{
  KORFeature* first = Resolve(iFirst);
  KORFeature* second = iSecond ? Resolve(iSecond) : nullptr;
  if (!first || (iSecond && !second))
    return nullptr;
  std::vector<KORFeature::Value> arguments{KORBaseUnknown_var(first), KORBaseUnknown_var(second)};
  for (const KORListValKORBaseUnknown_var* list : {&iRemove, &iKeep})
  {
    arguments.emplace_back(static_cast<long>(list->Size()));
    for (int i = 1; i <= list->Size(); ++i)
    {
      KORFeature* selection = KORMmFeatureOf((*list)[i].GetPointer());
      if (!selection)
        return nullptr;
      arguments.emplace_back(KORBaseUnknown_var(selection));
    }
  }
  for (const int option : {iOption1, iOption2, iOption3, iOption4})
    arguments.emplace_back(static_cast<long>(option));
  if (ConsumeScriptedNull("Trim"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("Trim"), KORUnicodeString("")), arguments);
}

KORISpecObject* KORMmPartContainer::CreateRemove(KORISpecObject* iLeft, KORISpecObject* iBody)
{
  return MakeBoolean("Remove", iLeft, iBody);
}

KORISpecObject* KORMmPartContainer::CreateIntersect(KORISpecObject* iLeft, KORISpecObject* iBody)
{
  return MakeBoolean("Intersect", iLeft, iBody);
}

KORISpecObject* KORMmPartContainer::CreateAssemble(KORISpecObject* iLeft, KORISpecObject* iBody)
{
  return MakeBoolean("Assemble", iLeft, iBody);
}

KORISpecObject* KORMmPartContainer::CreatePartBody(const char* iName)
{
  if (ConsumeScriptedNull("Body"))
    return nullptr;
  auto* body = new KORMmTool("");
  Join(body, {KORUnicodeString(iName ? iName : "")});
  _fathers[body] = _part;
  _tools.push_back(body);
  _part->SetSpecObject(KORMmKey(_part, "Tools"), body, static_cast<int>(_tools.size()));
  return body;
}

KORISpecObject* KORMmPartContainer::CreateSketch(const double* iOrigin, const double* iFirst, const double* iSecond)
{
  if (!KORMmFinite(iOrigin, 3) || !KORMmSpansPlane(iFirst, iSecond))
    return nullptr;
  if (ConsumeScriptedNull("Sketch"))
    return nullptr;
  auto* sketch = new KORMmSketch(this);
  sketch->SetPlane(iOrigin, iFirst, iSecond);
  Place(sketch, KORMmPlaneArguments(iOrigin, iFirst, iSecond));
  return sketch;
}

KORIQEFPoint* KORMmPartContainer::AddNewPointCoord(double iX, double iY, double iZ)
{
  const double coordinates[3] = {iX, iY, iZ};
  if (!KORMmFinite(coordinates, 3) || ConsumeScriptedNull("Point"))
    return nullptr;
  return KORMmServe<KORIQEFPoint>(Place(new KORMmQEFPoint(""), {iX, iY, iZ}));
}

KORIQEFPoint* KORMmPartContainer::AddNewPointDatum(const KORMathPoint& iPoint)
{
  return AddNewPointCoord(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

KORIQEFLine* KORMmPartContainer::AddNewLinePtPt(KORISpecObject* iStart, KORISpecObject* iEnd)
{
  KORFeature* start = Resolve(iStart);
  KORFeature* end = Resolve(iEnd);
  if (!start || !end || start == end || ConsumeScriptedNull("Line"))
    return nullptr;
  return KORMmServe<KORIQEFLine>(
    Place(new KORMmQEFLine(""), {KORBaseUnknown_var(start), KORBaseUnknown_var(end)}));
}

KORIQEFPlane* KORMmPartContainer::AddNewPlane(const double* iOrigin, const double* iFirst, const double* iSecond)
{
  if (!KORMmFinite(iOrigin, 3) || !KORMmSpansPlane(iFirst, iSecond) || ConsumeScriptedNull("Plane"))
    return nullptr;
  return KORMmServe<KORIQEFPlane>(Place(new KORMmQEFPlane(""), KORMmPlaneArguments(iOrigin, iFirst, iSecond)));
}

KORISpecObject* KORMmPartContainer::AddNewDatum(KORQEFDatumKind iKind)
{
  const long kind = static_cast<long>(iKind);
  if (kind < static_cast<long>(KORQEFDatumKind::Point) || kind > static_cast<long>(KORQEFDatumKind::Volume) ||
      ConsumeScriptedNull("Datum"))
    return nullptr;
  return Place(new KORMmDatum, {kind});
}

int KORMmDatum::SetResult(const KORListValKORBaseUnknown_var& iBodies)
{
  for (const KORBaseUnknown_var& body : iBodies)
  {
    if (!body.GetPointer())
      return 0;
  }
  _result = iBodies;
  return 1;
}

int KORMmPartContainer::AddNewFeature(KORISpecObject* iFeature)
{
  KORFeature* feature = KORMmFeatureOf(iFeature);
  if (!feature || feature->GetDocument() != this)
    return 0;
  if (_fathers.count(feature))
    return 1;
  _fathers[feature] = _currentTool;
  ForgetShapeChangedBy(feature, _currentTool);
  const KORISpecAttrKey_var features = KORMmKey(_currentTool, "Features");
  _currentTool->SetSpecObject(features, feature, _currentTool->GetListSize(features) + 1);
  return 1;
}

KORIQEFScaling* KORMmPartContainer::AddNewScaling(KORISpecObject* iFeature, KORISpecObject* iCenter,
                                                  KORBaseUnknown* iRatio)
{
  KORFeature* feature = Resolve(iFeature);
  KORFeature* center = Resolve(iCenter);
  KORFeature* ratio = Resolve(iRatio);
  if (!feature || !center || !ratio || !ratio->IsAKindOf("KORMmParm") ||
      static_cast<KORMmParm*>(ratio)->GetRealValue() == 0.0 || ConsumeScriptedNull("Scaling"))
    return nullptr;
  return KORMmServe<KORIQEFScaling>(Place(new KORMmQEFScaling(""), {KORBaseUnknown_var(feature),
                                                                    KORBaseUnknown_var(center),
                                                                    KORBaseUnknown_var(ratio)}));
}

KORIQEFLine* KORMmPartContainer::AddNewLinePtDir(const KORMathPoint& iOrigin, const KORMathDirection& iDirection)
{
  const double values[6] = {iOrigin.GetX(), iOrigin.GetY(), iOrigin.GetZ(),
                            iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()};
  if (!KORMmFinite(values, 6) || values[3] * values[3] + values[4] * values[4] + values[5] * values[5] == 0.0 ||
      ConsumeScriptedNull("Line"))
    return nullptr;
  return KORMmServe<KORIQEFLine>(Place(new KORMmQEFLine(""), {values[0], values[1], values[2], values[3],
                                                              values[4], values[5]}));
}

KORIQEFAssemble* KORMmPartContainer::AddNewJoin(const KORListValKORISpecObject_var& iCurves)
{
  if (iCurves.Size() < 2)
    return nullptr;
  std::vector<KORFeature::Value> arguments{static_cast<long>(iCurves.Size())};
  for (int i = 1; i <= iCurves.Size(); ++i)
  {
    KORFeature* curve = Resolve(iCurves[i].GetPointer());
    if (!curve)
      return nullptr;
    arguments.emplace_back(KORBaseUnknown_var(curve));
  }
  if (ConsumeScriptedNull("Join"))
    return nullptr;
  return KORMmServe<KORIQEFAssemble>(Place(new KORMmQEFJoin, arguments));
}

void KORMmParm::Valuate(double iValue)
{
  if (!std::isfinite(iValue))
    return;
  _value = iValue;
  SetDouble(KORMmKey(this, "Arg2"), iValue, 0);
}

KORICkeParm* KORMmPartContainer::CreateReal(const char* iName, double iValue)
{
  if (!std::isfinite(iValue) || ConsumeScriptedNull("RealParameter"))
    return nullptr;
  auto* parameter = new KORMmParm(iValue);
  Join(parameter, {KORUnicodeString(iName ? iName : ""), iValue});
  // A parameter is known by the name it was given.
  parameter->SetName(KORUnicodeString(iName ? iName : ""));
  return KORMmServe<KORICkeParm>(parameter);
}

bool KORMmPartContainer::GetPlacement(KORISpecObject* iFeature, KORMathTransformation& oPlacement)
{
  const KORFeature* feature = KORMmFeatureOf(iFeature);
  return feature && feature->IsAKindOf("KORMmMovable") &&
         static_cast<const KORMmMovable*>(feature)->GetPlacement(oPlacement);
}

int KORMmPartContainer::AddMessage(KORISpecObject* iFeature, const char* iMessage)
{
  if (!iMessage)
    return 0;
  _messages.emplace_back(iMessage, KORISpecObject_var(iFeature));
  return 1;
}

int KORMmPartContainer::GetMessageCount() const { return static_cast<int>(_messages.size()); }

const char* KORMmPartContainer::GetMessageText(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetMessageCount() ? _messages[static_cast<size_t>(iIndex)].first.c_str() : nullptr;
}

KORISpecObject* KORMmPartContainer::GetMessageFeature(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetMessageCount() ? static_cast<KORISpecObject*>(_messages[static_cast<size_t>(iIndex)].second)
                                                   : nullptr;
}

int KORMmPartContainer::AddRepresentation(const char* iType, const char* iPath, const char* iName,
                                          KORISpecObject** oRepresentation, int iActivate)
{
  if (!iType || !*iType || !iPath || !*iPath)
    return 0;
  auto* link = new KORFeature(KORUnicodeString("ProductRepresentation"), KORUnicodeString(""));
  Join(link, {KORUnicodeString(iType), KORUnicodeString(iPath), KORUnicodeString(iName ? iName : ""),
              static_cast<long>(iActivate)});
  link->Release();
  _representations.push_back(link);
  if (oRepresentation)
    *oRepresentation = link;
  return 1;
}

std::vector<KORISpecObject*> KORMmPartContainer::GetRepresentations() const
{
  return {_representations.begin(), _representations.end()};
}

std::string KORMmPartContainer::GetStringArgument(KORISpecObject* iFeature, int iIndex)
{
  const KORFeature* feature = KORMmFeatureOf(iFeature);
  const KORISpecAttrKey_var key = feature ? KORMmKey(feature, ("Arg" + std::to_string(iIndex)).c_str()) : nullptr;
  return key.GetPointer() ? feature->GetString(key, 0).ConvertToChar() : std::string();
}

KORFeature* KORMmPartContainer::ResolveOfType(const KORBaseUnknown* iObject, const char* iType) const
{
  KORFeature* feature = Resolve(iObject);
  return feature && feature->GetType() == KORUnicodeString(iType) ? feature : nullptr;
}
