// Use count between modeler objects, its trace and the sweep of unused objects.

#include "KORTOVObject.h"

#include "KORGetEnv.h"
#include "KORITOVObject.h"
#include "KORRootContainerTOV.h"
#include "KORTOVContainer.h"
#include "KORTOVInternalError.h"
#include "ObjectModel/KORTOVModelServices.h"
#include "KORTOVOutput.h"
#include "KORTOVStreamAttrData.h"
#include "KORTOVTypeCodes.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

extern "C" void kormkusetag() {}

int KORTOVObject::_CleanNewerUnusedRunning = 0;

int KORTOVCleanNewerUnused() { return KORTOVObject::_CleanNewerUnusedRunning; }

namespace
{
constexpr long TraceOff = -3;
constexpr long TraceEvery = -1;
constexpr int BodyTypeNumber = 500;

// KORMK_USETAG, read on the first use-count change of the process.
long UseTagSelector()
{
  static const long selector = [] {
    const char* value = KORGetEnv("KORMK_USETAG");
    return value ? std::atol(value) : TraceOff;
  }();
  return selector;
}

bool IsTraced(unsigned long iTag)
{
  const long selector = UseTagSelector();
  if (selector == TraceOff)
    return false;
  return selector == TraceEvery || static_cast<unsigned long>(selector) == iTag;
}

const char* ClassNameOf(const KORBaseUnknown* iObject) { return iObject ? iObject->IsA() : ""; }

// An object linked by a stream attribute is used by it: the link keeps the object from being removed
// until the attribute lets it go. Objects of other implementations are not counted.
int AddAttributeLinkUse(KORITOVObject* iObject)
{
  KORTOVObject* impl = KORTOVObject::GetImpl(iObject);
  return impl ? static_cast<int>(impl->AddReference(nullptr)) : 0;
}

int ReleaseAttributeLinkUse(KORITOVObject* iObject)
{
  KORTOVObject* impl = KORTOVObject::GetImpl(iObject);
  return impl ? static_cast<int>(impl->ReleaseReference(nullptr)) : 0;
}

const bool AttributeLinkHooksInstalled = [] {
  KORTOVStreamAttrData::SetAddReference(&AddAttributeLinkUse);
  KORTOVStreamAttrData::SetReleaseReference(&ReleaseAttributeLinkUse);
  return true;
}();

// The first family that the object belongs to, as the invalid-release line names it.
const char* TypeWord(const KORTOVObject& iObject)
{
  static const struct
  {
    unsigned int code;
    const char* word;
  } families[] = {{KORDomainType, " KORDomainType "},
                  {KORCellType, " KORCellType "},
                  {KORSurfaceType, " KORSurfaceType "},
                  {KORPCurveType, " KORPCurveType "},
                  {KORPointOnCurveType, " KORPointOnCurveType "},
                  {KORPointOnSurfaceType, " KORPointOnSurfaceType "},
                  {KOREdgeCurveType, " KOREdgeCurveType "},
                  {KORMacroPointType, " KORMacroPointType "}};
  for (const auto& family : families)
  {
    if (iObject.IsATypeOf(family.code))
      return family.word;
  }
  return " OtherType ";
}
} // namespace

void KORTOVObject::ReportUseCountTrace(const char* iSign, const char* iArrow, const KORTOVObject* iDependentImpl,
                                       const KORBaseUnknown* iDependent) const
{
  if (!IsTraced(_tag))
    return;
  const KORBaseUnknown* itf = GetInterface();
  char line[512];
  std::snprintf(line, sizeof(line), "%sKORMK_USETAG=%3d  [%7lu%s%7lu ]  (%24s%s%24s )  (Itf=%p,Impl=%p%sItf=%pImpl=%p )",
                iSign, static_cast<int>(_useCount), static_cast<unsigned long>(_tag), iArrow,
                iDependentImpl ? iDependentImpl->GetPersistentTag() : 0UL, ClassNameOf(itf), iArrow,
                ClassNameOf(iDependent), static_cast<const void*>(itf), static_cast<const void*>(this), iArrow,
                static_cast<const void*>(iDependent), static_cast<const void*>(iDependentImpl));
  KORTOVOutput::_std_out << line << KORTOVOutput::endl;
  kormkusetag();
}

