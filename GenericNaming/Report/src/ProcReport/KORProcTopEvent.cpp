#include "KORProcTopEvent.h"

#include "KORBrpObject.h"
#include "KORReportAppliElt.h"
#include "KORReportCommon.h"
#include "KORReportCst.h"
#include "KORReportData.h"
#include "KORTopReportAtom.h"

KORProcTopEvent::KORProcTopEvent(KORReportAppliElt* iElement, KORReportCst* iConstraint,
                                 KORListPtrKORBrpObject* iOperands, KORListValKORBaseUnknown_var* iCells)
    : KORProcEvent(iOperands), _constraint(iConstraint)
{
  if (!iCells)
    return;
  try
  {
    if (!iElement)
      KORReportInternalFailure();
    _result = KORTopReportAtom::CreateTopReportAtom(iElement->GetGeometry(), iCells);
  }
  catch (...)
  {
    // The destructor does not run for a constructor that fails.
    delete _constraint;
    _constraint = nullptr;
    throw;
  }
}

KORProcTopEvent::~KORProcTopEvent() { delete _constraint; }

KORReportCst* KORProcTopEvent::GetReportCst() const { return _constraint; }

void KORProcTopEvent::AddResultTopos(KORListValKORBaseUnknown_var*, KORReportAppliElt*) {}

void KORProcTopEvent::ApplyToNodes(KORReportData* iData)
{
  if (!_operands || !iData)
    KORReportInternalFailure();
  if (_result)
  {
    if (_result->GetTopoNbr() < 1)
      KORReportInternalFailure();
    KORBrpObject* node = iData->CreateResultNode(_result);
    if (!node)
      KORReportInternalFailure();
    if (_constraint)
      _constraint->ApplyToNode(node);
    CreateLinkBetweenNodes(node, _operands);
  }
  MarkOperands(_operands);
}

void KORProcTopEvent::MarkOperands(KORListPtrKORBrpObject* iOperands)
{
  if (!iOperands)
    return;
  for (KORBrpObject* node : *iOperands)
  {
    if (!node)
      continue;
    node->Mark();
    if (_result)
      continue;
    KORListPtrKORBrpObject same;
    node->FindNodeWithSameAssociatedObjectInMarkedScope(same);
    for (KORBrpObject* other : same)
      other->Mark();
  }
}
