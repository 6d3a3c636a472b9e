#ifndef KORCrvEvalLocal_h
#define KORCrvEvalLocal_h

#include "KORCrvEvalCommand.h"

class KORMathPoint;
class KORMathVector;

// The results of a curve evaluation at one parameter: the point and the first three derivatives, in
// the order of KORCrvEvalCommand::Evaluations. Storing or reading a result that the record's command
// lacks raises input error 0x2000d.
class KORCrvEvalLocal
{
public:
  using Evaluations = KORCrvEvalCommand::Evaluations;

  // Orders nothing.
  KORCrvEvalLocal() = default;
  explicit KORCrvEvalLocal(const KORCrvEvalCommand& iCommand) : _mask(iCommand.GetMask()) {}

  // The values stay.
  void SetCommand(const KORCrvEvalCommand& iCommand) { _mask = iCommand.GetMask(); }

  void SetPoint(const KORMathPoint& iPoint);
  void SetFirstDeriv(const KORMathVector& iVector);
  void SetSecondDeriv(const KORMathVector& iVector);
  void SetThirdDeriv(const KORMathVector& iVector);
  void GetPoint(KORMathPoint& oPoint) const;
  void GetFirstDeriv(KORMathVector& oVector) const;
  void GetSecondDeriv(KORMathVector& oVector) const;
  void GetThirdDeriv(KORMathVector& oVector) const;

  // Unguarded access to the triples, for evaluators.
  void SetValue(Evaluations iEvaluation, const double* iXYZ);
  void SetValue(Evaluations iEvaluation, double iX, double iY, double iZ);
  const double* GetValue(Evaluations iEvaluation) const { return _values[iEvaluation]; }
  // The first double of triple 0; the triples follow in order.
  const double* GetValues() const { return _values[0]; }

private:
  void CheckOrdered(Evaluations iEvaluation, const char* iOperation) const;
  void Store(Evaluations iEvaluation, const char* iOperation, double iX, double iY, double iZ);
  const double* Load(Evaluations iEvaluation, const char* iOperation) const;

  long _mask = 0;
  double _values[KORCrvEvalCommand::NumberOfEvaluations][3] = {};
};

#endif
