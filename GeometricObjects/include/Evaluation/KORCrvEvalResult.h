#ifndef KORCrvEvalResult_h
#define KORCrvEvalResult_h

#include "KORCrvEvalCommand.h"

#include <memory>

class KORMathSetOfPoints;
class KORMathSetOfVectors;

// The results of a curve evaluation at many parameters: one owned set per ordered result (points,
// first, second, third derivatives). Reading a set that the command lacks raises input error 0x2000d.
// Lowering the command keeps the sets; Compress frees those no longer ordered.
class KORCrvEvalResult
{
public:
  KORCrvEvalResult();
  KORCrvEvalResult(const KORCrvEvalResult&) = delete;
  KORCrvEvalResult& operator=(const KORCrvEvalResult&) = delete;
  virtual ~KORCrvEvalResult();

  // Creates, with the current number of points, the sets of the ordered results that have none.
  virtual void SetCommand(const KORCrvEvalCommand& iCommand);
  // Resizes the sets of the ordered results.
  virtual void SetNumberOfPoints(long iCount);

  void Compress();

  KORMathSetOfPoints& GetPoints();
  KORMathSetOfVectors& GetFirstDeriv();
  KORMathSetOfVectors& GetSecondDeriv();
  KORMathSetOfVectors& GetThirdDeriv();

private:
  static constexpr int NumberOfDerivatives = KORCrvEvalCommand::NumberOfEvaluations - 1;

  bool IsOrdered(KORCrvEvalCommand::Evaluations iEvaluation) const;
  void CheckOrdered(KORCrvEvalCommand::Evaluations iEvaluation, const char* iOperation) const;
  KORMathSetOfVectors& GetDerivative(KORCrvEvalCommand::Evaluations iEvaluation, const char* iOperation);

  long _mask = 0;
  long _count = 0;
  std::unique_ptr<KORMathSetOfPoints> _points;
  // First, second and third derivatives.
  std::unique_ptr<KORMathSetOfVectors> _derivatives[NumberOfDerivatives];
};

#endif
