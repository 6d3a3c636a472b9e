#include "KORSurVertexG2ModificationMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfVectors.h"
#include "KORMathNormal.h"
#include "KORNurbsSurface.h"
#include "Support/KORFrFRunAtCreation.h"

#include <cmath>

namespace
{
constexpr double KORNetG2SquareEps = KOREpsg * KOREpsg;

bool NetG2Moves(const KORMathVector& iV) { return iV.SquareNorm() > KORNetG2SquareEps; }

bool NetG2IsFinite(const KORMathVector& iV)
{
  return std::isfinite(iV.GetX()) && std::isfinite(iV.GetY()) && std::isfinite(iV.GetZ());
}

// The equations of a surface held for the scope.
class NetG2SurfaceLock
{
public:
  explicit NetG2SurfaceLock(KORNurbsSurface* iSurface) : _surface(iSurface) { _surface->Lock(); }
  ~NetG2SurfaceLock() { _surface->Unlock(); }
  NetG2SurfaceLock(const NetG2SurfaceLock&) = delete;
  NetG2SurfaceLock& operator=(const NetG2SurfaceLock&) = delete;

private:
  KORNurbsSurface* _surface;
};

double NetG2FirstKnot(const KORKnotVector& iKnots)
{
  const double* k = nullptr;
  iKnots.GetKnots(k);
  return k[0];
}

double NetG2LastKnot(const KORKnotVector& iKnots)
{
  const double* k = nullptr;
  iKnots.GetKnots(k);
  return k[iKnots.GetNumberOfKnots() - 1];
}

// The factor x of the second cross derivative at each end of a direction: at the start it is
// proportional to (P3 - P2) + x (P2 - P1), P1 the end pole, and the same from the end with the poles
// taken backwards. -1 where the second knot from that end is not simple (a Bezier end).
void NetG2CrossRatios(const KORKnotVector& iKnots, double& oStart, double& oEnd)
{
  oStart = -1.0;
  oEnd = -1.0;
  const long count = iKnots.GetNumberOfKnots();
  if (count <= 2)
    return;
  const double* k = nullptr;
  iKnots.GetKnots(k);
  if (iKnots.GetKnotMultiplicity(2) == 1)
    oStart = -(k[2] - k[0]) / (k[1] - k[0]);
  if (iKnots.GetKnotMultiplicity(count - 1) == 1)
    oEnd = -(k[count - 1] - k[count - 3]) / (k[count - 1] - k[count - 2]);
}

// The part of a displacement along the line common to the planes of normals a and b; in the plane of
// the one normal that is not null when they are parallel; none when both are null.
KORMathVector NetG2TwoNormalRule(const KORMathVector& iM, const KORMathVector& iA, const KORMathVector& iB)
{
  const KORMathVector d = iA ^ iB;
  if (NetG2Moves(d))
    return ((iM * d) / d.SquareNorm()) * d;
  if (NetG2Moves(iA))
    return iM - (iM * iA) * iA;
  if (NetG2Moves(iB))
    return iM - (iM * iB) * iB;
  return KORMathVector(0., 0., 0.);
}

// Along the tangent when the normal runs along it, in the tangent plane when the tangent is null;
// otherwise the point is held.
KORMathVector NetG2TangentNormalRule(const KORMathVector& iM, const KORMathVector& iT, const KORMathVector& iN)
{
  const KORMathVector d = iN ^ iT;
  if (!NetG2Moves(d) && NetG2Moves(iT))
    return ((iM * iT) / iT.SquareNorm()) * iT;
  if (!NetG2Moves(d) && NetG2Moves(iN))
    return iM - (iM * iN) * iN;
  return KORMathVector(0., 0., 0.);
}
} // namespace

