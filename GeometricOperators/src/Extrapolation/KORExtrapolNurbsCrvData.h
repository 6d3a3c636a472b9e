#ifndef KORExtrapolNurbsCrvData_h
#define KORExtrapolNurbsCrvData_h

#include "KORMathNurbsMultiForm.h"

class KORCurve;
class KORExtrapolNurbsSurData;
class KORGeoFactory;
class KORKnotVector;
class KORMathPoint;
class KORMathSetOfPoints;
class KORMathSetOfPointsND;
class KORSurface;

// One or several NURBS curves sharing a knot vector, as the extrapolations build their pieces: pole j
// (from 0) of curve s is entry j x stride + s. A weight missing in a non-rational source reads as 1.
class KORExtrapolNurbsCrvData
{
public:
  KORExtrapolNurbsCrvData() = default;

  // One curve from copies of the poles, weights (rational only) and knot vector.
  void Set(const KORMathSetOfPoints& iPoles, int iIsRational, const KORKnotVector* iKnots, const double* iWeights);
  // iStride curves from a pole array laid out as above.
  void Set(const KORMathPoint* iPoles, int iIsRational, const KORKnotVector* iKnots, const double* iWeights,
           long iStride);
  // The curves of a surface along u (direction 1, one per v index) or along v (direction 2).
  void SetFromSurface(const KORExtrapolNurbsSurData& iSurface, int iIsRational, int iDirection);
  // Hermite data at every knot of iKnots (point sets of dimension 2 or 3, second derivatives may be null):
  // quintic arcs joined, then each inner knot brought back to the multiplicity it has in iKnots. The
  // knot vector's index offset is kept aside and given back to the curves created.
  void SetFromHermite(const KORKnotVector* iKnots, const KORMathSetOfPointsND* iPoints,
                      const KORMathSetOfPointsND* iFirstDerivatives, const KORMathSetOfPointsND* iSecondDerivatives);

  // Exact degree elevation by iIncrement.
  void ElevateDegree(int iIncrement);
  // Removes iCount occurrences of the knot equal to iKnot within KOREpsg, without error estimate.
  void RemoveKnot(double iKnot, int iCount);

  // New curves in the factory, from the first curve of the record.
  KORCurve* CreateNurbsCurve(KORGeoFactory* iFactory) const;
  KORCurve* CreatePNurbs(KORGeoFactory* iFactory, KORSurface* iSurface) const;

  void Clear();

  // The knot of a vector equal to iValue within KOREpsg, or iValue when there is none.
  static double MatchingKnot(const KORKnotVector* iKnots, double iValue);

  const KORMathNurbsMultiForm& GetForm() const { return _form; }
  const KORKnotVector* GetKnotVector() const { return _form.GetKnotVector(); }
  const KORMathPoint* GetPoles() const { return _form.GetControlPoints(); }
  // Null when not rational.
  const double* GetWeights() const { return _form.GetWeights(); }
  long GetStride() const { return _form.GetNumberOfForms(); }
  long GetNumberOfPoles() const { return _form.GetNumberOfCPsByForm(); }
  int IsRational() const { return static_cast<int>(_form.IsRational()); }
  long GetDegree() const;

private:
  // A copy whose index offset includes the one kept from a Hermite source.
  KORMathNurbsMultiForm WithKeptOffset() const;

  KORMathNurbsMultiForm _form;
  long _keptIndexOffset = 0;
};

#endif
