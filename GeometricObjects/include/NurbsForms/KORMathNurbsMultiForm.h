#ifndef KORMathNurbsMultiForm_h
#define KORMathNurbsMultiForm_h

#include "KORMathPoint.h"

#include <cstddef>
#include <memory>
#include <vector>

class KORCrvEvalCommand;
class KORCrvLimits;
class KORCurve;
class KORGeoFactory;
class KORKnotVector;
class KORMathFunctionX;
class KORMathNurbsBipar;
class KORMathPolynomX;
class KORMathSetOfPoints;
class KORMathSetOfPointsND;
class KORMathVector;
class KORNurbsCurve;
class KORNurbsSurface;
class KORPNurbs;
class KORSurLimits;
class KORSurface;
class KORNurbsKnotSequence;

// Several NURBS forms (curves) of one dimension sharing one knot vector, held as plain arrays.
//
// Pole i (from 1) of form f (from 1) is entry (i - 1) x forms + (f - 1) of the pole array; the
// weights, present only when rational, use the same layout. Dimension 2 forms lie in a parameter
// plane, their poles holding (u, v, 0). The knot vector is owned and keeps its own index offset at
// 0; the multi-form's index offset shifts the arc numbers that the conversions hand to curves.
//
// Every change of the knot vector or of the degree replaces the knot vector, the pole count and the
// arrays together, once everything has been computed: a refused or failed operation leaves the
// multi-form as it was. Rational forms are processed in homogeneous coordinates.
class KORMathNurbsMultiForm
{
public:
  KORMathNurbsMultiForm();
  // One form per point set, pole i of form f being point i of set f; the weights come form after
  // form. Every set holds as many points as the knot vector has poles.
  KORMathNurbsMultiForm(const KORMathSetOfPoints** iPointSets, const long& iIsRational,
                        const KORKnotVector* iKnotVector, const long& iDimension, const long& iNbForms,
                        const double* iWeights);
  // One form from a NURBS curve or a NURBS curve of a parameter plane, restricted to the limits when
  // they are given.
  KORMathNurbsMultiForm(const KORCurve* iCurve, const KORCrvLimits* iLimits);
  // The columns (direction 1: one form per pole index in v) or the rows (direction 2) of a form.
  KORMathNurbsMultiForm(const KORMathNurbsBipar* iSurface, const long& iDirection);
  // The same from a NURBS surface.
  KORMathNurbsMultiForm(const long& iDirection, const KORNurbsSurface* iSurface, const KORSurLimits* iLimits);
  // Cubic interpolation of a point set of dimension 3 x F (F forms of dimension 3) at iParameters, or
  // at the set's own parameters when null, with the set's tangents; periodic when the set is.
  KORMathNurbsMultiForm(const KORMathSetOfPointsND* iPoints, const double* iParameters);
  // Hermite construction from points, first and (optional) second derivatives at every knot of a
  // clamped knot vector of degree at least 3.
  KORMathNurbsMultiForm(const KORKnotVector* iKnotVector, const KORMathSetOfPointsND* iPoints,
                        const KORMathSetOfPointsND* iFirstDerivatives, const KORMathSetOfPointsND* iSecondDerivatives);
  KORMathNurbsMultiForm(const KORMathNurbsMultiForm& iOther);
  // Take the other's poles, weights and knot vector where a copy would copy them whole, and leave it
  // empty: fit only to be assigned or destroyed. The result is the copy's, bit for bit.
  KORMathNurbsMultiForm(KORMathNurbsMultiForm&& ioOther);
  virtual ~KORMathNurbsMultiForm();
  virtual KORMathNurbsMultiForm& operator=(const KORMathNurbsMultiForm& iOther);
  KORMathNurbsMultiForm& operator=(KORMathNurbsMultiForm&& ioOther);

  // Evaluation at a local parameter of an arc (1 to arcs) of the knot vector, for a form ranked from
  // 1: the outputs ordered by the command (point, first and second derivatives), dimension values
  // each. At an inner knot, the end of an arc gives the derivatives of that arc, its start those of
  // the arc that starts there.
  virtual void Eval(const double& iLocal, const long& iArc, const long& iForm, const KORCrvEvalCommand& iCommand,
                    double* oPoint, double* oFirstDeriv, double* oSecondDeriv) const;
  virtual void Eval(const double& iLocal, const long& iArc, const KORCrvEvalCommand& iCommand, double* oPoint,
                    double* oFirstDeriv, double* oSecondDeriv) const;
  virtual void Eval(const double& iLocal, const long& iArc, const long& iForm, const KORCrvEvalCommand& iCommand,
                    KORMathPoint* oPoint, KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv) const;
  virtual void Eval(const double& iLocal, const long& iArc, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                    KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv) const;
  // Every form at once, form after form, dimension values per form.
  virtual void EvalND(const double& iLocal, const long& iArc, const KORCrvEvalCommand& iCommand, double* oPoint,
                      double* oFirstDeriv, double* oSecondDeriv) const;

