#ifndef KORConvertCcvToNurbs_h
#define KORConvertCcvToNurbs_h

#include <vector>

class KORCrvFittingToNurbsCrv;
class KORCurve;
class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORKnotVector;
class KORListPtrKORFrFNurbsMultiForm;

// Approximates every curve of a composite curve by a NURBS curve within the factory resolution and
// hands the result over as a chain of NURBS curves (output dimension 3), one multiform of the whole
// chain (1) or a list of one multiform per curve (-3). The results belong to the caller.
class KORConvertCcvToNurbs
{
public:
  KORConvertCcvToNurbs(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv);
  // The settings of the other, with approximations of its own.
  KORConvertCcvToNurbs(KORConvertCcvToNurbs& iOther);
  KORConvertCcvToNurbs& operator=(const KORConvertCcvToNurbs&) = delete;
  virtual ~KORConvertCcvToNurbs();

  // Raises 0x20008 ("Output Dimension") unless |d| is 1 or 3.
  void SetOutputDimension(const long& iDimension);
  void SetCcvOrientation(const long& iOrientation);
  void Invert() { _orientCurves = 1; }
  unsigned char IsInvert() const { return _orientCurves; }
  void SetRationalAllowed(long iAllowed);
  void SetMaxDeviation(double iDeviation);
  void SetInternalMinLength(double iLength);
  void ForbidPeriodicity();
  void ImposeReferenceKnotVectors(const KORKnotVector** iKnotVectors);

  void Run();
  int RunWithSameParametrisation();

  KORFrFCompositeCurve* GetCcvNurbs() { return _resultChain; }
  KORFrFNurbsMultiForm* GetNurbsMultiForm() const { return _resultForm; }
  KORListPtrKORFrFNurbsMultiForm* GetListOfNurbsMultiForm() { return _resultList; }
  double GetMaxDeviation();
  long IsExactTransformation();
  // Maps a parameter of the input chain onto the result; raises 0x20001 ("Run",
  // "ComputeNewParameter") before Run.
  void ComputeNewParameter(const KORFrFCCvParam& iIn, KORFrFCCvParam& oOut);

private:
  void Prepare();
  void BuildResult();
  void BuildByMultiForms();
  void BuildByCurves();
  long PositionOf(long iIndex) const { return _ccvOrientation == -1 ? _n - 1 - iIndex : iIndex; }
  bool TurnsOver(long iIndex) const;

  KORGeoFactory* _factory;
  KORFrFCompositeCurve* _ccv;
  long _outputDimension = 3;
  long _ccvOrientation = 1;
  unsigned char _orientCurves = 0;
  KORFrFCompositeCurve* _resultChain = nullptr;
  KORFrFNurbsMultiForm* _resultForm = nullptr;
  KORListPtrKORFrFNurbsMultiForm* _resultList = nullptr;
  long _n = 0;
  std::vector<KORCrvFittingToNurbsCrv*> _approximations;
  std::vector<KORCurve*> _converted;
  std::vector<KORCurve*> _duplicates;
  bool _ran = false;
};

#endif