KORSurVertexG2ModificationMk2::KORSurVertexG2ModificationMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                             long iVStart, long iVEnd, long iUStart, long iUEnd,
                                                             const KORMathGridOfVectors* iField)
    : _surface(iSurface), _factory(iFactory)
{
  if (!_surface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSurVertexG2Modification", "KORNurbsSurface");
  CheckField(iField);
  SetContinuityOnBorder(iVStart, iVEnd, iUStart, iUEnd);
  _field = iField;
}

void KORSurVertexG2ModificationMk2::SetContinuityOnBorder(long iVStart, long iVEnd, long iUStart, long iUEnd)
{
  for (const long code : {iVStart, iVEnd, iUStart, iUEnd})
    if (code < -1 || code > 2)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Continuity");
  _codes[VStart] = iVStart;
  _codes[VEnd] = iVEnd;
  _codes[UStart] = iUStart;
  _codes[UEnd] = iUEnd;
  ComputeNormals();
}

void KORSurVertexG2ModificationMk2::CheckField(const KORMathGridOfVectors* iField) const
{
  if (!iField)
    return;
  const long nU = _surface->GetKnotVectorU()->GetNumberOfControlPoints();
  const long nV = _surface->GetKnotVectorV()->GetNumberOfControlPoints();
  if (iField->GetNumberOfRows() != nU || iField->GetNumberOfColumns() != nV)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "MovingField");
  for (long i = 0; i < nU; ++i)
    for (long j = 0; j < nV; ++j)
      if (!NetG2IsFinite(iField->GetVector(i, j)))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "MovingField");
}

void KORSurVertexG2ModificationMk2::SetMovingField(const KORMathGridOfVectors* iField)
{
  CheckField(iField);
  _field = iField;
}

void KORSurVertexG2ModificationMk2::ComputeNormals()
{
  const KORKnotVector& knotsU = *_surface->GetKnotVectorU();
  const KORKnotVector& knotsV = *_surface->GetKnotVectorV();
  const long nU = knotsU.GetNumberOfControlPoints(), nV = knotsV.GetNumberOfControlPoints();
  const double uS = NetG2FirstKnot(knotsU), uE = NetG2LastKnot(knotsU);
  const double vS = NetG2FirstKnot(knotsV), vE = NetG2LastKnot(knotsV);
  _normals[VStart].assign(static_cast<size_t>(nU), KORMathVector(0., 0., 0.));
  _normals[VEnd].assign(static_cast<size_t>(nU), KORMathVector(0., 0., 0.));
  _normals[UStart].assign(static_cast<size_t>(nV), KORMathVector(0., 0., 0.));
  _normals[UEnd].assign(static_cast<size_t>(nV), KORMathVector(0., 0., 0.));
  const NetG2SurfaceLock lock(_surface);
  const KORMathFunctionXY *fx = nullptr, *fy = nullptr, *fz = nullptr;
  _surface->GetGlobalEquation(fx, fy, fz);
  const KORMathNormal normal(fx, fy, fz, 0.5 * (uS + uE), 0.5 * (vS + vE));
  // A failed evaluation leaves a null normal, which the projections treat as unknown.
  for (long k = 1; k <= nU; ++k)
  {
    const double u = knotsU.ParameterAssociatedToVertexRank(k);
    normal.EvalNormal(u, vS, _normals[VStart][static_cast<size_t>(k - 1)]);
    normal.EvalNormal(u, vE, _normals[VEnd][static_cast<size_t>(k - 1)]);
  }
  for (long k = 1; k <= nV; ++k)
  {
    const double v = knotsV.ParameterAssociatedToVertexRank(k);
    normal.EvalNormal(uS, v, _normals[UStart][static_cast<size_t>(k - 1)]);
    normal.EvalNormal(uE, v, _normals[UEnd][static_cast<size_t>(k - 1)]);
  }
}

void KORSurVertexG2ModificationMk2::FitCodes(long iCount, long& ioStart, long& ioEnd)
{
  // Each border keeps code + 1 rows; the rows of the two borders must not meet.
  while (ioStart + ioEnd + 2 > iCount && (ioStart > -1 || ioEnd > -1))
  {
    if (ioStart >= ioEnd)
      --ioStart;
    else
      --ioEnd;
  }
}

const KORMathVector& KORSurVertexG2ModificationMk2::Move(long i, long j) const
{
  return _field->GetVector(i - 1, j - 1);
}

void KORSurVertexG2ModificationMk2::ReadNet()
{
  _net.resize(static_cast<size_t>(_nU * _nV));
  for (long i = 1; i <= _nU; ++i)
    for (long j = 1; j <= _nV; ++j)
      _surface->GetOneControlPoint(i, j, Pole(i, j));
}

