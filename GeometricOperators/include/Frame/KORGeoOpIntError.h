#ifndef KORGeoOpIntError_h
#define KORGeoOpIntError_h

#include "KORError.h"

// An internal error of the geometric operators whose text is found by its key in a message catalog.
class KORGeoOpIntError : public KORInternalError
{
  KORDeclareErrorClass(KORGeoOpIntError, KORInternalError)

public:
  // The class's message table, which is empty.
  static const KORErrDsc* const errorTable;
  static const unsigned int errorTableLength;

  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
};

#endif
