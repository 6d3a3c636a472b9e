#include "KORGeneralizedSweepSurfaceMk2.h"

#include "KORExtrudedSweepSurface.h"
#include "KORExtrudedSweepSurfaceResult.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSweepShape.h"
#include "KORMathInterval.h"

#include <memory>

namespace
{
// 1 when the coupling meets the master guide in its own direction over the first domain, else -1.
long SweepSurfacesCouplingSense(KORFrFSweepShape* iShape, KORFrFCompositeCurve* iMasterGuide)
{
  KORFrFCoupling* coupling = iShape->GetCoupling();
  const KORMathInterval* domain = iShape->GetNumberOfDomains() > 0 ? iShape->GetOneDomain(0) : nullptr;
  if (!coupling || !domain)
    return 1;
  const double a = domain->GetLow();
  const double b = domain->GetHigh();
  const double t1 = a + (b - a) / 10.;
  const double t2 = b - (b - t1) / 10.;
  iShape->SetWorkingDomain(0);
  const long master = iShape->GetMasterGuideIndex();
  long arc1 = 0, arc2 = 0;
  KORCrvParam param1, param2;
  coupling->SetPreviousPointMemorization(0);
  coupling->EvalCouplingParameters(t1, master, arc1, param1);
  coupling->EvalCouplingParameters(t2, master, arc2, param2);
  coupling->SetPreviousPointMemorization(1);
  return iMasterGuide->IsSuperior(KORFrFCCvParam(arc2, param2, t2), KORFrFCCvParam(arc1, param1, t1)) ? 1 : -1;
}
} // namespace

void KORGeneralizedSweepSurfaceMk2::CanonicShapeConstruction(KORFrFCompositeCurve* iMasterGuide,
                                                             KORFrFCompositeCurve* iProfile, KORFrFCompositeCurve* iSpine)
{
  if (!iMasterGuide || !iProfile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeneralizedSweepSurface", "KORFrFCompositeCurve");
  long count = 0;
  std::unique_ptr<KORFrFSweepShape*[]> shapes(_multiShape ? _multiShape->GetAllShapes(count) : nullptr);
  if (count <= 0 || !shapes[0])
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeneralizedSweepSurface", "KORFrFSweepShape");
  const long g = iMasterGuide->GetNumberOfCurves();
  const long p = iProfile->GetNumberOfCurves();
  CanonicShapeDestruction();
  SetCanonicType(new long[static_cast<std::size_t>(g > 0 ? g : 0)]());
  KORFrFSweepShape* first = shapes[0];
  _guideOrientation = iSpine ? SweepSurfacesCouplingSense(first, iMasterGuide) : 1;
  for (long i = g - 1; i >= 0; --i)
  {
    // Domain i of the chain: a shape of several domains holds them all, a chain of one-domain shapes
    // holds domain i in its shape i.
    long owner = 0;
    long domain = i;
    while (owner + 1 < count && shapes[owner] && domain >= shapes[owner]->GetNumberOfDomains())
      domain -= shapes[owner++]->GetNumberOfDomains();
    KORExtrudedSweepSurface** pieces =
      CreateExtrudedSweepSurface(_factory, iProfile, iMasterGuide, i, shapes[owner] ? shapes[owner] : first, domain);
    for (long j = 0; _guideOrientation < 0 && j < p; ++j)
      pieces[j]->NegateGuideOrientation();
    auto* result = new KORExtrudedSweepSurfaceResult(pieces, p);
    _extruded = _extruded ? _extruded->Add(result) : result;
  }
  BeginningExtrudedSweep();
}
