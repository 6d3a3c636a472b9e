#ifndef KORAnalyticComputerMk2_h
#define KORAnalyticComputerMk2_h

class KORFrFConnectPoints;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORKnotVector;

// Computes, pole by pole along a boundary, the first rows of a surface joining a neighbour in position
// (continuity 0), tangency (1) or curvature (2). The input multi-form holds the neighbour's pole rows
// nearest the boundary (form 1 on it); the result holds continuity + 1 forms: the boundary row, the
// tangent row and the curvature row of the new surface, each pole placed by a KORFrFConnectPoints.
//
// The input multi-form and the first knot vector (the neighbour's across the boundary) stay the
// caller's and must outlive the computer. The second knot vector (the new surface's across the
// boundary) is the caller's too; when null the computer makes a Bezier one of degree the continuity.
// A null input raises KORFrFOpeInputError 0x20003; a continuity outside 0 .. forms - 1 (at most 2)
// raises 0x20008. Tangent tensions start at (1, 1), curvature tensions at (0, 0).
class KORAnalyticComputerMk2
{
public:
  KORAnalyticComputerMk2(KORGeoFactory* iFactory, KORFrFNurbsMultiForm* iForms, KORKnotVector* iFirstKnots,
                         long iContinuity, KORKnotVector* iSecondKnots);
  virtual ~KORAnalyticComputerMk2();
  KORAnalyticComputerMk2(const KORAnalyticComputerMk2&) = delete;
  KORAnalyticComputerMk2& operator=(const KORAnalyticComputerMk2&) = delete;

  void SetTangentTensions(double iFirst, double iSecond);
  void GetTangentTensions(double& oFirst, double& oSecond) const;
  // Two values read from / written to the array.
  void SetCurvTension(const double* iTensions);
  void GetCurvTension(double* oTensions) const;
  // Kept and handed back; the computation does not use them.
  void SetTangentAngles(double iFirst, double iSecond);
  void GetTangentAngles(double& oFirst, double& oSecond) const;

  // Rebuilds the result from the input.
  void Run();
  // A new copy of the last result, owned by the caller; null before the first Run.
  void GetResult(KORFrFNurbsMultiForm*& oResult) const;

protected:
  void InitResultData();
  void CleanResultData();
  void RunC0();
  void RunC1();
  void RunC2();

private:
  KORGeoFactory* _factory = nullptr;
  KORFrFNurbsMultiForm* _inputForms = nullptr;
  KORKnotVector* _firstKnots = nullptr;
  long _isRational = 0;
  long _numberOfPoles = 0;
  long _numberOfForms = 1;
  long _dimension = 3;
  KORFrFNurbsMultiForm* _resultForms = nullptr;
  KORKnotVector* _resultKnots = nullptr;
  KORKnotVector* _secondKnots = nullptr;
  bool _ownsSecondKnots = false;
  KORFrFConnectPoints* _connector = nullptr;
  long _continuity = 0;
  double _tangentTensions[2] = {1.0, 1.0};
  double _tangentAngles[2] = {0.0, 0.0};
  double _curvatureTensions[2] = {0.0, 0.0};
};

#endif
