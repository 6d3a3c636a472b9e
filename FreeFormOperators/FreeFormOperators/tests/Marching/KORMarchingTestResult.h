#ifndef KORMarchingTestResult_h
#define KORMarchingTestResult_h

#include "KORFrFMultiFormResult.h"

#include <memory>

// A marching result with its multi-forms and sets, deleted at the end of its scope.
struct KORMarchingResultDeleter
{
  void operator()(KORFrFMultiFormResult* iResult) const
  {
    iResult->DeletePointedObject(nullptr);
    delete iResult;
  }
};
using KORMarchingResultHandle = std::unique_ptr<KORFrFMultiFormResult, KORMarchingResultDeleter>;

#endif
