#ifndef KORPrimaryFunctionPtPt_h
#define KORPrimaryFunctionPtPt_h

#include "KORPrimaryFunction.h"

#include <vector>

// One piece that is a polyline through a table of points, evaluated by linear interpolation. The
// abscissas are kept relative to the start given at construction, even if the start moves later.
class KORPrimaryFunctionPtPt : public KORPrimaryFunction
{
public:
  // Copies the n points (x stored as x - start), then joins iOwner when one is given. Null arrays
  // or a count below 1 give a piece without points.
  KORPrimaryFunctionPtPt(KORFunction* iOwner, double iStart, const double* iX, const double* iY, int iCount);
  ~KORPrimaryFunctionPtPt() override;

  // A polyline is not copied: run trace "Not Yet Implemented", and null.
  KORPrimaryFunction* GetCopy(KORFunction* iOwner) override;
  double Evaluate(double iX, int iMode) override;
  // Central differences at the inner points, the end slopes copied from their neighbours; two points
  // give the chord twice; null for fewer points or two equal abscissas in one difference.
  KORPrimaryFunction* GetDerivative() override;
  // The cumulative trapezoid integral, 0 at the first point.
  KORPrimaryFunction* GetIntegrative() override;
  KORPrimaryFunctionRep* GetRep() override;
  KORPrimaryFunctionStartRep* GetStartRep() override;
  // The owner's end, or the reference start without owner.
  double GetIntervalEnd() override;
  // The extremes of the ordinates; 0 and 1 without points.
  double GetYMin() override;
  double GetYMax() override;
  KORUnicodeString GetName() override;
  const char* GetClassId() override;

  virtual int GetNbPoints();
  // The abscissas, relative to the reference start, and the ordinates (null without points).
  virtual const double* GetX();
  virtual const double* GetY();

  double GetReferenceStart() const { return _referenceStart; }

private:
  // A free piece over a table already relative to iStart.
  KORPrimaryFunctionPtPt(double iStart, std::vector<double> iX, std::vector<double> iY);

  std::vector<double> _x;
  std::vector<double> _y;
  double _referenceStart = 0.0;
};

#endif
