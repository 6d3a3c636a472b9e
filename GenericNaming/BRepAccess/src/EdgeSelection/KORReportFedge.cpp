#include "KORReportFedge.h"

#include "KORReportErrors.h"
#include "KORReportFormServices.h"
#include "KORReportFsur.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccess.h"

#include <iostream>
#include <memory>

KORReportFedge::KORReportFedge(const KORString* iLabel) : KORReportIRedge(iLabel) {}

KORReportFedge::KORReportFedge(const _SEQUENCE_octet* iLabel) : KORReportIRedge(iLabel) {}

KORReportFedge::KORReportFedge(KORBaseUnknown_var iElement, KORBrpScope* iScope)
{
  if (!iElement || !iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  const KORBaseUnknown_var feature = KORReportGNAccess::GetFeature(iScope);
  if (ReportTrace(-1) > 1)
  {
    std::cout << "----- Creation de Fedge sur Elt, Feature : ";
    KORReportTopoAccess::DumpTopo(iElement);
    std::cout << " ";
    KORReportTopoAccess::DumpTopo(feature);
    std::cout << std::endl;
  }
  try
  {
    std::unique_ptr<KORListValKORBaseUnknown_var> faces(KORReportTopoAccess::GetBordingFaces(feature, iElement));
    if (!faces || faces->Size() != 2)
      KORReportRaise(KORReportInternalError, 0x20001);
    _flag = KORReportPartition::None;
    _leftSupport = new KORReportFsur((*faces)[1], iScope);
    _rightSupport = new KORReportFsur((*faces)[2], iScope);
    const KORListValKORBaseUnknown_var* leftFaces = _leftSupport->GetTopoElts();
    const KORListValKORBaseUnknown_var* rightFaces = _rightSupport->GetTopoElts();
    if (!leftFaces || leftFaces->Size() == 0 || !rightFaces || rightFaces->Size() == 0)
      KORReportRaise(KORReportInternalError, 0x20001);
    KORListValKORBaseUnknown_var* edgesOut = nullptr;
    KORRawCollint* sensesOut = nullptr;
    KORReportTopoAccess::GetIntersectEdges(feature, *leftFaces, *rightFaces, edgesOut, sensesOut);
    std::unique_ptr<KORListValKORBaseUnknown_var> edges(edgesOut);
    std::unique_ptr<KORRawCollint> senses(sensesOut);
    if (!edges || !senses)
      KORReportRaise(KORReportInputError, 0x20001);
    PutTopoElts(KORReportCopyCells(*edges));
    for (int sense : *senses)
      _senses.Append(sense);
  }
  catch (...)
  {
    delete _leftSupport;
    delete _rightSupport;
    _leftSupport = _rightSupport = nullptr;
    _senses = KORRawCollint();
    DeleteTopoElts();
    throw;
  }
  if (ReportTrace(-1) > 1)
    Dump();
}
