#ifndef KORSurEvalLocal_h
#define KORSurEvalLocal_h

#include "KORSurEvalCommand.h"

class KORMathPoint;
class KORMathVector;

// The results of a surface evaluation at one parameter: the point, the first derivatives, the normal
// and the second and third derivatives, in the order of KORSurEvalCommand::Evaluations. Storing or
// reading a result that the record's command lacks raises input error 0x2000d.
class KORSurEvalLocal
{
public:
  using Evaluations = KORSurEvalCommand::Evaluations;

  // Orders nothing.
  KORSurEvalLocal() = default;
  explicit KORSurEvalLocal(const KORSurEvalCommand& iCommand) : _mask(iCommand.GetMask()) {}

  // The values stay.
  void SetCommand(const KORSurEvalCommand& iCommand) { _mask = iCommand.GetMask(); }

  void SetPoint(const KORMathPoint& iPoint);
  void SetFirstDerivU(const KORMathVector& iVector);
  void SetFirstDerivV(const KORMathVector& iVector);
  void SetNormal(const KORMathVector& iVector);
  void SetSecondDerivU2(const KORMathVector& iVector);
  void SetSecondDerivUV(const KORMathVector& iVector);
  void SetSecondDerivV2(const KORMathVector& iVector);
  void SetThirdDerivU3(const KORMathVector& iVector);
  void SetThirdDerivU2V(const KORMathVector& iVector);
  void SetThirdDerivUV2(const KORMathVector& iVector);
  void SetThirdDerivV3(const KORMathVector& iVector);

  void GetPoint(KORMathPoint& oPoint) const;
  void GetFirstDerivU(KORMathVector& oVector) const;
  void GetFirstDerivV(KORMathVector& oVector) const;
  void GetNormal(KORMathVector& oVector) const;
  void GetSecondDerivU2(KORMathVector& oVector) const;
  void GetSecondDerivUV(KORMathVector& oVector) const;
  void GetSecondDerivV2(KORMathVector& oVector) const;
  void GetThirdDerivU3(KORMathVector& oVector) const;
  void GetThirdDerivU2V(KORMathVector& oVector) const;
  void GetThirdDerivUV2(KORMathVector& oVector) const;
  void GetThirdDerivV3(KORMathVector& oVector) const;

  // Unguarded access to the triples, for evaluators.
  void SetValue(Evaluations iEvaluation, const double* iXYZ);
  const double* GetValue(Evaluations iEvaluation) const { return _values[iEvaluation]; }
  // The first double of triple 0; the triples follow in order.
  const double* GetValues() const { return _values[0]; }

private:
  void SetVector(Evaluations iEvaluation, const KORMathVector& iVector);
  void GetVector(Evaluations iEvaluation, KORMathVector& oVector) const;
  void CheckOrdered(Evaluations iEvaluation, const char* iOperation) const;

  long _mask = 0;
  double _values[KORSurEvalCommand::NumberOfEvaluations][3] = {};
};

#endif
