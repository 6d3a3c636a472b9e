#include "KORBrpFeatureServices.h"

#include "KORBrpHashTable.h"
#include "KORBrpObject.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpScope.h"
#include "KORFeatureCatalog.h"
#include "KORISpecObject.h"
#include "KORSpecAttrKind.h"

#include <string>
#include <unordered_set>
#include <vector>

const char* const KORBrpAccessCatalog = "BrepAccess.feat";

namespace
{
// The catalog of the stored selections is known as soon as the library is loaded.
const bool KORBrpAccessCatalogRegistered = [] {
  const auto label = [](const char* iName, int iKind, int iIsList) {
    return KORFeatureCatalog::Attribute{iName, iKind, iIsList};
  };
  KORFeatureCatalog::Register(
    KORBrpAccessCatalog,
    {{"BrpRsur",
      {label("_Algo", tk_integer, 0), label("_Support", tk_specobject, 0), label("_Strategy", tk_string, 0),
       label("_Limits", tk_specobject, 1)}},
     {"BrpIRedge",
      {label("_Algo", tk_integer, 0), label("_LeftSupport", tk_specobject, 0),
       label("_RightSupport", tk_specobject, 0), label("_Strategy", tk_string, 0),
       label("_BeginLimits", tk_specobject, 1), label("_EndLimits", tk_specobject, 1)}},
     {"BrpBRedge",
      {label("_Algo", tk_integer, 0), label("_Support", tk_specobject, 0), label("_Strategy", tk_string, 0),
       label("_BeginLimits", tk_specobject, 1), label("_EndLimits", tk_specobject, 1)}},
     {"BrpVertex",
      {label("_Algo", tk_integer, 0), label("_Supports", tk_specobject, 1), label("_Strategy", tk_string, 0)}}});
  return true;
}();

// The attributes through which label and selection features refer to other features. The stand-in
// feature answers attributes by key only, so the walk asks for these.
const char* const KORBrpReferringKeys[] = {"_Support",     "_Limits",        "_LeftSupport", "_RightSupport",
                                           "_BeginLimits", "_EndLimits",     "_Supports",    "_Creating_Spec",
                                           "_Idents"};

// The features that iFeature's attributes refer to, one reference each in oObjects.
void KORBrpReferredFeatures(KORISpecAttrAccess* iFeature, std::vector<KORISpecObject_var>& oObjects)
{
  for (const char* name : KORBrpReferringKeys)
  {
    KORISpecAttrKey* found = iFeature->GetAttrKey(name);
    KORISpecAttrKey_var key(found);
    if (!found)
      continue;
    found->Release();
    // Lists count from 1, a single value sits at 0.
    const int size = iFeature->GetListSize(key);
    const int first = key->IsList() ? 1 : 0;
    const int last = key->IsList() ? size : (size ? 0 : -1);
    for (int i = first; i <= last; ++i)
    {
      KORISpecObject* object = iFeature->GetSpecObject(key, i);
      if (!object)
        continue;
      oObjects.emplace_back(object);
      object->Release();
    }
  }
}

bool KORBrpIsLabelFeature(const std::string& iType)
{
  return iType == "KOREarlySpecBrpLocation" || iType == "BrpLocation";
}

bool KORBrpIsWalkedFeature(const std::string& iType)
{
  return KORBrpIsLabelFeature(iType) || iType == "BrpRsur" || iType == "BrpIRedge" || iType == "BrpBRedge" ||
         iType == "BrpVertex";
}

// The implementation object of a feature: the same pointer whatever interface it was reached by.
const void* KORBrpIdentity(KORBaseUnknown* iObject)
{
  KORISpecObject_var spec(iObject);
  return spec ? static_cast<const void*>(static_cast<KORISpecObject*>(spec)) : iObject;
}

// Collects what the label and selection features reached from iFeature come from; each feature is
// walked once, so features that refer to each other end.
void KORBrpWalk(const KORISpecObject_var& iFeature, KORListPtrKORBaseUnknown& ioResult,
                std::unordered_set<const void*>& ioWalked)
{
  std::vector<const KORISpecObject*> pending{iFeature};
  std::vector<KORISpecObject_var> held{iFeature};
  while (!pending.empty())
  {
    auto* feature = const_cast<KORISpecObject*>(pending.back());
    pending.pop_back();
    const KORISpecAttrAccess_var access(feature);
    if (!access)
      continue;
    std::vector<KORISpecObject_var> referred;
    KORBrpReferredFeatures(access, referred);
    for (KORISpecObject_var& object : referred)
    {
      if (!KORBrpIsWalkedFeature(object->GetType().ConvertToChar()))
      {
        object->AddRef();
        ioResult.Append(object);
        continue;
      }
      if (ioWalked.insert(KORBrpIdentity(object)).second)
      {
        pending.push_back(object);
        held.push_back(object);
      }
    }
  }
}

void KORBrpRemoveDuplicates(KORListPtrKORBaseUnknown& ioResult)
{
  std::unordered_set<const void*> seen;
  KORListPtrKORBaseUnknown kept;
  for (KORBaseUnknown* object : ioResult)
  {
    if (seen.insert(KORBrpIdentity(object)).second)
      kept.Append(object);
    else
      object->Release();
  }
  ioResult = kept;
}

// Kept nodes of a scope: created there, as creations or as modifications annotated "C".
bool KORBrpIsKept(const KORBrpObject* iNode, const KORBrpScope* iScope)
{
  static const _SEQUENCE_octet created = KORBrpWrite(KORString("C"));
  if (!iNode || iNode->GetCreatingScope() != iScope)
    return false;
  return !iNode->IsAModification() || iNode->GetAnnotation() == created;
}

void KORBrpAppendChangedSons(const KORBrpObject* iNode, const KORBrpScope* iScope, KORListPtrKORBrpObject& oNodes)
{
  for (int i = 1; i <= iNode->GetNbChildren(); ++i)
  {
    KORBrpObject* son = iNode->GetChild(i);
    if (son && son->GetCreatingScope() == iScope && son->IsAModification())
      oNodes.Append(son);
  }
}

void KORBrpAppendDescendants(const KORBrpObject* iNode, const KORBrpScope* iTo, KORListPtrKORBrpObject& oNodes)
{
  for (int i = 1; i <= iTo->GetNbNodes(); ++i)
  {
    KORBrpObject* node = iTo->GetNode(i);
    if (node && node->IsDescendantOf(iNode))
      oNodes.Append(node);
  }
}
} // namespace