  // Coordinates of a form (from 0) as piecewise functions of the global parameter, owned by the
  // caller; z only in dimension 3.
  virtual void GetGlobalEquation(long iForm, KORMathFunctionX*& oX, KORMathFunctionX*& oY,
                                 KORMathFunctionX*& oZ) const;
  // Per arc, new polynomials of a form's (from 0) coordinates in the arc's local parameter, and of
  // its weight when rational (homogeneous coordinates then). Z only in dimension 3, W only when
  // rational; the arrays hold one entry per arc.
  virtual void GetEquations(long iForm, KORMathPolynomX** oX, KORMathPolynomX** oY, KORMathPolynomX** oZ,
                            KORMathPolynomX** oW) const;
  // The coefficients GetEquations gives a form (from 0), in one block with no polynomial object: per
  // arc, x, y and z (homogeneous when rational) of degree + 1 coefficients each, constant first. False,
  // nothing written, outside dimension 3 or without a knot vector.
  bool GetArcCoefficients(long iForm, std::vector<double>& oCoefficients) const;
  // The same for every form, entry form x arcs + arc.
  virtual void GetMultiEquations(KORMathPolynomX** oX, KORMathPolynomX** oY, KORMathPolynomX** oZ,
                                 KORMathPolynomX** oW) const;
  // Mean over the forms of the lengths of their control polygons.
  virtual double GetPolygonLength() const;
  // Polygon length of a copy restricted to [iStart, iEnd]; in dimension 2, of the first form's
  // polygon mapped onto the surface.
  virtual double Get3DPolygonLength(double iStart, double iEnd, KORSurface* iSurface) const;
  // Whether every form's first and last poles lie within the tolerance, at most a tenth of the mean
  // polygon length.
  virtual int IsClosed(const double& iTolerance) const;

  virtual long IsRational() const { return _isRational; }
  virtual long GetDimension() const { return _dimension; }
  virtual long GetNumberOfCPs() const { return GetNumberOfCPsByForm() * _nbForms; }
  virtual long GetNumberOfCPsByForm() const;
  virtual long GetNumberOfForms() const { return _nbForms; }
  // A new single-form multi-form of a form (from 0), owned by the caller.
  virtual KORMathNurbsMultiForm* GetOneForm(long iForm) const;
  virtual const KORMathPoint* GetControlPoints() const { return _poles.empty() ? nullptr : _poles.data(); }
  // Pole and form ranks from 1.
  virtual KORMathPoint GetOneControlPoint(long iPole, long iForm) const;
  virtual const KORKnotVector* GetKnotVector() const { return _knotVector.get(); }
  virtual long GetIndexOffset() const { return _indexOffset; }
  virtual const double* GetWeights() const { return _isRational ? _weights.data() : nullptr; }
  // 0 when not rational.
  virtual double GetOneWeight(long iPole, long iForm) const;
  virtual void GetLimits(double& oStart, double& oEnd) const;
  virtual long IsLimited() const { return _isLimited; }

  // Replaces the content. A multi-form that has a knot vector takes the new one by assignment (its
  // index offset as it comes, the multi-form's unchanged); otherwise a copy whose index offset moves
  // to the multi-form.
  virtual void Set(const KORMathPoint* iPoles, const long& iIsRational, const KORKnotVector* iKnotVector,
                   const long& iDimension, const long& iNbForms, const double* iWeights);
  virtual void SetLimits(const double& iStart, const double& iEnd);
  virtual void SetIndexOffset(const long& iIndexOffset) { _indexOffset = iIndexOffset; }
  virtual void SetOneControlPoint(const long& iPole, const long& iForm, const KORMathPoint& iPoint);
  // Writes only on a rational multi-form.
  virtual void SetOneWeight(const long& iPole, const long& iForm, const double& iWeight);

