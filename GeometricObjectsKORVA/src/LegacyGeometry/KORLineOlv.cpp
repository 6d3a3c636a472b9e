#include "KORLineOlv.h"

#include "KORCrvLimits.h"
#include "KORDictionary.h"
#include "KORLine.h"
#include "KORMathLine.h"
#include "KORMathVector.h"
#include "KOROlvRoutines.h"
#include "TIE_KORLine.h"

#include <cmath>

KORImplementClass(KORLineOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORLine, KORLineOlv)

namespace
{
const int legacyLineLateType =
  (KORDictionary::Instance().AddLateTypeExtension("KOR_2_1", KORLine::MetaObject(), &KORLineOlv::CreateItself), 0);

// A refused change of shape.
constexpr int kRefusedLineChange = 4812;

bool IsFiniteVector(const KORMathVector& iVector)
{
  return std::isfinite(iVector.GetX()) && std::isfinite(iVector.GetY()) && std::isfinite(iVector.GetZ());
}
} // namespace

KORExtensionAdapter* KORLineOlv::CreateItself(KORBaseUnknown* iElementObject) { return new KORLineOlv(iElementObject); }

int KORLineOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x3000002 || iTypeCode == 0x3500003 ? 1 : 0;
}

KORMathVector KORLineOlv::EvalSecondDeriv(const KORCrvParam&) const { return KORMathVector(0, 0, 0); }

KORMathVector KORLineOlv::EvalThirdDeriv(const KORCrvParam&) const { return KORMathVector(0, 0, 0); }

namespace
{
// The legacy matrix of a line: limits, unit direction, origin.
void ReadLineMatrix(const KORLineOlv& iLine, int iModel, int iElement, double oMatrix[8])
{
  int count = 8, code = 0;
  autfon();
  girmat(iModel, iElement, count, oMatrix, code);
  autfof();
  if (code)
    iLine.RaiseGeometryError(code);
}
} // namespace

KORMathPoint KORLineOlv::GetOrigin() const
{
  double matrix[8];
  ReadLineMatrix(*this, GetMnum(), GetJele(), matrix);
  return KORMathPoint(matrix[5], matrix[6], matrix[7]);
}

void KORLineOlv::GetOrigin(KORMathPoint& oOrigin) const { oOrigin = GetOrigin(); }

KORMathDirection KORLineOlv::GetDirection() const
{
  double matrix[8];
  ReadLineMatrix(*this, GetMnum(), GetJele(), matrix);
  return KORMathDirection(matrix[2], matrix[3], matrix[4]);
}

void KORLineOlv::GetDirection(KORMathDirection& oDirection) const { oDirection = GetDirection(); }

void KORLineOlv::ReadBlock(double oBlock[6]) const
{
  int code = 0;
  ymrdes(GetJele(), 2, 6, oBlock, code);
  if (code)
    RaiseGeometryError(code);
}

void KORLineOlv::RewriteBlock(int iKind, const double* iValues, int iCount)
{
  const int element = GetJele();
  int address = 0, type = 0, subtype = 0, model = 0, code = 0;
  giucnv(element, address, type, subtype, model, code);
  if (code)
    RaiseGeometryError(code);
  int work = 0, chain = 0;
  lecchn(122, address, work, chain);
  moddes(chain, iKind, iCount, iValues, '1', work, code);
  if (code)
    RaiseGeometryError(code);
}

void KORLineOlv::SetOrigin(const KORMathPoint& iOrigin)
{
  double block[6];
  ReadBlock(block);
  block[3] = iOrigin.GetX(), block[4] = iOrigin.GetY(), block[5] = iOrigin.GetZ();
  RewriteBlock(2, block, 6);
}

void KORLineOlv::SetDirection(const KORMathDirection& iDirection)
{
  const double norm = iDirection.Norm();
  if (!(norm > 0.0) || !IsFiniteVector(iDirection))
    RaiseGeometryError(kRefusedLineChange);
  double block[6];
  ReadBlock(block);
  block[0] = iDirection.GetX(), block[1] = iDirection.GetY(), block[2] = iDirection.GetZ();
  RewriteBlock(2, block, 6);
}

void KORLineOlv::Set(const KORMathPoint& iOrigin, const KORMathDirection& iDirection)
{
  const double norm = iDirection.Norm();
  if (!(norm > 0.0) || !IsFiniteVector(iDirection))
    RaiseGeometryError(kRefusedLineChange);
  const double block[6] = {iDirection.GetX(), iDirection.GetY(), iDirection.GetZ(),
                           iOrigin.GetX(),    iOrigin.GetY(),    iOrigin.GetZ()};
  RewriteBlock(2, block, 6);
}

void KORLineOlv::Set(const KORMathPoint& iStart, const KORMathPoint& iEnd)
{
  const KORMathVector along = iEnd - iStart;
  const double length = along.Norm();
  // Both points checked before the first write, so that a refusal leaves the whole line.
  if (!(length > 0.0) || !std::isfinite(length) || !IsFiniteVector(iStart - KORMathPoint(0, 0, 0)))
    RaiseGeometryError(kRefusedLineChange);
  const double block[6] = {along.GetX(), along.GetY(), along.GetZ(), iStart.GetX(), iStart.GetY(), iStart.GetZ()};
  RewriteBlock(2, block, 6);
  const double limits[3] = {0.0, length, 0.0};
  RewriteBlock(3, limits, 3);
}

void KORLineOlv::SetLimits(const KORCrvLimits& iLimits)
{
  const double limits[3] = {iLimits.GetLowLocalParam(), iLimits.GetHighLocalParam(), 0.0};
  RewriteBlock(3, limits, 3);
}

KORMathCurve* KORLineOlv::GetMathCurve() const
{
  return new KORMathLine(GetOrigin(), KORMathVector(GetDirection()));
}
