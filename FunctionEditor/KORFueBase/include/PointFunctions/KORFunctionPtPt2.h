#ifndef KORFunctionPtPt2_h
#define KORFunctionPtPt2_h

#include "KORFunction.h"

class KORPrimaryFunctionPtPt;

// A function over an explicit range [start, end] holding one polyline piece, replaced as a whole.
class KORFunctionPtPt2 : public KORFunction
{
public:
  KORFunctionPtPt2();
  KORFunctionPtPt2(double iStart, double iEnd);
  KORFunctionPtPt2(double iStart, double iEnd, const double* iX, const double* iY, int iCount);
  ~KORFunctionPtPt2() override;

  // Stores the range, deletes every piece and makes one polyline piece from the points.
  virtual void SetPoint(double iStart, double iEnd, const double* iX, const double* iY, int iCount);

  // 0 outside the range.
  double Evaluate(double iX, int iMode) override;
  double EvaluateDerivative(int iOrder, double iX, int iMode) override;
  // New functions over the same range; null when the piece has none.
  KORFunction* GetDerivative() override;
  KORFunction* GetIntegrative() override;
  void Dump() override;
  // 0 when taken, 1 when refused (null, another function's, already held): the reverse of the base.
  int AddPrimaryFunction(KORPrimaryFunction* iPiece, int iSilent) override;
  // Takes the piece out and deletes it with every other piece: the list ends empty.
  void DelPrimaryFunction(KORPrimaryFunction* iPiece) override;
  double GetFunctionStart() override;
  double GetFunctionEnd() override;
  // The piece within the range, else null.
  KORPrimaryFunction* GetPrimaryFunction(double iX) override;
  KORPrimaryFunction* GetPrimaryFunctionBefore(KORPrimaryFunction* iPiece) override;
  KORPrimaryFunction* GetPrimaryFunctionAfter(KORPrimaryFunction* iPiece) override;
  const char* GetClassNameW() override;

  // The polyline piece, or null.
  KORPrimaryFunctionPtPt* GetPolyline();

private:
  double _start = 0.0;
  double _end = 0.0;
};

#endif
