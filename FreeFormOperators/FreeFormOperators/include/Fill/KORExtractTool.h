#ifndef KORExtractTool_h
#define KORExtractTool_h

class KORFrFNurbsMultiForm;
class KORMathVector;

// Corner compatibility of a loop of combs. A comb is a non-rational three-dimensional multi-form of two
// forms on one knot vector: form 1 the boundary, form 2 the next row of poles, pole2 - pole1 being a
// third of the cross derivative. Where comb A ends and comb B starts, A's cross vector should be B's
// tangent and B's cross vector A's tangent reversed, and for G1 the twists should agree; the tool
// re-shapes the cross rows until they do. Every step traces to the modeler's output.
//
// Corner coefficients: four doubles per comb end (a, b, a', b'): the new cross vector there is
// a x (boundary tangent) + b x (cross vector), a' and b' being the derivatives of a and b along the comb.
//
// Null combs raise KORFrFOpeInputError 0x20003; combs of another shape 0x2000c; combs with non-finite
// poles or knots 0x20008 ("KORExtractTool", "Comb"). Every check runs before anything changes.
class KORExtractTool
{
public:
  KORExtractTool() = default;
  KORExtractTool& operator=(const KORExtractTool&) = default;

  // Makes a loop of iCount combs compatible in place. iClosed adds the corner between the last comb
  // and the first; iCompatibility and iDeform switch the re-shaping of whole combs and the local
  // deformation near the corners; iConstraints holds one continuity order per comb (0 G0, 1 G1), null
  // meaning all 0. Every comb touched is scaled by iScale at the end.
  static void NBordersCase(KORFrFNurbsMultiForm** ioCombs, long iCount, double iScale, long iClosed,
                           long iCompatibility, long iDeform, const long* iConstraints);

  // Diagnostic of the corner end of A / start of B: 0 incompatible (coefficients of failed sides left
  // as they were), 1 first order, 2 second order. oEndOfA and oStartOfB receive corner coefficients.
  static long C11CompatibilityAtCorner(const KORFrFNurbsMultiForm* iA, const KORFrFNurbsMultiForm* iB,
                                       double* oEndOfA, double* oStartOfB, long iConstraintA, long iConstraintB);

  // Replaces the cross row by pole1 + mu x W + lambda x B', W the cross vectors, B' the derivative of the
  // boundary, lambda and mu the cubics of the corner coefficients at both ends. Mode 1 takes the secants
  // as slopes; iAllowC2 accepts a knot vector that is only C2.
  static void UpdateTangencyComb(KORFrFNurbsMultiForm* ioComb, double* iStart, double* iEnd, long iMode,
                                 long iAllowC2);

  // Deforms the cross rows of A near its end and of B near its start so that each cross vector is the
  // other boundary's tangent and the twists agree: 0 when the boundaries continue each other (nothing
  // changes), 1 when the twists could not be weighed, 2 otherwise.
  static long DeformComb(KORFrFNurbsMultiForm* ioA, KORFrFNurbsMultiForm* ioB, long iConstraintA, long iConstraintB);

  // Scales every cross vector; nothing for a null comb, fewer than two forms or |1 - iScale| < KOREpsg.
  static void RescaleComb(KORFrFNurbsMultiForm* ioComb, double iScale);

  // End data of a comb at its start (iAtStart 1) or end: second derivative of the boundary (zero below
  // degree 2), twist, boundary tangent and cross vector.
  static void ComputeData(const KORFrFNurbsMultiForm* iComb, long iAtStart, KORMathVector& oSecond,
                          KORMathVector& oTwist, KORMathVector& oTangent, KORMathVector& oCross);

  // W = a U + b V + c n with n the unit normal of U and V: 1, or 0 (c = 0) when U and V are parallel.
  static long DecomposeVector(const KORMathVector& iU, const KORMathVector& iV, const KORMathVector& iW, double& oA,
                              double& oB, double& oC, double iNormU, double iNormV);
};

#endif
