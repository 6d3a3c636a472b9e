#include "KORM2NuvTransfer.h"

#include "KOROlvRoutines.h"

namespace
{
// The model's first tolerance; the engine's own when the model gives none.
double TransferTolerance(int iModel)
{
  double t1 = 0.0, t2 = 0.0, t3 = 0.0, t4 = 0.0, t5 = 0.0;
  int code = 0;
  girtol(iModel, t1, t2, t3, t4, t5, code);
  return code ? 0.0 : t1;
}
} // namespace

KORM2NuvTransfer::KORM2NuvTransfer(int iModel, KORGeoFactory* iFactory, int iExpected)
  : _engine(iModel, iFactory, TransferTolerance(iModel))
{
  if (iExpected > 0 && iExpected < (1 << 20))
    _pending.reserve(static_cast<size_t>(iExpected));
}

void KORM2NuvTransfer::Add(int iElement) { _pending.push_back(iElement); }

int KORM2NuvTransfer::Run()
{
  const std::vector<int> elements = std::move(_pending);
  _pending.clear();
  return _engine.Transfer(elements);
}
