#ifndef KORMathNurbsBipar_h
#define KORMathNurbsBipar_h

#include "KORMathPoint.h"

#include <cstddef>
#include <memory>
#include <vector>

class KORGeoFactory;
class KORKnotVector;
class KORMathFunctionXY;
class KORMathNurbsMultiForm;
class KORMathPolynomXY;
class KORMathSetOfPoints;
class KORNurbsSurface;
class KORSurLimits;

// A NURBS surface held as plain arrays: a grid of poles, optional weights and one knot vector per
// direction (1 for u, 2 for v).
//
// Pole (i, j) (from 1, i along u) is entry (i - 1) x poles in v + (j - 1); the weights use the same
// layout. The knot vectors are owned and keep their own index offsets at 0. Every operation along a
// direction views the grid as a multi-form in that direction (direction 1: one form per pole index in
// v), applies the multi-form's operation and writes the result back.
class KORMathNurbsBipar
{
public:
  KORMathNurbsBipar();
  // Poles in grid order, u-major.
  KORMathNurbsBipar(const KORMathSetOfPoints* iPoints, long iIsRational, const KORKnotVector* iKnotVectorU,
                    const KORKnotVector* iKnotVectorV, const long& iNbPolesU, const long& iNbPolesV,
                    const double* iWeights);
  // From a NURBS surface, restricted to the limits when they are given.
  KORMathNurbsBipar(const KORNurbsSurface* iSurface, const KORSurLimits* iLimits);
  KORMathNurbsBipar(const KORMathNurbsBipar& iOther);
  // Moves hand the grid over: forms built then kept are not copied.
  KORMathNurbsBipar(KORMathNurbsBipar&& ioOther) noexcept;
  virtual ~KORMathNurbsBipar();
  virtual KORMathNurbsBipar& operator=(const KORMathNurbsBipar& iOther);
  KORMathNurbsBipar& operator=(KORMathNurbsBipar&& ioOther) noexcept;

  virtual long IsRational() const { return _isRational; }
  virtual long GetDegreeU() const;
  virtual long GetDegreeV() const;
  virtual long GetNumberOfCPsU() const { return _nbPolesU; }
  virtual long GetNumberOfCPsV() const { return _nbPolesV; }
  // Pointer into the grid, ranks from 1.
  virtual const KORMathPoint* GetOneControlPoint(long iIndexU, long iIndexV) const;
  virtual const KORMathPoint* GetControlPoints() const { return _poles.empty() ? nullptr : _poles.data(); }
  virtual const KORKnotVector* GetKnotVectorU() const { return _knotVectorU.get(); }
  virtual const KORKnotVector* GetKnotVectorV() const { return _knotVectorV.get(); }
  virtual long GetIndexOffsetU() const { return _indexOffsetU; }
  virtual long GetIndexOffsetV() const { return _indexOffsetV; }
  virtual const double* GetWeights() const { return _isRational ? _weights.data() : nullptr; }
  // 0 when not rational.
  virtual double GetOneWeight(const long& iIndexU, const long& iIndexV) const;
  virtual void GetLimitsU(double& oStart, double& oEnd) const;
  virtual long IsLimitedU() const { return _isLimitedU; }
  virtual void GetLimitsV(double& oStart, double& oEnd) const;
  virtual long IsLimitedV() const { return _isLimitedV; }
  virtual void SetLimitsU(const double& iStart, const double& iEnd);
  virtual void SetLimitsV(const double& iStart, const double& iEnd);
  virtual void SetIndexOffsetU(const long& iIndexOffset) { _indexOffsetU = iIndexOffset; }
  virtual void SetIndexOffsetV(const long& iIndexOffset) { _indexOffsetV = iIndexOffset; }
  // Writes only on a rational form.
  virtual void SetOneWeight(const long& iIndexU, const long& iIndexV, double iWeight);
  // Weights all 1 on a form that had none.
  virtual void BecomesRational();
  virtual void SetOneControlPoint(const long& iIndexU, const long& iIndexV, const KORMathPoint* iPoint);
  // Mean control-polygon length of the columns (u) or rows (v).
  virtual double GetMeanPolygonLengthU() const;
  virtual double GetMeanPolygonLengthV() const;
  // Writes a multi-form back as the columns (direction 1) or rows (direction 2) of the grid; its number
  // of forms must be the pole count of the other direction.
  virtual void SetGlobal(const KORMathNurbsMultiForm* iMultiForm, long iDirection);
  virtual void InvertU();
  virtual void InvertV();
  virtual void Invert(const long& iDirection);
  virtual void IncreaseDegreeU(const long& iIncrement);
  virtual void IncreaseDegreeV(const long& iIncrement);
  virtual void DecreaseDegreeU(const long& iDecrement, long iStartOrder, long iEndOrder);
  virtual void DecreaseDegreeV(const long& iDecrement, long iStartOrder, long iEndOrder);
  virtual void SetDegreeU(const long& iDegree, long iStartOrder, long iEndOrder);
  virtual void SetDegreeV(const long& iDegree, long iStartOrder, long iEndOrder);
  virtual void KnotInsertionU(const double& iKnot, const long& iMultiplicity);
  virtual void KnotInsertionV(const double& iKnot, const long& iMultiplicity);
  virtual void KnotInsertion(const double& iKnot, const long& iMultiplicity, const long& iDirection);
  virtual void KnotRemovalU(const double& iKnot, const long& iCount);
  virtual void KnotRemovalV(const double& iKnot, const long& iCount);
  virtual void KnotRemoval(const double& iKnot, const long& iCount, const long& iDirection);
  // Restricts u to [iDomainU[0], iDomainU[1]], then v to [iDomainV[0], iDomainV[1]].
  virtual void ActiveSplit(const double* iDomainU, const double* iDomainV);
  // The coordinates x, y and z as piecewise functions of the global parameters over the knots of both
  // directions, new and owned by the caller; on a rational form each piece is the quotient of the
  // coordinate's polynomial by the weight polynomial. Null without knot vectors.
  virtual void GetGlobalEquation(KORMathFunctionXY*& oX, KORMathFunctionXY*& oY, KORMathFunctionXY*& oZ) const;
  // Per patch (a, b) (arcs from 1), at entry (a - 1) x arcs in v + (b - 1) of each array given (null
  // arrays are skipped): new polynomials in the patch's local parameters, owned by the caller, of
  // degrees (degree u, degree v). On a rational form with oW given, the coordinates are those of the
  // weighted poles and oW receives the weight polynomials.
  virtual void GetEquations(KORMathPolynomXY** oX, KORMathPolynomXY** oY, KORMathPolynomXY** oZ,
                            KORMathPolynomXY** oW) const;
  virtual void Dump() const {}

