#ifndef KORFrFConnectPoints_h
#define KORFrFConnectPoints_h

class KORKnotVector;
class KORMathPoint;

// Places the second (RunC1) or third (RunC2) pole of a curve leaving a junction so that it leaves it like
// a reference curve. The caller passes the poles in a small array and copies the result back.
class KORFrFConnectPoints
{
public:
  // iDegrees[0] and iDegrees[1]: the degrees of the connected and of the reference curve.
  explicit KORFrFConnectPoints(long* const iDegrees);
  virtual ~KORFrFConnectPoints() = default;

  void SetDegrees(long* const iDegrees);
  void SetBiPolesRatio(double iRatio) { _biPolesRatio = iRatio; }
  double GetBiPolesRatio() const { return _biPolesRatio; }
  void SetTriPolesRatio(double* const iRatios);
  void GetTriPolesRatio(double* const oRatios) const;
  void SetTangencyRatio(double) {}
  double GetTangencyRatio() const { return 1.0; }
  void SetKnotValues(double* const iValues);
  const double* GetKnotValues() const { return _knotValues; }
  // iSides[i] 1 takes the spans at the start of knot vector i, any other value those at its end; a null
  // iSides means the start of both.
  void SetKnotVectors(KORKnotVector** const iKnots, int* iSides);

  // ioPoles[1] the junction J, ioPoles[2] the reference's second pole A2; writes ioPoles[0].
  void RunC1(KORMathPoint* ioPoles, double* ioWeights);
  // ioPoles[2] = J, [3] = A2, [4] = A3; writes ioPoles[0]. Both degrees must be 2 or more.
  void RunC2(KORMathPoint* ioPoles, double* ioWeights);

private:
  double _knotValues[4] = {1.0, 1.0, 1.0, 1.0};
  long _degrees[2] = {0, 0};
  double _biPolesRatio = 1.0;
  // (0, 2) puts the third pole on the reference's when the degrees agree and the bi-poles ratio is 1.
  double _triPolesRatio[2] = {0.0, 2.0};
};

#endif
