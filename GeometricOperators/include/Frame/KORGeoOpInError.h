#ifndef KORGeoOpInError_h
#define KORGeoOpInError_h

#include "KORError.h"

// An input error of the geometric operators whose text is found by its key in a message catalog.
class KORGeoOpInError : public KORInputError
{
  KORDeclareErrorClass(KORGeoOpInError, KORInputError)

public:
  // The class's message table, which is empty.
  static const KORErrDsc* const errorTable;
  static const unsigned int errorTableLength;

  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
};

#endif