  // Reverses the parameterisation of every form.
  virtual void Invert();
  virtual void IncreaseDegree(const long& iIncrement);
  // Re-approximates on a knot vector of lower degree (at least 3 over several arcs), keeping the end
  // conditions of the given orders.
  virtual void DecreaseDegree(const long& iDecrement, long iStartOrder, long iEndOrder);
  virtual void SetDegree(const long& iDegree, long iStartOrder, long iEndOrder);
  // Removes iCount occurrences of a knot, unconditionally.
  virtual void NaturalKnotRemoval(const double& iKnot, const long& iCount);
  // The same for several knots at once, one conversion of the poles for all; knots that cannot lose
  // iCount occurrences are skipped.
  void NaturalKnotRemoval(const double* iKnots, long iNbKnots, long iCount);
  // Gives a knot the multiplicity iMultiplicity (a target, not an increment); never lowers one.
  virtual void KnotInsertion(const double& iKnot, const long& iMultiplicity);
  // Restricts every form to [iDomain[0], iDomain[1]].
  virtual void ActiveSplit(const double* iDomain);
  // Maps the knots affinely onto [iStart, iEnd]; the poles stay.
  virtual void ChangeParametricSpace(const double& iStart, const double& iEnd);
  // True when mapping onto [iStart, iEnd] would give every knot back bit for bit: the range change then only
  // resets the knot vector's search state.
  bool MapsOntoItself(double iStart, double iEnd) const;

  virtual KORNurbsCurve* ConvertToNurbsCurve(KORGeoFactory* iFactory) const;
  // The form of index iForm (from 0).
  virtual KORNurbsCurve* ConvertToNthNurbsCurve(KORGeoFactory* iFactory, int iForm) const;
  virtual void SetGlobalNurbsCurve(KORNurbsCurve* ioCurve) const;
  virtual KORPNurbs* ConvertToPNurbs(KORGeoFactory* iFactory, KORSurface* iSurface) const;
  virtual void SetGlobalPNurbs(KORPNurbs* ioCurve) const;

  virtual void MultipleKnotInsertion(const double* iKnots, const long* iMultiplicities, const long& iCount);
  // The insertion on rows held elsewhere (a surface's grid): the knot vector that inserting the knots
  // into iCurrent makes and, in oRows, the homogeneous pole rows (iWidth values each, as Rows gives
  // them) of forms on iCurrent refined onto it. Null, oRows untouched, when nothing changes.
  static std::unique_ptr<KORKnotVector> InsertKnotsIntoRows(const KORKnotVector& iCurrent, const double* iKnots,
                                                            const long* iMultiplicities, long iCount,
                                                            const double* iRows, long iWidth,
                                                            std::vector<double>& oRows);
  // Whether inserting the inner knots of iTarget, at their multiplicities and in order, into the single
  // clamped arc iArc makes iTarget's degree, knots and multiplicities bit for bit.
  static bool InsertionMakes(const KORKnotVector& iArc, const KORKnotVector& iTarget);
  // That insertion on rows held elsewhere, where InsertionMakes holds: what InsertKnotsIntoRows gives for
  // those knots, the knot vector as new (KORKnotVector::AssignKnotsOf), the rows refined through iTarget's
  // kept knot sequence.
  static std::unique_ptr<KORKnotVector> InsertKnotsOfIntoRows(const KORKnotVector& iArc, const KORKnotVector& iTarget,
                                                              const double* iRows, long iWidth,
                                                              std::vector<double>& oRows);
  virtual void Dump() const {}

  // Pieces split at iCount increasing parameters: a new array of iCount + 2 entries, null after the last
  // piece; the caller owns the array and the pieces. The split knots stay inserted here.
  KORMathNurbsMultiForm** Explode(const double* iParameters, const long& iCount);

protected:
  // Sets the curve's limits to this multi-form's.
  void Relimit(KORCurve* ioCurve) const;
  // Re-expresses the forms on another knot vector by a least-squares projection that keeps the end
  // conditions of the given orders; mode 1 when its arcs are those of the current knot vector.
  // iArcCoefficients, when given, are the arc polynomials of one non-rational form as
  // GetArcCoefficients(0) gives them for the current poles and knots (read instead of summed again).
  void ChangeKnotValuesAndMultiplicities(const KORKnotVector* iKnotVector, long iMode, long iStartOrder,
                                         long iEndOrder, const std::vector<double>* iArcCoefficients = nullptr);
  // Periodic forms stay as they are.
  void RemovePeriodicity() {}

