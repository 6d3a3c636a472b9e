#ifndef KORFrFNurbsBipar_h
#define KORFrFNurbsBipar_h

#include "KORMathNurbsBipar.h"
#include "KORParameterizationOption.h"

class KORCartesianPoint;
class KORLine;

// The working form of a NURBS surface of the free-form layer: the math bi-parametric form (a grid of
// poles on a u and a v knot vector) with construction from polynomial patches, pole grids and stacks
// of multi-forms, row and column copies, per-direction reparameterisation and knot-vector change,
// degree and continuity optimisation, cutting into curvature-continuous surfaces and display.
//
// Pole (i, j) (from 1, i along u) is grid entry (i - 1) x P_v + (j - 1). Refusals raise
// KORGeometricObjectsInternalError 0x20002 with "KORFrFNurbsBipar".
class KORFrFNurbsBipar : public KORMathNurbsBipar
{
public:
  KORFrFNurbsBipar();
  KORFrFNurbsBipar(const KORFrFNurbsBipar& iOther);
  explicit KORFrFNurbsBipar(const KORMathNurbsBipar& iOther);
  KORFrFNurbsBipar& operator=(const KORFrFNurbsBipar& iOther);
  using KORMathNurbsBipar::operator=;
  KORFrFNurbsBipar(const KORMathSetOfPoints* iPoles, long iIsRational, const KORKnotVector* iKnotsU,
                   const KORKnotVector* iKnotsV, const long& iNbPolesU, const long& iNbPolesV, const double* iWeights);
  KORFrFNurbsBipar(const KORMathSetOfPoints* iPoles, const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV,
                   const long& iNbPolesU, const long& iNbPolesV);
  KORFrFNurbsBipar(const KORNurbsSurface* iSurface, const KORSurLimits* iLimits);
  // One Bezier patch on knots 0 and 1 in both directions, the points in grid order.
  KORFrFNurbsBipar(const KORMathSetOfPoints* iPoles, const long& iNbPolesU, const long& iNbPolesV);
  // iArcCountU x iArcCountV polynomial patches on integer knots (inner multiplicity the degree); per
  // patch (v fastest), for x, y and z, (dU + 1) x (dV + 1) coefficients, the u power fastest.
  KORFrFNurbsBipar(const long& iArcCountU, const long& iArcCountV, const long& iDegreeU, const long& iDegreeV,
                   const double* iCoefficients);
  // A stack of iCount multi-forms (a contiguous array), homogenised in place first; their forms, in
  // order, run along v and are stacked along u on one Bezier span (iDirection 1), or the other way round.
  KORFrFNurbsBipar(KORMathNurbsMultiForm* iMultiForms, const long& iCount, const long& iDirection);
  // The forms of one multi-form as the rows of the grid across a knot vector whose pole count is the
  // form count; iDirection 1: the forms run along u, else along v.
  KORFrFNurbsBipar(const KORMathNurbsMultiForm& iForms, const KORKnotVector& iCrossKnots, const long& iDirection);
  ~KORFrFNurbsBipar() override;

  // The math form's split along a direction, the pieces typed as this class.
  KORFrFNurbsBipar** Explode(const double* iParameters, const long& iCount, const long& iDirection);

  // The P_v poles of u ranks iFirst to iLast (descending when iLast < iFirst) one after another, each in
  // increasing (iOrder 1) or decreasing (iOrder -1) v.
  void GetColumnV(const long& iFirst, const long& iLast, KORMathPoint* oPoints, const long& iOrder) const;
  // The P_u poles of v ranks iFirst to iLast, each in increasing or decreasing u.
  void GetRowsU(const long& iFirst, const long& iLast, KORMathPoint* oPoints, const long& iOrder) const;
  void NormalReparametrisationForC1(long iKeepU, long iKeepV);
  void ChangeKnotVector(const KORKnotVector* iTarget, const long& iDirection, long iOption1, long iOption2);

  // Lowers the degrees towards the targets while the shape stays within the tolerance; the deviation
  // reached, 0 when nothing was done.
  double OptimiseDegree(const double& iTolerance, long iTargetDegreeU, long iTargetDegreeV);
  // Removes knot occurrences in both directions while the shape stays within the tolerance: iOrder 0
  // every inner knot, 1 those below C2, 2 first those below C2 and then every one.
  void OptimiseContinuities(const double& iTolerance, long iOrder);

  void ExtrapolANurbsSurface(KORNurbsSurface* ioSurface);
  // Surfaces cut where the form is not C2, u piece by u piece, increasing v within one; a new array.
  KORNurbsSurface** ConvertToC2NurbsSurfaces(KORGeoFactory* iFactory, long& oCount);
  // The same with the counts per direction and the cut knot indices (into the caller's arrays when
  // given); iOption 1 first maps every piece onto the length of its control polygon.
  KORNurbsSurface** ConvertToC2NurbsSurfaces(KORGeoFactory* iFactory, long& oCountU, long& oCountV,
                                             KORParameterizationOption iOption, long* oCutIndicesU,
                                             long* oCutIndicesV);

  void VisuPoles(KORGeoFactory* iFactory) const;
  void VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioCount) const;
  // The same plus the control net: lines along v, then along u, a null entry where two poles are closer
  // than the factory's resolution; ioLineCount counts the entries.
  void VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioPointCount, KORLine**& ioLines,
                 long& ioLineCount) const;
  // One point at pole (i, j).
  void VisuPoles(KORGeoFactory* iFactory, long iIndexU, long iIndexV) const;
  void VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioCount, long iIndexU,
                 long iIndexV) const;

private:
  // Poles of u rank i (from 1) and v rank j.
  const KORMathPoint& Pole(long iIndexU, long iIndexV) const;
  // Maps every piece between cut knots of a direction onto its control-polygon length.
  void PolygonLengthParameterisation(long iDirection, const std::vector<double>& iCuts);
};

#endif
