#include "KORTOVInternalError.h"

#include "KORGeometricObjectsInternalError.h"
#include "KORTOVOutput.h"

void ReportTOVInternalError(int iId, const KORTOVObject*, const char* iMessage)
{
  KORTOVOutput& out = KORTOVOutput::_std_err;
  out << "\n" << "<*** KORTOVObject::INTERNAL ERROR(" << iId << ") ****> : ";
  if (iMessage)
    out << iMessage;
  out << "\n";
  out.flush();
}

void RaiseTOVInternalError(int iId, const KORTOVObject* iObject, const char* iMessage)
{
  ReportTOVInternalError(iId, iObject, iMessage);
  KORGeometricObjectsInternalError error(iId);
  error.Throw("GeometricObjectsTOV\\TOVObject.m\\src\\tovier", 41, nullptr);
}