void KORBrpAnalyseImpact(KORISpecAttrAccess* iFeature, KORListPtrKORBaseUnknown& oResult, KORBrpHashTable* iVisited)
{
  if (!iFeature)
    return;
  if (iVisited && !iVisited->Insert(const_cast<void*>(KORBrpIdentity(iFeature))))
    return;
  std::vector<KORISpecObject_var> referred;
  KORBrpReferredFeatures(iFeature, referred);
  // The feature itself is not marked: a label that the walk meets again gives what it comes from.
  std::unordered_set<const void*> walked;
  for (const KORISpecObject_var& object : referred)
  {
    if (KORBrpIsLabelFeature(object->GetType().ConvertToChar()) && walked.insert(KORBrpIdentity(object)).second)
      KORBrpWalk(object, oResult, walked);
  }
  KORBrpRemoveDuplicates(oResult);
}

void KORBrpTraceHere(KORBrpScope* iScope, KORListPtrKORBrpObject& oNodes)
{
  if (!iScope)
    return;
  for (int i = 1; i <= iScope->GetNbNodes(); ++i)
  {
    KORBrpObject* node = iScope->GetNode(i);
    if (!KORBrpIsKept(node, iScope))
      continue;
    oNodes.Append(node);
    KORBrpAppendChangedSons(node, iScope, oNodes);
  }
}

void KORBrpTraceInScope(KORBrpScope* iFrom, KORBrpScope* iTo, KORListPtrKORBrpObject& oNodes)
{
  if (!iFrom || !iTo)
    return;
  if (iFrom == iTo)
  {
    KORBrpTraceHere(iFrom, oNodes);
    return;
  }
  for (int i = 1; i <= iFrom->GetNbNodes(); ++i)
  {
    const KORBrpObject* node = iFrom->GetNode(i);
    if (KORBrpIsKept(node, iFrom))
      KORBrpAppendDescendants(node, iTo, oNodes);
  }
}

void KORBrpTraceInScope(KORBrpObject* iNode, KORBrpScope* iTo, KORListPtrKORBrpObject& oNodes)
{
  if (!iNode || !iTo)
    return;
  if (iNode->IsAModification())
  {
    KORBrpAppendDescendants(iNode, iTo, oNodes);
    return;
  }
  if (iNode->GetCreatingScope() != iTo)
    return;
  oNodes.Append(iNode);
  KORBrpAppendChangedSons(iNode, iTo, oNodes);
}
