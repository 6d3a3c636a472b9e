#ifndef KORPlanarMatchNLOMk2_h
#define KORPlanarMatchNLOMk2_h

#include "KORMathFunctionRN.h"

class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORFrFCoupling;
class KORGeoFactory;
class KORMathDirection;
class KORMathNurbsBipar;
class KORMathPoint;
class KORNurbsSurface;
class KORPLine;
class KORSurParam;

// The mismatch of a NURBS surface whose row 0 (mode 0) or row 1 (mode 1) is shifted by the variables,
// all along one direction, against a reference composite curve: the border curve of the surface is
// coupled to the reference at each evaluation, and mode 0 sums the distances to the reference points,
// mode 1 the angles (degrees) between the surface normals and the reference normals, signs ignored.
// Arrays, form and surface are the caller's; the border line and its coupling are the function's.
class KORPlanarMatchNLOMk2 : public KORMathFunctionRN
{
public:
  // iSpare is kept and never read.
  KORPlanarMatchNLOMk2(long iCount, KORGeoFactory* iFactory, long iMode, KORMathDirection* iMove,
                       long iSampleCount, KORFrFCompositeCurve* iReference, KORFrFCCvParam* iReferenceParams,
                       KORMathPoint* iReferencePoints, KORMathDirection* iReferenceNormals, double* iSpare,
                       KORMathNurbsBipar* iForm, KORNurbsSurface* iSurface, long iSide, long iRowDirection,
                       double* iRange);
  // The working data is rebuilt at the next evaluation, not shared.
  KORPlanarMatchNLOMk2(const KORPlanarMatchNLOMk2& iOther);
  KORPlanarMatchNLOMk2& operator=(const KORPlanarMatchNLOMk2& iOther);
  ~KORPlanarMatchNLOMk2() override;

  KORMathFunctionRN* Duplicate() const override;
  const char* IsA() const override;
  double Eval(const double* iX) const override;
  using KORMathFunctionRN::Eval;

  double MonEval(const double* iX) const;

private:
  void ReleaseWorkingData() const;
  bool RebuildWorkingData() const;

  KORGeoFactory* _factory;
  long _mode;
  KORMathDirection* _move;
  long _sampleCount;
  KORFrFCompositeCurve* _reference;
  KORFrFCCvParam* _referenceParams;
  KORMathPoint* _referencePoints;
  KORMathDirection* _referenceNormals;
  double* _spare;
  KORMathNurbsBipar* _form;
  KORNurbsSurface* _surface;
  long _side;
  long _rowDirection;
  double* _range;
  // Working data of the last evaluation.
  mutable KORPLine* _border = nullptr;
  mutable KORFrFCompositeCurve* _borderCurve = nullptr;
  mutable KORFrFCoupling* _coupling = nullptr;
  mutable double* _curveParams = nullptr;
  mutable KORSurParam* _surfaceParams = nullptr;
};

#endif
