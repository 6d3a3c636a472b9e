#include "KORPasteOlvContainer.h"

#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KORFormat.h"
#include "KORIContainer.h"
#include "KORIPrtContainer.h"
#include "KORListPtrKORFormat.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"
#include "Paste/KORPasteOlvServices.h"
#include "TIE_KORIConvertEntity.h"

#include <vector>

KORImplementClass(KORPasteOlvContainer, CodeExtension, KORExtensionAdapter, FromSolidOlvtoPart)
KORImplementTIE(KORIConvertEntity, KORPasteOlvContainer)

namespace
{
const int KORPasteOlvContainerLateTypes =
  KORPasteOlvRegister({"KORContainer"}, &KORPasteOlvContainer::CreateItself);

// The element types a container's conversion takes.
bool KORPasteIsTakenType(int iType)
{
  return (iType >= 1 && iType <= 7) || (iType >= 11 && iType <= 13) || iType == 17 || iType == 24 || iType == 25 ||
         iType == 28 || iType == 35 || iType == 46 || iType == 47 || iType == 253 || iType == 254;
}

void KORPasteCurrentWorkspace()
{
  int workspace = 0, code = 0;
  gircur(workspace, code);
  if (code)
    KORCSGRaiseImpossible();
}

// The walk of gisset or gisels from its start; a failed read raises.
template <class Walk>
std::vector<int> KORPasteWalk(int iHolder, Walk iWalk)
{
  std::vector<int> found;
  int cursor = 0, element = 0, present = 0, end = 0, code = 0;
  for (;;)
  {
    iWalk(iHolder, cursor, element, present, end, code);
    if (code)
      KORCSGRaiseImpossible();
    if (end || !present)
      return found;
    found.push_back(element);
  }
}

// The elements to convert: those of the container, or of each container of a set, of the types taken.
std::vector<int> KORPasteContainerElements(int iElement, int iSubtype)
{
  std::vector<int> containers;
  if (iSubtype == 35 || iSubtype == 37)
  {
    for (int member : KORPasteWalk(iElement, gisset))
    {
      int type = 0, subtype = 0;
      lectyp(member, type, subtype);
      if (type == 0 && subtype == 0)
        containers.push_back(member);
    }
  }
  else
    containers.push_back(iElement);
  std::vector<int> taken;
  for (int container : containers)
    for (int element : KORPasteWalk(container, gisels))
    {
      int type = 0, subtype = 0;
      lectyp(element, type, subtype);
      if (CSGTraceOn)
        CSGTrace.TraPrint("Type de l'element du set : %d\n", type);
      if (KORPasteIsTakenType(type))
        taken.push_back(element);
    }
  return taken;
}
} // namespace

KORExtensionAdapter* KORPasteOlvContainer::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvContainer(iElementObject);
}

KORListValKORBaseUnknown_var KORPasteOlvContainer::ConvertEntity(const KORListPtrKORFormat* iFormats,
                                                                 const KORIContainer* iContainer)
{
  KORListValKORBaseUnknown_var result;
  const int element = GetKORVAJele(this);
  int type = 0, subtype = 0;
  lectyp(element, type, subtype);
  KORListPtrKORFormat featureFormat;
  const KORListPtrKORFormat* formats = iFormats;
  if (!formats || !(*formats)[1])
  {
    featureFormat.Append(KORFormat::GetRegisteredFormat("KORVA_SPEC"));
    formats = &featureFormat;
  }
  const KORIPrtContainer_var target(static_cast<KORBaseUnknown*>(const_cast<KORIContainer*>(iContainer)));
  if (!target || !target->GetGeometricContainer() || type != 0)
    return result;

  KORPasteCurrentWorkspace();
  const std::vector<int> elements = KORPasteContainerElements(element, subtype);
  KORPasteCurrentWorkspace();

  for (int taken : elements)
  {
    bool bound = false;
    const KORIConvertEntity_var converter = KORPasteOlvConverterOf(taken, bound);
    if (converter)
    {
      for (const KORBaseUnknown_var& object : converter->ConvertEntity(formats, iContainer))
        result.Append(object);
    }
    else if (bound && CSGTraceOn)
      CSGTrace.TraPrint("Element %d sans conversion : non colle\n", taken);
  }
  return result;
}
