#ifndef KORLissRunRecord_h
#define KORLissRunRecord_h

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORLissMethodsMk2.h"
#include "KORMathPoint.h"

#include <memory>
#include <vector>

// What a smoothing run gives, for comparing two runs of one point set bit for bit.
struct KORLissRunRecord
{
  long arcs = 0;
  std::vector<double> knots, poles, params;
  double deviation = 0.0;

  bool operator==(const KORLissRunRecord&) const = default;
};

// Runs the smoothing (with the imposed parameters, if any) and records its result.
inline KORLissRunRecord KORLissRecordRun(KORLissMethodsMk2& ioSmoothing, long iCount, std::vector<double>* iImposed)
{
  if (iImposed)
    ioSmoothing.SetImposedParametrization(iImposed->data());
  ioSmoothing.Run();
  const std::unique_ptr<KORFrFNurbsMultiForm> form(ioSmoothing.GetMultiForm());
  KORLissRunRecord run;
  const KORKnotVector* knots = form->GetKnotVector();
  run.arcs = knots->GetNumberOfArcs();
  const double* values = nullptr;
  knots->GetKnots(values);
  run.knots.assign(values, values + knots->GetNumberOfKnots());
  for (long i = 0; i < form->GetNumberOfCPs(); ++i)
  {
    const KORMathPoint& pole = form->GetControlPoints()[i];
    run.poles.insert(run.poles.end(), {pole.GetX(), pole.GetY(), pole.GetZ()});
  }
  run.params.assign(ioSmoothing.GetParameters(), ioSmoothing.GetParameters() + iCount);
  run.deviation = ioSmoothing.GetMaxDeviation();
  return run;
}

#endif
