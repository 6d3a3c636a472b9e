#ifndef KORSaveLoadError_h
#define KORSaveLoadError_h

#include "KORError.h"

// A document that could not be saved or read: the id and key of the reason in the catalog
// "KORFMSaveLoadError" (or the one given), with the file name as string parameter 1 where it helps.
// Its error type tells reports how grave it is: 2 an error (the default), 3 a warning.
class KORSaveLoadError : public KORError
{
  KORDeclareErrorClass(KORSaveLoadError, KORError)

public:
  int GetInformationOnErrorType() const { return _errorType; }
  void SetInformationOnErrorType(int iType) { _errorType = iType; }

private:
  int _errorType = 2;
};

#endif
