#ifndef KORSurEvalCommand_h
#define KORSurEvalCommand_h

// What a surface evaluation computes: a mask of the point, the normal and the derivatives up to the
// third order.
class KORSurEvalCommand
{
public:
  // Flags of the mask.
  enum Commands
  {
    PointFlag = 1,
    FirstDerivFlag = 2,
    NormalFlag = 4,
    SecondDerivFlag = 8,
    ThirdDerivFlag = 16
  };

  // The results in storage order.
  enum Evaluations
  {
    Point = 0,
    FirstDerivU = 1,
    FirstDerivV = 2,
    Normal = 3,
    SecondDerivU2 = 4,
    SecondDerivUV = 5,
    SecondDerivV2 = 6,
    ThirdDerivU3 = 7,
    ThirdDerivU2V = 8,
    ThirdDerivUV2 = 9,
    ThirdDerivV3 = 10
  };
  static constexpr int NumberOfEvaluations = 11;

  // The point only.
  constexpr KORSurEvalCommand() = default;
  // iBits in the curve flags: 1 point, 2 first, 4 second, 8 third derivatives. Never the normal.
  constexpr explicit KORSurEvalCommand(long iBits)
    : _mask((iBits & 1) | (iBits & 2) | ((iBits & 4) ? SecondDerivFlag : 0) | ((iBits & 8) ? ThirdDerivFlag : 0))
  {
  }

  void Reset() { _mask = 0; }
  void OrderEvalPoint() { _mask |= PointFlag; }
  void OrderEvalFirstDeriv() { _mask |= FirstDerivFlag; }
  void OrderEvalNormal() { _mask |= NormalFlag; }
  void OrderEvalSecondDeriv() { _mask |= SecondDerivFlag; }
  void OrderEvalThirdDeriv() { _mask |= ThirdDerivFlag; }
  void OrderEval(Evaluations iEvaluation) { _mask |= FlagOf(iEvaluation); }

  long IsSetToEvalPoint() const { return IsSet(PointFlag); }
  long IsSetToEvalFirstDeriv() const { return IsSet(FirstDerivFlag); }
  long IsSetToEvalNormal() const { return IsSet(NormalFlag); }
  long IsSetToEvalSecondDeriv() const { return IsSet(SecondDerivFlag); }
  long IsSetToEvalThirdDeriv() const { return IsSet(ThirdDerivFlag); }
  long IsSetToEval(Evaluations iEvaluation) const { return IsSet(FlagOf(iEvaluation)); }

  long GetMask() const { return _mask; }
  // The flag that orders a result: the derivatives of one order share theirs.
  static long FlagOf(Evaluations iEvaluation) { return sFlagsForEval[iEvaluation]; }

private:
  long IsSet(long iFlag) const { return (_mask & iFlag) != 0 ? 1 : 0; }

  static const long sFlagsForEval[NumberOfEvaluations];

  long _mask = PointFlag;
};

#endif
