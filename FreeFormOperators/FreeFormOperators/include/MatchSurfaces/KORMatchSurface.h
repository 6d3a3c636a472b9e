#ifndef KORMatchSurface_h
#define KORMatchSurface_h

class KORLaw;
class KORMathDirection;
class KORPLine;
struct KORTransitionDeviationResult;

// A match deforms a NURBS surface in place so that one of its borders (an isoparametric line of its
// parameter plane) meets a reference with a chosen continuity, while the opposite border may keep its
// own. Continuities are 0 (G0), 1 (G1) and 2 (G2); rows of control points are counted from the matched
// border, row 0 being the border row. Nothing is created for the caller: the result is read from the
// matched surface itself.
class KORMatchSurface
{
public:
  virtual ~KORMatchSurface() = default;

  virtual void Run() = 0;
  // The border to match: an iso-u or iso-v line of the surface to change.
  virtual void SetCurveToBeMatched(const KORPLine* iBorder) = 0;
  // The opposite side continuity counted from 1.
  virtual void SetOppositeConstraint(long iContinuity) = 0;
  virtual long GetOppositeConstraint() const = 0;
  virtual void SetOppositeSideRefSurface() = 0;
  virtual void SetDefaultSideRefSurface() = 0;
  virtual void SetOppositeOrientation() = 0;
  virtual void SetDefaultOrientation() = 0;
  // Copies the matched surface again, so that the next Run starts from the last result.
  virtual void UseTheLastRunResult() = 0;
  virtual void SetDefaultReferenceOrientation() = 0;
  virtual void ReverseReferenceOrientation() = 0;
  virtual void SetDefaultReferenceSide() = 0;
  virtual void ReverseReferenceSide() = 0;
  virtual void SetConnectionContinuity(long iContinuity) = 0;
  virtual long GetConnectionContinuity() const = 0;
  virtual void SetOppositeSideContinuity(long iContinuity) = 0;
  virtual long GetOppositeSideContinuity() const = 0;
  virtual void SetTangentParameter(const KORLaw* iLaw) = 0;
  virtual void GetTangentParameter(KORLaw*& oLaw) const = 0;
  virtual void SetTangentDirection(long iStartDefault, long iEndDefault, const KORLaw* iLaw) = 0;
  virtual void GetTangentDirection(long& oStartDefault, long& oEndDefault, KORLaw* oLaw) const = 0;
  virtual void SetDiffusion(long iDiffusion) = 0;
  virtual long GetDiffusion() const = 0;
  virtual void SetHomogenization(long iHomogenization) = 0;
  virtual long GetHomogenization() const = 0;
  virtual void SetLongitudinalDegree(long iDegree) = 0;
  virtual void SetTransversalDegree(long iDegree) = 0;
  virtual void GetDegrees(long& oLongitudinal, long& oTransversal) const = 0;
  // The cross directions at the border's two ends and, when oAngles is given, the two default angles
  // (degrees) of those directions against the reference's support.
  virtual void GetExtremitiesDirections(KORMathDirection* oStart, KORMathDirection* oEnd, double* oAngles) = 0;
  // 0 the fitting method; 1 the planar method, moves normal to the reference's support; 2 the planar
  // method, moves along iDirection.
  virtual void SetPlanarOption(long iOption, KORMathDirection* iDirection) = 0;
  // Deviations between the matched border and the reference for the checks of iChecks (bit 1 position,
  // 2 normal, 4 cross tangency, 8 curvature, 16 curvature ratio); prints a report.
  virtual void GetMaxDeviation(long iOrder, KORTransitionDeviationResult& oResult) = 0;

protected:
  KORMatchSurface() = default;
  KORMatchSurface(const KORMatchSurface&) = default;
  KORMatchSurface& operator=(const KORMatchSurface&) = default;
};

#endif
