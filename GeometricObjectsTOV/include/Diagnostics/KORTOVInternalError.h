#ifndef KORTOVInternalError_h
#define KORTOVInternalError_h

class KORTOVObject;

// Prints "<*** KORTOVObject::INTERNAL ERROR(<id>) ****> : <message>" on the modeler's error output
// and raises KORGeometricObjectsInternalError with that id. iObject is not used.
[[noreturn]] void RaiseTOVInternalError(int iId, const KORTOVObject* iObject, const char* iMessage);

// The same line on the error output, without raising: for the places that must not raise
// (destructors, releases).
void ReportTOVInternalError(int iId, const KORTOVObject* iObject, const char* iMessage);

#endif
