#ifndef KORCCVCleanerMk2_h
#define KORCCVCleanerMk2_h

#include "KORCCVCleaner.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <vector>

class KORCurve;
class KORMathNurbsMultiForm;

// The cleaner. A joint is cleaned when it is not tangent-continuous and either its gap is within the
// resolution (the ends are joined) or its angle is within half a degree (the tangents are turned);
// the angle is measured at every joint, so a real corner is left alone. Lines are not bent unless
// both curves of a joint are lines. The cleaner is not copied: it hands out what it made.
class KORCCVCleanerMk2 : public KORCCVCleaner
{
public:
  KORCCVCleanerMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv);
  ~KORCCVCleanerMk2() override;
  KORCCVCleanerMk2(const KORCCVCleanerMk2&) = delete;
  KORCCVCleanerMk2& operator=(const KORCCVCleanerMk2&) = delete;

  void Run() override;
  KORFrFCompositeCurve* GetCleanedCCV() override { return _cleaned; }
  const long* IsANewCurve() const override { return _newCurves.empty() ? nullptr : _newCurves.data(); }

  void CleanConnection(long iJoint);
  long IsALine(KORCurve* iCurve);
  void ComputeDeformation(long iJoint, const double& iT0, const double& iTm, const double& iT1, const KORMathPoint& iP,
                          const KORMathVector& iV, const double& iS0, const double& iSm, const double& iS1,
                          const KORMathPoint& iQ, KORMathVector iW, KORMathNurbsMultiForm*& oLawBefore,
                          KORMathNurbsMultiForm*& oLawAfter);
  void ComputeDeformationLaw(double iAngle, long iIntersectionFlag, long iAtEnd, const double& iP0, const double& iPm,
                             const double& iP1, const KORMathPoint& iP, const KORMathVector& iV,
                             const KORMathPoint& iPt, const KORMathVector& iVt, KORMathNurbsMultiForm*& oLaw);
  void HomogenizeDeformationLaw(long iCount, const double* iKnots, KORMathNurbsMultiForm* iLaw);
  void ComputeNewCurve(KORCurve* iCurve, KORMathNurbsMultiForm* iLaw, KORCurve*& oNewCurve);

private:
  void ReplaceByDeformed(long iIndex, KORCurve* iCurve, KORMathNurbsMultiForm* iLaw, double iStart, double iEnd);

  KORGeoFactory* _factory;
  KORFrFCompositeCurve* _input;
  std::vector<long> _continuity;
  std::vector<double> _gapsAndAngles;
  long _needsCleaning = 0;
  double _angularTolerance;
  double _resolution;
  KORFrFCompositeCurve* _cleaned = nullptr;
  std::vector<long> _newCurves;
  long _fixed[2] = {0, 0};
};

#endif
