#include "KORMmPartContainer.h"

#include "KORListValKORISpecObject_var.h"
#include "Modeler/KORMmFilletBody.h"

#include <cmath>
#include <vector>

// The dress-up features of a part container: chamfer, draft, thickness, fillets and shell.
namespace
{
// The count and the members of a list of features as arguments; false when one is null.
bool AppendFeatureList(const KORListValKORISpecObject_var& iList, std::vector<KORFeature::Value>& ioArguments)
{
  ioArguments.emplace_back(static_cast<long>(iList.Size()));
  for (int i = 1; i <= iList.Size(); ++i)
  {
    if (iList[i] == nullptr)
      return false;
    ioArguments.emplace_back(KORBaseUnknown_var(static_cast<KORBaseUnknown*>(iList[i].GetPointer())));
  }
  return true;
}
} // namespace

KORISpecObject* KORMmPartContainer::CreateChamfer(const KORListValKORISpecObject_var& iEdges, int iPropagation,
                                                  int iMode, double iFirst, double iSecond, int iReverse,
                                                  KORISpecObject* iLimit)
{
  std::vector<KORFeature::Value> arguments;
  if (iEdges.Size() == 0 || !AppendFeatureList(iEdges, arguments) || (iMode != 0 && iMode != 1) ||
      !std::isfinite(iFirst) || !std::isfinite(iSecond) || ConsumeScriptedNull("Chamfer"))
    return nullptr;
  arguments.insert(arguments.end(), {static_cast<long>(iPropagation), static_cast<long>(iMode), iFirst, iSecond,
                                     static_cast<long>(iReverse), KORBaseUnknown_var(iLimit)});
  return Place(new KORFeature(KORUnicodeString("Chamfer"), KORUnicodeString("")), arguments);
}

KORISpecObject* KORMmPartContainer::CreateDraft(const KORListValKORISpecObject_var& iFaces, int iKind,
                                                KORISpecObject* iNeutral, int iNeutralPropagation,
                                                KORISpecObject* iParting, const double* iDirection,
                                                KORISpecObject* iLimit, int iMode, double iAngle, int iLast)
{
  std::vector<KORFeature::Value> arguments;
  if (iFaces.Size() == 0 || !AppendFeatureList(iFaces, arguments) || !iDirection || !std::isfinite(iAngle) ||
      !std::isfinite(iDirection[0]) || !std::isfinite(iDirection[1]) || !std::isfinite(iDirection[2]) ||
      ConsumeScriptedNull("Draft"))
    return nullptr;
  arguments.insert(arguments.end(),
                   {static_cast<long>(iKind), KORBaseUnknown_var(iNeutral), static_cast<long>(iNeutralPropagation),
                    KORBaseUnknown_var(iParting), iDirection[0], iDirection[1], iDirection[2],
                    KORBaseUnknown_var(iLimit), static_cast<long>(iMode), iAngle, static_cast<long>(iLast)});
  return Place(new KORFeature(KORUnicodeString("Draft"), KORUnicodeString("")), arguments);
}

KORISpecObject* KORMmPartContainer::CreateThickness(const KORListValKORISpecObject_var* iFaces, double iValue)
{
  if (!iFaces || iFaces->Size() == 0 || !std::isfinite(iValue))
    return nullptr;
  std::vector<KORFeature::Value> arguments;
  for (int i = 1; i <= iFaces->Size(); ++i)
  {
    KORFeature* face = Resolve((*iFaces)[i].GetPointer());
    if (!face)
      return nullptr;
    arguments.emplace_back(KORBaseUnknown_var(face));
  }
  arguments.emplace_back(iValue);
  if (ConsumeScriptedNull("Thickness"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("Thickness"), KORUnicodeString("")), arguments);
}

namespace
{
bool KORMmFilletRadius(double iRadius) { return std::isfinite(iRadius) && iRadius > 0.0; }
} // namespace

KORISpecObject* KORMmPartContainer::CreateConstantFillet(const KORListValKORISpecObject_var& iEdges, int iPropagation,
                                                         double iRadius)
{
  std::vector<KORFeature::Value> arguments;
  if (iEdges.Size() == 0 || !AppendFeatureList(iEdges, arguments) || !KORMmFilletRadius(iRadius) ||
      ConsumeScriptedNull("ConstantFillet"))
    return nullptr;
  arguments.insert(arguments.end(), {static_cast<long>(iPropagation), iRadius});
  KORFeature* fillet = Place(new KORFeature(KORUnicodeString("ConstantFillet"), KORUnicodeString("")), arguments);
  // Only the edges the modeler can round give the fillet a body; the feature stands either way.
  KORMmRunConstantFillet(*this, fillet, iEdges, iRadius);
  return fillet;
}

KORISpecObject* KORMmPartContainer::CreateFaceFaceFillet(KORISpecObject* iFirstFace, KORISpecObject* iSecondFace,
                                                         double iRadius)
{
  KORFeature* first = Resolve(iFirstFace);
  KORFeature* second = Resolve(iSecondFace);
  if (!first || !second || first == second || !KORMmFilletRadius(iRadius) || ConsumeScriptedNull("FaceFaceFillet"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("FaceFaceFillet"), KORUnicodeString("")),
               {KORBaseUnknown_var(first), KORBaseUnknown_var(second), iRadius});
}

