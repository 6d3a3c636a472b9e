#include "KORReportFsur.h"

#include "KORBrpObject.h"
#include "KORReportErrors.h"
#include "KORReportRsurShared.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccess.h"

#include <iostream>

namespace
{
// A face support carries no limits.
void KORFsurRefuseFlag(KORReportPartition::FlagType iFlag)
{
  if (iFlag == KORReportPartition::None)
    return;
  if (ReportTrace(-1) > 1)
    std::cout << " KORReportFsur::KORReportFsur -> flag KO :" << iFlag << std::endl;
  KORReportRaise(KORReportInputError, 0x20001);
}
} // namespace

KORReportFsur::KORReportFsur(const KORString* iLabel) : KORReportRsur(iLabel)
{
  KORFsurRefuseFlag(_flag);
}

KORReportFsur::KORReportFsur(const _SEQUENCE_octet* iLabel) : KORReportRsur(iLabel)
{
  KORFsurRefuseFlag(_flag);
}

KORReportFsur::KORReportFsur(KORBaseUnknown_var iElement, KORBrpScope* iScope)
{
  if (!iElement || !iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  if (ReportTrace(-1) > 1)
  {
    std::cout << "----- Creation de Fsur sur Elt, Feature : ";
    KORReportTopoAccess::DumpTopo(iElement);
    std::cout << " ";
    KORReportTopoAccess::DumpTopo(KORReportGNAccess::GetFeature(iScope));
    std::cout << std::endl;
  }
  KORListPtrKORBrpObject nodes;
  if (!KORReportGNAccess::FindNodes(iScope, iElement, nodes) || nodes.Size() == 0)
    KORRsurRaiseNoNode(__FILE__, __LINE__);
  PutTopoElts(KORReportGNAccess::GetTopoElts(nodes));
  _supportLabel = nodes[1] ? nodes[1]->GetLocation() : nullptr;
  if (!_supportLabel)
  {
    DeleteTopoElts();
    KORReportRaise(KORReportInputError, 0x20001);
  }
  if (ReportTrace(-1) > 1)
    Dump();
}