  // Homogeneous pole rows: row i holds pole i of every form, (w x, w y, w z, w) when rational.
  long RowWidth() const { return _nbForms * (_isRational ? 4 : 3); }
  std::vector<double> Rows() const;
  // Replaces the knot vector and the arrays by homogeneous rows of its pole count; the index offset,
  // limits and forms stay.
  void Commit(std::unique_ptr<KORKnotVector> iKnotVector, const std::vector<double>& iRows, long iIsRational);
  // Pole and form ranks checked against the counts; iWhere names the refusing operation.
  size_t PoleIndex(long iPole, long iForm, const char* iWhere) const;
  // The multi-form's refusal: internal error 0x20002.
  [[noreturn]] static void Refuse(const char* iFile, int iLine);
  // Whether the arrays hold exactly what a copy reads of them, so that a move may take them as they are.
  bool ArraysAreWhole() const;
  // The arrays and knot vector of a whole form, as Set would copy them (the knot vector not yet offset).
  void TakeArrays(KORMathNurbsMultiForm& ioOther);
  // The other's limited flag, and its limits when it is limited (an unlimited one leaves ours as they are).
  void CopyLimits(const KORMathNurbsMultiForm& iOther);
  // What a move leaves: no knot vector, no poles, no weights.
  void Empty();

  std::vector<double> _weights;
  std::vector<KORMathPoint> _poles;
  std::unique_ptr<KORKnotVector> _knotVector;
  long _dimension = 3;
  long _indexOffset = 0;
  long _nbForms = 0;
  long _isRational = 0;
  long _isLimited = 0;
  double _limitStart = 0.;
  double _limitEnd = 0.;

private:
  // Replaces the content from raw arrays, the knot vector copied with its offset moved here.
  void Fill(const KORMathPoint* iPoles, long iIsRational, const KORKnotVector& iKnotVector, long iDimension,
            long iNbForms, const double* iWeights);
  // Derivatives up to order iOrders (at most 2) of the homogeneous coordinates of form iForm (from 0)
  // on a span, from the values and derivatives of its basis functions (orders x (degree + 1)), into
  // oValues (3 orders x 4: x, y, z, w; zero above iOrders).
  void EvalHomogeneous(const KORNurbsKnotSequence& iSequence, long iSpan, const double* iBasis, long iOrders,
                       long iForm, double oValues[3][4]) const;
  // EvalForms inside an arc of a clamped knot vector of usual degree, from the arc's polynomial basis;
  // false, nothing written, elsewhere.
  bool EvalFormsOnArc(double iLocal, long iArc, long iFirstForm, long iEndForm, const KORCrvEvalCommand& iCommand,
                      double* oPoint, double* oFirstDeriv, double* oSecondDeriv) const;
  // EvalForms anywhere, from the basis recursion on the span of the parameter.
  void EvalFormsOnSpan(double iLocal, long iArc, long iFirstForm, long iEndForm, const KORCrvEvalCommand& iCommand,
                       double* oPoint, double* oFirstDeriv, double* oSecondDeriv) const;
  // Cartesian evaluation of the forms [iFirstForm, iEndForm) as Eval describes it.
  void EvalForms(double iLocal, long iArc, long iFirstForm, long iEndForm, const KORCrvEvalCommand& iCommand,
                 double* oPoint, double* oFirstDeriv, double* oSecondDeriv) const;
  // The polynomial coefficients (degree + 1 each) of every row component on every real arc, arc-major.
  std::vector<double> ArcPolynomials(const std::vector<double>& iRows, long iWidth) const;
  // The knot vector with the multiplicities that an insertion asks for; null when nothing changes.
  std::unique_ptr<KORKnotVector> InsertedKnotVector(const double* iKnots, const long* iMultiplicities,
                                                    long iCount) const;
  // Weights of the first form (empty when not rational).
  std::vector<double> FirstFormWeights() const;
  // Piece of the (clamped) forms between two knots of multiplicity at least the degree.
  KORMathNurbsMultiForm* Piece(const KORNurbsKnotSequence& iSequence, long iStartKnot, long iEndKnot) const;
  // The projection for a given rational flag; false when the weights vanish somewhere.
  bool Project(const KORKnotVector& iTarget, long iMode, long iStartOrder, long iEndOrder, long iIsRational,
               std::vector<double>& oRows, const std::vector<double>* iArcCoefficients = nullptr) const;
};

#endif
