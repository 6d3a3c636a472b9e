#include "KORBrpObject.h"
#include "KORBrpOctetEncoders.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"
#include "KORReportNameProcCst.h"
#include "KORReportNoteProcCst.h"
#include "KORReportNumTopoCst.h"
#include "KORSysTypes.h"

#include <iostream>
#include <new>

KORReportCst* KORReportNameProcCst::Copy() const { return new (std::nothrow) KORReportNameProcCst(*this); }

void KORReportNameProcCst::ApplyToNode(KORBrpObject* iNode) const { KORReportGNAccess::PutInfoNameOnNode(iNode, _name); }

KORReportCst* KORReportNoteProcCst::Copy() const { return new (std::nothrow) KORReportNoteProcCst(*this); }

long KORReportNoteProcCst::BuildFrom(const KORBrpObject* iNode, KORReportNoteProcCst& oConstraint)
{
  if (!iNode || !iNode->HasAnnotation())
    return E_FAIL;
  KORString note;
  if (KORBrpRead(iNode->GetAnnotation(), note) != 0)
    return E_FAIL;
  oConstraint.SetCstNote(note);
  return 0;
}

void KORReportNoteProcCst::ApplyToNode(KORBrpObject* iNode) const
{
  if (!iNode || _note.GetLengthInChar() == 0)
    return;
  if (ReportTrace(-1) > 2)
    std::cout << "-----> KORReportNoteProcCst::ApplyToNode :"
              << " Put this annotation '' " << _note.CastToCharPtr() << " '' on node" << std::endl;
  iNode->SetAnnotation(KORBrpWrite(_note));
}

KORReportCst* KORReportNumTopoCst::Copy() const { return new (std::nothrow) KORReportNumTopoCst(*this); }

void KORReportNumTopoCst::ApplyToNode(KORBrpObject* iNode) const
{
  KORString text;
  text += _number;
  KORReportGNAccess::PutInfoNameOnNode(iNode, text);
}