KORISpecObject* KORMmPartContainer::CreateKeptEdgeFillet(const KORListValKORISpecObject_var& iEdges, int iPropagation,
                                                         double iRadius, const KORListValKORISpecObject_var& iKeptEdges)
{
  std::vector<KORFeature::Value> arguments;
  if (iEdges.Size() == 0 || !AppendFeatureList(iEdges, arguments) || !KORMmFilletRadius(iRadius))
    return nullptr;
  arguments.insert(arguments.end(), {static_cast<long>(iPropagation), iRadius});
  if (iKeptEdges.Size() == 0 || !AppendFeatureList(iKeptEdges, arguments) || ConsumeScriptedNull("KeptEdgeFillet"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("KeptEdgeFillet"), KORUnicodeString("")), arguments);
}

KORISpecObject* KORMmPartContainer::CreateTritangentFillet(KORISpecObject* iFirstFace, KORISpecObject* iSecondFace,
                                                           KORISpecObject* iRemovedFace)
{
  KORFeature* first = Resolve(iFirstFace);
  KORFeature* second = Resolve(iSecondFace);
  KORFeature* removed = Resolve(iRemovedFace);
  if (!first || !second || !removed || first == second || removed == first || removed == second ||
      ConsumeScriptedNull("TritangentFillet"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("TritangentFillet"), KORUnicodeString("")),
               {KORBaseUnknown_var(first), KORBaseUnknown_var(second), KORBaseUnknown_var(removed)});
}

KORISpecObject* KORMmPartContainer::CreateVariableFillet(int iPropagation, int iVariation)
{
  if (ConsumeScriptedNull("VariableFillet"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("VariableFillet"), KORUnicodeString("")),
               {static_cast<long>(iPropagation), static_cast<long>(iVariation)});
}

KORISpecObject* KORMmPartContainer::CreateFilletRibbon(KORISpecObject* iFillet)
{
  KORFeature* fillet = ResolveOfType(iFillet, "VariableFillet");
  if (!fillet || ConsumeScriptedNull("FilletRibbon"))
    return nullptr;
  // The fillet holds its ribbons; a ribbon does not hold its fillet, so that no cycle keeps both.
  KORFeature* ribbon = Join(new KORFeature(KORUnicodeString("FilletRibbon"), KORUnicodeString("")), {});
  AppendArguments(fillet, {KORBaseUnknown_var(ribbon)});
  return ribbon;
}

int KORMmPartContainer::AddRibbonEdge(KORISpecObject* iRibbon, KORISpecObject* iEdge)
{
  KORFeature* ribbon = ResolveOfType(iRibbon, "FilletRibbon");
  KORFeature* edge = Resolve(iEdge);
  if (!ribbon || !edge)
    return 0;
  AppendArguments(ribbon, {KORBaseUnknown_var(edge)});
  return 1;
}

int KORMmPartContainer::AddFilletRadius(KORISpecObject* iRibbon, KORISpecObject* iElement, double iRadius)
{
  KORFeature* ribbon = ResolveOfType(iRibbon, "FilletRibbon");
  KORFeature* element = Resolve(iElement);
  // A radius is given at an element of an edge the ribbon already holds.
  if (!ribbon || !element || GetArgumentCount(ribbon) == 0 || !KORMmFilletRadius(iRadius))
    return 0;
  AppendArguments(ribbon, {KORBaseUnknown_var(element), iRadius});
  return 1;
}

KORBaseUnknown* KORMmPartContainer::GetMadeBody(KORISpecObject* iFeature) const
{
  const auto found = _madeBodies.find(Resolve(iFeature));
  return found == _madeBodies.end() ? nullptr : found->second.GetPointer();
}

void KORMmPartContainer::SetMadeBody(KORISpecObject* iFeature, KORBaseUnknown* iBody)
{
  if (KORFeature* feature = Resolve(iFeature))
    _madeBodies[feature] = iBody;
}

KORISpecObject* KORMmPartContainer::CreateShell(const KORListValKORISpecObject_var* iFaces, double iInner,
                                                double iOuter)
{
  if (!iFaces || !std::isfinite(iInner) || !std::isfinite(iOuter))
    return nullptr;
  std::vector<KORFeature::Value> arguments{static_cast<long>(iFaces->Size())};
  for (int i = 1; i <= iFaces->Size(); ++i)
  {
    KORFeature* face = Resolve((*iFaces)[i].GetPointer());
    if (!face)
      return nullptr;
    arguments.emplace_back(KORBaseUnknown_var(face));
  }
  arguments.insert(arguments.end(), {iInner, iOuter});
  if (ConsumeScriptedNull("Shell"))
    return nullptr;
  return Place(new KORFeature(KORUnicodeString("Shell"), KORUnicodeString("")), arguments);
}
