#include "KORReportSelect.h"

#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpScope.h"
#include "KORReportErrors.h"
#include "KORReportHolders.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccess.h"

#include <iostream>
#include <memory>

namespace
{
// The supports of faces and boundary edges are plain labels; those of the other classes are extended
// labels of other selections.
bool KORSelectSupportsAreLabels(const KORReportSelect& iSelect)
{
  const std::string type = iSelect.IsA();
  return type == "KORReportRsur" || type == "KORReportBRedge";
}

void KORSelectCollectSpecIds(const KORBrpLocation* iLabel, KORRawCollint& ioIds)
{
  if (const _SEQUENCE_octet* specId = iLabel->GetCreatingSpecId())
  {
    int id = 0;
    if (KORBrpGetIntFromSpecId(*specId, id) == 0)
    {
      ioIds.Append(id);
      if (ReportTrace(-1) > 2)
        std::cout << "-----> GetNecessarySpecInLocation : find id = " << id << std::endl;
    }
  }
  if (iLabel->IsAModification())
  {
    for (int i = 1; i <= iLabel->GetNbParents(); ++i)
    {
      const KORBrpLocation* parent = iLabel->GetParent(i);
      if (!parent)
        KORReportRaise(KORReportInternalError, 0x20001);
      KORSelectCollectSpecIds(parent, ioIds);
    }
    return;
  }
  for (int i = 1; i <= iLabel->GetNbIdentifiers(); ++i)
  {
    const KORBrpLocation* identifier = iLabel->GetIdentifier(i);
    if (!identifier)
      KORReportRaise(KORReportInternalError, 0x20001);
    KORSelectCollectSpecIds(identifier, ioIds);
  }
}

void KORSelectRemoveDuplicates(KORRawCollint& ioIds)
{
  KORRawCollint kept;
  for (int id : ioIds)
  {
    if (!kept.Locate(id))
      kept.Append(id);
  }
  ioIds = kept;
}

// Visits the supports of a selection in order, as labels or as the selections their extended labels
// give, until a visit answers true; answers whether one did.
template <class OnLabel, class OnSelect>
int KORSelectWalkSupports(const KORReportSelect& iSelect, OnLabel iOnLabel, OnSelect iOnSelect)
{
  const bool labels = KORSelectSupportsAreLabels(iSelect);
  KORReportStringsHolder supports(iSelect.GetSupportLabel());
  if (!supports)
    KORReportRaise(KORReportInputError, 0x20001);
  for (const KORString* support : *supports)
  {
    if (!support)
      KORReportRaise(KORReportInternalError, 0x20001);
    if (labels)
    {
      KORReportLabelHolder label(KORBrpLocation::BuildFrom(*support));
      if (!label)
        KORReportRaise(KORReportInternalError, 0x20001);
      if (iOnLabel(label.get()))
        return 1;
      continue;
    }
    KORString copy(*support);
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(&copy));
    if (iOnSelect(select.get()))
      return 1;
  }
  return 0;
}
} // namespace

KORReportSelect::~KORReportSelect()
{
  delete _topoElts;
}

void KORReportSelect::PutTopoElts(KORListValKORBaseUnknown_var* iElements)
{
  if (iElements == _topoElts)
    return;
  delete _topoElts;
  _topoElts = iElements;
}

void KORReportSelect::DeleteStrings(KORListPtrKORString* ioList)
{
  if (!ioList)
    return;
  for (KORString* text : *ioList)
    delete text;
  delete ioList;
}

KORRawCollint* KORReportSelect::GetOrientations(KORBrpScope*)
{
  return nullptr;
}

KORListValKORBaseUnknown_var* KORReportSelect::GetBrep(KORBrpScope* iScope, KORBrpGraph*)
{
  const int level = ReportTrace(-1);
  if (level >= 1)
  {
    std::cout << "-----> KORReportSelect::GetBrep <-----" << std::endl;
    if (level > 2)
    {
      if (iScope)
        iScope->Dump();
      else
        std::cout << "SCOPE NULL" << std::endl;
    }
  }
  if (!GetTopoElts())
    ExtractConnexComp(iScope, iScope ? iScope->GetGraph() : nullptr);
  const KORListValKORBaseUnknown_var* elements = GetTopoElts();
  auto result = std::make_unique<KORListValKORBaseUnknown_var>();
  if (elements)
  {
    for (const KORBaseUnknown_var& element : *elements)
      result->Append(element);
  }
  if (level >= 1)
    std::cout << "<----- End Of KORReportSelect::GetBrep ----->" << std::endl;
  return result.release();
}