void KORSurVertexG2ModificationMk2::WriteNet() const
{
  KORMathPoint current;
  for (long i = 1; i <= _nU; ++i)
    for (long j = 1; j <= _nV; ++j)
    {
      const KORMathPoint& pole = _net[static_cast<size_t>((i - 1) * _nV + (j - 1))];
      _surface->GetOneControlPoint(i, j, current);
      if (current.GetX() != pole.GetX() || current.GetY() != pole.GetY() || current.GetZ() != pole.GetZ())
        _surface->SetOneControlPoint(i, j, pole);
    }
}

void KORSurVertexG2ModificationMk2::Run()
{
  _nU = _surface->GetKnotVectorU()->GetNumberOfControlPoints();
  _nV = _surface->GetKnotVectorV()->GetNumberOfControlPoints();
  std::array<long, 4> codes = _codes;
  if (_nU < codes[UStart] + codes[UEnd] + 2 && _nV < codes[VStart] + codes[VEnd] + 2)
    return;
  if (!_field)
    return;
  CheckField(_field);
  if (static_cast<long>(_normals[VStart].size()) != _nU || static_cast<long>(_normals[UStart].size()) != _nV)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NumberOfControlPoints");
  FitCodes(_nU, codes[UStart], codes[UEnd]);
  FitCodes(_nV, codes[VStart], codes[VEnd]);
  ReadNet();
  MoveInterior(codes[UStart], codes[UEnd], codes[VStart], codes[VEnd]);
  if (codes[VStart] > 0 || codes[VEnd] > 0 || codes[UStart] > 0 || codes[UEnd] > 0)
  {
    MoveBorders(codes);
    MoveCorners(codes);
  }
  WriteNet();
}

void KORSurVertexG2ModificationMk2::MoveInterior(long iUStart, long iUEnd, long iVStart, long iVEnd)
{
  for (long i = iUStart + 2; i <= _nU - iUEnd - 1; ++i)
    for (long j = iVStart + 2; j <= _nV - iVEnd - 1; ++j)
      if (NetG2Moves(Move(i, j)))
        Pole(i, j) = Pole(i, j) + Move(i, j);
}

bool KORSurVertexG2ModificationMk2::ComputeCPs(const BorderRows& iRows, long iCode, double iCrossRatio,
                                               KORMathPoint& oP2, KORMathPoint& oP3) const
{
  oP2 = iRows.p2;
  oP3 = iRows.p3;
  const KORMathVector& n = iRows.normal;
  const KORMathVector t = iRows.p2 - iRows.p1;
  double lambda = 1.0;
  bool moved = false;
  if (NetG2Moves(iRows.m2))
  {
    if (iCode == 1)
    {
      oP2 = iRows.p2 + (iRows.m2 - (iRows.m2 * n) * n);
      moved = true;
    }
    else if (NetG2Moves(t))
    {
      // Sliding along the cross vector scales it by lambda and keeps the tangent plane.
      const double mu = (iRows.m2 * t) / t.SquareNorm();
      oP2 = iRows.p2 + mu * t;
      lambda = 1.0 + mu;
      moved = true;
    }
  }
  if (iCode != 2 || (!moved && !NetG2Moves(iRows.m3)))
    return moved;
  // The second cross derivative scales by lambda^2, so the normal curvature across stays; the third
  // row still moves by the tangent-plane part of its own displacement.
  const KORMathVector b =
      (oP2 - iRows.p3) + (lambda * lambda) * (iRows.p3 - iRows.p2) + (lambda * (lambda - 1.0) * iCrossRatio) * t;
  KORMathVector c = iRows.m3 - b;
  c = c - (c * n) * n;
  oP3 = iRows.p3 + b + c;
  return true;
}

void KORSurVertexG2ModificationMk2::MoveBorders(const std::array<long, 4>& iCodes)
{
  double uStartRatio = -1.0, uEndRatio = -1.0, vStartRatio = -1.0, vEndRatio = -1.0;
  NetG2CrossRatios(*_surface->GetKnotVectorU(), uStartRatio, uEndRatio);
  NetG2CrossRatios(*_surface->GetKnotVectorV(), vStartRatio, vEndRatio);
  MoveBorder(VStart, iCodes, vStartRatio);
  MoveBorder(VEnd, iCodes, vEndRatio);
  MoveBorder(UStart, iCodes, uStartRatio);
  MoveBorder(UEnd, iCodes, uEndRatio);
}

