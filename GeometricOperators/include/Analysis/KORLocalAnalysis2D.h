#ifndef KORLocalAnalysis2D_h
#define KORLocalAnalysis2D_h

#include "KORMathVector.h"
#include "KORSurParam.h"

class KORSurface;

// Fundamental forms, curvatures and tangent-plane projection of a surface at one parameter, with the
// normal Su x Sv. First and second derivatives are evaluated on first need and kept until the
// parameter changes; the first fundamental form, the regularity and the projection never evaluate
// second derivatives. The surface is borrowed and must outlive the analysis.
class KORLocalAnalysis2D
{
public:
  KORLocalAnalysis2D(const KORSurface* iSurface, const KORSurParam& iParam);
  KORLocalAnalysis2D(const KORLocalAnalysis2D& iOther);
  KORLocalAnalysis2D& operator=(const KORLocalAnalysis2D& iOther);
  virtual ~KORLocalAnalysis2D() = default;

  virtual void GetFirstFundamentalForm(double& oE, double& oF, double& oG);
  virtual void GetSecondFundamentalForm(double& oL, double& oM, double& oN);
  virtual double GetGaussianCurvature();
  virtual double GetMeanCurvature();
  // From the Gaussian and mean curvatures of this class (or of a derived one): a slightly negative
  // discriminant gives two close curvatures instead of a failure.
  virtual void GetMinMaxCurvature(double& oMin, double& oMax);
  // The normal curvature along (iDu, iDv); 1 / KOREpsilon where the first form vanishes on it.
  virtual double GetCurvatureAlongDirection(const double& iDu, const double& iDv);
  // The components (oDu, oDv) of the projection of ioVector on the tangent plane in the basis Su, Sv;
  // (0, 0) where the surface is not regular. Returns the regularity.
  virtual long ProjectVector(KORMathVector& ioVector, double& oDu, double& oDv);
  // Non-zero when the surface is regular at the parameter.
  virtual long IsARegularParam();
  virtual void SetParam(const KORSurParam& iParam);

protected:
  // Evaluates the first and second derivatives that are not known for the current parameter.
  virtual void AreFirstAndSecondDerivOK();

private:
  void AreFirstDerivOK();

  const KORSurface* _surface;
  KORSurParam _param;
  KORMathVector _su, _sv, _suu, _suv, _svv;
  bool _firstKnown = false;
  bool _secondKnown = false;
};

#endif
