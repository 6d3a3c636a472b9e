#ifndef KORFrFNurbsMultiForm_h
#define KORFrFNurbsMultiForm_h

#include "KORMathNurbsMultiForm.h"

class KORCartesianPoint;
class KORLine;
class KORMathSetOfPoints;
class KORMathSetOfPointsND;

// The working form of NURBS curve data of the free-form layer: the math multi-form (several forms of
// one dimension on one knot vector) with the operations free-form work needs: construction from
// curves, points, polynomials and boundary rows, concatenation end to end, continuity tests at knots,
// editing of forms and knots, degree and continuity optimisation, and conversion to geometry.
//
// Knot indices are 0-based (0 to n - 1) unless a name says rank. Refusals raise
// KORGeometricObjectsInternalError 0x20002 with "KORFrFNurbsMultiForm"; a constructor that raises
// leaves nothing behind and an editing operation that raises leaves the multi-form as it was.
class KORFrFNurbsMultiForm : public KORMathNurbsMultiForm
{
public:
  KORFrFNurbsMultiForm();
  KORFrFNurbsMultiForm(const KORFrFNurbsMultiForm& iOther);
  KORFrFNurbsMultiForm& operator=(const KORFrFNurbsMultiForm& iOther);
  KORFrFNurbsMultiForm(KORFrFNurbsMultiForm&& ioOther);
  KORFrFNurbsMultiForm& operator=(KORFrFNurbsMultiForm&& ioOther);
  using KORMathNurbsMultiForm::operator=;
  // A copy of any math multi-form, its index offset and limits included.
  explicit KORFrFNurbsMultiForm(const KORMathNurbsMultiForm& iOther);
  // The same, taking the other's arrays where it can (left fit only to be assigned or destroyed).
  explicit KORFrFNurbsMultiForm(KORMathNurbsMultiForm&& ioOther);

  // The constructors of the math multi-form.
  KORFrFNurbsMultiForm(const KORKnotVector* iKnotVector, const KORMathSetOfPointsND* iPoints,
                       const KORMathSetOfPointsND* iFirstDerivatives, const KORMathSetOfPointsND* iSecondDerivatives);
  KORFrFNurbsMultiForm(const KORCurve* iCurve, const KORCrvLimits* iLimits);
  KORFrFNurbsMultiForm(const KORMathNurbsBipar* iSurface, const long& iDirection);
  KORFrFNurbsMultiForm(const long& iDirection, const KORNurbsSurface* iSurface, const KORSurLimits* iLimits);
  KORFrFNurbsMultiForm(const KORMathSetOfPoints** iPointSets, const long& iIsRational, const KORKnotVector* iKnotVector,
                       const long& iDimension, const long& iNbForms, const double* iWeights);

  // Poles (and weights) pole by pole: pole 1 of every form, then pole 2, ...
  KORFrFNurbsMultiForm(const KORMathSetOfPoints* iPoints, const long& iIsRational, const KORKnotVector* iKnotVector,
                       const long& iDimension, const long& iNbForms, const double* iWeights);
  // One form of iArcCount polynomial pieces on knots 0, 1, ..., iArcCount (inner multiplicity iDegree):
  // per arc, per coordinate (x, y, then z in dimension 3), iDegree + 1 coefficients, constant first.
  KORFrFNurbsMultiForm(const long& iArcCount, const long& iDimension, const long& iDegree,
                       const double* iCoefficients);
  // One form per NURBS curve, on the knot vector of the first; every curve has its pole count.
  KORFrFNurbsMultiForm(const KORNurbsCurve** iCurves, const long& iCount);
  // iNbForms Bezier forms of degree iPolesPerForm - 1 on knots 0 and 1, poles given pole by pole.
  KORFrFNurbsMultiForm(const KORMathSetOfPoints* iPoints, const long& iPolesPerForm, const long& iNbForms);
  // The iOrder + 1 forms at one side of a source (iSide 1: the first forms, else the last ones, from the
  // last backwards); iMode -1 mirrors the rows so that they continue the source across its first row.
  KORFrFNurbsMultiForm(const KORMathNurbsMultiForm& iSource, long iSide, long iMode, long iOrder);
  // The concatenation of iCount multi-forms end to end: junction poles within iTolerance are merged to
  // their midpoint, every piece keeps its parameter lengths, pieces of lower degree are raised.
  KORFrFNurbsMultiForm(const KORMathNurbsMultiForm** iPieces, const long& iCount, double iTolerance);
  KORFrFNurbsMultiForm(KORFrFNurbsMultiForm** iPieces, const long& iCount, double iTolerance);
  ~KORFrFNurbsMultiForm() override;