void KORSurVertexG2ModificationMk2::MoveBorder(Border iBorder, const std::array<long, 4>& iCodes, double iCrossRatio)
{
  const long code = iCodes[iBorder];
  if (code <= 0)
    return;
  // A V border runs along U: its positions are U indices between the rows the U borders keep, and its
  // k-th row lies at V index end + step (k - 1). A U border swaps the roles.
  const bool alongU = iBorder == VStart || iBorder == VEnd;
  const bool atStart = iBorder == VStart || iBorder == UStart;
  const long end = atStart ? 1 : (alongU ? _nV : _nU);
  const long step = atStart ? 1 : -1;
  const long first = alongU ? iCodes[UStart] + 2 : iCodes[VStart] + 2;
  const long last = alongU ? _nU - iCodes[UEnd] - 1 : _nV - iCodes[VEnd] - 1;
  BorderRows rows;
  KORMathPoint p2, p3;
  for (long position = first; position <= last; ++position)
  {
    const auto pole = [&](long iRow) -> KORMathPoint& {
      const long across = end + step * (iRow - 1);
      return alongU ? Pole(position, across) : Pole(across, position);
    };
    const auto move = [&](long iRow) -> const KORMathVector& {
      const long across = end + step * (iRow - 1);
      return alongU ? Move(position, across) : Move(across, position);
    };
    rows.p1 = pole(1);
    rows.p2 = pole(2);
    rows.m2 = move(2);
    rows.p3 = code >= 2 ? pole(3) : rows.p2;
    rows.m3 = code >= 2 ? move(3) : KORMathVector(0., 0., 0.);
    rows.normal = Normal(iBorder, position);
    if (!ComputeCPs(rows, code, iCrossRatio, p2, p3))
      continue;
    pole(2) = p2;
    if (code >= 2)
      pole(3) = p3;
  }
}

void KORSurVertexG2ModificationMk2::MoveCorners(const std::array<long, 4>& iCodes)
{
  MoveCorner(iCodes[VStart], iCodes[UStart], 1, 1, 1, 1);
  MoveCorner(iCodes[VEnd], iCodes[UStart], 1, _nV, 1, -1);
  MoveCorner(iCodes[VEnd], iCodes[UEnd], _nU, _nV, -1, -1);
  MoveCorner(iCodes[VStart], iCodes[UEnd], _nU, 1, -1, 1);
}

// The corner block seen from the corner pole (iCornerU, iCornerV): a(k) and b(k) are the U and V indices
// of its k-th row. Only one pole of the block may move, the one both borders govern least.
void KORSurVertexG2ModificationMk2::MoveCorner(long iVCode, long iUCode, long iCornerU, long iCornerV, long iStepU,
                                               long iStepV)
{
  if (iVCode <= 0 || iUCode <= 0)
    return;
  const auto a = [&](long k) { return iCornerU + iStepU * (k - 1); };
  const auto b = [&](long k) { return iCornerV + iStepV * (k - 1); };
  const Border vBorder = iCornerV == 1 ? VStart : VEnd;
  const Border uBorder = iCornerU == 1 ? UStart : UEnd;
  // The row of the moved pole in U and in V, by codes (V border, U border).
  const long rowU = iUCode == 2 ? 3 : 2;
  const long rowV = iVCode == 2 ? 3 : 2;
  const long qi = a(rowU), qj = b(rowV);
  const KORMathVector& m = Move(qi, qj);
  if (!NetG2Moves(m))
    return;
  KORMathVector moved;
  if (iVCode == iUCode)
    moved = NetG2TwoNormalRule(m, Normal(vBorder, qi), Normal(uBorder, qj));
  else if (iVCode == 1)
    moved = NetG2TangentNormalRule(m, Pole(qi, b(2)) - Pole(qi, b(1)), Normal(uBorder, qj));
  else
    moved = NetG2TangentNormalRule(m, Pole(a(2), qj) - Pole(a(1), qj), Normal(vBorder, qi));
  Pole(qi, qj) = Pole(qi, qj) + moved;
}

KORSurVertexG2Modification* CreateSurVertexG2Modification(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                          long iVStart, long iVEnd, long iUStart, long iUEnd,
                                                          const KORMathGridOfVectors* iField, KORSkillValue iSkill)
{
  return KORFrFRunAtCreation<KORSurVertexG2Modification>(
      new KORSurVertexG2ModificationMk2(iFactory, iSurface, iVStart, iVEnd, iUStart, iUEnd, iField), iSkill);
}

void Remove(KORSurVertexG2Modification*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