unsigned long KORTOVObject::AddReference(KORBaseUnknown* iDependent)
{
  KORBaseUnknown* itf = GetInterface();
  if (!itf || IsRemoved())
    RaiseTOVInternalError(668, this, nullptr);
  // The link is checked before anything is counted, so a refused link leaves the counts as they were.
  KORTOVObject* dependentImpl = GetImplTOV(iDependent);
  ++_useCount;
  itf->AddRef();
  ReportUseCountTrace("++", " <-+ ", dependentImpl, iDependent);
  if (KORTOVModelServices::LifeAddReference)
    KORTOVModelServices::LifeAddReference(this, itf, dependentImpl, iDependent);
  return GetUseCount();
}

unsigned long KORTOVObject::ReleaseReference(KORBaseUnknown* iDependent)
{
  KORBaseUnknown* itf = GetInterface();
  if (_useCount == 0 || !itf)
    RaiseTOVInternalError(668, this, "KORTOVObject::ReleaseReference on INVALID OBJECT");
  KORTOVObject* dependentImpl = GetImplTOV(iDependent);
  --_useCount;
  ReportUseCountTrace("--", " <-- ", dependentImpl, iDependent);
  if (KORTOVModelServices::LifeReleaseReference &&
      KORTOVModelServices::LifeReleaseReference(this, itf, dependentImpl, iDependent))
  {
    KORTOVOutput& err = KORTOVOutput::_std_err;
    err << "KORMK_USECOUNT *** INVALID ReleaseReference On " << IsA() << "_" << GetPersistentTag() << " From ";
    if (dependentImpl)
      err << dependentImpl->IsA() << "_" << dependentImpl->GetPersistentTag();
    else
      err << " NULL Object ";
    err << TypeWord(*this) << KORTOVOutput::endl;
  }
  const unsigned long useCount = GetUseCount();
  // Decided before the release: an object that is not removed now may go with it. An object in a ring
  // has its interface in its predecessor's link.
  const bool removeNow = useCount == 0 && !IsExplicit() && Prev() &&
                         (IsRemovable() || _WhenRemoved == KORTOVRemoveUnused);
  KORTOVContainer* container = _container;
  itf->Release();
  if (removeNow)
  {
    if (container)
      container->Remove(itf);
    else
      itf->Release();
  }
  return useCount;
}

unsigned long KORTOVObject::RemoveReference(KORBaseUnknown* iDependent)
{
  const bool wasRemovable = IsRemovable() != 0;
  if (!wasRemovable)
    SetRemovable(1);
  unsigned long useCount = 0;
  try
  {
    useCount = ReleaseReference(iDependent);
  }
  catch (...)
  {
    if (!wasRemovable)
      SetRemovable(0);
    throw;
  }
  // At 0 the object is gone; otherwise it goes back to what it was.
  if (!wasRemovable && useCount != 0)
    SetRemovable(0);
  return useCount;
}

// --- Sweep of unused objects -------------------------------------------------------------------

int KORTOVObject::CleanNewerUnused(int iMarking)
{
  if (IsRemoved() || !GetInterface())
    return 0;
  KORTOVContainer* container = nullptr;
  KORTOVObject* current = nullptr;
  if (IsContainer())
  {
    container = static_cast<KORTOVContainer*>(this);
    if (KORRootContainerTOV* root = container->CastToRootContainer())
      container = root->GetImplicitContainer();
    current = container->GetFirstInternal();
  }
  else
  {
    container = _container;
    if (!container || !Prev())
      return 0;
    current = Next();
    if (current == container->GetFirstInternal())
      return 0;
  }
  if (!current)
    return 0;

  const KORTOVWhenRemoved previousPolicy = SetReleaseReference(KORTOVRemoveUnused);
  const int previousSweep = _CleanNewerUnusedRunning;
  const int previousStatus = KORTOVContainer::RemovingStatus();
  _CleanNewerUnusedRunning = 1;
  if (iMarking)
    KORTOVContainer::SetRemovingStatus(1);

  int removed = 0;
  try
  {
    while (current)
    {
      const bool unused = current->_useCount == 0 && !current->IsExplicit() && !current->HasBeenPersistent() &&
                          current->GetType() != BodyTypeNumber;
      if (unused)
      {
        container->SetCursor(current);
        if (container->Remove(current->GetInterface()))
        {
          ++removed;
          // The removal moved the cursor to the next object, or to null at the end of the turn.
          current = container->GetCursor();
          continue;
        }
      }
      current = current->Next();
      if (current == container->GetFirstInternal())
        break;
    }
  }
  catch (const std::exception&)
  {
    // A failed removal ends the sweep; what was removed stays removed.
  }

  _CleanNewerUnusedRunning = previousSweep;
  KORTOVContainer::SetRemovingStatus(previousStatus);
  SetReleaseReference(previousPolicy);
  return removed;
}