  // The math multi-form's split, the pieces typed as this class: iCount + 2 entries, null after the last
  // piece; the caller owns the array and the pieces.
  KORFrFNurbsMultiForm** Explode(const double* iParameters, const long& iCount);

  // Continuity order (0, 1 or 2) that every form reaches at an inner knot, within the tolerance (G1:
  // collinear junction poles in the same ratio on every form; G2: curvature poles meeting).
  long Check_Cn(const double& iTolerance, const long& iKnotIndex, const long& iOrder) const;
  // The inner knots where Check_Cn gives less than iOrder, in a new array of n entries (the caller
  // frees it) of which oCount are used.
  void Check_Global_Cn(const double& iTolerance, const long& iOrder, long& oCount, long*& oKnotIndices) const;
  // The inner knots whose multiplicity alone allows less than C^iOrder, into the caller's array (room
  // for n - 2 entries).
  void ContinuityCn(long& iOrder, long& oCount, long*& ioKnotIndices) const;
  // Lowers the multiplicity of an inner knot to degree - iOrder when every form is G^iOrder there
  // within the tolerance; otherwise nothing changes.
  void Make_Cn(const double& iTolerance, const long& iKnotIndex, const long& iOrder);

  // Reverses the order of the forms.
  void InvertForms();
  // Appends the forms of another multi-form of the same pole count and rational flag, which must lie on
  // the same knot vector.
  void AddForms(const KORMathNurbsMultiForm& iOther);
  // Appends one non-rational form given by its poles (as many as the forms here have), with no
  // multi-form built around them.
  void AddForm(const KORMathPoint* iPoles);
  // Re-expresses the forms on a target knot vector (its range taken first), the options being the
  // orders of the end conditions kept.
  void ChangeKnotVector(const KORKnotVector* iTarget, long iOption1, long iOption2);
  // The same, reading this form's arc polynomials from iArcCoefficients (what GetArcCoefficients(0)
  // gave for these very poles and knots) instead of summing them again: a caller that projects one
  // form onto many knot vectors keeps them. Used only for one non-rational form whose range the
  // target keeps; the same result either way.
  void ChangeKnotVector(const KORKnotVector* iTarget, long iOption1, long iOption2,
                        const std::vector<double>& iArcCoefficients);
  // New knot values that make tangent-continuous junctions parametrically continuous (iKeepKnots 0),
  // scaled so that the parameter range is the mean polygon length; limits follow the knots.
  void NormalReparametrisationForC1(long iKeepKnots);
  // Moves the first knot (rank 1) or the last knot (rank n) to a new value, the end arc continuing its
  // polynomials.
  void ParametricExtend(const long& iKnotRank, const double& iNewValue);

  // Lowers the degree of every form to the lowest degree from iTargetDegree up whose shape stays within
  // the tolerance; the deviation reached, 0 when nothing was done.
  double OptimiseDegree(const double& iTolerance, long iTargetDegree);
  // Removes knot occurrences, cheapest first, while the shape stays within the tolerance. iOrder 0:
  // every inner knot; c > 0: knots of continuity below C^c; < 0: none. iKeepList holds iKeepCount
  // increasing knot indices that keep their multiplicity.
  void OptimiseContinuities(const double& iTolerance, long iOrder, long iKeepCount, long* iKeepList);

