#ifndef KORCrvEvalCommand_h
#define KORCrvEvalCommand_h

// What a curve evaluation computes: a mask of the point and the first three derivatives.
class KORCrvEvalCommand
{
public:
  // Flags of the mask.
  enum Commands
  {
    PointFlag = 1,
    FirstDerivFlag = 2,
    SecondDerivFlag = 4,
    ThirdDerivFlag = 8
  };

  // The results in storage order.
  enum Evaluations
  {
    Point = 0,
    FirstDeriv = 1,
    SecondDeriv = 2,
    ThirdDeriv = 3
  };
  static constexpr int NumberOfEvaluations = 4;

  static const KORCrvEvalCommand EvalPoint;
  static const KORCrvEvalCommand EvalFirstDerivative;
  static const KORCrvEvalCommand EvalSecondDerivative;
  static const KORCrvEvalCommand EvalThirdDerivative;
  static const KORCrvEvalCommand EvalUpToFirstDerivative;
  static const KORCrvEvalCommand EvalUpToSecondDerivative;
  static const KORCrvEvalCommand EvalUpToThirdDerivative;

  // The point only.
  constexpr KORCrvEvalCommand() = default;
  // The flags 1, 2, 4 and 8 of iBits; other bits are dropped.
  constexpr explicit KORCrvEvalCommand(long iBits) : _mask(iBits & 15) {}

  void Reset() { _mask = 0; }
  void OrderEvalPoint() { _mask |= PointFlag; }
  void OrderEvalFirstDeriv() { _mask |= FirstDerivFlag; }
  void OrderEvalSecondDeriv() { _mask |= SecondDerivFlag; }
  void OrderEvalThirdDeriv() { _mask |= ThirdDerivFlag; }
  void OrderEval(Evaluations iEvaluation) { _mask |= FlagOf(iEvaluation); }

  long IsSetToEvalPoint() const { return IsSet(PointFlag); }
  long IsSetToEvalFirstDeriv() const { return IsSet(FirstDerivFlag); }
  long IsSetToEvalSecondDeriv() const { return IsSet(SecondDerivFlag); }
  long IsSetToEvalThirdDeriv() const { return IsSet(ThirdDerivFlag); }
  long IsSetToEval(Evaluations iEvaluation) const { return IsSet(FlagOf(iEvaluation)); }

  long GetMask() const { return _mask; }
  // The flag that orders a result.
  static long FlagOf(Evaluations iEvaluation) { return sFlagsForEval[iEvaluation]; }

private:
  long IsSet(long iFlag) const { return (_mask & iFlag) != 0 ? 1 : 0; }

  static const long sFlagsForEval[NumberOfEvaluations];

  long _mask = PointFlag;
};

#endif
