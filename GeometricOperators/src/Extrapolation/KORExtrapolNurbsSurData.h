#ifndef KORExtrapolNurbsSurData_h
#define KORExtrapolNurbsSurData_h

#include "KORMathNurbsBipar.h"

#include <utility>

class KORExtrapolNurbsCrvData;
class KORKnotVector;
class KORMathGridOfPoints;

// A NURBS surface as the extrapolations build their patches: pole (i, j) (from 1) is entry
// (i - 1) x V count + j - 1.
class KORExtrapolNurbsSurData
{
public:
  KORExtrapolNurbsSurData() = default;

  void Set(const KORMathGridOfPoints& iPoles, int iIsRational, const KORKnotVector* iKnotsU,
           const KORKnotVector* iKnotsV, const double* iWeights);
  // From a pole array laid out as above.
  void Set(const KORMathPoint* iPoles, int iIsRational, const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV,
           const double* iWeights);

  void Set(const KORMathNurbsBipar& iForm) { _form = iForm; }
  void Set(KORMathNurbsBipar&& ioForm) { _form = std::move(ioForm); }

  void ElevateDegreeU(int iIncrement);
  void ElevateDegreeV(int iIncrement);
  void RemoveKnotU(double iKnot, int iCount);
  void RemoveKnotV(double iKnot, int iCount);
  // RemoveKnotU or RemoveKnotV of several knots along a direction (1 u, 2 v), the grid taken apart once.
  void RemoveKnots(int iDirection, const double* iKnots, int iNbKnots, int iCount);
  // Replaces the knot vector, pole count, poles and weights of direction 1 (u) or 2 (v) from curves
  // taken along that direction.
  void SetFromCurves(const KORExtrapolNurbsCrvData& iCurves, int iDirection);

  void Clear();

  const KORMathNurbsBipar& GetForm() const { return _form; }
  KORMathNurbsBipar& GetForm() { return _form; }
  const KORKnotVector* GetKnotVectorU() const { return _form.GetKnotVectorU(); }
  const KORKnotVector* GetKnotVectorV() const { return _form.GetKnotVectorV(); }
  long GetCountU() const { return _form.GetNumberOfCPsU(); }
  long GetCountV() const { return _form.GetNumberOfCPsV(); }
  const KORMathPoint* GetPoles() const { return _form.GetControlPoints(); }
  const double* GetWeights() const { return _form.GetWeights(); }
  int IsRational() const { return static_cast<int>(_form.IsRational()); }

private:
  KORMathNurbsBipar _form;
};

#endif
