#ifndef KORM2NuvTransfer_h
#define KORM2NuvTransfer_h

#include "KORListPtrKORCell.h"
#include "KORM2NuvEngineOlv.h"

#include <vector>

class KORBRepBody;
class KORGeoFactory;

// A transfer of many legacy elements at once: elements are added, then run together through one
// engine (KORM2NuvEngineOlv, at the model's first tolerance); each element's body and cells are then
// asked by element. iExpected only reserves room.
class KORM2NuvTransfer
{
public:
  KORM2NuvTransfer(int iModel, KORGeoFactory* iFactory, int iExpected);
  KORM2NuvTransfer(const KORM2NuvTransfer&) = delete;
  KORM2NuvTransfer& operator=(const KORM2NuvTransfer&) = delete;

  void Add(int iElement);
  // Transfers what was added since the last run; answers the number of bodies made.
  int Run();
  // The body made from an element (null when none); no reference is given.
  KORBRepBody* GetBody(int iElement) const { return _engine.GetBodyOf(iElement); }
  int GetResult(int iElement, KORListPtrKORCell& oCells) const { return _engine.GetResult(iElement, oCells); }
  const std::vector<int>& GetUnsuccessfullJeles() const { return _engine.GetUnsuccessfullJeles(); }
  void LeastTransferDone() { _engine.LeastTransferDone(); }

private:
  KORM2NuvEngineOlv _engine;
  std::vector<int> _pending;
};

#endif