  // A surface across the forms taken as sections (u across the forms, v along them): cubic, with free
  // ends or the tangents at the first and last form (two points of dimension 3P; a zero one leaves its
  // end free); the cross knot vector is computed when null. A given surface is refilled and returned.
  KORNurbsSurface* InterpolToNurbsSurface(KORGeoFactory* iFactory, KORKnotVector* iCrossKnots,
                                          KORNurbsSurface* ioSurface);
  KORNurbsSurface* InterpolToNurbsSurface(KORGeoFactory* iFactory, KORKnotVector* iCrossKnots,
                                          KORMathSetOfPointsND* iCrossTangents, KORNurbsSurface* ioSurface);
  // Quintic (C2) surface across the forms at the given parameters with cross first and second
  // derivatives, one point per form; dimension 4 interpolates the weights too. A set left null comes from
  // the sections: chord-length parameters, the cubic spline's tangents at them, the second derivatives of
  // the cubic arcs through the values and first derivatives. Null when the sections coincide within a
  // tenth of the factory's resolution.
  KORNurbsSurface* QuinticInterpolToNurbsSurface(KORGeoFactory* iFactory, KORMathSetOfPointsND*& iParameters,
                                                 KORMathSetOfPointsND*& iFirstDerivatives,
                                                 KORMathSetOfPointsND*& iSecondDerivatives,
                                                 KORNurbsSurface* ioSurface, int iDimension);
  // Hands the first form's data to an existing curve's Extrapol.
  void ExtrapolANurbsCurve(KORNurbsCurve* ioCurve);
  void ExtrapolAPNurbs(KORPNurbs* ioCurve);
  // Curvature-continuous curves of the first form, cut where it is not C2; pieces whose polygon is
  // shorter than iMinLength are absorbed by their neighbours. A new array of oCount curves.
  KORNurbsCurve** ConvertToC2NurbsCurves(KORGeoFactory* iFactory, long& oCount, double iMinLength);
  KORPNurbs** ConvertToC2PNurbs(KORGeoFactory* iFactory, KORSurface* iSupport, long& oCount, double iMinLength);
  // One NURBS curve of a single-form multi-form.
  void CreateCurve(KORGeoFactory* iFactory, KORNurbsCurve*& oCurve) const;
  // A single-form multi-form cut at knots (ioCount increasing inner knot indices) within
  // [ioStart, ioEnd]: ioPieces (the caller's array of ioCount + 1 entries) receives the pieces, new
  // multi-forms owned by the caller, and ioCount the number of cuts made. With no cut, ioPieces[0] is
  // this multi-form. The multi-form itself is not changed.
  void Break(long& ioCount, long* iKnotIndices, double& ioStart, double& ioEnd, KORFrFNurbsMultiForm** ioPieces);
  // NURBS curves of a single-form multi-form cut where its knots allow less than C^iOrder.
  void KORTransfertCnCurve(KORGeoFactory* iFactory, long& iOrder, double& ioStart, double& ioEnd, long& oCount,
                           KORNurbsCurve**& oCurves);

  // A point at every pole.
  void VisuPoles(KORGeoFactory* iFactory) const;
  // The same, first removing the ioCount points of a previous call; a new array of poles x forms points.
  void VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioCount) const;
  // The same plus lines between consecutive poles of every form and between the poles of one rank of
  // consecutive forms; a line that cannot be made (coincident poles) is skipped, ioLineCount counting
  // the lines made at the start of an array of 2PF - P - F entries.
  void VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioPointCount, KORLine**& ioLines,
                 long& ioLineCount) const;

private:
  void Concatenate(const KORMathNurbsMultiForm** iPieces, long iCount, double iTolerance);
  // Interleaves iNbForms more forms (poles pole after pole, weights when rational) after the forms here.
  void AppendForms(const KORMathPoint* iPoles, const double* iWeights, long iNbForms);
  // Replaces the content by new arrays, the knot vector copied with its offset moved here.
  void Rebuild(const KORMathPoint* iPoles, long iIsRational, const KORKnotVector& iKnotVector, long iDimension,
               long iNbForms, const double* iWeights);
  // A single form is required.
  void RequireOneForm() const;
  // The piece between two knots of multiplicity at least the degree (0-based knot indices).
  KORFrFNurbsMultiForm* PieceBetween(long iStartKnot, long iEndKnot) const;
};

// Groups consecutive pieces whose first form joins within the tolerance into chains and concatenates
// each chain. oResults (oResultCount new multi-forms) and oCounts (pieces per result, iCount entries)
// are new arrays that belong to the caller, as do the multi-forms.
void KORConcatenateNurbsMultiForm(const double& iTolerance, KORFrFNurbsMultiForm** iPieces, const long& iCount,
                                  KORFrFNurbsMultiForm**& oResults, long*& oCounts, long& oResultCount);

#endif
