#include "KORReportFormServices.h"

#include "KORFeatureCatalog.h"
#include "KORICatalogManager.h"
#include "KORNamingAtom.h"
#include "KORReportErrors.h"

#include <memory>

// The catalog of the stored selections (defined with the feature services).
extern const char* const KORBrpAccessCatalog;

const KORNamingEtiquette* KORReportEtiquetteOf(const KORNamingReference* iReference)
{
  if (!iReference || !iReference->IsAKindOf(KORNamingEtiquette::ClassName()))
    KORReportRaise(KORReportInputError, 0x20001);
  return static_cast<const KORNamingEtiquette*>(iReference);
}

std::string KORReportAtomOf(const KORNamingEtiquette& iEtiquette)
{
  const KORNamingAtom* atom = iEtiquette.GetType();
  if (!atom || !atom->GetPrintableName())
    KORReportRaise(KORReportInputError, 0x20001);
  return atom->GetPrintableName()->ConvertToChar();
}

KORISpecAttrKey_var KORReportAttrKeyOf(const KORISpecAttrAccess_var& iFeature, const char* iName)
{
  if (!iFeature)
    KORReportRaise(KORReportInputError, 0x20001);
  KORISpecAttrKey* key = iFeature->GetAttrKey(iName);
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  if (!held)
    KORReportRaise(KORReportInputError, 0x20001);
  return held;
}

KORISpecObject_var KORReportAttrFeatureOf(const KORISpecAttrAccess_var& iFeature, const KORISpecAttrKey_var& iKey,
                                          int iIndex)
{
  KORISpecObject* value = iFeature->GetSpecObject(iKey, iIndex);
  KORISpecObject_var held(value);
  if (value)
    value->Release();
  if (!held)
    KORReportRaise(KORReportInputError, 0x20001);
  return held;
}

KORISpecObject_var KORReportFindBrpStartUp(const char* iType, KORIContainer_var& ioContainer)
{
  const KORUnicodeString type(iType);
  KORBaseUnknown* found = FindStartUp(KORISpecObject::ClassName(), type, type, ioContainer);
  if (!found)
  {
    const KORICatalogManager_var manager(ioContainer);
    if (manager)
    {
      if (KORBaseUnknown* catalog = manager->OpenCatalog(KORBrpAccessCatalog, KORIContainer::ClassName()))
      {
        found = FindStartUp(KORISpecObject::ClassName(), type, type, ioContainer);
        catalog->Release();
      }
    }
  }
  KORISpecObject_var startUp(found);
  if (found)
    found->Release();
  return startUp;
}

KORListValKORBaseUnknown_var* KORReportCopyCells(const KORListValKORBaseUnknown_var& iCells)
{
  auto copy = std::make_unique<KORListValKORBaseUnknown_var>();
  for (const KORBaseUnknown_var& cell : iCells)
    copy->Append(cell);
  return copy.release();
}
