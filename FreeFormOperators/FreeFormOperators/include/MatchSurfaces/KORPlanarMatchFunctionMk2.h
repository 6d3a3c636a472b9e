#ifndef KORPlanarMatchFunctionMk2_h
#define KORPlanarMatchFunctionMk2_h

#include "KORMathFunctionRN.h"

class KORGeoFactory;
class KORMathDirection;
class KORMathNurbsBipar;
class KORNurbsSurface;
class KORSurParam;

// The mismatch of a NURBS surface whose row 1 (mode 1) or row 2 (mode 2) is shifted by the variables
// against a reference support at m fixed surface parameters: mode 1 sums 1 - (N . normal)^2, mode 2 the
// relative gaps of the normal curvatures across the border. Variable i (from 0) moves control point
// i + 1 of the row along moves[i]. Every array, the form and the surface are the caller's; each
// evaluation rewrites the surface with the moved form, so one function (or two sharing the surface)
// must not be evaluated concurrently.
class KORPlanarMatchFunctionMk2 : public KORMathFunctionRN
{
public:
  // side: 0 v-minimum, 1 u-minimum, 2 v-maximum, 3 u-maximum; rowDirection: 1 or 2, the direction of
  // the multiform of rows; range: the parameter range [start, end] along the border.
  KORPlanarMatchFunctionMk2(KORGeoFactory* iFactory, long iCount, long iMode, KORMathDirection* iMoves,
                            long iSampleCount, KORSurParam* iParams, KORMathDirection* iNormals,
                            KORMathDirection* iCrossDirections, double* iCurvatures, KORMathNurbsBipar* iForm,
                            KORNurbsSurface* iSurface, long iSide, long iRowDirection, double* iRange);
  KORPlanarMatchFunctionMk2(const KORPlanarMatchFunctionMk2&) = default;
  KORPlanarMatchFunctionMk2& operator=(const KORPlanarMatchFunctionMk2&) = default;
  ~KORPlanarMatchFunctionMk2() override = default;

  // Null: the function cannot be copied through this operation.
  KORMathFunctionRN* Duplicate() const override;
  const char* IsA() const override;
  double Eval(const double* iX) const override;
  using KORMathFunctionRN::Eval;

  double MonEval(const double* iX) const;

private:
  KORGeoFactory* _factory;
  long _mode;
  KORMathDirection* _moves;
  long _sampleCount;
  KORSurParam* _params;
  KORMathDirection* _normals;
  KORMathDirection* _crossDirections;
  double* _curvatures;
  KORMathNurbsBipar* _form;
  KORNurbsSurface* _surface;
  long _side;
  long _rowDirection;
  double* _range;
};

#endif