  // Inserts knots along a direction (1 u, 2 v) straight on the grid: the poles and knot vector that the
  // direction's multi-form gives, without making one. A multiplicity is a target, never lowered.
  void InsertKnotsOnGrid(const double* iKnots, const long* iMultiplicities, long iCount, long iDirection);
  // The same for the inner knots of iTarget, at their multiplicities, into the single clamped arc of a
  // direction, where the insertion is proven to make iTarget's knots (KORMathNurbsMultiForm::InsertionMakes):
  // the poles bit for bit, read from iTarget's kept knot sequence. False, nothing changed, otherwise.
  bool InsertKnotsOfOnGrid(const KORKnotVector& iTarget, long iDirection);
  // Swaps the directions: knot vectors, pole counts, grid and weights (offsets and limits stay).
  void ExchangeUV();
  // Pieces split along a direction at iCount parameters: a new array of iCount + 2 entries, null
  // after the last piece; the caller owns the array and the forms.
  KORMathNurbsBipar** Explode(const double* iParameters, const long& iCount, const long& iDirection);
  KORNurbsSurface* ConvertToNurbsSurface(KORGeoFactory* iFactory) const;
  void SetGlobalNurbsSurface(KORNurbsSurface* ioSurface) const;

protected:
  virtual void MultipleKnotInsertion(const double* iKnots, const long* iMultiplicities, const long& iCount,
                                     const long& iDirection);
  // Sets the surface's limits to this form's in the directions where it is limited.
  void Relimit(KORNurbsSurface* ioSurface) const;
  // Where grid entry iIndex goes when the grid is transposed, and whether it is not there yet.
  size_t MyPlaceIsNotOk(size_t iIndex) const;

  std::vector<double> _weights;
  std::vector<KORMathPoint> _poles;
  std::unique_ptr<KORKnotVector> _knotVectorU;
  std::unique_ptr<KORKnotVector> _knotVectorV;
  long _nbPolesU = 0;
  long _nbPolesV = 0;
  long _indexOffsetU = 0;
  long _indexOffsetV = 0;
  long _isRational = 0;
  long _isLimitedU = 0;
  double _limitsU[2] = {0., 0.};
  long _isLimitedV = 0;
  double _limitsV[2] = {0., 0.};

private:
  // Whether a direction's grid is refined in place (else the direction's multi-form serves).
  bool GridIsReadInPlace(long iDirection) const;
  // The direction's multi-form rows: row p holds pole p of every form, (w x, w y, w z, w) when rational.
  std::vector<double> GridRows(long iDirection) const;
  // Takes refined rows and their knot vector as the direction's grid.
  void CommitGridRows(long iDirection, std::unique_ptr<KORKnotVector> iTarget, const std::vector<double>& iRows);
  // Grid index of pole (i, j), ranks checked; iWhere names the operation.
  size_t GridIndex(long iIndexU, long iIndexV, const char* iWhere) const;
  // Applies an operation to the multi-form of a direction and writes it back.
  template <class Operation>
  void AlongDirection(long iDirection, Operation iOperation);
};

#endif
