#include "KORPrimaryFunctionRep.h"

#include "KOR2DBoundingBox.h"
#include "KOR2DLineGP.h"
#include "KOR2DMarkerGP.h"
#include "KOREndFunctionRep.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORPolynomialFunction.h"
#include "KORPolynomialFunctionRep.h"
#include "KORPrimaryFunction.h"
#include "KORPrimaryFunctionStartRep.h"
#include "KORRender.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
bool AllFinite(const std::vector<float>& iPoints)
{
  return std::all_of(iPoints.begin(), iPoints.end(), [](float v) { return std::isfinite(v); });
}
} // namespace

KORPrimaryFunctionRep::KORPrimaryFunctionRep(KORPrimaryFunction* iPiece) : _piece(iPiece)
{
  if (_piece)
    _piece->SetRep(this);
}

KORPrimaryFunctionRep::KORPrimaryFunctionRep(KORPrimaryFunction* iPiece, NoRegistration) : _piece(iPiece) {}

KORPrimaryFunctionRep::~KORPrimaryFunctionRep()
{
  ReleaseGP();
  if (_piece)
    _piece->ResetRep();
}

KORPrimaryFunction* KORPrimaryFunctionRep::GetPrimaryFunction() { return _piece; }

void KORPrimaryFunctionRep::Update()
{
  ReleaseGP();
  CreateGP();
}

void KORPrimaryFunctionRep::CreateGP() {}

void KORPrimaryFunctionRep::DrawShading(KORRender& iRender, int)
{
  if (!_gp || !iRender.AcceptRepresentation(this))
    return;
  iRender.SetCurrentAttribute(GetGraphicAttributeSet());
  iRender.Draw2DPrimitive(_gp);
}

double KORPrimaryFunctionRep::GetMagnitude(KORPrimaryFunction* iPiece)
{
  KORFunction* function = iPiece ? iPiece->GetFunction() : nullptr;
  KORGraphicFunction* graphic = function ? function->GetGraphicFunction() : nullptr;
  return graphic ? graphic->GetMagnitude() : 1.0;
}

void KORPrimaryFunctionRep::SetGP(KORGraphicPrimitive* iPrimitive, const float* iPoints, int iCount)
{
  ReleaseGP();
  _gp = iPrimitive;
  float box[4] = {iPoints[0], iPoints[0], iPoints[1], iPoints[1]};
  for (int i = 1; i < iCount; ++i)
  {
    box[0] = std::min(box[0], iPoints[2 * i]);
    box[1] = std::max(box[1], iPoints[2 * i]);
    box[2] = std::min(box[2], iPoints[2 * i + 1]);
    box[3] = std::max(box[3], iPoints[2 * i + 1]);
  }
  SetBoundingElement(KOR2DBoundingBox(box[0], box[1], box[2], box[3]));
  UpdateParentsBounding();
}

void KORPrimaryFunctionRep::ReleaseGP()
{
  KORGraphicPrimitive::Destroy(_gp);
  _gp = nullptr;
}

KORPolynomialFunctionRep::KORPolynomialFunctionRep(KORPrimaryFunction* iPiece) : KORPrimaryFunctionRep(iPiece)
{
  CreateGP();
}

void KORPolynomialFunctionRep::CreateGP()
{
  if (!_piece)
    return;
  int degree = -1;
  if (std::strcmp(_piece->GetClassId(), "KORPolynomialFunction") == 0)
    degree = static_cast<KORPolynomialFunction*>(_piece)->GetOrder();
  const int count = degree < 2 ? 2 : 50;
  const double start = _piece->GetIntervalStart();
  const double end = _piece->GetIntervalEnd();
  const double magnitude = GetMagnitude(_piece);
  std::vector<float> points(2 * count);
  for (int k = 0; k < count; ++k)
  {
    const double x = k == count - 1 ? end : start + k * (end - start) / (count - 1);
    points[2 * k] = static_cast<float>(x);
    points[2 * k + 1] = static_cast<float>(_piece->Evaluate(x, 0) * magnitude);
  }
  if (!AllFinite(points))
    return;
  SetGP(new KOR2DLineGP(points.data(), count, 0, 0), points.data(), count);
}

KOREndFunctionRep::KOREndFunctionRep(KORPrimaryFunction* iPiece) : KORPrimaryFunctionRep(iPiece) {}

void KOREndFunctionRep::CreateGP() {}

KORPrimaryFunctionStartRep::KORPrimaryFunctionStartRep(KORPrimaryFunction* iPiece)
  : KORPrimaryFunctionRep(iPiece, NoRegistration{})
{
  if (_piece)
    _piece->SetStartRep(this);
  CreateGP();
}

KORPrimaryFunctionStartRep::~KORPrimaryFunctionStartRep()
{
  if (_piece)
    _piece->ResetStartRep();
  // The base must not forget the piece's curve rep.
  _piece = nullptr;
}

int KORPrimaryFunctionStartRep::GetSymbol(KORPrimaryFunction* iPiece)
{
  KORFunction* function = iPiece ? iPiece->GetFunction() : nullptr;
  KORGraphicFunction* graphic = function ? function->GetGraphicFunction() : nullptr;
  return graphic ? graphic->GetPointType() : 1;
}

void KORPrimaryFunctionStartRep::CreateGP()
{
  if (!_piece)
    return;
  const double start = _piece->GetIntervalStart();
  const float point[2] = {static_cast<float>(start),
                          static_cast<float>(_piece->Evaluate(start, 0) * GetMagnitude(_piece))};
  if (!std::isfinite(point[0]) || !std::isfinite(point[1]))
    return;
  SetGP(new KOR2DMarkerGP(point, 1, GetSymbol(_piece)), point, 1);
}