KORListPtrKORBrpObject* KORReportSelect::GetRsurNodes(KORBrpScope* iScope, KORRawCollint*& oSizes)
{
  oSizes = nullptr;
  KORRawCollint* countsOut = nullptr;
  std::unique_ptr<KORListValKORBaseUnknown_var> faces(GetRsurBrep(iScope, countsOut));
  std::unique_ptr<KORRawCollint> counts(countsOut);
  if (!counts || !faces || !iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  auto sizes = std::make_unique<KORRawCollint>();
  auto result = std::make_unique<KORListPtrKORBrpObject>();
  int next = 1;
  for (int count : *counts)
  {
    // A count past the faces given is a broken answer of the class, not a reason to read past them.
    if (count < 0 || count > faces->Size() - next + 1)
      KORReportRaise(KORReportInternalError, 0x20001);
    KORListPtrKORBrpObject group;
    for (int i = 0; i < count; ++i, ++next)
    {
      KORListPtrKORBrpObject nodes;
      iScope->FindNodesAssociatedToObject((*faces)[next], nodes);
      if (nodes.Size() == 0)
        KORReportRaise(KORReportInternalError, 0x20001);
      group.Append(nodes);
    }
    result->Append(group);
    sizes->Append(group.Size());
  }
  if (ReportTrace(-1) > 2)
  {
    std::cout << "Sizes :";
    for (int size : *sizes)
      std::cout << " " << size;
    std::cout << std::endl;
    int rank = 1;
    for (int packet = 1; packet <= sizes->Size(); ++packet)
    {
      std::cout << "-----> Paquet " << packet << " :";
      for (int i = 0; i < (*sizes)[packet]; ++i, ++rank)
        std::cout << " #" << (*result)[rank]->GetBrpEle();
      std::cout << std::endl;
    }
  }
  oSizes = sizes.release();
  return result.release();
}

KORRawCollint KORReportSelect::GetNecessarySpec()
{
  const int level = ReportTrace(-1);
  if (level >= 1)
    std::cout << "-----> KORReportSelect::GetNecessarySpec <-----" << std::endl;
  KORRawCollint result;
  KORSelectWalkSupports(
    *this,
    [&result](KORBrpLocation* iLabel) {
      KORSelectCollectSpecIds(iLabel, result);
      return false;
    },
    [&result](KORReportSelect* iSelect) {
      for (int id : iSelect->GetNecessarySpec())
        result.Append(id);
      return false;
    });
  KORSelectRemoveDuplicates(result);
  if (result.Size() == 0)
    KORReportRaise(KORReportInternalError, 0x20001);
  if (level > 2)
  {
    std::cout << "Necessary specs :";
    for (int id : result)
      std::cout << " " << id;
    std::cout << std::endl;
  }
  if (level >= 1)
    std::cout << "<----- End Of KORReportSelect::GetNecessarySpec ----->" << std::endl;
  return result;
}

int KORReportSelect::IsImpactedBy(int iSpecId) const
{
  const int level = ReportTrace(-1);
  if (level >= 1)
    std::cout << "-----> KORReportSelect::IsImpactedBy <-----" << std::endl;
  const _SEQUENCE_octet specId = KORBrpWrite(static_cast<long>(iSpecId));
  const int impacted = KORSelectWalkSupports(
    *this,
    [&specId](KORBrpLocation* iLabel) {
      KORBrpLocation* after = nullptr;
      return iLabel->LocateSpec(specId, after) != nullptr;
    },
    [iSpecId](KORReportSelect* iSelect) { return iSelect->IsImpactedBy(iSpecId) != 0; });
  if (level > 2)
    std::cout << "Impacted : " << impacted << std::endl;
  if (level >= 1)
    std::cout << "<----- End Of KORReportSelect::IsImpactedBy ----->" << std::endl;
  return impacted;
}

void KORReportSelect::DumpTopo() const
{
  std::cout << "Topological sub-elements :";
  const KORListValKORBaseUnknown_var* elements = GetTopoElts();
  if (!elements || elements->Size() == 0)
    std::cout << " None";
  else
  {
    for (const KORBaseUnknown_var& element : *elements)
    {
      std::cout << " ";
      KORReportTopoAccess::DumpTopo(element);
    }
  }
  std::cout << std::endl;
}

void KORReportSelect::DumpConnexity() const
{
  static const char* const names[] = {" NoConnex", " Connex", " Unknown"};
  std::cout << "Connexity :" << names[_connexity] << std::endl;
}
