#include "KORFunctionPtPt2.h"

#include "KORFEListTypes.h"
#include "KORPointFunctionTraces.h"
#include "KORPrimaryFunctionPtPt.h"

#include <cstdio>

KORFunctionPtPt2::KORFunctionPtPt2() : _start(0.0), _end(1.0) {}

KORFunctionPtPt2::KORFunctionPtPt2(double iStart, double iEnd) : _start(iStart), _end(iEnd) {}

KORFunctionPtPt2::KORFunctionPtPt2(double iStart, double iEnd, const double* iX, const double* iY, int iCount)
{
  SetPoint(iStart, iEnd, iX, iY, iCount);
}

KORFunctionPtPt2::~KORFunctionPtPt2() = default;

void KORFunctionPtPt2::SetPoint(double iStart, double iEnd, const double* iX, const double* iY, int iCount)
{
  _start = iStart;
  _end = iEnd;
  DeleteAllPieces();
  new KORPrimaryFunctionPtPt(this, iStart, iX, iY, iCount);
}

KORPrimaryFunctionPtPt* KORFunctionPtPt2::GetPolyline()
{
  KORPrimaryFunction* piece = (*_pieces)[1];
  return piece && std::string(piece->GetClassId()) == "KORPrimaryFunctionPtPt"
           ? static_cast<KORPrimaryFunctionPtPt*>(piece)
           : nullptr;
}

double KORFunctionPtPt2::Evaluate(double iX, int)
{
  KORPrimaryFunction* piece = GetPrimaryFunction(iX);
  return piece ? piece->Evaluate(iX, 1) : 0.0;
}

double KORFunctionPtPt2::EvaluateDerivative(int iOrder, double iX, int)
{
  KORPrimaryFunction* piece = GetPrimaryFunction(iX);
  return piece ? piece->EvaluateDerivative(iOrder, iX, 0) : 0.0;
}

KORFunction* KORFunctionPtPt2::GetDerivative()
{
  KORPrimaryFunction* piece = (*_pieces)[1];
  KORPrimaryFunction* derivative = piece ? piece->GetDerivative() : nullptr;
  if (!derivative)
    return nullptr;
  auto* result = new KORFunctionPtPt2(_start, _end);
  result->AddPrimaryFunction(derivative, 0);
  return result;
}

KORFunction* KORFunctionPtPt2::GetIntegrative()
{
  KORPrimaryFunction* piece = (*_pieces)[1];
  KORPrimaryFunction* integral = piece ? piece->GetIntegrative() : nullptr;
  if (!integral)
    return nullptr;
  auto* result = new KORFunctionPtPt2(_start, _end);
  result->AddPrimaryFunction(integral, 0);
  return result;
}

void KORFunctionPtPt2::Dump()
{
  if (!KORPtPtRunOn())
    return;
  KORPrimaryFunctionPtPt* polyline = GetPolyline();
  const int count = polyline ? polyline->GetNbPoints() : 0;
  std::string text = std::string(GetClassNameW()) + " : Number of points = " + std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i)
  {
    text += "    Point[ " + std::to_string(i) + " ] = ( " +
            KORPtPtNumber(polyline->GetReferenceStart() + polyline->GetX()[i]) + " , " + KORPtPtNumber(polyline->GetY()[i]) +
            " )\n";
  }
  if (!_graphicFunction)
    text += "  No GraphicFunction defined\n";
  text += "YMin = " + KORPtPtNumber(GetYMin()) + ", YMax = " + KORPtPtNumber(GetYMax()) + "\n";
  KORPtPtRunWrite(text);
}

int KORFunctionPtPt2::AddPrimaryFunction(KORPrimaryFunction* iPiece, int iSilent)
{
  if (!iPiece || (iPiece->GetFunction() && iPiece->GetFunction() != this) || _pieces->Locate(iPiece))
    return 1;
  TakeIn(iPiece, _pieces->Size() + 1, iSilent);
  return 0;
}

void KORFunctionPtPt2::DelPrimaryFunction(KORPrimaryFunction* iPiece)
{
  if (!iPiece || !_pieces->Locate(iPiece))
    return;
  TakeRepsOutOfBags(iPiece);
  RemPrimaryFunction(iPiece);
  DeleteAllPieces();
  iPiece->ResetFunction();
  delete iPiece;
}

double KORFunctionPtPt2::GetFunctionStart() { return _start; }

double KORFunctionPtPt2::GetFunctionEnd() { return _end; }

KORPrimaryFunction* KORFunctionPtPt2::GetPrimaryFunction(double iX)
{
  return iX >= _start && iX <= _end ? (*_pieces)[1] : nullptr;
}

KORPrimaryFunction* KORFunctionPtPt2::GetPrimaryFunctionBefore(KORPrimaryFunction*) { return nullptr; }

KORPrimaryFunction* KORFunctionPtPt2::GetPrimaryFunctionAfter(KORPrimaryFunction*) { return nullptr; }

const char* KORFunctionPtPt2::GetClassNameW() { return "KORFunctionPtPt2"; }
